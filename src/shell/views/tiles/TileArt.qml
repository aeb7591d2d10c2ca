import QtQuick

// The picture of a lobby tile, and the colour of the tile behind it.
Item {
    property color tint

    width: 220
    height: 140
}
