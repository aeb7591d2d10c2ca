import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#94460e"

    Wheel {
        x: 40
        size: 140
        color: "#163f86"
    
        Ring {
            size: 118
            inner: 0.36
            labelHeight: 0.42
            labelAt: 0.58
            colors: ["#c41e32", "#d97510", "#128a4c", "#1f5fc4", "#6a35c2"]
        }
        Art { anchors.centerIn: parent; width: 44; height: 44; painter: "star"; args: ({ color: "#f3c04a" }) }
    }
}
