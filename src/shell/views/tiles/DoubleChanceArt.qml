import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#0c5566"

    Wheel {
        x: 40
        size: 140
    
        Ring { size: 118; inner: 0.66; colors: ["#c41e32", "#f1e5c3"]; rotation: 72 }
        Ring { size: 79; inner: 0.5; colors: ["#1b1a22", "#1668b0"]; rotation: 216 }
        Sphere { anchors.centerIn: parent; size: 42; color: Theme.green; collar: true; text: "2x" }
    }
}
