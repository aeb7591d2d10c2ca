import QtQuick
import Vesk.Ui

// Shows what it holds as far as `shown`, yet whole while its screen is drawn under the loading cover in the
// looks of its shows. Nothing is drawn of an item at an opacity of 0, and an item drawn faint is drawn in
// other ways than a whole one: a 3D view that waited so for its show would have the software renderer make
// its shaders and its code for drawing them whole in the show's first frame, which then took a tenth of a
// second and more.
Item {
    id: prepared

    property real shown: 1
    readonly property real preparedOpacity: Theme.rehearsing ? 1 : shown

    opacity: preparedOpacity
    visible: opacity > 0
}
