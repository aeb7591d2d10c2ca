import QtQuick

// Lets two fingers enlarge the parent up to twice its size.
PinchHandler {
    minimumScale: 1
    maximumScale: 2
    minimumRotation: 0
    maximumRotation: 0
    xAxis.enabled: false
    yAxis.enabled: false
}
