// Sets up a run as a student does, called with the cylinder setting in scene
// pixels and the count of loads to hang: the loads back on the shelf, the
// cylinders set, the loads hung from the top of the stack down, the run reset
// and the ruler put beside the loads.
(function (setting, count) {
    arrangeloads()
    cylinderposition.value = setting
    for (var i = 0; i < count; i++) {
        loads[i].x = root.width / 6
        releaseLoad(i)
    }
    reset()
    placeRulerBesideLoads()
})
