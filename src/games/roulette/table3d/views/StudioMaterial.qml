import QtQuick
import QtQuick3D
import Vesk.Roulette

// Lacquer, wood and brass lit by the studio as a light probe would light them, from pictures made once. On the
// software renderer a probe was about half of the wheel's frame; these pictures cost it a millisecond or two.
CustomMaterial {
    property alias mirrored: mirror.texture
    property alias ambient: ambience.texture
    property alias paint: painting.texture
    property color color: "white"
    property real metalness: 0
    // How much a dielectric mirrors, face on.
    property real specular: 0.03
    // How much more it mirrors at a grazing angle.
    property real gloss: 1
    property vector3d glow: Qt.vector3d(0, 0, 0)
    property real exposure: 1.35
    // How much of the light that falls on it a matt surface gives back: matched by eye to the probe-lit wheel.
    property real matt: 0.42

    property TextureInput painting: TextureInput { id: painting }
    property TextureInput mirror: TextureInput { id: mirror }
    property TextureInput ambience: TextureInput { id: ambience }
    readonly property vector3d tint: Qt.vector3d(color.r, color.g, color.b)

    // A surface without a painting is of one colour, and a metal of one colour mirrors in it alone: each is
    // drawn by shaders that leave out what it does not need.
    readonly property string variant: paint !== null ? "studio" : metalness === 1 ? "studio_metal" : "studio_plain"

    shadingMode: CustomMaterial.Unshaded
    vertexShader: variant + ".vert"
    fragmentShader: variant + ".frag"
}
