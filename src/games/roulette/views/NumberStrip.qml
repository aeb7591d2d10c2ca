import QtQuick
import Vesk.Ui
import Vesk.Table

// The latest numbers: the newest large, and the ones before it in two rows, which are dragged or wheeled
// along when they do not fit.
Panel {
    id: strip

    // {number, color}, the newest first.
    required property var model
    // Each number is written in its colour on a black ball: green for a zero, red for a red number and white
    // for a black one.
    property bool inkedNumerals: false

    // Under the loading cover, while its screen is drawn as in its shows, an empty strip shows a ball, so
    // that the first number's raised letters are not drawn for the first time in a show.
    readonly property bool sampled: model.length === 0 && Theme.rehearsing

    objectName: "strip"

    // The numbers before the newest, as the view shows them. Each round puts one number at the front: it is
    // put in alone, and the entries already shown are kept rather than made anew.
    function showEarlier() {
        const earlier = model.slice(1)
        const sameAs = (entry, at) => {
            const shown = earlierNumbers.get(at)
            return shown.number === String(entry.number) && shown.tone === String(entry.color)
        }
        const oneMore = earlier.length === earlierNumbers.count + 1
                        && earlier.every((entry, at) => at === 0 || sameAs(entry, at - 1))
        if (oneMore) {
            earlierNumbers.insert(0, { number: String(earlier[0].number), tone: String(earlier[0].color) })
            return
        }
        earlierNumbers.clear()
        for (const entry of earlier)
            earlierNumbers.append({ number: String(entry.number), tone: String(entry.color) })
    }

    function ballOf(color) {
        return inkedNumerals ? Theme.black : color
    }
    function inkOf(color) {
        if (!inkedNumerals)
            return "white"
        return Qt.colorEqual(color, Theme.green) ? "#00ff00" : Qt.colorEqual(color, Theme.red) ? "#ff0000" : "white"
    }

    onModelChanged: showEarlier()
    Component.onCompleted: showEarlier()

    ListModel {
        id: earlierNumbers
    }

    Sphere {
        objectName: "strip:0"
        x: 10
        y: 8
        size: 88
        visible: strip.model.length > 0 || strip.sampled
        collar: true
        color: strip.ballOf(strip.model[0]?.color ?? Theme.green)
        textColor: strip.inkOf(strip.model[0]?.color ?? Theme.green)
        text: strip.model[0]?.number ?? (strip.sampled ? "0" : "")
    }
    GridView {
        id: earlier
        x: 106
        y: 11
        width: strip.width - x - 8
        height: 2 * cellHeight
        flow: GridView.FlowTopToBottom
        cellWidth: 42
        cellHeight: 42
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: earlierNumbers

        delegate: Sphere {
            required property int index
            required property string number
            // The entry's colour.
            required property string tone

            objectName: "strip:" + (index + 1)
            color: strip.ballOf(tone)
            textColor: strip.inkOf(tone)
            size: 40
            text: number
        }
    }
    StripEnds {
        view: earlier
        ground: strip.lower
    }
    Caption {
        anchors.centerIn: parent
        visible: strip.model.length === 0
        text: "Results appear here"
    }
}
