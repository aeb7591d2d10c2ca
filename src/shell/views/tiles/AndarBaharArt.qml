import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#7a1c1c"

    Card { x: 22; y: 26; height: 100; value: 32; rotation: -16 }
    Card { x: 128; y: 26; height: 100; faceDown: true; rotation: 16 }
    Card { x: 68; y: 8; height: 120; value: 45 }
}
