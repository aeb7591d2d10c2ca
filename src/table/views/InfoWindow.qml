import QtQuick
import Vesk.Ui
import Vesk.Table

// The history and a game's information pages, as tabs of one window.
Dialog {
    id: window

    required property Item table
    readonly property QtObject screen: table.screen
    readonly property var page: table.pages.find(page => page.name === screen.window)

    title: page?.title ?? screen.history.title
    panelWidth: 1220
    panelHeight: 630
    onCloseRequested: {
        if (screen.history.detail)
            return screen.history.closeDetails()
        // The history closes with its game's click, where it has one, and an information page with its own;
        // a ticket's detail closes in silence.
        Sounds.play((page ? table.buttonSounds.close : table.buttonSounds.closeHistory) ?? "")
        screen.closeWindow()
    }

    header: Repeater {
        model: [{ name: "history", title: "History" }].concat(window.table.pages.map(page => ({ name: page.name, title: page.title })))

        Button {
            required property var modelData

            objectName: "tab:" + modelData.name
            sound: window.table.buttonSounds.tab ?? ""
            text: modelData.title
            // An information page may stay open while the history is shut.
            enabled: modelData.name !== "history" || window.screen.controls.history
            selected: window.screen.window === modelData.name
            onClicked: window.screen.openWindow(modelData.name)
        }
    }

    Component {
        id: historyPage

        HistoryPage { table: window.table }
    }
    Item {
        anchors.fill: parent
        clip: sheet.scale > 1

        Loader {
            id: sheet
            anchors.fill: parent
            sourceComponent: window.page?.content ?? historyPage
            onLoaded: scale = 1

            PinchZoom {}
        }
    }
    Loader {
        parent: window
        anchors.fill: parent
        active: !!window.screen.history.detail
        sourceComponent: TicketDetail { table: window.table }
    }
}
