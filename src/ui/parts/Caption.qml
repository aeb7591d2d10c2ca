import QtQuick
import Vesk.Ui

Label {
    size: 14
    color: Theme.muted
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1
}
