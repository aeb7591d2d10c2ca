import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Roulette

// What stands around both 3D tables: the pages, the draw's texts and its result.
GameFrame {
    id: frame

    // Paragraphs on what only this table has.
    property var ownRules: []
    property alias resultPanel: resultPanel
    // Whether the spots of the table light under the pointer. While the wheel stands in front of the table or in
    // its place they do not: the pointer's hover is handed again to every spot in every frame in which
    // something on the screen moved, which on the way to the wheel and back was a tenth of the main thread's work.
    property bool spotsFollowPointer: true

    detailHoverScale: 1.5
    drawnInPlace: true
    pages: [{ name: "payout", title: "Payout", content: payout }, { name: "rules", title: "Game rules", content: rules }]
    resultCell: Sphere {
        readonly property int number: parseInt(parent.row.result)

        size: 40
        visible: number >= 0
        color: FeltLayout.entry(number).color
        text: FeltLayout.entry(number).number
    }
    tools: [
        TableSign {
            visible: frame.screen.drawType === "T"
            open: frame.screen.tableOpen
        },
        Button {
            readonly property QtObject choice: frame.screen.draws

            objectName: "draws"
            width: 104
            height: 64
            visible: frame.screen.timed
            stacked: true
            icon: "clock"
            text: choice.chosen === 0 ? "Draws" : choice.chosen === 1 ? choice.draws.find(draw => draw.chosen)?.time ?? "1 draw"
                  : choice.chosen + " draws"
            selected: choice.open || choice.chosen > 0
            enabled: frame.screen.controls.betting
            onClicked: choice.open ? choice.closePanel() : choice.openPanel()
        }
    ]
    // Over the board, which they keep to at every size.
    overlay: Item {
        x: frame.boardArea.x
        y: frame.boardArea.y
        width: frame.boardArea.width
        height: frame.boardArea.height

        Panel {
            x: 24
            y: 24
            width: drawText.width + 32
            height: drawText.height + 24
            visible: drawText.text !== "" && frame.screen.wheel.focus === 1

            Label {
                id: drawText
                objectName: "drawText"
                anchors.centerIn: parent
                text: frame.screen.drawText
                lineHeight: 1.25
            }
        }
        DrawPanel {
            x: 12
            y: parent.height - height - 6
            choice: frame.screen.draws
            visible: choice.open && frame.screen.controls.betting
        }
        ResultPanel {
            id: resultPanel
            visible: !!drawn.number
            // Under the loading cover, a number as the draw will show one.
            drawn: frame.rehearsing ? { number: "0", facts: ["1st 12"] } : frame.screen.drawn
        }
    }

    Component {
        id: payout

        RoulettePays { screen: frame.screen }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Touch a number to put your chip on it, or a line or corner to cover the numbers that meet there.",
                "Drag a rectangle to put a chip on every spot inside it. A long press takes one chip off again."
            ].concat(frame.ownRules, frame.screen.timed ? "Your bets are sent by themselves five seconds before the draw."
                   : frame.screen.drawType === "T" ? "Press Play to send your bets while the table is open."
                   : "Press Play to send your bets and spin the wheel.")
        }
    }
}
