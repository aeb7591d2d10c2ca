import QtQuick

// Shows what it holds as far as `shown`, yet draws it unseen in the first frames of its screen. Nothing is
// drawn of an item at an opacity of 0, so a 3D view that waits there for its show would compile its shaders
// and send its pictures to the graphics in the show's first frame, which then takes half a second.
Item {
    id: prepared

    property real shown: 1
    // Drawn at all, yet no pixel changes by more than a rounding.
    readonly property real unseen: 0.002
    property int framesToPrepare: 3
    readonly property real preparedOpacity: framesToPrepare > 0 ? Math.max(shown, unseen) : shown

    opacity: preparedOpacity
    visible: opacity > 0

    Connections {
        target: prepared.Window.window
        enabled: prepared.framesToPrepare > 0
        function onFrameSwapped() { prepared.framesToPrepare -= 1 }
    }
}
