// Runs of the clock as a student makes them, called with the set-up of a run
// (set-up-run.js), the cylinder settings in scene pixels and the top edge of
// a load's golden block in its picture: each setting with each count of
// loads set up, the ruler read before and after at the top edge of the upper load's golden block,
// Start pressed and the clock ticked to the run's end. The runs as JSON text.
(function (setUpRun, settings, blockTop) {
    var runs = []
    for (var s = 0; s < settings.length; s++) {
        for (var n = 1; n <= loads.length; n++) {
            setUpRun(settings[s], n)
            var start = (load0.y + blockTop - ruler.y) / root.pixelsPerCm
            var im = getInertialMoment()
            var epsilon = mainTimer.getEpsilon()
            startButton.activated()
            var ticks = 0
            while (startButton.enabled && ticks < 100000) {
                mainTimer.triggered()
                ticks++
            }
            runs.push({x: settings[s], readout: cylinderpositionvalue.text, loads: n,
                       mass: getTotalMass(), im: im, epsilon: epsilon, ticks: ticks,
                       watch: watch.text, unwound: root.threadCurrentLengt,
                       start: start, end: (load0.y + blockTop - ruler.y) / root.pixelsPerCm})
            reset()
        }
    }
    arrangeloads()
    reset()
    cylinderposition.value = 50
    return JSON.stringify(runs)
})
