import QtQuick
import Vesk.Ui

// The fields of the advanced grid that is shown, and the keys that lead from one to the next.
Item {
    id: grid

    required property QtObject playMode
    required property Item shortcuts
    readonly property var texts: playMode.texts
    readonly property int columns: playMode.columns
    readonly property real cellWidth: width / columns
    readonly property real cellHeight: height / Math.max(1, cells.count / columns)
    // Room above each row, for a heading.
    property real headroom: 0

    function moveFocus(from, step) {
        const sameRow = Math.floor(from / columns) === Math.floor((from + step) / columns)
        const next = cells.itemAt(from + step)
        if (next && next.enabled && next.visible && (sameRow || Math.abs(step) > 1))
            next.forceActiveFocus()
    }

    // Who has a real keyboard types on at once; the on-screen one waits for a touch.
    function focusFirst() {
        if (cells.count > 0 && Typing.realKeyboard)
            cells.itemAt(cells.itemAt(0).visible ? 0 : 1).forceActiveFocus()
    }

    Repeater {
        id: cells
        model: grid.playMode.fields
        onModelChanged: Qt.callLater(grid.focusFirst)

        Field {
            id: cell

            required property int index
            required property var modelData
            readonly property string role: modelData.role
            readonly property bool fills: role === "row" || role === "column"

            objectName: modelData.name
            x: index % grid.columns * grid.cellWidth + (role === "horses" ? 12 : 0)
            y: Math.floor(index / grid.columns) * grid.cellHeight + grid.headroom
            width: grid.cellWidth - (role === "horses" || role === "tickets" ? 15 : 3)
            height: grid.cellHeight - grid.headroom - 3
            visible: role !== "corner"
            enabled: role !== "tickets" || grid.texts[index - 1]?.length === 3
            opacity: enabled ? 1 : 0.42
            clip: false
            leftPadding: role === "spot" ? 44 : fills ? 34 : 12
            rightPadding: 4
            horizontalAlignment: role === "spot" ? TextInput.AlignHCenter : TextInput.AlignLeft
            font.weight: Font.Bold
            color: Theme.brassLight
            placeholder: role === "horses" ? "Horses" : role === "tickets" ? "Qty" : fills ? "All" : ""
            icon: role === "row" ? "next" : role === "column" ? "down" : ""
            keyboard: "digits"
            maximumLength: role === "horses" ? 3 : 2
            text: grid.texts[index] ?? ""

            onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
            onAccepted: Typing.release()
            onTextEdited: {
                grid.playMode.enter(index, text)
                if (length === maximumLength)
                    grid.moveFocus(index, role === "row" ? grid.columns : 1)
            }
            Keys.forwardTo: [grid.shortcuts]
            Keys.onLeftPressed: grid.moveFocus(index, -1)
            Keys.onBacktabPressed: grid.moveFocus(index, -1)
            Keys.onRightPressed: grid.moveFocus(index, 1)
            Keys.onTabPressed: event => grid.moveFocus(index, event.modifiers & Qt.ShiftModifier ? -1 : 1)
            Keys.onUpPressed: grid.moveFocus(index, -grid.columns)
            Keys.onDownPressed: grid.moveFocus(index, grid.columns)

            Rectangle {
                x: 2
                y: 2
                width: 42
                height: parent.height - 4
                radius: 8
                visible: cell.role === "spot"
                color: cell.length > 0 ? Theme.brass : Theme.lacquerLight

                Numeral { anchors.fill: parent; size: 23; font.letterSpacing: 1; text: cell.modelData.label; color: cell.length > 0 ? Theme.ink : Theme.ivory }
            }
        }
    }
}
