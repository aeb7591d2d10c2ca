import QtQuick
import Vesk.Ui
import Vesk.Shell

TripleChanceArt {
    tint: "#45207c"

    Sphere { x: 150; y: 72; size: 62; color: "#d98a10"; collar: true; text: "4x" }
}
