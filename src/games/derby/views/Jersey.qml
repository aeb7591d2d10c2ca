import QtQuick
import Vesk.Ui

Art {
    // An entry of the screen's `silks`; without one the jersey is blank.
    property var silks
    property real size: 44

    width: size
    height: size
    opacity: silks ? 1 : 0.45
    painter: "jersey"
    args: silks ?? { label: "", body: "#30343a", trim: "#30343a", ink: "white" }
}
