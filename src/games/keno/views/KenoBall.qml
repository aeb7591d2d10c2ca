import QtQuick
import Vesk.Ui

// Each row of the board has its colour.
Sphere {
    property int number: 1

    face: true
    text: number
    color: ["#d3233a", "#e8731a", "#e2b013", "#1a9c50", "#12a3b0", "#2569dd", "#8a3ad0", "#d9408f"][Math.floor((number - 1) / 10)] ?? Theme.red
}
