import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#4a1a78"

    Card { x: 26; y: 22; height: 106; value: 10; rotation: -18 }
    Card { x: 72; y: 10; height: 106; value: 37 }
    Card { x: 118; y: 22; height: 106; value: 51; rotation: 18 }
}
