import QtQuick
import Vesk.Ui

// Each prize with its drawn numbers. A number that the ticket ends with is red.
ListView {
    id: list

    // Goes before the names of its items.
    property string prefix: "prize"

    clip: true
    spacing: 8
    boundsBehavior: Flickable.StopAtBounds

    delegate: Well {
        id: level

        required property var modelData

        width: list.width
        height: 56 + Math.max(44, numbers.height)

        Art { x: 12; y: 11; width: 26; height: 26; painter: "star"; args: ({ color: "#e8a52c" }) }
        Numeral { x: 46; y: 4; height: 40; size: 36; text: level.modelData.amount; color: Theme.brassLight }
        Flow {
            id: numbers
            x: 12
            y: 46
            width: parent.width - 24
            spacing: 6

            Repeater {
                model: level.modelData.numbers

                Panel {
                    required property var modelData
                    readonly property string text: modelData.text

                    objectName: `${list.prefix}:${modelData.won ? "won" : text}`
                    width: Math.max(64, digits.implicitWidth + 28)
                    height: 44
                    radius: 8
                    upper: modelData.won ? Theme.winning : "#fffdf2"
                    lower: modelData.won ? "#b00000" : "#e6d6a8"

                    Numeral {
                        id: digits
                        anchors.centerIn: parent
                        text: parent.text
                        size: 32
                        font.letterSpacing: 2
                        color: parent.modelData.won ? "white" : Theme.ink
                    }
                }
            }
        }
    }
}
