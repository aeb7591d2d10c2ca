import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The numbers and outer boxes of a roulette table, with a spot on every line and crossing. Give it a size.
Item {
    id: felt

    // The GameFrame.
    required property Item table
    property int pockets: 37
    // The numbers that carry a trophy.
    property var trophies: []
    // The RouletteSpot under the pointer, whose numbers are lit where `lightsPointed`. A racetrack's may be
    // shown instead, with the numbers that it lights.
    property Item pointed: null
    property bool lightsPointed: true
    property Item pointedGroup: null
    property var groupLights: pointedGroup?.modelData.numbers ?? []

    readonly property var layout: FeltLayout.spots(pockets)
    readonly property var litNumbers: pointedGroup ? groupLights : lightsPointed ? pointed?.modelData.numbers ?? [] : []
    readonly property real cellWidth: width / FeltLayout.size.width
    readonly property real cellHeight: height / FeltLayout.size.height
    // How broad a line is to a finger. Its neighbours keep the rest of their cells.
    readonly property real reach: 32

    readonly property int chipSize: Math.round(Math.max(34, Math.min(44, cellWidth * 0.56)))

    // Where a box's chip goes so that the box's name stays readable: beside it, under it, or on it.
    function chipSideOf(entry, width, height) {
        if (entry.numbers.length === 1 || entry.label === "RED" || entry.label === "BLACK")
            return ""
        return width >= 2.6 * chipSize ? "right" : height >= 2 * chipSize ? "below" : ""
    }
    function spotItems() {
        return layout.map((entry, index) => spots.itemAt(index))
    }

    // The boxes change only when one is lit or staked.
    Still {
        width: felt.width
        height: felt.height

        Repeater {
            model: felt.layout.filter(entry => entry.area.width > 0 && entry.area.height > 0)

            FeltBox {
                x: Math.round(modelData.area.x * felt.cellWidth)
                y: Math.round(modelData.area.y * felt.cellHeight)
                width: Math.round((modelData.area.x + modelData.area.width) * felt.cellWidth) - x
                height: Math.round((modelData.area.y + modelData.area.height) * felt.cellHeight) - y
                lit: straight ? felt.litNumbers.includes(modelData.spot) || felt.trophies.includes(modelData.spot)
                              : felt.lightsPointed && felt.pointed?.spot === modelData.spot
                chipSide: felt.chipSideOf(modelData, width, height)
                chipSize: felt.chipSize
                staked: (felt.table.screen.stakes[modelData.spot] ?? 0) > 0
            }
        }
    }
    Repeater {
        id: spots
        model: felt.layout

        RouletteSpot {
            id: place

            readonly property rect area: modelData.area

            // Crossings lie over lines, and lines over boxes.
            z: (area.width === 0) + (area.height === 0)
            x: area.x * felt.cellWidth - (area.width === 0 ? width / 2 : 0)
            y: area.y * felt.cellHeight - (area.height === 0 ? height / 2 : 0)
            width: area.width * felt.cellWidth || felt.reach
            height: area.height * felt.cellHeight || felt.reach
            table: felt.table
            chipSize: felt.chipSize
            chipSide: area.width > 0 && area.height > 0 ? felt.chipSideOf(modelData, width, height) : ""
            onPointedAtChanged: felt.pointed = pointedAt ? place : felt.pointed === place ? null : felt.pointed
        }
    }
    Repeater {
        model: felt.trophies

        Image {
            required property int modelData
            readonly property rect area: felt.layout[modelData].area

            objectName: "trophy"
            z: 3
            x: (area.x + area.width) * felt.cellWidth - width * 0.75
            y: (area.y + area.height / 2) * felt.cellHeight - height * 1.25
            height: Math.round(felt.cellHeight * 0.5)
            fillMode: Image.PreserveAspectFit
            sourceSize.height: height * Theme.pixelScale
            source: "trophy.svg"
        }
    }
}
