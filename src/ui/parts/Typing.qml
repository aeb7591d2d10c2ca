pragma Singleton
import QtQuick

// Ties the field that has the focus to the on-screen keyboard.
QtObject {
    property Item field: null
    // A real key has been typed since the last touch on a field: who has a keyboard may be given the focus
    // where typing goes on.
    property bool realKeyboard: false

    function release() {
        if (field)
            field.focus = false
    }
}
