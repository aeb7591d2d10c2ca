import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#0f6a40"

    RouletteWheel { x: 40; size: 140 }
    ChipStack { x: 12; y: 84; size: 48; amount: 100 }
    Chip { x: 164; y: 90; size: 42; amount: 5 }
}
