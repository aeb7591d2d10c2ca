import QtQuick
import QtQuick3D
import Vesk.Ui
import Vesk.Dice

// The tray and its three dice, as a DiceAnimationScript poses them.
View3D {
    id: tray

    required property QtObject dice
    property var colors: []
    readonly property var poses: dice.poses
    readonly property string text: dice.text

    objectName: "result"
    environment: StudioEnvironment {}

    PerspectiveCamera {
        position: Qt.vector3d(0, 440, 232)
        eulerRotation.x: -62
        fieldOfView: 29.5
        clipFar: 1000
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-72, -30, 0)
        brightness: 0.7
    }

    Model {
        geometry: DiceGeometry { shape: DiceGeometry.Felt }
        materials: DefaultMaterial { lighting: DefaultMaterial.NoLighting; vertexColorsEnabled: true }
    }
    Model {
        geometry: DiceGeometry { shape: DiceGeometry.Rim }
        materials: PrincipledMaterial { baseColor: "#521606"; roughness: 0.2; specularAmount: 0.25 }
    }
    Model {
        geometry: DiceGeometry { shape: DiceGeometry.Brass }
        materials: PrincipledMaterial { baseColor: "#f0c465"; metalness: 1; roughness: 0.3 }
    }

    DiceGeometry { id: body; shape: DiceGeometry.Body }
    DiceGeometry { id: pips; shape: DiceGeometry.Pips }
    DiceGeometry { id: shadow; shape: DiceGeometry.Shadow }

    Repeater3D {
        model: 3

        Node {
            id: die

            required property int index
            readonly property var pose: tray.poses[index]

            Model {
                position: Qt.vector3d(die.pose.position.x + 3, 0.3 + die.index * 0.1, die.pose.position.z + 3)
                opacity: Math.max(0, 0.95 - die.pose.position.y / 200)
                geometry: shadow
                materials: DefaultMaterial { lighting: DefaultMaterial.NoLighting; vertexColorsEnabled: true }
            }
            Model {
                position: die.pose.position
                rotation: die.pose.rotation
                // Under the loading cover, as a die fades.
                opacity: Theme.rehearsing ? 0.5 : die.pose.opacity
                geometry: body
                materials: PrincipledMaterial { baseColor: tray.colors[die.index]; roughness: 0.25 }

                Model {
                    visible: !die.pose.blank
                    geometry: pips
                    materials: PrincipledMaterial { baseColor: die.index === 1 ? "#16110c" : "#fffaf0"; roughness: 0.7 }
                }
            }
        }
    }
}
