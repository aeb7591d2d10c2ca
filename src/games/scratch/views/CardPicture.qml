import QtQuick
import Vesk.Ui

// The printed face of a card: its colour, its rays and its emblem. The designs repeat down the list.
Panel {
    id: picture

    required property int card
    readonly property var design: [
        { emblem: "clover", color: "#17964e" }, { emblem: "cherries", color: "#c4560a" },
        { emblem: "rocket", color: "#2447b8" }, { emblem: "chest", color: "#0f8c9c" },
        { emblem: "diamond", color: "#7a2cc4" }, { emblem: "crown", color: "#c01834" }
    ][Math.max(0, card) % 6]
    property real emblemSize: height
    property point emblemAt: Qt.point(emblemSize / 2, height / 2)

    upper: Qt.lighter(design.color, 1.1)
    lower: Qt.darker(design.color, 2.3)

    Item {
        anchors.fill: parent
        anchors.margins: 4
        clip: true

        Picture {
            anchors.centerIn: emblem
            width: picture.emblemSize * 2.8
            height: width
            source: Qt.resolvedUrl("rays.svg")
        }
        Picture {
            id: emblem
            x: picture.emblemAt.x - width / 2 - 4
            y: picture.emblemAt.y - height / 2 - 4
            width: picture.emblemSize
            height: width
            source: Qt.resolvedUrl(picture.design.emblem + ".svg")
        }
    }
}
