import QtQuick
import Vesk.Ui
import Vesk.Scratch

// The ticket itself. Its number lies under the foil from the moment it is bought.
CardPicture {
    id: ticket

    required property QtObject screen
    required property string name
    required property string price
    readonly property bool bare: screen.surface.bare

    width: 590
    height: 560
    radius: 22
    border.color: Theme.brassLight
    border.width: 4
    card: screen.chosen
    emblemSize: 270
    emblemAt: Qt.point(162, 160)

    Numeral {
        x: 306
        y: 92
        width: 260
        height: 170
        text: ticket.name
        size: 84
        lineHeight: 0.86
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        color: "#fff3c4"
        style: Text.Outline
        styleColor: "#70000000"
    }
    Chip { x: 502; y: 16; size: 72; color: Theme.chipColor(Number(ticket.price)); text: ticket.price }
    Numeral {
        x: 306
        y: 262
        width: 260
        height: 40
        visible: ticket.screen.prizes.length > 0
        text: "Win up to " + Math.max(...ticket.screen.prizes.map(prize => Number(prize.amount)))
        size: 36
        color: Theme.brassLight
    }

    Panel {
        x: 29
        y: 318
        width: 532
        height: 182
        radius: 19
        upper: Theme.brassLight
        lower: Theme.brassDark

        Panel {
            id: window
            objectName: "result"

            readonly property string text: ticket.bare ? number.text : ""

            anchors.fill: parent
            anchors.margins: 6
            radius: 15
            upper: "#fffdf2"
            lower: "#f6dfa0"
            border.width: 0

            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 12; text: "Your number"; color: "#6b4a12" }
            Repeater {
                model: 2

                Art {
                    required property int index

                    x: 14 + index * 448
                    y: 72
                    width: 44
                    height: 44
                    painter: "star"
                    args: ({ color: "#e8a52c" })
                }
            }
            Numeral {
                id: number
                anchors.fill: parent
                anchors.margins: 64
                anchors.topMargin: 24
                anchors.bottomMargin: 6
                text: ticket.screen.scratchNumber
                size: 124
                font.letterSpacing: 6
                color: "#8e0f22"
            }
            ScratchFoil {
                anchors.fill: parent
                textureSize: Qt.size(width * Theme.pixelScale, height * Theme.pixelScale)
                card: ticket.screen.surface
            }
            MouseArea {
                property point last

                function rub(mouse, fresh) {
                    const here = Qt.point(mouse.x / width, mouse.y / height)
                    ticket.screen.DoScratch(fresh ? here : last, here)
                    last = here
                }

                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => rub(mouse, true)
                onPositionChanged: mouse => rub(mouse, false)
            }
        }
    }
    Numeral {
        objectName: "hint"
        y: 506
        width: parent.width
        height: 44
        size: 30
        text: ticket.bare ? (ticket.screen.totalWin === "0.00" ? "No win this time" : "You win " + ticket.screen.totalWin)
            : ticket.screen.autoPlay.running ? "Auto play"
            : number.text ? "Rub the silver away" : "Buy a ticket, then scratch"
    }
}
