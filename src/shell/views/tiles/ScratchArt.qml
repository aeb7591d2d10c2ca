import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#86196a"

    Panel {
        anchors.centerIn: parent
        width: 176
        height: 108
        rotation: -7
        upper: Theme.brassLight
        lower: "#c8962f"
    
        Numeral { x: 14; y: 6; text: "Scratch & win"; size: 26; color: "#7d1020" }
        Row {
            x: 12
            y: 44
            spacing: 4
    
            Art { width: 48; height: 48; painter: "star"; args: ({ color: "#c41e32" }) }
            Art { width: 48; height: 48; painter: "star"; args: ({ color: "#c41e32" }) }
            Sphere { color: "#9a9ca6"; text: "?" }
        }
    }
}
