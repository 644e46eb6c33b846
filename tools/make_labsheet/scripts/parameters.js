// The document's figures, in the document's own units, as JSON text. The
// program's own timers are stopped first: the generator ticks the clock.
(function () {
    unlocklowestload.running = false
    mainTimer.interval = 1000000000
    var figures = {
        pulleyRadius: root.pulleyRadius, pulleyMass: root.pulleyMass,
        stickLength: root.stickLength, stickDiameter: root.stickDiameter, stickMass: root.stickMass,
        cylLength: root.cylLength, cylDiameter: root.cylDiameter, cylMass: root.cylMass,
        threadLength: root.threadLength, restThread: thread.height,
        sliderFrom: cylinderposition.from, sliderTo: cylinderposition.to,
        sliderStart: cylinderposition.value, readoutStart: cylinderpositionvalue.text,
        g: mainTimer.g, dt: mainTimer.dt, loadMass: 0.05, loads: loads.length,
        rulerHeight: ruler.height, r: 0.01 * root.pulleyRadius / root.pixelsPerCm,
        pixelsPerCm: root.pixelsPerCm
    }
    // The model's terms, each from the model itself with the other masses
    // taken away for a moment; the cylinders' share at two settings gives the
    // line of I against d squared.
    var masses = [root.stickMass, root.cylMass]
    root.stickMass = 0
    root.cylMass = 0
    figures.pulleyTerm = getInertialMoment()
    root.stickMass = masses[0]
    figures.stickTerm = (getInertialMoment() - figures.pulleyTerm) / 4
    root.cylMass = masses[1]
    var points = [cylinderposition.from, cylinderposition.to].map(function (x) {
        cylinderposition.value = x
        var d = (x + root.cylLength / 2) / (100 * root.pixelsPerCm)
        return {dd: d * d, im: getInertialMoment()}
    })
    figures.slope = (points[1].im - points[0].im) / (points[1].dd - points[0].dd)
    figures.intercept = points[0].im - figures.slope * points[0].dd
    figures.cylinderOwnTerm = (figures.intercept - figures.pulleyTerm - 4 * figures.stickTerm) / 4
    cylinderposition.value = figures.sliderStart
    return JSON.stringify(figures)
})()
