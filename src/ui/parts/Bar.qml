import QtQuick
import Vesk.Ui

// The lacquer band along the top or the bottom of a screen. It is painted once into a picture and then shown
// from that until something on it changes: over a 3D scene or a moving board the window is drawn anew in every
// frame, and the band with its readouts and buttons would be painted item by item each time.
Item {
    id: bar

    property bool atBottom: false
    default property alias content: still.content

    width: parent.width
    y: atBottom ? parent.height - height : 0

    MouseArea { anchors.fill: parent }

    Still {
        id: still
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lacquer }
                GradientStop { position: 1; color: Theme.well }
            }
        }
        Rectangle {
            y: bar.atBottom ? 0 : bar.height - height
            width: bar.width
            height: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.brassDark }
                GradientStop { position: 0.5; color: Theme.brassLight }
                GradientStop { position: 1; color: Theme.brassDark }
            }
        }
    }
}
