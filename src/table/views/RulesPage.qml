import QtQuick
import Vesk.Ui

// Numbered paragraphs.
Item {
    id: page

    property var paragraphs: []

    Column {
        anchors.centerIn: parent
        width: Math.min(960, parent.width)
        spacing: 22

        Repeater {
            model: page.paragraphs

            Label {
                id: paragraph

                required property int index
                required property string modelData

                width: parent.width
                height: Math.max(44, implicitHeight)
                leftPadding: 64
                text: modelData
                size: 19
                lineHeight: 1.2
                wrapMode: Text.Wrap

                Chip {
                    size: 44
                    color: Theme.tint
                    text: paragraph.index + 1
                }
            }
        }
    }
}
