import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#0d6470"

    RouletteWheel { x: 8; size: 140; turn: -30 }
    Sphere { x: 156; y: 8; size: 40; color: Theme.red; text: "7" }
    Sphere { x: 170; y: 50; size: 40; color: "#2c2b35"; text: "26" }
    Sphere { x: 156; y: 92; size: 40; color: Theme.green; text: "0" }
}
