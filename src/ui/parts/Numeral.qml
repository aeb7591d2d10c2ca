import QtQuick
import Vesk.Ui

// Numbers and titles, in the display face. Given a width, it shrinks to fit.
Label {
    size: 28
    strong: true
    font.family: Theme.displayFont
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 14
    // The face's capitals stand above the middle of its line.
    topPadding: Math.round(size * 0.1)
}
