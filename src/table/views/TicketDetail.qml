import QtQuick
import Vesk.Ui

// The bets of one ticket, each with its stake and what it won. Winning lines are red.
Dialog {
    id: dialog

    required property Item table
    readonly property QtObject history: table.screen.history
    readonly property var detail: history.detail ?? { title: "", row: { ticket: "" }, total: "", lines: [] }

    title: detail.title
    panelWidth: 880
    panelHeight: 520
    closeName: "closeDetail"
    onCloseRequested: history.closeDetails()

    // The ticket, and the total that was pressed.
    header: [
        Label {
            height: 48
            text: dialog.detail.row.ticket
            size: 20
            strong: true
        },
        Label {
            objectName: "detailDraw"
            visible: dialog.table.detailShowsDraw
            leftPadding: 16
            height: 48
            text: "Draw " + (dialog.detail.row.draw ?? "")
            size: 20
        },
        Label {
            objectName: "detailTotal"
            leftPadding: 16
            height: 48
            text: dialog.detail.total
            size: 20
            strong: true
            color: Theme.brassLight
        }
    ]

    GridView {
        id: lines
        anchors.fill: parent
        clip: true
        model: dialog.detail.lines
        cellWidth: width / (dialog.detail.lines.some(line => line.label.length > 26) ? 1 : dialog.detail.lines.some(line => line.label.length > 10) ? 2 : 3)
        cellHeight: 48

        delegate: Well {
            required property int index
            required property var modelData
            readonly property string text: modelData.label + " " + modelData.amount

            objectName: "detail:" + index
            width: lines.cellWidth - 8
            height: 42
            color: modelData.won ? Theme.red : Theme.well

            Label {
                x: 14
                height: parent.height
                visible: dialog.table.detailLabel === null
                text: parent.modelData.label
                strong: true
            }
            Loader {
                readonly property var line: parent.modelData

                x: 14
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: dialog.table.detailLabel
            }
            Label {
                x: parent.width - width - 14
                height: parent.height
                text: parent.modelData.amount
            }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: lines.count === 0
        text: "Nothing to show for this ticket."
        size: 20
        color: Theme.muted
    }
}
