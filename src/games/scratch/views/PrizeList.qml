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
        height: 36 + Math.max(44, numbers.height)

        Art { x: 10; y: 27; width: 26; height: 26; painter: "star"; args: ({ color: "#e8a52c" }) }
        Numeral { x: 42; y: 20; width: 104; height: 40; horizontalAlignment: Text.AlignLeft; size: 40; text: level.modelData.amount; color: Theme.brassLight }
        Flow {
            id: numbers
            x: 152
            y: 18
            width: parent.width - x - 8
            spacing: 6

            Repeater {
                model: level.modelData.numbers

                Panel {
                    required property var modelData
                    readonly property string text: modelData.text

                    objectName: `${list.prefix}:${modelData.won ? "won" : text}`
                    width: Math.max(48, digits.implicitWidth + 24)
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
