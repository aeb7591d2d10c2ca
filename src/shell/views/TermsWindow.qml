import QtQuick
import Vesk.Ui

Dialog {
    id: terms

    signal agreed()

    title: "Terms of play"
    panelWidth: 740
    panelHeight: 400
    closable: false

    Column {
        width: parent.width
        spacing: 14

        Repeater {
            model: ["The games are for amusement purpose only, and for adults.",
                    "A bet stands once the server has accepted it. It cannot be taken back.",
                    "The server makes every draw. Its record of results and balances is the one that counts.",
                    "Keep your password to yourself, and log out when you leave."]

            Label {
                required property string modelData

                width: parent.width
                leftPadding: 36
                text: modelData
                size: 18
                lineHeight: 1.2
                wrapMode: Text.Wrap

                Icon { name: "check"; color: Theme.brass; size: 22 }
            }
        }
    }
    Button {
        objectName: "agree"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 240
        height: 56
        text: "I agree"
        primary: true
        display: true
        focus: true
        onClicked: terms.agreed()
    }
}
