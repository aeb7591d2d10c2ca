import QtQuick
import QtQuick3D
import Vesk.Ui
import Vesk.Roulette

// The wheel, its ball and its camera, as a BallAnimation has them.
Stretched {
    id: view

    required property QtObject spin
    // The band of the view that the bars leave free, in which the wheel stands whole once the camera has
    // come to it.
    property real freeTop: 0
    property real freeBottom: height
    readonly property string text: spin.pocketText
    // How wide the wheel is on screen before the camera closes in.
    readonly property real wheelWidth: 106 * height / (520 * Math.tan(spin.fieldOfView * Math.PI / 360))
    readonly property var framing: [width, height, freeTop, freeBottom]

    objectName: "result"
    smoothsEdges: true
    // The band between the bars within the view, whose rest the bars cover. A wheel parked small beside the
    // table stands whole in it.
    readonly property real bandTop: Math.max(0, coveredTop)
    readonly property real bandBottom: Math.min(height, coveredBottom)
    // The filter draws only where the wheel and its shadow stand, and the few pixels around them that it
    // reads; over the ground that it draws itself, the rest of the band is drawn straight from the ground.
    readonly property rect drawnArea: {
        const margin = 4
        const wheel = spin.wheelArea
        const top = Math.max(bandTop, wheel.y - margin)
        return Qt.rect(wheel.x - margin, top, wheel.width + 2 * margin,
                       Math.min(bandBottom, wheel.y + wheel.height + margin) - top)
    }

    // Draws the band between the bars alone, with a camera that sees only what lies in it: what the bars cover
    // is then neither shaded nor sorted into the renderer's tiles. For a view that stands still: the picture
    // of one that moves and scales would change its size on the way, which costs the frame in which it does.
    property bool keepsToBand: false
    // The rows of the view's own picture that it draws.
    readonly property int pictureTop: keepsToBand ? Math.floor(bandTop * detail) : 0
    readonly property int pictureBottom: keepsToBand ? Math.ceil(bandBottom * detail) : Math.round(height * detail)

    opaqueEllipse: spin.opaqueEllipse
    drawnTop: drawnArea.y
    drawnBottom: drawnArea.y + drawnArea.height
    drawnLeft: drawnArea.x
    drawnRight: drawnArea.x + drawnArea.width
    // The window between the bars, in the view's own coordinates: the view may be moved and scaled about its
    // centre, and the band then reaches beyond its edges. Over its ground, the view draws all of it.
    coveredTop: height / 2 + (freeTop - y - height / 2) / scale
    coveredBottom: height / 2 + (freeBottom - y - height / 2) / scale
    coveredLeft: width / 2 + (-x - width / 2) / scale
    coveredRight: width / 2 + ((parent?.width ?? width) - x - width / 2) / scale
    onFramingChanged: spin.fitView(width, height, freeTop, freeBottom)
    Component.onCompleted: spin.fitView(width, height, freeTop, freeBottom)

    // Covers a band of the view, from `from` to `to` down from its top, just beyond the camera's near plane, and
    // what lies behind it is not shaded: under the bars, the wheel in the close-up would be shaded for nothing.
    // It stops a few pixels short of what is shown, which the filter reads around each pixel. A view that keeps
    // to the band needs none.
    component Mask: Model {
        required property real from
        required property real to
        readonly property real distance: camera.clipNear + 1
        // Half the view's height at that distance, and the band's edges, from 1 at the top to -1 at the bottom.
        readonly property real halfHeight: distance * Math.tan(view.spin.fieldOfView * Math.PI / 360)
        readonly property real upper: 1 - 2 * (from > 0 ? from + 4 : 0) / view.height
        readonly property real lower: 1 - 2 * (to < view.height ? to - 4 : to) / view.height

        // Under the loading cover, as the bars will cover the wheel in the close-up.
        visible: !view.keepsToBand && (upper - lower > 0.01 || Theme.rehearsing)
        source: "#Rectangle"
        z: -distance
        y: halfHeight * (upper + lower) / 2
        // The rectangle is 100 wide and high; it reaches past the view's sides.
        scale: Qt.vector3d(2.2 * halfHeight * view.width / view.height / 100, halfHeight * (upper - lower) / 100, 1)
        materials: PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            baseColor: "black"
        }
    }

    View3D {
        y: view.pictureTop
        width: parent.width
        height: view.pictureBottom - view.pictureTop
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
        }

        Node {
            eulerRotation.y: -view.spin.cameraYaw

            // From 520 away at a pitch of 47 while the table is in view, to where BallAnimation fits the wheel
            // between the bars at a pitch of 54, and on to 250 over the drawn pocket.
            Node {
                y: view.spin.cameraLift
                z: view.spin.cameraPivot
                eulerRotation.x: -view.spin.cameraPitch

                FrustumCamera {
                    id: camera

                    // Half the view's height on the near plane, and the rows of the whole view's picture, of
                    // which it sees those drawn.
                    readonly property real half: clipNear * Math.tan(view.spin.fieldOfView * Math.PI / 360)
                    readonly property real rows: view.height * view.detail

                    z: view.spin.cameraDistance
                    clipNear: 100
                    clipFar: 800
                    top: half * (1 - 2 * view.pictureTop / rows)
                    bottom: half * (1 - 2 * view.pictureBottom / rows)
                    right: half * view.width / view.height
                    left: -right

                    Mask { from: 0; to: view.bandTop }
                    Mask { from: view.bandBottom; to: view.height }
                }
            }
        }

        Texture {
            id: wood
            generateMipmaps: true
            mipFilter: Texture.Nearest
            textureData: WheelTexture { surface: WheelTexture.Wood }
        }
        // The materials' textures stand here, outside them: a texture declared inside a custom material's own
        // property corrupted the heap when they were destroyed.
        Texture {
            id: rotorPaint
            generateMipmaps: true
            mipFilter: Texture.Nearest
            textureData: WheelTexture {
                surface: WheelTexture.Rotor
                pockets: view.spin.pockets
            }
        }
        Texture {
            id: sharpRoom
            textureData: StudioReflection { blur: 3 }
        }
        Texture {
            id: softRoom
            textureData: StudioReflection { blur: 12 }
        }
        Texture {
            id: roomLight
            textureData: StudioReflection { diffuse: true }
        }
        StudioMaterial {
            id: lacquer
            mirrored: sharpRoom
            ambient: roomLight
            paint: wood
            specular: 0.028
        }
        StudioMaterial {
            id: brass
            mirrored: softRoom
            ambient: roomLight
            color: "#eec062"
            metalness: 1
        }
        PrincipledMaterial {
            id: shade
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            baseColorMap: Texture {
                textureData: WheelTexture { surface: WheelTexture.Shadow }
            }
        }
        WheelMesh {
            id: patch
            part: WheelMesh.Shadow
        }

        Model {
            position: Qt.vector3d(0, -13, 4)
            scale: Qt.vector3d(126, 1, 126)
            geometry: patch
            materials: shade
        }
        Model {
            geometry: WheelMesh { part: WheelMesh.Rim }
            materials: lacquer
        }
        Model {
            geometry: WheelMesh { part: WheelMesh.Track }
            materials: StudioMaterial {
                mirrored: sharpRoom
                ambient: roomLight
                color: "#1f0c05"
                specular: 0.028
            }
        }
        Model {
            geometry: WheelMesh { part: WheelMesh.Apron }
            materials: lacquer
        }
        Model {
            geometry: WheelMesh { part: WheelMesh.BowlBrass }
            materials: brass
        }

        Node {
            eulerRotation.y: -view.spin.wheelAngle

            Model {
                geometry: WheelMesh {
                    part: WheelMesh.Rotor
                    pockets: view.spin.pockets
                }
                materials: StudioMaterial {
                    mirrored: sharpRoom
                    ambient: roomLight
                    specular: 0.016
                    paint: rotorPaint
                }
            }
            Model {
                geometry: WheelMesh {
                    part: WheelMesh.RotorBrass
                    pockets: view.spin.pockets
                }
                materials: brass
            }
        }

        Node {
            eulerRotation.y: -view.spin.ballAngle
            visible: view.spin.ballShown

            Model {
                y: view.spin.ballHeight
                z: -view.spin.ballRadius
                geometry: WheelMesh { part: WheelMesh.Ball }
                materials: StudioMaterial {
                    mirrored: sharpRoom
                    ambient: roomLight
                    color: "#fffdf4"
                    specular: 0.04
                    glow: Qt.vector3d(0.12, 0.12, 0.11)
                }
            }
            Model {
                y: view.spin.floorHeight + 0.9
                z: -view.spin.ballRadius
                scale: Qt.vector3d(4.2, 1, 4.2)
                opacity: 0.7
                geometry: patch
                materials: shade
            }
        }
    }
}
