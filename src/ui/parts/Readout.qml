import QtQuick
import Vesk.Ui

// A captioned amount.
Well {
    property alias caption: captionLabel.text
    property alias value: valueLabel.text
    property alias valueName: valueLabel.objectName
    property alias valueColor: valueLabel.color

    width: 150
    height: 50

    Caption {
        id: captionLabel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3
    }
    Numeral {
        id: valueLabel
        x: 8
        y: 19
        width: parent.width - 16
        height: 29
    }
}
