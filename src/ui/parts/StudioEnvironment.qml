import QtQuick
import QtQuick3D
import Vesk.Ui

// What lights a 3D view and is mirrored in its lacquer and brass. The screen behind shows through.
SceneEnvironment {
    backgroundMode: SceneEnvironment.Transparent
    antialiasingMode: SceneEnvironment.SSAA
    antialiasingQuality: SceneEnvironment.Medium
    lightProbe: Texture {
        source: Terminal.studioLight
    }
}
