import QtQuick 2.12
import QtQuick.Window 2.2

// What one area of the window costs per frame under a software renderer:
// a window of the program's size that renders frame after frame, moving a
// small square, with one kind of content of the instructions box's size
// (480 x 250) in it, chosen by kind. It prints a mark at frame 100 and at
// frame 400 and quits after the second.
Window {
    id: fillWindow

    property int frames: 0
    property string kind: "empty"

    width: 1000
    height: 700
    visible: true
    color: "white"
    onFrameSwapped: {
        frames++
        if (frames === 100 || frames === 400)
            console.info("frame " + frames)
        if (frames > 400)
            Qt.quit()
        mover.x = frames % 100
    }

    Loader {
        x: 500
        y: 300
        sourceComponent: ({
            "flat": flat,
            "rounded": rounded,
            "layer": layer,
            "opaque-layer": opaqueLayer,
            "text": text,
            "small-layers": smallLayers
        })[fillWindow.kind] || null
    }
    Rectangle {
        id: mover
        y: 690
        width: 10
        height: 10
        color: "red"
    }

    Component {
        id: flat
        Rectangle { width: 480; height: 250; color: "cornsilk" }
    }
    Component {
        id: rounded
        Rectangle { width: 480; height: 250; color: "cornsilk"; radius: 10 }
    }
    Component {
        id: layer
        Rectangle { width: 480; height: 250; color: "cornsilk"; radius: 10; layer.enabled: true }
    }
    Component {
        id: opaqueLayer
        Rectangle {
            width: 480
            height: 250
            color: "cornsilk"
            layer.enabled: true
            layer.format: ShaderEffectSource.RGB
        }
    }
    Component {
        id: text
        Text {
            width: 480
            wrapMode: Text.WordWrap
            text: "1. Drag and hang 50g loads to the hook fixed bottom end of the thread.\n\n"
                  + "2. Drag the wooden ruler to the appropriate location.\n\n"
                  + "3. Adjust moment of inertia of the pendulum by changing cylinder location\n\n"
                  + "4. Push the Start/Resume button and wait..."
        }
    }
    // Twelve things of 20 x 20 pixels, each its own texture: what a batch
    // costs rather than an area
    Component {
        id: smallLayers
        Row {
            spacing: 10
            Repeater {
                model: 12
                Rectangle { width: 20; height: 20; color: "green"; layer.enabled: true }
            }
        }
    }
}
