// The stopwatch after every tick of the longest run, the slowest setting
// with one load, as JSON text.
(function () {
    arrangeloads()
    cylinderposition.value = cylinderposition.to
    loads[0].x = root.width / 6
    releaseLoad(0)
    reset()
    startButton.activated()
    var shown = []
    while (startButton.enabled && shown.length < 100000) {
        mainTimer.triggered()
        shown.push(watch.text)
    }
    reset()
    arrangeloads()
    cylinderposition.value = 50
    return JSON.stringify(shown)
})()
