import QtQuick 2.12
import QtQuick.Window 2.2
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3

// The animating floor for the benchmark: a window of the program's size with
// one element of each kind the program uses, in which, once started, every
// tick of a 50 ms timer makes the changes one tick of a run makes: a canvas
// turns by a rotation, a thread grows, an image moves down with it and a text
// changes. Nothing cheaper shows the same changes.
ApplicationWindow {
    id: floorWindow

    property int ticks: 0
    // How many ticks to animate; done once they have come
    property int wanted: 54
    readonly property bool done: ticks >= wanted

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
        id: cross
        x: 120
        y: 10
        width: 242
        height: 242
        transform: Rotation {
            origin.x: 121
            origin.y: 121
            angle: floorWindow.ticks * floorWindow.ticks * 0.3
        }
        onPaint: {
            var ctx = getContext("2d")
            ctx.fillStyle = "white"
            ctx.fillRect(0, 0, width, height)
            ctx.fillStyle = "blue"
            ctx.fillRect(150, 110, 24, 21)
        }
    }
    Rectangle {
        id: thread
        x: 262
        y: 131
        width: 1
        height: 100 + floorWindow.ticks * floorWindow.ticks * 0.1
        color: "darkorange"
    }
    Image {
        x: 242
        y: thread.y + thread.height
        source: "load50g.png"
    }
    ColumnLayout {
        x: 500
        y: 200

        Text {
            text: (floorWindow.ticks * 0.05).toFixed(1)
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
    Timer {
        id: clock
        objectName: "clock"
        interval: 50
        repeat: true
        running: false
        onTriggered: {
            floorWindow.ticks++
            if (floorWindow.done)
                running = false
        }
    }
}
