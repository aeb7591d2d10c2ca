import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#14508c"

    RouletteWheel { x: 26; size: 140; turn: 40 }
    Sphere { x: 146; y: 68; size: 64; color: Theme.green; collar: true; text: "00" }
}
