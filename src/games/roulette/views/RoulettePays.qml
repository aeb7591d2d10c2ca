import QtQuick
import Vesk.Table

// The pays of any of the roulettes.
PayTable {
    required property QtObject screen

    note: "A winning stake of 10 is returned with the second figure."
    rows: [["Straight-up", 1], ["Split", 2], ["Street", 3], ["Corner", 4], screen.pockets === 38 ? ["Five line", 5] : ["First four", 4],
           ["Six line", 6], ["Dozen, row", 12], ["Red, black, odd, even, half", 18]]
          .map(([name, tupple]) => [name, screen.payoutsRatio(tupple, " : ")])
}
