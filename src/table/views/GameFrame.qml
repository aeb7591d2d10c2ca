import QtQuick
import Vesk.Ui
import Vesk.Table

// The frame of every game: the two bars, the level selector, the windows and the banner. Its children
// go onto the board, an area of 1280 by 564 between the bars.
FocusScope {
    id: frame

    // The game's GameScreen.
    required property QtObject screen
    property string title
    property alias tint: backdrop.color
    property alias pattern: backdrop.pattern
    property alias focusAt: backdrop.focusAt

    // Which of "remove", "undo", "clear", "lastBet" and "auto" the bottom bar has.
    property var actions: ["remove", "undo", "clear", "lastBet", "auto"]
    property string playText: "Play"
    property string stakeCaption: "Stake"
    // What the stake readout shows, for a game whose stake total counts tickets rather than money.
    property string stakeValue: Terminal.totalBet
    // Lets the player choose which chips the rack offers.
    property bool choosesChips: false
    // The words on a chip of that value, on the rack and on the board.
    property var chipLabel: amount => Terminal.chipLabel(amount)
    // A game whose stakes on the board say their amounts otherwise.
    property var boardChipLabel: chipLabel
    property bool showsMeridiem: false
    property string dateSeparator: "-"
    property string playerCaption: "PlayerID: "
    // Under the title.
    property string playerText: playerCaption + Terminal.machine
    // How much the amount in a history row's bet or win cell grows under the pointer.
    property real detailHoverScale: 1
    property bool hasBanner: true
    property string bannerAmount: screen.totalWin
    property bool hasCountdown: screen.timed
    // The ring beside the countdown's time, which empties as it runs out.
    property bool hasCountdownRing: true
    // The information pages, each {name, title, content}; the info button opens the one named `infoPage`.
    property var pages: []
    property string infoPage: pages.length > 0 ? pages[pages.length - 1].name : ""
    // Draws a history row's result in place of its text. It may read the row as `parent.row`.
    property Component resultCell: null
    property real resultCellWidth: 130
    // Draws a bet of a ticket's detail in place of its label. It may read the bet as `parent.line`.
    property Component detailLabel: null
    // A ticket's detail tells the time of its draw beside its number.
    property bool detailShowsDraw: false
    // The colour of the markers of the board's stakes, and their colour while presses remove stakes, which
    // then stands for the remove mark; transparent keeps a chip's own colour.
    property color stakeTint: "transparent"
    property color removingTint: "transparent"
    // A spot, or a line of spots, takes its stake as the pointer goes down rather than at the click.
    property bool spotsActOnPress: false
    property bool linesActOnPress: false
    // How the chips on the rack answer the pointer: the sound as it comes over a chip and as it presses
    // one (none where empty), whether the press selects as it goes down, and whether a chip grows under it.
    property string chipHoverSound: ""
    property string chipPressSound: ""
    property bool chipsActOnPress: false
    property bool chipsGrowOnHover: false
    // How large the chips on the rack are drawn.
    property real chipSize: 60
    // The sound that a button of the bars or of the auto panel plays, by its name; by default none. The
    // window of the history and the information pages clicks, where it is given "tab" and "close", on a
    // change of page and as an information page closes.
    property var buttonSounds: ({})

    default property alias board: boardArea.data
    // Where the board stands, for overlays that must keep to it at every size.
    readonly property alias boardArea: boardArea
    // Fills the whole window behind the board and the bars, for a 3D scene.
    property alias scenery: sceneryArea.data
    // The band of the scenery between the bars, where what it shows stands whole.
    readonly property real sceneryTop: topBar.visible ? topBar.height : 0
    readonly property real sceneryBottom: bottomBar.visible ? bottomBar.y : height
    // While the scenery is opaque over the whole window, the ground under it is not drawn.
    property bool sceneryCovers: false
    // The ground, for a scenery that draws it under its view in the same pass, and then covers it.
    readonly property alias ground: backdrop
    // A screen with a 3D scene is drawn straight into the window rather than into a picture of its own.
    property bool drawnInPlace: false
    readonly property bool rehearsing: Theme.rehearsing
    // Stands in the bottom bar after the chips, or where a game without chips would have them.
    property alias tools: bottomBar.tools
    // Lies over the bars, for a game's own windows.
    property alias overlay: overlayArea.data
    property alias barsVisible: topBar.visible
    readonly property alias banner: banner
    // A game whose board would lie under it may move it.
    readonly property alias autoPanel: autoPanel
    // While auto play runs, the chips take nothing, and the panel stands over them in the bottom bar.
    property bool autoPanelOverChips: false
    // Where swept chips fly to.
    readonly property Item winTarget: topBar.balance
    readonly property alias loseTarget: loseTarget

    // The spot under the press that is being handed out, if any.
    property int pressedSpot: -1

    anchors.fill: parent
    focus: true
    Component.onCompleted: Sounds.startMusic()

    Backdrop {
        id: backdrop
        pattern: "felt"
        // A scenery covers it only while it is drawn: not behind the choice of a level, before the game starts.
        visible: !(frame.sceneryCovers && sceneryArea.visible)
    }
    Item {
        id: sceneryArea
        anchors.fill: parent
        visible: frame.screen.started || frame.rehearsing
    }
    Item {
        id: loseTarget
        x: parent.width * 0.5
        y: -80
    }
    GameBottomBar {
        id: bottomBar
        table: frame
        visible: topBar.visible && (frame.screen.started || frame.rehearsing)
    }
    Item {
        id: boardArea
        x: Math.round((parent.width - width) / 2)
        y: Math.round(topBar.height + (parent.height - topBar.height - bottomBar.height - height) / 2)
        width: 1280
        height: 564
        visible: frame.screen.started || frame.rehearsing
    }
    Loader {
        anchors.fill: parent
        active: !frame.screen.started
        sourceComponent: LevelPanel {
            screen: frame.screen
            levelSound: frame.buttonSounds.level ?? ""
        }
    }
    GameTopBar {
        id: topBar
        table: frame
    }
    AutoPanel {
        id: autoPanel

        readonly property bool overChips: frame.autoPanelOverChips && autoPlay.running

        x: overChips ? 12 : parent.width - width - 12
        y: overChips ? bottomBar.y + (bottomBar.height - height) / 2 : bottomBar.y - height - 6
        autoPlay: frame.screen.autoPlay
        closeSound: frame.buttonSounds.autoClose ?? ""
    }
    ChipChoice {
        id: chipChoice
        x: 12
        y: bottomBar.y - height - 6
        chips: frame.choosesChips ? frame.screen.chips : null
        open: bottomBar.choosingChips
        onOpenChanged: if (open) topBar.settingsOpen = false
    }
    SoundPanel {
        id: soundPanel
        x: parent.width - width - 12
        y: topBar.height + 4
        open: topBar.settingsOpen
        onOpenChanged: if (open) bottomBar.choosingChips = false
    }
    readonly property bool panelsMoving: chipChoice.moving || soundPanel.moving

    WinBanner {
        id: banner
        anchors.centerIn: boardArea
    }
    Connections {
        target: frame.screen

        function onWon() {
            banner.amount = frame.bannerAmount
            if (frame.hasBanner)
                banner.show()
        }
    }
    Item {
        id: overlayArea
        anchors.fill: parent
    }
    Loader {
        anchors.fill: parent
        active: frame.screen.window !== ""
        focus: active
        sourceComponent: InfoWindow { table: frame }
    }
    // Sees every press before what lies under it, to move the board's selection: to the spot pressed,
    // or off the board.
    MouseArea {
        anchors.fill: parent
        z: 1000
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => {
            mouse.accepted = false
            frame.pressedSpot = -1
            Qt.callLater(() => {
                if (typeof frame.screen.select === "function")
                    frame.screen.select(frame.pressedSpot)
            })
        }
    }
}
