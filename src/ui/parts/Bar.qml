import QtQuick
import Vesk.Ui

// The lacquer band along the top or the bottom of a screen.
Rectangle {
    id: bar

    property bool atBottom: false

    width: parent.width
    y: atBottom ? parent.height - height : 0
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lacquer }
        GradientStop { position: 1; color: Theme.well }
    }

    MouseArea { anchors.fill: parent }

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
