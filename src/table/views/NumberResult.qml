import QtQuick
import Vesk.Ui

// A drawn number in a ResultStrip, with the parts of it that also win, and its multiplier.
Panel {
    id: entry

    required property int index
    required property var modelData
    property string parts
    readonly property bool newest: index === 0
    readonly property string text: (modelData.digits + " " + modelData.multiplier).trim()

    objectName: "strip:" + index
    width: 74
    height: 62
    radius: 8
    upper: newest ? Theme.brassLight : Theme.lacquerLight
    lower: newest ? "#c8962f" : Theme.lacquerDark

    Numeral {
        y: 2
        width: parent.width
        height: small.text ? 38 : 58
        text: entry.modelData.digits
        size: small.text ? 34 : 44
        color: entry.newest ? Theme.ink : Theme.ivory
    }
    Label {
        id: small
        y: 39
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: (entry.parts + "  " + entry.modelData.multiplier).trim()
        size: 14
        strong: true
        color: entry.newest ? Theme.ink : Theme.ivory
    }
}
