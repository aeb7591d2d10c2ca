import QtQuick
import Vesk.Ui

Text {
    property int size: 16
    property bool strong: false

    color: Theme.ivory
    font.family: Theme.textFont
    font.pixelSize: size
    font.weight: strong ? Font.Bold : Font.Medium
    // Much of what is shown comes from a server.
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
