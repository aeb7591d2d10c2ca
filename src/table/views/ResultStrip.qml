import QtQuick
import Vesk.Ui

// The draws in a row, the newest first, and centred in the strip's height; what does not fit is dragged or
// wheeled into view. The delegate gets `index` and `modelData`.
DayStrip {
    // The height of an entry.
    property real entryHeight: 62

    padding: Math.max(4, (height - entryHeight) / 2)
    spacing: 4
}
