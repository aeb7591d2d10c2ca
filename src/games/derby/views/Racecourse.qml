import QtQuick
import QtQuick3D
import Vesk.Ui
import Vesk.Derby

View3D {
    id: view

    required property QtObject race

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "#3b7fd4"
        antialiasingMode: SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
    }

    component Picture: Texture {
        property alias name: painted.name

        generateMipmaps: true
        mipFilter: Texture.Nearest
        textureData: CoursePicture { id: painted }
    }
    component Paint: CustomMaterial {
        id: paint

        property alias image: input.texture
        property TextureInput picture: TextureInput { id: input }
        property vector3d sun: Qt.vector3d(0.42, 0.8, 0.43)
        // 0 for what the sun does not light: the sky, and shadows.
        property real shading: 1

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "lit.vert"
        fragmentShader: "solid.frag"
    }
    // A rail or post: see wire.vert. It is blended, so that it needs no multisampling to look smooth.
    component Wire: Paint {
        // How wide a pixel is, for each unit of distance from the camera.
        property real pixelSpread: 2 * Math.tan(camera.fieldOfView * Math.PI / 360) / Math.max(1, view.width)

        vertexShader: "wire.vert"
        fragmentShader: "wire.frag"
        sourceBlend: CustomMaterial.SrcAlpha
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }
    component Turf: Paint {
        vertexShader: "turf.vert"
        fragmentShader: "turf.frag"
    }
    component Part: Model {
        property alias name: part.name
        property alias opening: part.opening

        geometry: CoursePart { id: part }
    }

    Runners { id: runners; race: view.race }

    PerspectiveCamera {
        id: camera
        position: view.race.eye
        eulerRotation: view.race.gaze
        // A window wider than 16:9 sees more to the sides, not less above and below.
        fieldOfView: view.race.fieldOfView * Math.max(1, view.width / view.height * 9 / 16)
        fieldOfViewOrientation: PerspectiveCamera.Horizontal
        clipNear: 1
        clipFar: 1200
    }

    Node {
        Picture { id: turf; name: "turf" }
        Picture { id: signs; name: "signs" }
        Paint { id: plain; image: signs }
        Wire { id: rail; image: signs }
        Turf { id: shadow; image: turf; shading: 0 }
    }

    Model { geometry: runners.geometry; materials: plain }
    Model { geometry: runners.wires; materials: rail }
    Model { geometry: runners.geometry; materials: shadow }
    Part { name: "buildings"; materials: plain }
    Part { name: "rails"; materials: rail }
    Part {
        name: "line"
        visible: view.race.lineShown || Theme.rehearsing
        materials: Wire {
            property vector2d viewport: Qt.vector2d(view.width, view.height)

            image: signs
            vertexShader: "stripe.vert"
            cullMode: Material.NoCulling
        }
    }
    Node {
        visible: view.race.gatesShown || Theme.rehearsing

        Part { name: "gates"; materials: plain }
        Part { name: "gates"; materials: shadow }
        Part { name: "leaves"; materials: plain; opening: view.race.gateAngle }
    }
    Part { name: "crowd"; materials: Paint { image: Picture { name: "crowd" } } }
    Part {
        name: "trees"
        materials: Paint { image: Picture { name: "tree" } fragmentShader: "cutout.frag"; cullMode: Material.NoCulling }
    }
    Part { name: "ground"; materials: Turf { image: turf } }
    Part { name: "sky"; materials: Paint { image: Picture { name: "sky"; mipFilter: Texture.None } shading: 0 } }
}
