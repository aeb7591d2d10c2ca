pragma Singleton
import QtQuick
import Vesk.Ui

QtObject {
    readonly property var brand: [
        { felt: "#14355e", pattern: "lattice" },
        { felt: "#741423", pattern: "lattice" },
        { felt: "#0f5a38", pattern: "lattice" },
        { felt: "#47207a", pattern: "rays" },
        { felt: "#0c5560", pattern: "rays" }
    ][Terminal.brandLayout]

    // The open screen's own colour, which the lacquer takes on. Its Backdrop sets it.
    property color tint: brand.felt
    // Device pixels to a design pixel, so that pictures are painted as sharp as they are shown.
    property real pixelScale: 1
    // The new screen is drawn under the loading cover in the looks of its shows, before it is seen: the
    // software renderer makes its code for each way of drawing in the frame that first draws so, and what
    // fades or first comes in a show is drawn so now.
    property bool rehearsing: false

    readonly property color ivory: "#f8f1dd"
    readonly property color muted: "#c9c1ad"
    readonly property color ink: "#24160a"
    readonly property color brassLight: "#fbe8a9"
    readonly property color brass: "#d4a94e"
    readonly property color brassDark: "#86631f"
    readonly property color edge: Qt.alpha(brass, 0.55)
    readonly property color hairline: Qt.alpha(brass, 0.25)
    readonly property color red: "#c41e32"
    readonly property color black: "#17161c"
    readonly property color green: "#12834a"
    readonly property color winning: "#ff0000"

    readonly property color lacquerLight: shade(0.62)
    readonly property color lacquer: shade(0.34)
    readonly property color lacquerDark: shade(0.16)
    readonly property color well: shade(0.06)

    readonly property string textFont: "Inter"
    readonly property string displayFont: "Bebas Neue"

    function shade(amount) {
        return Qt.tint("#08070a", Qt.alpha(tint, amount))
    }

    // The colour of the largest chip that an amount holds.
    function chipColor(amount) {
        const colors = [[100000, "#b8892b"], [25000, "#0f7f86"], [10000, "#7a4a26"], [5000, "#a3246e"],
                        [1000, "#dc9a12"], [500, "#6a2fb0"], [100, "#23222b"], [75, "#7c8a1c"], [50, "#dd5f16"],
                        [40, "#a3246e"], [30, "#0f7f86"], [20, "#14874a"], [10, "#1f5fc4"], [5, "#cc2236"],
                        [2, "#d9578f"]]
        return (colors.find(entry => amount >= entry[0]) ?? [1, "#e9e4d6"])[1]
    }
}
