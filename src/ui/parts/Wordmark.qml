import QtQuick
import Vesk.Ui

Row {
    id: mark

    property real size: 44

    spacing: size * 0.22

    Chip {
        size: mark.size
        color: Theme.red
        text: "V"
    }
    Numeral {
        height: mark.size
        text: "Vesk"
        size: mark.size
        color: Theme.brassLight
        font.letterSpacing: mark.size * 0.12
    }
}
