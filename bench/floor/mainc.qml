import QtQuick 2.12
import QtQuick.Window 2.2
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3

// The floor for the benchmark: a window of the program's size that imports the
// same modules and holds one element of each kind the program uses, nothing
// more. Every program of this kind pays at least this much.
ApplicationWindow {
    visible: true
    width: 1000
    height: 700
    title: "Floor"

    Image {
        x: 470
        y: 110
        source: "shelf-glow.png"
    }
    Canvas {
        x: 120
        y: 10
        width: 242
        height: 242
        onPaint: {
            var ctx = getContext("2d")
            ctx.fillStyle = "white"
            ctx.fillRect(0, 0, width, height)
        }
    }
    Image {
        x: 500
        y: 100
        source: "load50g.png"
    }
    ColumnLayout {
        x: 500
        y: 200

        Text {
            text: "Timer (sec):"
        }
        Button {
            text: "About"
        }
        Slider {
            from: 21
            to: 87
            value: 50
        }
    }
}
