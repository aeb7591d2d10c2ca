import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#5c1f66"

    RouletteWheel { y: 36; size: 92 }
    RouletteWheel { x: 128; y: 36; size: 92; turn: 70 }
    RouletteWheel { x: 48; y: 6; size: 124; turn: 30 }
}
