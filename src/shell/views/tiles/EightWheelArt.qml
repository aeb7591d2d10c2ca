import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#6d2a18"

    Repeater {
        model: 8
    
        RouletteWheel {
            required property int index
    
            x: index % 4 * 54
            y: index < 4 ? 10 : 72
            size: 58
        }
    }
}
