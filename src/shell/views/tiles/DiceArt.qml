import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#17527a"

    Die { x: 18; y: 56; size: 66; face: 4; color: Theme.red; rotation: -16 }
    Die { x: 138; y: 58; size: 66; face: 6; color: Theme.green; rotation: 14 }
    Die { x: 74; y: 14; size: 74; face: 5; rotation: 6 }
}
