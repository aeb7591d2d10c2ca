import QtQuick
import Vesk.Ui

Item {
    id: page

    required property Item table
    readonly property QtObject history: table.screen.history
    readonly property var columns: {
        const titles = { position: "No.", draw: "Draw", ticket: "Ticket", date: "Date", opening: "Opening", bet: "Bet",
                         win: "Win", change: "Change", rolling: "Rolling", closing: "Closing", result: "Result" }
        const keys = history.columns.length > 0 ? Array.from(history.columns)
            : history.shortForm ? ["position", "ticket", "bet", "win"]
            : ["draw", "ticket", "date", "opening", "bet", "win", "change", "rolling", "closing", "result"]
        return keys.filter(key => key !== "rolling" || history.rolling).map(key => ({ key, title: titles[key] }))
    }

    function widthOf(column) {
        if (history.shortForm || history.columns.length > 0)
            return width / columns.length
        return column.key === "result" ? table.resultCellWidth : (width - table.resultCellWidth) / (columns.length - 1)
    }

    Row {
        Repeater {
            model: page.columns

            Caption {
                required property var modelData

                width: page.widthOf(modelData)
                horizontalAlignment: Text.AlignHCenter
                text: modelData.title
                color: Theme.brassLight
            }
        }
    }
    // The rows of the page; a history without pages has them all in this one list, which scrolls.
    ListView {
        id: rowList
        y: 28
        width: page.width
        height: pager.y - y - 8
        spacing: 2
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: page.history.rows

        delegate: Rectangle {
            id: line

            required property int index
            required property var modelData

            width: page.width
            height: 52
            radius: 8
            color: modelData.tint ? Qt.alpha(border.color, 0.28) : index % 2 ? "#14ffffff" : "#50000000"
            border.color: modelData.tint || "transparent"
            border.width: modelData.tint ? 2 : 0

            Row {
                Repeater {
                    model: page.columns

                    Item {
                        id: cell

                        required property var modelData
                        readonly property string key: modelData.key
                        readonly property var row: line.modelData
                        readonly property string text: row[key]
                        readonly property bool opensDetail: row.sale && (key === "bet" || key === "win")

                        objectName: `row:${line.index}:${key}`
                        width: page.widthOf(modelData)
                        height: line.height
                        z: area.containsMouse ? 1 : 0

                        Well {
                            anchors.fill: parent
                            anchors.margins: 4
                            visible: cell.opensDetail
                            color: area.containsPress ? Theme.lacquerLight : Theme.well
                            border.color: Theme.edge
                        }
                        Label {
                            anchors.fill: parent
                            anchors.margins: 6
                            visible: !picture.active
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 14
                            text: cell.text
                            strong: cell.opensDetail || cell.key === "result"
                            // A pointer over a cell that opens the ticket's detail makes its amount grow.
                            scale: area.containsMouse && cell.opensDetail ? Math.min(page.table.detailHoverScale, width / Math.max(1, contentWidth)) : 1
                            color: cell.key === "win" && cell.text !== "0" && !row.winUnread ? "#7dffb0"
                                 : cell.key === "change" && row.changeTint ? row.changeTint : Theme.ivory
                        }
                        Loader {
                            id: picture

                            readonly property var row: cell.row
                            /// For the picture to name itself after its cell.
                            readonly property string cellName: cell.objectName

                            anchors.centerIn: parent
                            active: cell.key === "result" && row.sale && page.table.resultCell !== null
                            sourceComponent: page.table.resultCell
                        }
                        PressArea {
                            id: area
                            enabled: cell.opensDetail
                            hoverEnabled: (page.table.detailHoverScale ?? 1) > 1
                            onPrimary: page.history.OpenHistoryDetails(cell.row.index, cell.key === "win")
                        }
                    }
                }
            }
        }
    }
    // Where the list stands, while there is more of it than it shows, in the margin beside it.
    Rectangle {
        x: rowList.width + 5
        y: rowList.y + rowList.visibleArea.yPosition * rowList.height
        width: 5
        height: rowList.visibleArea.heightRatio * rowList.height
        radius: 2.5
        visible: rowList.interactive
        color: Theme.brassLight
        opacity: rowList.moving ? 0.9 : 0.45
    }
    Label {
        anchors.centerIn: parent
        visible: page.history.rows.length === 0
        text: "Your tickets will be listed here."
        size: 20
        color: Theme.muted
    }

    Label {
        objectName: "totals"
        anchors.verticalCenter: pager.verticalCenter
        text: page.history.totals
        size: 18
        strong: true
    }
    Row {
        id: pager
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48
        spacing: 8
        visible: page.history.paged

        Button { objectName: "page:first"; icon: "first"; onClicked: page.history.homepg() }
        Button { objectName: "page:previous"; icon: "previous"; onClicked: page.history.prevpg() }
        Numeral { objectName: "page"; width: 90; height: 48; text: page.history.page }
        Button { objectName: "page:next"; icon: "next"; onClicked: page.history.nextpg() }
        Button { objectName: "page:last"; icon: "last"; onClicked: page.history.endpg() }
    }
}
