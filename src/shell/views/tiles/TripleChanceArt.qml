import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#7a1630"

    Wheel {
        x: 40
        size: 140
    
        Ring { size: 118; inner: 0.72; colors: ["#c41e32", "#7d1020"]; rotation: 108 }
        Ring { size: 86; inner: 0.64; colors: ["#128a4c", "#0b5a31"]; rotation: 108 }
        Ring { size: 56; inner: 0.42; colors: ["#6a35c2", "#3f1d7d"]; rotation: 108 }
        Sphere { anchors.centerIn: parent; size: 26; color: Theme.brass }
    }
}
