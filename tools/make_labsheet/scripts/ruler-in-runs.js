// The ruler, put beside the loads, against the turning cross during runs as
// a student makes them, called with the set-up of a run (set-up-run.js) and
// the cylinder settings in scene pixels:
// after every tick, how far the ruler's frame lies from each cylinder and
// each stick as the cross draws them, from the hanging loads and from the
// thread, in scene pixels (less than 0 where it covers some of one, by how
// deep). For each run, as JSON text: the nearest each came, and the ticks at
// which a cylinder lay behind the ruler.
(function (setUpRun, settings) {
    // An item's rectangle, or one drawn in it about its centre turned by an
    // angle, in the scene
    function corners(item, x0, y0, x1, y1, turn) {
        var c = Math.cos(turn), s = Math.sin(turn)
        return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]].map(function (p) {
            var at = item.mapToItem(root, item.width / 2 + p[0] * c - p[1] * s,
                                    item.height / 2 + p[0] * s + p[1] * c)
            return {x: at.x, y: at.y}
        })
    }
    function frame(item) {
        return corners(item, -item.width / 2, -item.height / 2, item.width / 2, item.height / 2, 0)
    }
    function toSegment(p, a, b) {
        var dx = b.x - a.x, dy = b.y - a.y
        var t = Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy)))
        return Math.sqrt(Math.pow(p.x - a.x - t * dx, 2) + Math.pow(p.y - a.y - t * dy, 2))
    }
    // How far two convex outlines lie apart; where they overlap, less than
    // 0 by how deep (their least overlap across their edges' directions)
    function clearance(a, b) {
        var depth = Infinity
        ;[a, b].forEach(function (q) {
            for (var i = 0; i < q.length; i++) {
                var j = (i + 1) % q.length
                var nx = q[j].y - q[i].y, ny = q[i].x - q[j].x
                var length = Math.sqrt(nx * nx + ny * ny)
                var range = function (poly) {
                    var values = poly.map(function (p) { return (p.x * nx + p.y * ny) / length })
                    return [Math.min.apply(null, values), Math.max.apply(null, values)]
                }
                var ra = range(a), rb = range(b)
                depth = Math.min(depth, Math.min(ra[1], rb[1]) - Math.max(ra[0], rb[0]))
            }
        })
        if (depth > 0)
            return -depth
        var nearest = Infinity
        ;[[a, b], [b, a]].forEach(function (pair) {
            pair[0].forEach(function (p) {
                for (var i = 0; i < pair[1].length; i++)
                    nearest = Math.min(nearest, toSegment(p, pair[1][i], pair[1][(i + 1) % pair[1].length]))
            })
        })
        return nearest
    }
    // The sticks and the cylinders on them, turned by 0, 90, 270 and 180
    // degrees as the cross draws them
    var turns = [0, 90, 270, 180].map(function (d) { return d * Math.PI / 180 })
    function nearest(hanging) {
        var ruled = frame(ruler)
        var found = {cylinder: Infinity, stick: Infinity, load: Infinity,
                     thread: clearance(ruled, frame(thread))}
        turns.forEach(function (turn) {
            var x = pendulum.cylX, r = root.cylDiameter / 2
            found.cylinder = Math.min(found.cylinder,
                clearance(ruled, corners(pendulum, x, -r, x + root.cylLength, r, turn)))
            found.stick = Math.min(found.stick,
                clearance(ruled, corners(pendulum, root.pulleyRadius, -1.5,
                                         root.pulleyRadius + root.stickLength, 1.5, turn)))
        })
        for (var i = 0; i < hanging; i++)
            found.load = Math.min(found.load, clearance(ruled, frame(loads[i])))
        return found
    }
    var runs = []
    for (var s = 0; s < settings.length; s++) {
        for (var n = 1; n <= loads.length; n++) {
            setUpRun(settings[s], n)
            var run = {x: settings[s], readout: cylinderpositionvalue.text, loads: n,
                       cylinder: Infinity, stick: Infinity, load: Infinity, thread: Infinity,
                       deepest: 0, behind: [], ticks: 0}
            var atRest = nearest(n)
            run.restCylinder = atRest.cylinder
            run.restStick = atRest.stick
            startButton.activated()
            for (var ticks = 0; ticks < 100000; ticks++) {
                var found = nearest(n)
                if (found.cylinder < run.cylinder)
                    run.deepest = ticks
                ;["cylinder", "stick", "load", "thread"].forEach(function (part) {
                    run[part] = Math.min(run[part], found[part])
                })
                if (found.cylinder < 0)
                    run.behind.push(ticks)
                if (!startButton.enabled)
                    break
                mainTimer.triggered()
            }
            run.ticks = ticks
            runs.push(run)
            reset()
        }
    }
    arrangeloads()
    reset()
    cylinderposition.value = 50
    return JSON.stringify(runs)
})
