import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The racetrack, small in its corner until a touch brings it over the felt.
Item {
    id: panel

    required property Item table
    required property rect parked
    readonly property bool open: table.screen.tierZoomed
    property real opened: open ? 1 : 0

    Behavior on opened { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    anchors.fill: parent

    Panel {
        x: panel.parked.x
        y: panel.parked.y
        width: panel.parked.width
        height: panel.parked.height

        // Only the panel's own close button brings it back, and nothing opens it once the bet is sent.
        PressArea {
            objectName: "board:racetrack"
            enabled: !panel.open && panel.table.screen.controls.betting
            onPrimary: panel.table.screen.zoomInTier()
        }
    }
    Panel {
        x: 92
        y: 122
        width: 1182
        height: 438
        opacity: panel.opened * 0.97
        visible: opacity > 0

        PressArea { hoverEnabled: true }
        Numeral {
            x: 28
            y: 18
            text: "Neighbours and sections"
            size: 34
            color: Theme.brassLight
        }
        Button {
            objectName: "closeRacetrack"
            x: parent.width - width - 14
            y: 14
            icon: "close"
            onClicked: panel.table.screen.zoomOutTier()
        }
    }
    Racetrack {
        readonly property real small: (panel.parked.width - 16) / width

        x: (panel.parked.x + 8) * (1 - panel.opened) + 113 * panel.opened
        y: (panel.parked.y + (panel.parked.height - height * small) / 2) * (1 - panel.opened) + 226 * panel.opened
        width: 1140
        height: 280
        scale: small + (1 - small) * panel.opened
        transformOrigin: Item.TopLeft
        enabled: panel.open
        table: panel.table
        lightsNeighbours: false
        lightsSections: false
    }
}
