import QtQuick
import Vesk.Ui

DropPanel {
    objectName: "soundPanel"
    width: 300
    fullHeight: 176
    maskHeight: 300

    Label {
        x: 20
        y: 16
        height: 48
        text: "Music"
        size: 18
        strong: true
    }
    Button {
        objectName: "AudioToggle"
        x: 184
        y: 16
        width: 96
        text: Sounds.musicOn ? "On" : "Off"
        selected: Sounds.musicOn
        onClicked: Sounds.musicOn = !Sounds.musicOn
    }
    Caption {
        x: 20
        y: 84
        text: "Volume"
    }
    MouseArea {
        id: slider

        readonly property real travel: width - knob.width

        function follow(mouse) {
            Sounds.volume = (mouse.x - knob.width / 2) / travel
        }

        objectName: "volume"
        x: 20
        y: 108
        width: 260
        height: 48
        enabled: Sounds.musicOn
        opacity: enabled ? 1 : 0.4
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)

        Well {
            y: 19
            width: parent.width
            height: 10

            Rectangle {
                width: knob.x + knob.width / 2
                height: parent.height
                radius: 5
                color: Theme.brass
            }
        }
        Sphere {
            id: knob
            x: Sounds.volume * slider.travel
            y: 7
            size: 34
            color: Theme.brass
        }
    }
}
