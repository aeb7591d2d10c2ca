import QtQuick
import Vesk.Ui
import Vesk.Shell

SingleTargetArt {
    tint: "#6a1a5e"

    Sphere { x: 150; y: 72; size: 62; color: Theme.red; collar: true; text: "3x" }
}
