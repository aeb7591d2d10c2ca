import QtQuick
import Vesk.Ui

// A box printed on the felt, by its entry in FeltLayout.
Rectangle {
    id: box

    // Named while it is lit, so that what the player sees can be asked for.
    objectName: lit ? "lit:" + modelData.label : ""

    required property var modelData
    property bool lit: false
    // Where a chip on the box lies, which the name gives way to.
    property string chipSide: ""
    property real chipSize: 36
    property bool staked: false
    readonly property string yielding: staked ? chipSide : ""
    readonly property bool straight: modelData.numbers.length === 1
    readonly property color diamond: ({ RED: Theme.red, BLACK: Theme.black })[modelData.label] ?? "transparent"
    readonly property color ground: modelData.color ?? "#38000000"

    border.color: lit ? "#fff799" : Qt.alpha(Theme.brassLight, 0.75)
    border.width: lit ? 3 : 1
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(box.ground, box.lit ? "#58ffffff" : "#1affffff") }
        GradientStop { position: 1; color: Qt.tint(box.ground, box.lit ? "#18ffffff" : "#30000000") }
    }

    Numeral {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: box.yielding === "right" ? -(box.chipSize + 8) / 2 : 0
        anchors.verticalCenterOffset: box.yielding === "below" ? -box.chipSize / 2 + 2 : 0
        width: box.width - 10 - (box.yielding === "right" ? box.chipSize + 8 : 0)
        visible: box.diamond.a === 0
        text: box.modelData.label
        size: Math.round(Math.min(box.width, box.height) * (box.straight ? 0.56 : box.width > box.height * 1.5 ? 0.6 : 0.32))
        color: box.straight ? Theme.ivory : Theme.brassLight
    }
    Rectangle {
        id: lozenge
        anchors.centerIn: parent
        width: Math.round(box.height * 0.54)
        height: width
        visible: box.diamond.a > 0
        color: box.diamond
        border.color: Theme.brassLight
        antialiasing: true
        transform: [
            Rotation { origin.x: lozenge.width / 2; origin.y: lozenge.width / 2; angle: 45 },
            Scale { origin.x: lozenge.width / 2; xScale: 2 }
        ]
    }
}
