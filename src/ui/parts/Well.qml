import QtQuick
import Vesk.Ui

// A dark recess for a value or a list.
Rectangle {
    radius: 10
    color: Theme.well
    border.color: Theme.hairline
}
