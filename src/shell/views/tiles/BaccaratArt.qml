import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#0f5a4a"

    Card { x: 46; y: 12; height: 116; value: 21; rotation: -12 }
    Card { x: 92; y: 12; height: 116; value: 51; rotation: 11 }
    ChipStack { x: 160; y: 86; size: 48; amount: 1000 }
}
