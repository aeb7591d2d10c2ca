import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#163f86"

    Wheel {
        x: 40
        size: 140
    
        Ring { size: 118; inner: 0.36; labelHeight: 0.42; labelAt: 0.58; colors: ["#c41e32", "#f1e5c3"]; rotation: 108 }
        Sphere { anchors.centerIn: parent; size: 46; color: "#1f5fc4"; collar: true; text: "7" }
    }
}
