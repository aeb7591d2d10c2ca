import QtQuick
import Vesk.Ui

// Lacquer with a brass edge.
Rectangle {
    id: panel

    property color upper: Theme.lacquer
    property color lower: Theme.lacquerDark

    radius: 14
    border.color: Theme.edge
    border.width: 1.5
    gradient: Gradient {
        GradientStop { position: 0; color: panel.upper }
        GradientStop { position: 1; color: panel.lower }
    }
}
