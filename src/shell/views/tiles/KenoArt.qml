import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#233a94"

    Sphere { x: 14; y: 62; size: 64; face: true; color: Theme.green; text: "23" }
    Sphere { x: 144; y: 62; size: 64; face: true; color: "#e09a12"; text: "80" }
    Sphere { x: 124; y: 8; size: 50; face: true; color: "#8a3ad0"; text: "41" }
    Sphere { x: 64; y: 34; size: 88; face: true; color: Theme.red; text: "7" }
}
