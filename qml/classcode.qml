import QtQuick 2.12
import QtQuick.Window 2.2
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3

// The class program's first window: asks for the code on the student's slip,
// says, on the screen and to a screen reader, what is wrong with a text that
// is not a code and waits for the correction, and hands a valid code and its
// cylinder mass to the host. Enter opens the lab, Escape quits. The host
// gives classCodes, which reads what was typed (host/classcode.h).
Window {
    id: codeWindow

    // The code the lab opens with, as the slips write it ("K7-1T"), and its
    // cylinder mass in grams; empty until a valid code is given
    property string code: ""
    property int grams: 0
    // What is wrong with the text last given, until the next try
    property string error: ""
    // Whether the error shows: set anew at every try, so that a screen reader
    // is told the error again when it is the same
    property bool errorDue: false
    // The main window's title once the code is given
    //: The class program's main window title: %1 is the student's code, such as K7-1T
    readonly property string labTitle: qsTr("Drenvik Pendulum — %1").arg(code)

    // A valid code was given: the lab opens with it
    signal codeAccepted(string code, int grams)

    // Reads the text in the field: a code opens the lab (once); anything else
    // is told and the window waits for the correction
    function tryCode() {
        if (code !== "")
            return
        var read = classCodes.read(codeField.text)
        errorDue = false
        if (read.reading === "valid") {
            error = ""
            code = read.code
            grams = read.grams
            codeAccepted(code, grams)
            return
        }
        if (read.reading === "empty")
            //: Told when Enter is pressed with nothing typed
            error = qsTr("Type the code from your slip first.")
        else if (read.reading === "foreign")
            //: Told when the text has a character no code has (a punctuation mark, U, Q, a letter of another alphabet); %1 is that character
            error = qsTr("“%1” is in no code: a code has only digits and the letters A to Z other than Q and U.").arg(read.foreign)
        else if (read.reading === "short")
            //: Told when the text has fewer than four characters
            error = qsTr("This code is too short: a code has four characters, letters or digits, such as K7-1T.")
        else if (read.reading === "long")
            //: Told when the text has more than four characters
            error = qsTr("This code is too long: a code has four characters, letters or digits, such as K7-1T.")
        else
            //: Told when the check character does not fit: one character mistyped or two swapped
            error = qsTr("No slip has this code: a character is mistyped or two are swapped. Compare what you typed with your slip.")
        errorDue = true
    }

    //: The code window's title
    title: qsTr("Drenvik Pendulum — class variant")
    // The window as large as its form, neither larger nor smaller: each size
    // bound to the form, not to another size of the window, which Qt 6 moves
    // as its limits change
    width: 480
    height: form.implicitHeight + 2 * form.anchors.margins
    minimumWidth: 480
    maximumWidth: 480
    minimumHeight: form.implicitHeight + 2 * form.anchors.margins
    maximumHeight: form.implicitHeight + 2 * form.anchors.margins
    visible: true

    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        onActivated: codeWindow.close()
    }

    ColumnLayout {
        id: form

        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Label {
            id: question

            Layout.fillWidth: true
            //: The code window's question, above the field the code is typed in
            text: qsTr("What is the code on your slip?")
            font.bold: true
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        Label {
            id: hint

            Layout.fillWidth: true
            //: Below the question: how a code is written and typed; also told by a screen reader in the field
            text: qsTr("Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen may be left out; the letter O counts as zero, I and L as one.")
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        TextField {
            id: codeField

            Layout.fillWidth: true
            focus: true
            selectByMouse: true
            inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
            Accessible.name: question.text
            Accessible.description: hint.text
            // The field gives a screen reader its placeholder, none, as its
            // description once a screen reader turns up: the hint again
            Accessible.onDescriptionChanged: {
                if (Accessible.description !== hint.text)
                    Accessible.description = hint.text
            }
            // An error told for the text before stays no longer than it
            onTextEdited: errorDue = false
            onAccepted: tryCode()
        }

        // What is wrong with the text given: shown under the field, and told
        // by a screen reader as it shows, wherever the keyboard is (a Text:
        // a Label makes itself plain text to a screen reader)
        Text {
            id: codeError

            Layout.fillWidth: true
            visible: errorDue && error !== ""
            text: error
            color: "#b00020"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Notification
            Accessible.name: text
        }

        Button {
            id: openButton

            Layout.alignment: Qt.AlignRight
            //: The code window's button that opens the lab with the code typed
            text: qsTr("Open the lab")
            //: The button's description for a screen reader
            Accessible.description: qsTr("Opens the pendulum lab for the code typed")
            Keys.onReturnPressed: tryCode()
            Keys.onEnterPressed: tryCode()
            onClicked: tryCode()
        }
    }
}
