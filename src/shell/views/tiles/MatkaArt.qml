import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#8a4210"

    Row {
        anchors.centerIn: parent
        spacing: 6
    
        Repeater {
            model: ["1", "2", "8"]
    
            Panel {
                required property string modelData
    
                width: 58
                height: 96
                radius: 8
                upper: "#fffaea"
                lower: "#cdb98a"
                border.color: Theme.brass
                border.width: 3
    
                Numeral { anchors.centerIn: parent; text: parent.modelData; size: 76; color: Theme.red }
            }
        }
    }
}
