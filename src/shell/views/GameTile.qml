import QtQuick
import Vesk.Ui

Panel {
    id: tile

    required property var game
    readonly property string text: game.title
    readonly property color tint: art.item?.tint ?? Theme.tint

    signal clicked()

    objectName: game.name
    upper: Qt.lighter(tint, 1.15)
    lower: Qt.darker(tint, 3.2)
    border.color: activeFocus ? "white" : Theme.brass
    border.width: activeFocus ? 3 : 1.5
    scale: area.containsPress ? 0.96 : 1
    activeFocusOnTab: true

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Item {
        id: picture
        width: parent.width
        height: parent.height - plate.height

        Glow {
            anchors.fill: parent
            color: "#50ffe9a8"
        }
        Loader {
            id: art
            anchors.centerIn: parent
            scale: Math.min((picture.width - 12) / 220, (picture.height - 10) / 140)
            source: tile.game.art + "Art.qml"
        }
    }
    Rectangle {
        id: plate
        x: 5
        y: parent.height - height - 5
        width: parent.width - 10
        height: 52
        radius: 10
        color: "#b8050407"

        Numeral {
            x: 8
            y: 2
            width: parent.width - 16
            height: 30
            text: tile.game.title
            size: 26
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 31
            text: tile.game.instant ? "Instant win" : ({ F: "Timed draws", O: "On demand", T: "Live table" })[tile.game.drawType]
            color: tile.game.drawType === "O" ? "#8fe6b4" : Theme.brassLight
        }
    }
    PressArea {
        id: area
        onPrimary: {
            Sounds.play("button")
            tile.clicked()
        }
    }
}
