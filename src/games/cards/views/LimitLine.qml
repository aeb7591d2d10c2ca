import QtQuick
import Vesk.Ui

Label {
    // {min, max}
    property var limit

    text: limit ? `Min: ${limit.min}   Max: ${limit.max}` : ""
    size: 14
    color: "#e6dfca"
}
