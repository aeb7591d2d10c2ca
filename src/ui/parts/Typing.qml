pragma Singleton
import QtQuick

// Ties the field that has the focus to the on-screen keyboard.
QtObject {
    property Item field: null
    // Cleared by a real key: who has one needs no other.
    property bool keyboardWanted: true

    function release() {
        if (field)
            field.focus = false
    }
}
