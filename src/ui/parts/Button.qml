import QtQuick
import Vesk.Ui

Item {
    id: button

    property string text
    property string icon
    // Brass, for the one thing to do next.
    property bool primary: false
    property bool selected: false
    // Looks unavailable but still takes the press, so that the game can say why it cannot act.
    property bool dimmed: false
    // The icon above the text instead of beside it.
    property bool stacked: false
    // Sets the text in the display face.
    property bool display: false
    property int size: display ? 28 : stacked ? 14 : 16
    property real radius: 10
    // Played on the press; a game gives its click only to the buttons that have one.
    property string sound: ""
    // A key of the on-screen keyboard leaves the focus in its field.
    property bool keepsField: false

    readonly property bool lit: enabled && !dimmed && primary || selected
    // The colour of the text; a tab row may give its own.
    property color ink: lit ? Theme.ink : Theme.ivory

    signal clicked()

    function press() {
        if (!keepsField)
            Typing.release()
        Sounds.play(sound)
        clicked()
    }

    implicitWidth: Math.max(48, content.width + (text ? 36 : 0))
    implicitHeight: 48
    activeFocusOnTab: !keepsField

    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Keys.onSpacePressed: press()

    Panel {
        width: parent.width
        height: parent.height
        radius: button.radius
        scale: area.containsPress ? 0.95 : 1
        opacity: button.enabled && !button.dimmed ? 1 : button.selected ? 0.7 : 0.42
        upper: area.containsPress ? lower : button.lit ? Theme.brassLight : Theme.lacquerLight
        lower: button.lit ? "#c8962f" : Theme.lacquerDark
        border.color: button.activeFocus ? "white" : button.lit ? Theme.brassLight : Theme.edge
        border.width: button.activeFocus ? 3 : 1.5

        Grid {
            id: content
            anchors.centerIn: parent
            columns: button.stacked ? 1 : 2
            spacing: button.stacked ? 3 : 8
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Icon {
                name: button.icon
                color: button.lit ? Theme.ink : Theme.brassLight
                size: Math.min(24, button.height - 12)
            }
            Label {
                visible: text !== ""
                text: button.text
                size: button.size
                strong: true
                color: button.ink
                font.family: button.display ? Theme.displayFont : Theme.textFont
                topPadding: button.display ? Math.round(size * 0.1) : 0
            }
        }
    }

    PressArea {
        id: area
        onPrimary: button.press()
    }
}
