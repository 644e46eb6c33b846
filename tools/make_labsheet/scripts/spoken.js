// What a screen reader says along a student's keyboard path, as JSON text:
// a load on the shelf and hung, the slider at its end, the ruler put beside
// the loads, and at the end of the run the result, the stopwatch, the hook
// and the ruler; and the line of the window's instructions that tells how to
// end a run: called with its number, or with -1 to find the one that names
// Stop (in the program's own words).
(function (stopLine) {
    var spoken = {}
    arrangeloads()
    reset()
    unlockLowest()
    var first = loads.filter(function (load) { return !load.locked })[0]
    spoken.shelfLoad = first.Accessible.name
    spoken.slider = cylinderposition.Accessible.name
    spoken.sliderStart = cylinderposition.accessibleValueText
    cylinderposition.moveTo(cylinderposition.from)
    spoken.sliderHome = cylinderposition.accessibleValueText
    first.keyboardPress()
    spoken.hangingLoad = first.Accessible.name
    spoken.ruler = ruler.Accessible.name
    ruler.keyboardPress()
    spoken.rulerBeside = ruler.Accessible.name
    reset()
    startButton.activated()
    for (var ticks = 0; startButton.enabled && ticks < 100000; ticks++)
        mainTimer.triggered()
    spoken.result = lastResult
    spoken.stopwatch = watch.Accessible.name
    spoken.hook = hook.Accessible.name
    spoken.rulerAfter = ruler.Accessible.name
    var lines = instruction.text.split("\n\n")
    if (stopLine < 0)
        stopLine = lines.map(function (line) { return line.indexOf("Stop") >= 0 }).indexOf(true)
    spoken.instructionStop = lines[stopLine] || ""
    spoken.stopLine = stopLine
    reset()
    arrangeloads()
    cylinderposition.value = 50
    return JSON.stringify(spoken)
})
