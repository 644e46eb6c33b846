import QtQuick 2.12
import QtQuick.Window 2.2
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3

// The laboratory bench: the rotating cross with its thread and loads, the
// measuring tools and the control panel, in one window.
//
// What lives where, top to bottom:
//   the window appwindow: the pages, the loads, the text direction, the
//     About window's parts; the names that other programs reach, each handed
//     on in one line to the object below that does the work; the dynamics,
//     Help, the ruler, the keyboard's way, numbers, layout
//   theRun: the run, from Start to its end (a pause, a halt by a cylinder
//     move, the thread run out), Reset, the clock's tick, the housekeeping
//   stack: the loads' stack, the one place that hangs a load or stands it on
//     the shelf, whoever moves it (a drag, the keyboard, a screen reader)
//   speech: what a screen reader is told of the run and the loads
//   components used more than once: FocusRing, PanelButton, PanelLabel,
//     Load and its grip LoadArea, BrakeShoe
//   the scene root (1000 x 700, scaled to the window), its children in
//     stacking order: keyboardHome, the shelf and its glow, the warning, the
//     control panel, the cross pendulum, the ruler, the thread, the brake
//     shoes, the five loads
//   over the scene: the hook, the run notice; Help's answer from pageOpener
//   the timers, which hand their ticks to theRun: the housekeeping timer
//     unlocklowestload, the clock mainTimer with the dynamics getEpsilon; the
//     About window mydialog
// Which names may change: docs/interface.md.
ApplicationWindow {
    id: appwindow

    // Web pages opened in the desktop's browser
    // The lab sheet, or a school's own page: the host gives its address
    readonly property string helpPageUrl: labSheetUrl
    readonly property string makerSiteUrl: "https://www.drenvik.example"

    readonly property var loads: [load0, load1, load2, load3, load4]
    readonly property var loadAreas: [load0mousearea, load1mousearea, load2mousearea,
        load3mousearea, load4mousearea]

    // Under the OpenGL renderer, which draws the whole window at every frame,
    // the parts of the panel that never change during a run are drawn once
    // into a texture and composed from there; the software renderer draws
    // only what changes and needs none
    readonly property bool drawsOnceIntoTextures: root.GraphicsInfo.api !== GraphicsInfo.Software

    // How the desktop's locale writes numbers, read once. Where its own
    // digits are the Arabic-Indic ones (ar_EG, ar_SA), the class writes
    // Western digits and a point, as its physics textbooks, its calculators
    // and the translated texts do and as the Arabic speech voice reads them
    // (it drops the Arabic decimal separator): one set of digits in what the
    // student sees, hears and writes down.
    readonly property QtObject numberFormat: QtObject {
        readonly property var locale: Qt.locale()
        readonly property bool arabicIndic: locale.zeroDigit === "\u0660"
        readonly property string decimalPoint: arabicIndic ? "." : locale.decimalPoint
        readonly property string negativeSign: arabicIndic ? "-" : locale.negativeSign
        readonly property int zero: arabicIndic ? 48 : locale.zeroDigit.charCodeAt(0)
        readonly property bool asWritten: decimalPoint === "." && negativeSign === "-" && zero === 48
    }
    // The word said for the decimal sign, in the languages whose speech
    // synthesizer does not read the sign itself
    readonly property var decimalWords: ({ "zh": "\u70b9", "uk": " \u043a\u043e\u043c\u0430 " })
    // Whether the window's texts read right to left (Arabic): then the
    // instructions box and the About window are laid out from their right
    // edges. Read from the instructions' own text, which aligns by its
    // direction whatever the mirroring.
    readonly property bool rightToLeft: instruction.effectiveHorizontalAlignment === Text.AlignRight
    // Where the lab sheet could be found when the browser could not open it
    property string helpFailure: ""
    // The control the keyboard was last on, where Tab goes on from when the
    // focus was taken from it (Start greyed out at the end of a run)
    property Item keyboardPlace: null
    // What a screen reader was last told of the run, the last run's result,
    // and that result without why it gave no measurement (speech keeps them)
    property alias notice: speech.notice
    property alias lastResult: speech.lastResult
    property alias lastOutcome: speech.lastOutcome

    // The About window's parts by their names, from its first opening on,
    // when its content is made: until then none
    readonly property Image logo: aboutContent.item ? aboutContent.item.parts.logo : null
    readonly property Text softwarename: aboutContent.item ? aboutContent.item.parts.softwarename : null
    readonly property Text linktomakersite: aboutContent.item ? aboutContent.item.parts.linktomakersite : null
    readonly property Text copyright: aboutContent.item ? aboutContent.item.parts.copyright : null
    readonly property Text license: aboutContent.item ? aboutContent.item.parts.license : null
    readonly property Button dialogclosebutton: aboutContent.item ? aboutContent.item.parts.dialogclosebutton : null

    // ---- The loads, by their names, handed on to the stack

    function inPendulumZone(load) { return stack.inZone(load) }
    function arrangeloads() { stack.arrange() }
    function hangs(load) { return stack.hangs(load) }
    function countHangedLoads() { return stack.countHanging() }
    function getTotalMass() { return 0.05 * stack.countHanging() }
    function lowestInZone() { return stack.lowestInZone() }
    function unlockLowest() { stack.unlockLowest() }
    function releaseLoad(i) { stack.release(loads[i]) }

    // ---- Reset, by its name, handed on to the run

    function reset() { theRun.reset() }

    // ---- The dynamics

    function getInertialMoment() {
        var k = 1e-7 * (1 / 9)
        var cylRadius = root.cylDiameter / 2
        var stickRadius = root.stickDiameter / 2
        var d = cylinderposition.value + root.cylLength / 2
        var pulley = k * root.pulleyMass * root.pulleyRadius * root.pulleyRadius / 2
        var stick = k * root.stickMass * (root.stickLength * root.stickLength / 3
                                          + root.pulleyRadius * root.pulleyRadius)
        var cylinder = (k / 12) * root.cylMass * (root.cylLength * root.cylLength
                                                  + 3 * (cylRadius * cylRadius + stickRadius * stickRadius))
                + k * root.cylMass * d * d
        return pulley + 4 * cylinder + 4 * stick
    }

    // ---- Help

    // Help: the lab sheet in the desktop's browser, one opener at a time
    // (a press while one is on its way is that one); where the browser cannot
    // be started, says it failed or has not answered in time, the window
    // tells where the sheet is; a sheet that is not where the program looks
    // is told at once, with that place
    function openHelp() {
        helpFailure = ""
        pageOpener.open(helpPageUrl)
    }

    function helpFailed(address) {
        var place = decodeURIComponent(address.replace(/^file:\/\//, ""))
        if (pageOpener.isMissing(address))
            //: Shown in the warning box when Help finds no lab sheet on this computer; %1 is the file's path where the program looked
            helpFailure = qsTr("The lab sheet is missing: the program looks for it on this computer at %1").arg(place)
        else if (address.indexOf("file:") === 0)
            //: Shown in the warning box when Help could not start the browser; %1 is a file's path
            helpFailure = qsTr("The web browser could not open the lab sheet. It is on this computer at %1").arg(place)
        else
            //: Shown in the warning box when Help could not start the browser; %1 is a web address
            helpFailure = qsTr("The web browser could not open the lab sheet at %1").arg(address)
        speech.say(helpFailure)
    }

    // ---- The ruler

    // The ruler beside the hanging loads: left of them, its marks (on its
    // right edge) 14 px short of them, still beside them and clear of the
    // cross's lower cylinder at every setting; as high as it goes, so that
    // neither the reading before a run nor the one after falls under its
    // title. A screen reader hears it once, where it ends, not on its way
    // there.
    function placeRulerBesideLoads() {
        ruler.placing = true
        ruler.x = Math.max(rulermouse.drag.minimumX, Math.min(rulermouse.drag.maximumX,
                                                              stack.hangX - ruler.width - 14))
        ruler.y = rulermouse.drag.minimumY
        ruler.placing = false
        ruler.tellPlace()
    }

    // ---- The keyboard's way through the window

    // The keyboard's way through the window, in reading order: the lowest load
    // in the pendulum zone and the loads on the shelf, the ruler, the hook
    // (which tells how far the loads have fallen), the panel's buttons, the
    // slider and About. Items that cannot take the focus now
    // (the upper loads on the thread, a greyed-out Start) are passed over.
    function keyboardOrder() {
        var inZone = loads.filter(inPendulumZone)
        var onShelf = loads.filter(function (load) { return !inPendulumZone(load) })
        return inZone.concat(onShelf, [ruler, hook, startButton, resetButton, quitButton, helpButton,
                                       cylinderposition, callAbout])
    }

    function takesKeyboardFocus(item) {
        if (loads.indexOf(item) >= 0)
            return !inPendulumZone(item) || item === lowestInZone()
        return item.enabled && item.visible
    }

    // Tab (step 1) and Shift+Tab (step -1)
    function moveKeyboardFocus(step) {
        var order = keyboardOrder()
        var from = activeFocusItem && order.indexOf(activeFocusItem) >= 0 ? activeFocusItem : keyboardPlace
        var at = order.indexOf(from)
        if (at < 0)
            at = step > 0 ? -1 : order.length
        for (var n = 0; n < order.length; n++) {
            at = (at + step + order.length) % order.length
            if (takesKeyboardFocus(order[at])) {
                order[at].forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                keyboardPlace = order[at]
                return
            }
        }
    }

    // A key held down acts once: the repeats of Space, Enter and Return that
    // the keyboard sends while it is held are taken here, before a button
    // would click on each
    function swallowRepeat(event) {
        if (event.isAutoRepeat && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].indexOf(event.key) >= 0)
            event.accepted = true
    }

    // Space or Enter on the control the keyboard is on: what its Press does
    function pressFromKeyboard() {
        if (activeFocusItem && typeof activeFocusItem.keyboardPress === "function")
            activeFocusItem.keyboardPress()
    }

    // ---- Numbers as the class writes them

    // A value to a fixed number of decimals, rounded by JavaScript's toFixed,
    // in the desktop's decimal separator and digits: "4.2" under C, in
    // English and in Arabic, "4,2" in Polish. The stopwatch asks at every
    // tick: where the locale writes numbers as toFixed does, that is all it
    // costs.
    function localNumber(value, decimals) {
        var written = value.toFixed(decimals)
        if (numberFormat.asWritten)
            return written
        return written.replace(/[0-9.-]/g, function (c) {
            if (c === ".")
                return numberFormat.decimalPoint
            if (c === "-")
                return numberFormat.negativeSign
            return String.fromCharCode(numberFormat.zero + c.charCodeAt(0) - 48)
        })
    }

    // A text as a screen reader is given it. The speech of some languages
    // does not read a number's decimal sign ("4.2" is heard as "4 2"): there
    // the sign is given as the word a reader says for it aloud, 4点2.
    function forSpeech(text) {
        var word = decimalWords[Qt.uiLanguage.split("_")[0]]
        if (word === undefined)
            return text
        // (the sign, "." or ",", in a class of its own: no escape needed)
        return text.replace(new RegExp("([0-9])[" + numberFormat.decimalPoint + "]([0-9])", "g"), "$1" + word + "$2")
    }

    // ---- Layout

    // The scale at which content of a natural size fits into a space: never
    // larger than the content itself
    function fitScale(naturalWidth, naturalHeight, width, height) {
        return Math.min(1, width / naturalWidth, height / naturalHeight)
    }

    visible: true
    width: 1000
    height: 700
    //: The main window's title: the program's name
    title: qsTr("Drenvik Pendulum")
    // Never larger than the screen's free area: on a small screen the window
    // opens smaller, the scene scaled down to fit
    Component.onCompleted: {
        var fit = fitScale(width, height, Screen.desktopAvailableWidth, Screen.desktopAvailableHeight)
        if (fit < 1) {
            width = Math.floor(width * fit)
            height = Math.floor(height * fit)
        }
    }

    // The run: Start, a pause, a halt by a cylinder move, the end when the
    // thread has run out, Reset, the clock's tick and the housekeeping. Each
    // way a run ends is its own function, which says what is told of it.
    QtObject {
        id: theRun

        // Whether the present measurement holds: the cross and the loads at
        // rest when its stopwatch started from 0.0, and the same hanging mass
        // since. A run after a cylinder move without Reset, or one whose mass
        // changed, gives no measurement: it is shown and told until Reset.
        property bool fromRest: true
        property real mass: 0
        property bool massChanged: false
        readonly property bool spoilt: !fromRest || massChanged
        // Whether a load has moved, been held or let go, or its grip locked
        // or unlocked, since the housekeeping last did its work
        property bool loadsMoved: true
        // The clock, the thread's length and the brake shoes as the
        // housekeeping last left them
        property bool keptRunning: true
        property real keptThread: -1
        property real keptLeftShoe: -1
        property real keptRightShoe: -1

        // Whether the cross and the loads stand where Reset puts them; asked
        // when it matters, not worked out at every tick
        function atRest() {
            return root.alpha === 0 && mainTimer.omega === 0 && root.threadCurrentLengt === 0
        }

        // A new measurement begins when the clock starts from 0.0: it holds
        // only if the cross and the loads are at rest then
        function beginMeasurement() {
            fromRest = atRest()
            mass = getTotalMass()
            massChanged = false
        }

        // The Start button's caption in the class's words for the run's
        // state, which startButton.text keeps in the program's own
        function caption(state) {
            switch (state) {
            case "Stop ":
                //: The Start button's caption while the clock runs (keep the trailing space)
                return qsTr("Stop ")
            case "Resume ":
                //: The Start button's caption while a run is paused (keep the trailing space)
                return qsTr("Resume ")
            case "Resume":
                //: The Start button's caption after Reset
                return qsTr("Resume")
            default:
                //: The Start button's caption before the first run and after a cylinder move
                return qsTr("Start")
            }
        }

        // Why the present run gives no measurement, or ""
        function spoilage() {
            if (!fromRest)
                //: Shown in the warning box, and told, after a run that did not start from rest
                return qsTr("This run did not start from rest: the cylinders moved without Reset. Press Reset before the next measurement.")
            if (massChanged)
                //: Shown in the warning box, and told, after a run whose hanging mass changed
                return qsTr("The mass of the hanging loads changed during this run. Press Reset before the next measurement.")
            return ""
        }

        // The Start button: starts the clock, or stops it, whichever it is
        // doing now
        function startOrStop() {
            if (mainTimer.running)
                pause()
            else
                start()
        }

        function start() {
            speech.holdRun()
            ruler.heldMark = ruler.mark
            if (mainTimer.time === 0)
                beginMeasurement()
            mainTimer.running = true
            speech.silence()
            startButton.text = "Stop "
            // Told after the caption: with nothing on the hook the clock
            // counts, but nothing moves
            if (getTotalMass() === 0)
                //: Told by a screen reader when Start is pressed with nothing on the hook
                speech.sayLater(qsTr("No load hangs on the hook: the stopwatch counts, but nothing will turn or fall."))
        }

        // Stop pressed: the result is told at once
        function pause() {
            stopClock()
            startButton.text = "Resume "
        }

        function stopClock() {
            if (!mainTimer.running)
                return
            mainTimer.running = false
            speech.say(speech.endOfRun())
        }

        // A cylinder move stops the run: the result is told once the move's
        // own notice, if it has one, has replaced it
        function halt() {
            if (mainTimer.running) {
                mainTimer.running = false
                speech.sayLater(speech.endOfRun())
            }
            startButton.text = "Start"
        }

        // The thread has run out. The result is told at once; where the
        // keyboard was on Start, which greys out, it goes on to Reset, whose
        // name then begins with the result: a screen reader says a focus
        // change before a notice that came at the same time.
        function finish() {
            mainTimer.running = false
            var result = speech.endOfRun()
            if (startButton.activeFocus)
                speech.resultOnReset = result
            else
                speech.say(result)
            startButton.enabled = false
        }

        // The slider moved the cylinders: the run halts, the cross is drawn
        // anew and the stopwatch, with the report of the run it showed, is
        // cleared. The cross goes on from its angle and speed: the next run
        // is no measurement until Reset.
        function moveCylinders(place) {
            var wasRunning = mainTimer.running
            halt()
            pendulum.cylX = place
            pendulum.requestPaint()
            mainTimer.time = 0
            speech.notice = ""
            if (!atRest())
                fromRest = false
            if (wasRunning)
                //: Told by a screen reader when a cylinder move stops a run
                speech.notice = qsTr("Run stopped: the cylinders moved. Press Reset before the next measurement.")
        }

        function reset() {
            root.alpha = 0
            mainTimer.time = 0
            stopClock()
            root.threadCurrentLengt = 0
            startButton.text = "Resume"
            startButton.enabled = true
            mainTimer.d_omega = 0
            mainTimer.d_alpha = 0
            mainTimer.epsilon = 0
            mainTimer.omega = 0
            fromRest = true
            massChanged = false
            helpFailure = ""
            speech.resultOnReset = ""
            speech.afterReset()
        }

        // One step of the clock: the time, the cross's speed and angle, the
        // thread unwound with it; what a screen reader hears of the run
        // once a simulated second; the end when the thread has run out
        function tick() {
            var clock = mainTimer
            clock.time = clock.time + clock.dt
            var e = clock.getEpsilon()
            if (!massChanged && clock.m_0 !== mass)
                massChanged = true
            clock.d_omega = (180 / Math.PI) * e * clock.dt
            clock.omega = clock.omega + clock.d_omega
            clock.d_alpha = (clock.omega + clock.d_omega / 2) * clock.dt
            root.alpha = root.alpha + clock.d_alpha
            root.threadCurrentLengt = root.alpha * Math.PI / 180 * root.pulleyRadius
            if (Math.round(clock.time / clock.dt) % Math.round(1 / clock.dt) === 0)
                speech.holdRun()
            if (thread.height > root.threadLength)
                finish()
        }

        // The lowest-load lock and the brake, closed while the clock stands.
        // While the clock stands, a tick that finds the loads, the clock, the
        // thread and the shoes as it left them has nothing to do: four
        // numbers compared, nothing made.
        function housekeep() {
            if (!mainTimer.running && !keptRunning && !loadsMoved && thread.height === keptThread
                    && brake_left_shoe.x === keptLeftShoe && brake_right_shoe.x === keptRightShoe)
                return
            unlockLowest()
            brake_left_shoe.brake(!mainTimer.running)
            brake_right_shoe.brake(!mainTimer.running)
            loadsMoved = false
            keptRunning = mainTimer.running
            keptThread = thread.height
            keptLeftShoe = brake_left_shoe.x
            keptRightShoe = brake_right_shoe.x
        }
    }

    // The loads' stack under the hook and their places on the shelf: the one
    // place that hangs a load or stands it on the shelf, whoever moves it
    QtObject {
        id: stack

        // The left edge of a load under the hook
        readonly property real hangX: thread.x - load0.width / 2

        // The top edge of the load at a place in the stack, 1 under the hook
        // and on down, one load's height each
        function slotY(slot) {
            return thread.y + thread.height + (slot - 1) * load0.height
        }

        // Whether a load stands at its place in the stack under the hook
        function atSlot(load) {
            return load.onStack && load.x === hangX && load.y === slotY(load.grip.myPosition)
        }

        function shelfX(i) {
            return root.shelfLeftX + i * 100
        }

        function arrange() {
            for (var i = 0; i < 5; i++) {
                loads[i].x = shelfX(i)
                loads[i].y = 100
            }
        }

        // Whether a load's left edge lies in the pendulum zone, the left
        // third of the scene
        function inZone(load) {
            return load.x < root.width / 3
        }

        // A load hangs when it is in the pendulum zone and not in the hand:
        // only then does it pull on the thread and fall with it
        function hangs(load) {
            return inZone(load) && !load.held
        }

        // What hangs() tells, for all five at once: the clock asks at every
        // tick
        function countHanging() {
            var zone = root.width / 3
            var count = 0
            for (var i = 0; i < 5; i++) {
                var load = loads[i]
                if (load.x < zone && !load.held)
                    count++
            }
            return count
        }

        // The lowest of the loads, the greatest y; among equal y the highest
        // index
        function lowestOf(candidates) {
            var lowest = candidates[0]
            for (var i = 1; i < candidates.length; i++) {
                if (candidates[i].y >= lowest.y)
                    lowest = candidates[i]
            }
            return lowest
        }

        // The lowest load in the pendulum zone, hanging or in the hand; null
        // with nothing there
        function lowestInZone() {
            var inPlace = loads.filter(inZone)
            return inPlace.length > 0 ? lowestOf(inPlace) : null
        }

        // Keeps only the lowest load removable, so loads come off in the
        // reverse order of hanging; the shelf's loads are never locked. A
        // load in the hand is left alone: it stays there until it is let go,
        // and goes where a release puts it.
        function unlockLowest() {
            var free = loads.filter(function (load) { return !load.held })
            if (free.length === 0)
                return
            var lowest = lowestOf(free)
            for (var j = 0; j < 5; j++) {
                if (loads[j].held)
                    continue
                if (loads[j] === lowest)
                    loadAreas[j].enabled = true
                else if (inZone(loads[j]))
                    loadAreas[j].enabled = false
            }
        }

        // Hangs a load below the loads already there. Its place in the stack
        // and its height come before its move across, so that its place is
        // worked out, and a screen reader told it, only where it ends.
        function hang(load) {
            var grip = load.grip
            grip.myPosition = loads.filter(function (other) { return other !== load && hangs(other) }).length + 1
            load.onStack = true
            load.y = Qt.binding(function () { return slotY(grip.myPosition) })
            load.x = hangX
            grip.enabled = false
        }

        // Stands a load on its own shelf place; it leaves the pendulum zone
        // first, so that it is never found there off the thread
        function shelve(load) {
            load.x = shelfX(load.loadIndex)
            load.onStack = false
            load.y = 100
        }

        // A load let go in the pendulum zone hangs below the loads already
        // there; anywhere else it goes back to its own shelf place
        function release(load) {
            if (inZone(load))
                hang(load)
            else
                shelve(load)
            restack(load)
        }

        // Space or Enter, or a screen reader's Press: a load on the shelf
        // hangs at the hook, the lowest hanging one goes to its shelf place
        function press(load) {
            if (inZone(load))
                shelve(load)
            else
                hang(load)
            restack(load)
        }

        // The hanging loads' places, 1 under the hook and on down, in the
        // order they were hung, without gaps; the load just moved last of all
        function restack(moved) {
            var hanging = loads.filter(function (load) { return load !== moved && hangs(load) })
            hanging.sort(function (a, b) { return a.grip.myPosition - b.grip.myPosition })
            if (hangs(moved))
                hanging.push(moved)
            for (var n = 0; n < hanging.length; n++)
                hanging[n].grip.myPosition = n + 1
        }
    }

    // What a screen reader is told of the run. While the clock runs, the
    // stopwatch and the fall as they stood at the last whole simulated
    // second, not at every tick; stopped, as they stand. The notice tells how
    // the last run stopped, until the stopwatch is cleared, or that Reset has
    // made ready for the next run; the run notice speaks it once it is due.
    QtObject {
        id: speech

        readonly property string spokenTime: forSpeech(mainTimer.running ? secondTime : watch.text)
        readonly property string spokenFall: forSpeech(mainTimer.running ? secondFall : fallText())
        property string secondTime: "0.0"
        property string secondFall: "0.0"
        property string notice: ""
        property bool noticeDue: false
        // The result of the last run that ended, which F1 or R says again,
        // whatever came after it
        property string lastResult: ""
        // The same without why it gave no measurement
        property string lastOutcome: ""
        // The loads that hang on the thread, and those on the shelf, as a
        // screen reader counts them
        readonly property int loadsOnHook: countHangedLoads()
        readonly property int loadsOnShelf: loads.filter(function (load) { return load.place === "shelf" }).length
        // The result, told as the first words of Reset's name when the end
        // of a run takes the keyboard there, until the keyboard leaves Reset
        // or Reset is pressed
        property string resultOnReset: ""

        // How far the loads have fallen, in centimetres, as the ruler reads it
        function fallText() {
            return localNumber(root.threadCurrentLengt / root.pixelsPerCm, 1)
        }

        // Where the run stopped and what fell, in words that agree with the
        // number of loads on the hook
        function outcome() {
            var count = countHangedLoads()
            if (count === 0)
                //: Told by a screen reader when a run ends with no load on the hook
                return qsTr("Stopped at %1 seconds; no load hangs on the hook.").arg(watch.text)
            var mark = ruler.markNow()
            return mark === ""
                    //: Told by a screen reader, and named in the stopwatch and the hook, when a run ends; %n is the number of loads on the hook
                    ? qsTr("Stopped at %1 seconds; the loads have fallen %2\u00a0cm.", "", count).arg(watch.text).arg(fallText())
                    //: Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres, %n the number of loads on the hook
                    : qsTr("Stopped at %1 seconds; the loads have fallen %2\u00a0cm. The ruler reads %3\u00a0cm at the upper load.",
                           "", count).arg(watch.text).arg(fallText()).arg(mark)
        }

        // What the student hears, and reads in the stopwatch's and the
        // hook's names, when a run has ended: its outcome, and why it gives
        // no measurement
        function result(outcome) {
            //: A run's result, then why the run gives no measurement
            return theRun.spoilt ? qsTr("%1 %2").arg(outcome).arg(theRun.spoilage()) : outcome
        }

        // The clock has stopped: the run's result, the notice to be told and
        // kept for F1 and R
        function endOfRun() {
            noticeDue = false
            lastOutcome = outcome()
            lastResult = result(lastOutcome)
            notice = lastResult
            return lastResult
        }

        // A run begins: nothing of the last one is told any more
        function silence() {
            noticeDue = false
            notice = ""
        }

        // Reset: ready for the next run, and the last result no longer asks
        // for the Reset just done
        function afterReset() {
            if (lastResult !== lastOutcome) {
                //: Told by a screen reader on F1 or R after Reset, after the result of a run that gave no measurement
                var spoilt = qsTr("That run gave no measurement.")
                lastResult = qsTr("%1 %2").arg(lastOutcome).arg(spoilt)
            }
            var mark = ruler.markNow()
            sayLater(mark === ""
                     //: Told by a screen reader after Reset
                     ? qsTr("Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.")
                       .arg(watch.text)
                     //: Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres
                     : qsTr("Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. "
                            + "The ruler reads %2\u00a0cm at the upper load.").arg(watch.text).arg(mark))
        }

        // F1 or R: the last run's result again, as long as the program runs.
        // During a run it says so first, with the stopwatch as it reads now,
        // and names the last result as the last one.
        function repeatResult() {
            if (mainTimer.running)
                say(lastResult !== ""
                    //: Told by a screen reader on F1 or R during a run; %1 is the stopwatch's time so far, %2 the result of the last run that stopped
                    ? qsTr("A run is under way: the stopwatch reads %1 seconds. The last result: %2")
                      .arg(watch.text).arg(lastResult)
                    //: Told by a screen reader on F1 or R during the first run; %1 is the stopwatch's time so far
                    : qsTr("A run is under way: the stopwatch reads %1 seconds. No run has ended yet.").arg(watch.text))
            else
                //: Told by a screen reader on F1 or R before any run has ended
                say(lastResult !== "" ? lastResult : qsTr("No run has ended yet."))
        }

        // The stopwatch and the fall as a screen reader hears them during a
        // run
        function holdRun() {
            secondTime = watch.text
            secondFall = fallText()
        }

        // Speaks the notice anew
        function announce() {
            noticeDue = false
            noticeDue = notice !== ""
        }

        function say(text) {
            notice = text
            announce()
        }

        // Once the other changes of the same step are told (the caption, the
        // keyboard's move to Reset)
        function sayLater(text) {
            notice = text
            Qt.callLater(announce)
        }
    }

    // Drawn around the control the keyboard is on, and only while it came
    // there from the keyboard (a control that a click gives the keyboard to
    // tells so by its visualFocus), in the toolkit's own focus colour, as the
    // About button shows it
    component FocusRing: Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: parent.activeFocus && parent.visualFocus !== false
        color: "transparent"
        border.color: "#0066ff"
        border.width: 2
        radius: 4
    }

    // A green panel button: the whole button is one mouse area, which makes the
    // label bold while the pointer is over it
    component PanelButton: Button {
        id: panelButton

        // A click, a screen reader's Press (the host's accessible panel
        // buttons emit it), and Space or Enter while the keyboard is on it
        signal activated

        function keyboardPress() {
            activated()
        }

        width: 80
        // The keyboard comes here through the window's own order; a click
        // does not take the focus
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        Accessible.name: contentItem.text.trim()
        Accessible.focusable: true
        Keys.onPressed: function (event) {
            swallowRepeat(event)
        }
        Keys.onReleased: function (event) {
            swallowRepeat(event)
        }
        // Space, through the button's own key handling
        onClicked: activated()
        // Greyed out under the pointer, the caption goes plain, whatever the
        // Qt (Qt 6 tells the mouse area of no exit then)
        onEnabledChanged: {
            if (!enabled)
                contentItem.font.bold = false
        }
        background: Rectangle {
            color: "green"
            border.color: "lightgreen"
            border.width: 3
            radius: 10
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            // A greyed-out button takes no hovering, whatever the Qt
            onEntered: {
                if (panelButton.enabled)
                    panelButton.contentItem.font.bold = true
            }
            onExited: panelButton.contentItem.font.bold = false
            onClicked: panelButton.activated()
        }
        Rectangle {
            width: panelButton.width
            height: panelButton.height
            radius: 10
            opacity: 0.9
            gradient: Gradient {
                GradientStop { position: 0.0; color: "darkgreen" }
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 1.0; color: "darkgreen" }
            }
        }
        // On the button's own border: the row it sits in is drawn once into a
        // texture of its size
        FocusRing {
            anchors.margins: 0
            border.width: 3
            radius: 10
        }
    }

    // A panel button's caption; it shrinks to fit the button when the
    // desktop's font makes it wider than that, by the same scale plain and
    // bold, so that hovering does not resize it. Its line is as high as the
    // label lays it out, plain or bold alike.
    component PanelLabel: Text {
        id: panelLabel

        color: "white"
        horizontalAlignment: Text.AlignHCenter
        scale: fitScale(boldCaption.advanceWidth, contentHeight, width, height)

        TextMetrics {
            id: boldCaption
            font.family: panelLabel.font.family
            font.pointSize: panelLabel.font.pointSize
            font.bold: true
            text: panelLabel.text
        }
    }

    // A 50 g load, standing on the shelf or hanging on the thread. A screen
    // reader hears where it is, and its Press, like Space or Enter, hangs it
    // or takes it off as a drop does; while it is locked or held it offers no
    // action.
    component Load: Image {
        id: load

        property int loadIndex
        property MouseArea grip: null
        // The top edge of the golden block in load50g.png, below the ring: the
        // line at which the ruler is read
        readonly property int blockTop: 11
        readonly property bool held: grip !== null && grip.pressed
        readonly property bool locked: grip !== null && !grip.enabled
        // Its height bound to the thread's end by its last drop in the zone
        property bool onStack: false
        // Where the load is: "held", "shelf" or "thread" (under the hook at
        // its place in the stack). In the pendulum zone off its place in the
        // stack a load is only ever on its way there from the hand, and told
        // as still held. Worked out whenever the load has moved; a load on
        // the thread moves with it, so that its place is never worked out
        // while the thread has moved on and the load not yet.
        property string place: "shelf"

        function findPlace() {
            if (held)
                return "held"
            if (!inPendulumZone(load))
                return "shelf"
            return stack.atSlot(load) ? "thread" : "held"
        }

        // Whenever the load has moved, been held or let go, or its grip
        // locked or unlocked: the housekeeping follows it too
        function updatePlace() {
            theRun.loadsMoved = true
            if (grip !== null)
                place = findPlace()
        }

        // What Space, Enter and a screen reader's Press do: a load on the
        // shelf hangs at the hook, the lowest hanging one goes to its shelf
        // place, as a drop there does. A screen reader is offered the Press
        // only while the load is a button (neither locked nor held).
        function keyboardPress() {
            if (!locked && !held)
                stack.press(load)
        }

        source: "load50g.png"
        onXChanged: updatePlace()
        onHeldChanged: updatePlace()
        onOnStackChanged: updatePlace()
        onLockedChanged: updatePlace()
        Accessible.role: locked || held ? Accessible.Graphic : Accessible.Button
        Accessible.name: place === "held"
                         //: A load's name for a screen reader, while it is dragged
                         ? qsTr("50\u00a0g load, held")
                         : place === "thread"
                           //: A load's name for a screen reader; %n is its place counted from the hook, 1 the highest
                           ? qsTr("50\u00a0g load, hanging, %n from the hook", "", grip.myPosition)
                           //: A load's name for a screen reader, on the shelf; %n is the number of loads on the shelf, this one too
                           : qsTr("50\u00a0g load, on the shelf: %n left there", "", speech.loadsOnShelf)
        //: A load's description for a screen reader
        Accessible.description: qsTr("Space or Enter hangs a load from the shelf on the thread, below the loads "
                                     + "already there, and takes the lowest load on the thread back to the shelf")
        // Tab passes over the upper loads on the thread (takesKeyboardFocus),
        // worked out as Tab is pressed rather than at every step of a run
        Accessible.focusable: true
        Accessible.onPressAction: keyboardPress()

        FocusRing {}
        // On the thread, it moves with the thread and keeps its place in the
        // stack: nothing to work out, and no handler run, at every step of a
        // run
        Connections {
            function onYChanged() {
                load.updatePlace()
            }

            target: load
            enabled: load.place !== "thread"
        }
    }

    // The grip of a 50 g load; myPosition is its place in the hanging stack.
    // The load is dragged within the scene, so that no pointer can leave it
    // out of reach.
    component LoadArea: MouseArea {
        property int loadIndex
        property int myPosition: 0

        width: parent.width
        height: parent.height
        drag.target: parent
        drag.minimumX: 0
        drag.maximumX: root.width - parent.width
        drag.minimumY: 0
        drag.maximumY: root.height - parent.height
        onReleased: stack.release(parent)
        // A drag cut short (the pointer's grab lost to another window) ends
        // as a release there would
        onCanceled: stack.release(parent)
        onMyPositionChanged: parent.updatePlace()
    }

    // One shoe of the brake: a red quarter arc facing the pulley from one side
    component BrakeShoe: Canvas {
        // +1 for the right shoe, -1 for the left one
        property int side: 1
        property real arcStart
        property real arcEnd
        // The shoe as this canvas paints it (tools/make_images), shown from
        // the window's first frame until the canvas has painted
        property url picture
        property bool hasPainted: false
        readonly property real closedX: pendulum.x + pendulum.width / 2 - width / 2
        // Open, 10 px clear of its closed place
        readonly property real openX: closedX + side * 10

        function brake(brakestate) {
            x = brakestate === true ? closedX : openX
        }

        width: 70
        height: 50
        x: openX
        anchors.verticalCenter: pendulum.verticalCenter
        onPaint: {
            var ctx = getContext("2d")
            ctx.lineWidth = 4
            ctx.strokeStyle = "red"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, root.pulleyRadius + 3, arcStart, arcEnd, false)
            ctx.stroke()
        }
        onPainted: hasPainted = true

        Image {
            visible: !parent.hasPainted
            source: parent.picture
        }
    }

    Item {
        id: root

        property int pulleyRadius: 21
        property real pulleyMass: 30
        property int stickLength: 90
        property int stickDiameter: 6
        property real stickMass: 60
        property int cylLength: 24
        property int cylDiameter: 21
        property real cylMass: 200
        property int shelfLeftX: 500
        property int threadLength: 400
        property int threadCurrentLengt: 0
        property real alpha: 0
        // The scene's length scale: the ruler, the read-out, the fall and the
        // screen reader's centimetres all convert with it
        readonly property int pixelsPerCm: 3

        // The scene keeps its own coordinates, 1000 x 700, whatever the
        // window's size: scaled uniformly to fit it, and centred
        readonly property real sceneScale: Math.min(parent.width / 1000, parent.height / 700)

        x: Math.round((parent.width - 1000 * sceneScale) / 2)
        y: Math.round((parent.height - 700 * sceneScale) / 2)
        width: 1000
        height: 700
        transform: Scale {
            xScale: root.sceneScale
            yScale: root.sceneScale
        }
        Keys.onTabPressed: function (event) {
            moveKeyboardFocus(event.modifiers & Qt.ShiftModifier ? -1 : 1)
        }
        Keys.onBacktabPressed: moveKeyboardFocus(-1)
        Keys.onSpacePressed: function (event) {
            if (!event.isAutoRepeat)
                pressFromKeyboard()
        }
        Keys.onReturnPressed: function (event) {
            if (!event.isAutoRepeat)
                pressFromKeyboard()
        }
        Keys.onEnterPressed: function (event) {
            if (!event.isAutoRepeat)
                pressFromKeyboard()
        }
        // F1 or R says the last run's result again
        Keys.onPressed: function (event) {
            if ((event.key === Qt.Key_F1 || event.key === Qt.Key_R) && event.modifiers === Qt.NoModifier) {
                if (!event.isAutoRepeat)
                    speech.repeatResult()
                event.accepted = true
            }
        }
        Component.onCompleted: arrangeloads()

        // Where the keyboard is while no control has it, from the start on:
        // Tab, Space and Enter go on from here to the scene's own order. A
        // screen reader finds the focus here when the window opens and tells
        // the keyboard's way; one that found none would take the first Tab
        // for the key alone. Nothing drawn.
        Item {
            id: keyboardHome
            anchors.fill: parent
            focus: true
            Accessible.role: Accessible.Pane
            //: The scene's name for a screen reader
            Accessible.name: qsTr("Drenvik Pendulum experiment")
            //: The scene's description for a screen reader
            Accessible.description: qsTr("Tab goes to the loads, the ruler, the buttons and the slider. "
                                         + "F1 says the last run's result again.")
        }

        // Shelf with its glow: a grey rectangular glow of radius 10 and spread
        // 0.2 around the shelf's edges, drawn once into a picture
        // (tools/make_images) that every renderer shows alike
        Item {
            id: effect

            readonly property real glowRadius: 10

            x: 490
            y: 130
            width: 460
            height: 20

            Image {
                // The glow reaches its radius beyond the shelf, its corners
                // rounded by as much again
                x: -2 * effect.glowRadius
                y: -2 * effect.glowRadius
                source: "shelf-glow.png"
            }
        }
        Rectangle {
            id: shelf
            x: 490
            y: 130
            width: 460
            height: 20
            color: "darkseagreen"
            radius: 4
        }

        // What the student must know before writing a number down: a run that
        // gives no measurement, a lab sheet the browser could not open. Shown
        // only then, in the free space above the shelf.
        Rectangle {
            id: warningBox
            x: 390
            y: 8
            width: 590
            height: warningText.implicitHeight
            visible: warningText.text !== ""
            color: "lightyellow"
            border.color: "darkorange"
            border.width: 2
            radius: 6

            Text {
                id: warningText
                width: parent.width
                padding: 6
                wrapMode: Text.Wrap
                color: "darkred"
                text: [theRun.spoilt ? theRun.spoilage() : "", helpFailure].filter(Boolean).join("\n")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // Control panel
        Column {
            x: 500
            y: 200
            spacing: 20
            width: root.width / 2

            Row {
                spacing: 30
                // Drawn once, as the other rows that do not change during a run
                layer.enabled: drawsOnceIntoTextures

                PanelButton {
                    id: startButton
                    // The run's state in the program's own words; the
                    // caption shows it in the class's
                    text: "Start"
                    //: The Start button's description for a screen reader
                    Accessible.description: qsTr("Starts, stops and resumes the experiment")
                    contentItem: PanelLabel {
                        id: startButtonText
                        text: theRun.caption(startButton.text)
                    }
                    onActivated: theRun.startOrStop()
                    // Greyed out at the end of a run while the keyboard was
                    // on it: the keyboard goes on to Reset, after the run's
                    // result has been told
                    onEnabledChanged: {
                        if (!enabled && focus)
                            moveKeyboardFocus(1)
                    }
                }
                PanelButton {
                    id: resetButton
                    text: "Reset"
                    //: The Reset button's name for a screen reader when a run's end brings the keyboard there: the run's result, then the caption
                    Accessible.name: speech.resultOnReset !== "" ? forSpeech(qsTr("%1 Reset").arg(speech.resultOnReset)) : resetButtonText.text
                    //: The Reset button's description for a screen reader
                    Accessible.description: qsTr("Turns the cross back and clears the stopwatch for the next experiment")
                    contentItem: PanelLabel {
                        id: resetButtonText
                        //: The Reset button's caption
                        text: qsTr("Reset")
                    }
                    onActivated: reset()
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            speech.resultOnReset = ""
                    }
                }
                PanelButton {
                    id: quitButton
                    text: "Quit"
                    //: The Quit button's description for a screen reader
                    Accessible.description: qsTr("Ends the program")
                    contentItem: PanelLabel {
                        id: quitButtonText
                        //: The Quit button's caption
                        text: qsTr("Quit")
                    }
                    onActivated: appwindow.close()
                }
                PanelButton {
                    id: helpButton
                    text: "Help >>"
                    //: The Help button's name for a screen reader
                    Accessible.name: qsTr("Help")
                    //: The Help button's description for a screen reader
                    Accessible.description: qsTr("Opens the pendulum's parameters and the experiment form in the web browser")
                    contentItem: PanelLabel {
                        id: helpButtonText
                        //: The Help button's caption
                        text: qsTr("Help >>")
                    }
                    onActivated: openHelp()
                }
            }

            RowLayout {
                spacing: 30

                Text {
                    id: timerLabel
                    //: The label before the stopwatch
                    text: qsTr("Timer (sec):")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Rectangle {
                    id: watchFrame
                    color: "black"
                    radius: 10
                    antialiasing: true
                    width: childrenRect.width
                    height: childrenRect.height

                    Text {
                        id: watch
                        // The clock's sum of its steps, to a tenth
                        text: localNumber(mainTimer.time, 1)
                        font.pointSize: 18
                        color: "lightgreen"
                        width: 120
                        leftPadding: 10
                        rightPadding: 10
                        horizontalAlignment: Text.AlignRight
                        renderType: Text.QtRendering
                        antialiasing: true
                        smooth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: theRun.spoilt
                                         //: The stopwatch's name for a screen reader, after a run that gives no measurement
                                         ? qsTr("Stopwatch: %1 seconds. Not a measurement: press Reset.").arg(speech.spokenTime)
                                         //: The stopwatch's name for a screen reader
                                         : qsTr("Stopwatch: %1 seconds").arg(speech.spokenTime)

                        Rectangle {
                            width: watchFrame.width
                            height: watchFrame.height
                            radius: 10
                            opacity: 0.8
                            border.color: "darkgreen"
                            border.width: 3
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: "lightgreen" }
                                GradientStop { position: 0.5; color: "transparent" }
                                GradientStop { position: 1.0; color: "darkgreen" }
                            }
                        }
                    }
                }
            }

            RowLayout {
                spacing: 20

                Text {
                    id: cylinderpositiontext
                    //: The label before the slider that moves the cylinders
                    text: qsTr("Cylinder location:")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Slider {
                    id: cylinderposition

                    property var setValue: function (val) {
                        cylinderposition.value = val
                    }
                    // The location in centimetres
                    readonly property real accessibleValue: value / root.pixelsPerCm
                    // The location as the read-out shows it
                    readonly property string accessibleValueText: cylinderpositionvalue.text

                    function moveTo(pixels) {
                        setValue(Math.max(from, Math.min(to, pixels)))
                    }
                    // A screen reader's Increase and Decrease, and the arrow
                    // keys, move the cylinders by a centimetre, as a drag to
                    // there would; the Page keys by five
                    function accessibleIncreaseAction() {
                        moveTo(value + root.pixelsPerCm)
                    }
                    function accessibleDecreaseAction() {
                        moveTo(value - root.pixelsPerCm)
                    }

                    width: root.stickLength
                    // Growing to the right in every language, as the
                    // sticks it moves the cylinders along: a control
                    // mirrors itself for a right-to-left locale
                    locale: Qt.locale("C")
                    from: root.pulleyRadius
                    to: root.stickLength + root.pulleyRadius - root.cylLength
                    value: pendulum.restCylX
                    // The keyboard comes here through the window's own order,
                    // or by a click on the slider, so that a student at the
                    // mouse sets the cylinders exactly with the keys; the
                    // pointer's drag stays continuous
                    focusPolicy: Qt.ClickFocus
                    // A screen reader hears the location in its name, in the
                    // class's numbers and with its unit, on the way here and
                    // at every move: it would say a value of its own in
                    // English digits, without the unit, so the slider offers
                    // it none
                    //: The slider's name for a screen reader, at every move too; %1 is the cylinders' distance from the axle in centimetres, to a hundredth
                    Accessible.name: forSpeech(qsTr("Cylinder location: %1\u00a0cm").arg(localNumber(accessibleValue, 2)))
                    //: The slider's description for a screen reader
                    Accessible.description: qsTr("Distance of the cylinders from the axle. The arrow keys move them "
                                                 + "by 1\u00a0cm, Page Up and Page Down by 5\u00a0cm, Home and End to the ends")
                    Accessible.focusable: true
                    Keys.onPressed: function (event) {
                        var moves = {}
                        moves[Qt.Key_Right] = moves[Qt.Key_Up] = value + root.pixelsPerCm
                        moves[Qt.Key_Left] = moves[Qt.Key_Down] = value - root.pixelsPerCm
                        moves[Qt.Key_PageUp] = value + 5 * root.pixelsPerCm
                        moves[Qt.Key_PageDown] = value - 5 * root.pixelsPerCm
                        moves[Qt.Key_Home] = from
                        moves[Qt.Key_End] = to
                        if (event.key in moves) {
                            moveTo(moves[event.key])
                            event.accepted = true
                        }
                    }
                    onValueChanged: theRun.moveCylinders(value)

                    FocusRing {}
                }
                Text {
                    id: cylinderpositionvalue
                    //: The cylinders' distance from the axle beside the slider, as "16.67cm"
                    text: qsTr("%1cm").arg(localNumber(cylinderposition.value / root.pixelsPerCm, 2))
                    Accessible.role: Accessible.StaticText
                    Accessible.name: forSpeech(text)
                }
            }

            // Where the steps read right to left, the heading and the steps
            // stand at the box's right edge, where their lines start
            Rectangle {
                id: instructionsBox

                width: 480
                height: 250
                color: "cornsilk"
                radius: 10
                // Drawn once, its scaled text above all
                layer.enabled: drawsOnceIntoTextures
                LayoutMirroring.enabled: rightToLeft
                LayoutMirroring.childrenInherit: true

                ColumnLayout {
                    anchors.left: parent.left
                    spacing: 10

                    Text {
                        id: title
                        color: "darkslategray"
                        font.pixelSize: 20
                        padding: 10
                        horizontalAlignment: Text.AlignHCenter
                        //: The heading of the instructions box
                        text: qsTr("Instuctions:")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    // Shrinks to fit the box's free space when the desktop's
                    // font makes it larger than that
                    Text {
                        id: instruction
                        color: "darkslategray"
                        padding: 15
                        transformOrigin: rightToLeft ? Item.TopRight : Item.TopLeft
                        scale: fitScale(implicitWidth, implicitHeight, instructionsBox.width,
                                        instructionsBox.height - title.height - parent.spacing)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        //: The instructions' description for a screen reader
                        Accessible.description: qsTr("From the keyboard: Tab goes through the loads, the ruler, the "
                                                     + "buttons and the slider, Shift+Tab back. Space or Enter "
                                                     + "hangs a load from the shelf on the thread or takes the lowest "
                                                     + "one off, puts the ruler beside the thread, or presses a "
                                                     + "button. On the slider the arrow keys move the cylinders by "
                                                     + "1\u00a0cm, Page Up and Page Down by 5\u00a0cm, Home and End to the ends.")
                        //: The instructions box: seven steps, each after an empty line
                        text: qsTr("1. Drag and hang 50g loads to the hook fixed bottom end of the thread. \n\n"
                                   + "2. Drag the wooden ruler to the appropriate location.\n\n"
                                   + "3. Adjust moment of inertia of the pendulum by changing cylinder location\n\n"
                                   + "4. Push the Start/Resume button and wait...\n\n"
                                   + "5. Push the Stop button when load reaches desired position.\n\n"
                                   + "6. Push the Reset button for the next experiment. Repeat from step 1.\n\n"
                                   + "7. Push the Help>> button for the pendulum's parameters and experiment form.")
                    }
                }
            }

            RowLayout {
                spacing: 30
                layer.enabled: drawsOnceIntoTextures

                Button {
                    id: callAbout

                    function keyboardPress() {
                        clicked()
                    }

                    //: The About button's caption
                    text: qsTr("About the Software >>")
                    // The keyboard comes here through the window's own order
                    focusPolicy: Qt.NoFocus
                    //: The About button's name for a screen reader
                    Accessible.name: qsTr("About the Software")
                    Accessible.focusable: true
                    Keys.onPressed: function (event) {
                        swallowRepeat(event)
                    }
                    Keys.onReleased: function (event) {
                        swallowRepeat(event)
                    }
                    onClicked: mydialog.show()
                }
            }
        }

        // Rotating cross: pulley, axle, four sticks and their cylinders
        Canvas {
            id: pendulum

            // Where the cylinders sit, in whole pixels from the axle: written
            // by the slider's handler and by a click on the cross, and drawn
            // whoever writes it
            property int cylX: restCylX
            // Whether the canvas draws the cross: once the cylinders have
            // left the place they start at. Until then the picture of the
            // cross at rest shows it, and the canvas draws nothing, so that
            // the start pays nothing for the shadow's blur.
            property bool drawsItself: false
            // Where the picture shows the cylinders: where the slider starts
            readonly property int restCylX: 50

            x: 120
            y: 10
            width: 2 * (root.stickLength + root.pulleyRadius) + 20
            height: 2 * (root.stickLength + root.pulleyRadius) + 20
            Accessible.role: Accessible.Graphic
            //: The cross's name for a screen reader
            Accessible.name: qsTr("Rotating cross")
            //: The cross's description for a screen reader
            Accessible.description: qsTr("Click within the sticks' reach to move the cylinders to that distance from the axle")
            transform: Rotation {
                origin.x: pendulum.width / 2
                origin.y: pendulum.height / 2
                angle: root.alpha
            }
            onCylXChanged: {
                if (cylX !== restCylX)
                    drawsItself = true
                requestPaint()
            }
            onPaint: {
                if (!drawsItself)
                    return
                var ctx = getContext("2d")
                ctx.fillStyle = "white"
                ctx.strokeStyle = "lightblue"
                ctx.lineWidth = 3
                ctx.fillRect(0, 0, width, height)
                ctx.shadowColor = "gray"
                ctx.shadowOffsetX = 2
                ctx.shadowOffsetY = 2
                ctx.shadowBlur = 10
                ctx.save()
                ctx.translate(width / 2, height / 2)
                // pulley rim
                ctx.beginPath()
                ctx.arc(0, 0, root.pulleyRadius, 0, 2 * Math.PI, false)
                ctx.stroke()
                // axle
                ctx.strokeStyle = "darkgray"
                ctx.lineWidth = 3
                ctx.beginPath()
                ctx.arc(0, 0, 3, 0, 2 * Math.PI, false)
                ctx.stroke()
                // sticks and cylinders; the turns add up to 0, 90, 270 and 180 degrees
                ctx.strokeStyle = "lightblue"
                ctx.lineWidth = 3
                var shading = ctx.createLinearGradient(0, 0, 0, 20)
                shading.addColorStop(0, "blue")
                shading.addColorStop(0.5, "lightsteelblue")
                shading.addColorStop(1, "blue")
                ctx.fillStyle = shading
                for (var i = 0; i < 4; i++) {
                    ctx.beginPath()
                    ctx.rotate(Math.PI / 2 * i)
                    ctx.moveTo(root.pulleyRadius, 0)
                    ctx.lineTo(root.pulleyRadius + root.stickLength, 0)
                    ctx.stroke()
                    ctx.fillRect(cylX, -root.cylDiameter / 2, root.cylLength, root.cylDiameter)
                }
                // outline of the pulley
                ctx.beginPath()
                ctx.strokeStyle = "darkorange"
                ctx.lineWidth = 1
                ctx.arc(0, 0, root.pulleyRadius + 1, 0, 2 * Math.PI, false)
                ctx.stroke()
                ctx.restore()
            }

            // The cross at rest as the canvas draws it (tools/make_images),
            // shown from the window's first frame until the cylinders move
            Image {
                id: crossPicture
                visible: !pendulum.drawsItself
                source: "cross-at-rest.png"
            }

            MouseArea {
                anchors.fill: parent
                // The slider follows the cross
                onClicked: {
                    theRun.halt()
                    var d = Math.sqrt(Math.pow(mouseX - pendulum.width / 2, 2)
                                      + Math.pow(mouseY - pendulum.height / 2, 2))
                    if (d > root.pulleyRadius && d < root.pulleyRadius + root.stickLength - root.cylLength) {
                        pendulum.cylX = d
                        cylinderposition.setValue(pendulum.cylX)
                    }
                    pendulum.requestPaint()
                }
            }
        }

        // Wooden ruler, dragged beside the thread
        Canvas {
            id: ruler

            // Its marks, on its right edge, next to the hanging loads
            readonly property bool besideLoads: standsBesideLoads()
            // The mark level with the top of the upper hanging load's golden
            // block, to the nearest centimetre, while the ruler stands beside
            // the loads; "" otherwise. During a
            // run, the mark as the run started, or where the ruler was last
            // moved to.
            readonly property string mark: mainTimer.running ? heldMark : markNow()
            property string heldMark: ""
            // Its name for where it stands now. A screen reader is told it
            // as it changes, but not while the ruler is being placed beside
            // the loads (across, then up): only where it ends.
            readonly property string placeName: !besideLoads
                                                //: The ruler's name for a screen reader
                                                ? qsTr("Wooden ruler, 170\u00a0cm")
                                                : mark !== ""
                                                  //: The ruler's name for a screen reader; %1 is its mark at the upper load, in centimetres
                                                  ? qsTr("Wooden ruler, 170\u00a0cm, beside the loads, %1\u00a0cm at the upper load").arg(mark)
                                                  //: The ruler's name for a screen reader
                                                  : qsTr("Wooden ruler, 170\u00a0cm, beside the loads")
            property string spokenName: ""
            // Whether the canvas has painted its face; until then its
            // picture shows it
            property bool hasPainted: false
            property bool placing: false

            // Worked out from where it stands, so that a handler of its move
            // finds it as it is, whatever bindings are still to follow
            function standsBesideLoads() {
                return Math.abs(x + width - stack.hangX) <= 15
            }

            function markNow() {
                if (!standsBesideLoads())
                    return ""
                var hanging = loads.filter(hangs)
                if (hanging.length === 0)
                    return ""
                var upper = hanging.reduce(function (a, b) { return b.y < a.y ? b : a })
                var level = upper.y + upper.blockTop - y
                return level >= 0 && level <= height ? localNumber(Math.round(level / root.pixelsPerCm), 0) : ""
            }

            function keyboardPress() {
                placeRulerBesideLoads()
            }

            // A picture, yet a screen reader may press it: as Space does
            function accessiblePressAction() {
                placeRulerBesideLoads()
            }

            function tellPlace() {
                if (!placing)
                    spokenName = placeName
            }

            // Moved during a run, it reads the mark where it now stands
            function moved() {
                if (mainTimer.running)
                    heldMark = markNow()
            }

            x: 60
            y: 80
            width: 50
            height: 510
            antialiasing: true
            smooth: true
            renderTarget: Canvas.Image
            onXChanged: moved()
            onYChanged: moved()
            onPlaceNameChanged: tellPlace()
            Component.onCompleted: tellPlace()
            Accessible.role: Accessible.Graphic
            Accessible.name: spokenName
            //: The ruler's description for a screen reader
            Accessible.description: qsTr("Drag it beside the loads to read how far they fall; a click, Space "
                                         + "or Enter puts it there, left of the loads and as high as it goes")
            Accessible.focusable: true
            onPaint: {
                var ctx = getContext("2d")
                ctx.strokeStyle = "white"
                ctx.font = "12px sans-serif"
                ctx.beginPath()
                // A long tick every 10 cm with its number, a short one at 5 cm
                var tenCm = 10 * root.pixelsPerCm
                for (var y = 0; y <= height; y += tenCm) {
                    ctx.moveTo(width / 2, y)
                    ctx.lineTo(width, y)
                    ctx.moveTo(width / 2 + 10, y + tenCm / 2)
                    ctx.lineTo(width, y + tenCm / 2)
                    if (y !== 0)
                        ctx.text(String(y / root.pixelsPerCm), width / 2 - 23, y + 4)
                }
                ctx.fillStyle = "orange"
                ctx.fillRect(0, 0, width, height)
                ctx.stroke()
            }
            onPainted: hasPainted = true

            // The face as the canvas paints it (tools/make_images), the same
            // in every language, shown from the window's first frame until
            // the canvas has painted
            Image {
                visible: !ruler.hasPainted
                source: "ruler-face.png"
            }

            // The title, in the desktop's language, drawn as text over the
            // face, before the canvas has painted as after: black bold text
            // reading from bottom to top. It stands in the middle of the
            // stretch from 25 to 100 cm: below the start mark, about 22 cm
            // with the ruler as high as it goes beside the loads, and above
            // the figures of three digits, which reach the middle (those of
            // two leave it free). A title longer than that stretch is drawn
            // smaller. A screen reader has the ruler's own name.
            Text {
                id: rulerTitle

                // The stretch it stands in, in the ruler's pixels
                readonly property real stretchTop: 25 * root.pixelsPerCm
                readonly property real stretchBottom: 100 * root.pixelsPerCm

                x: (ruler.width - width) / 2
                y: (stretchTop + stretchBottom - height) / 2
                rotation: -90
                //: Printed along the ruler, bottom to top
                text: qsTr("Wooden Ruler (170cm)")
                color: "black"
                font.family: "sans-serif"
                font.bold: true
                font.pixelSize: Math.min(10, Math.floor(10 * (stretchBottom - stretchTop - 24)
                                                        / titleAtTen.advanceWidth))
                // Small bold letters turned on their side: drawn by the font
                // engine, so that they look alike under either renderer
                renderType: Text.NativeRendering
                Accessible.ignored: true

                TextMetrics {
                    id: titleAtTen
                    font.family: "sans-serif"
                    font.bold: true
                    font.pixelSize: 10
                    text: rulerTitle.text
                }
            }

            MouseArea {
                id: rulermouse
                anchors.fill: parent
                drag.target: ruler
                drag.minimumX: root.width / 20
                drag.maximumX: root.width / 2.5
                drag.minimumY: root.height / 4
                drag.maximumY: root.height * 4 / 5
            }

            FocusRing {}
        }

        // Thread, hanging from the right edge of the pulley
        Rectangle {
            id: thread
            x: pendulum.x + pendulum.width / 2 + root.pulleyRadius
            y: pendulum.y + pendulum.height / 2
            // One pixel wide, and still a whole pixel on the screen in a
            // window smaller than the scene
            width: Math.max(1, 1 / root.sceneScale)
            height: 100 + root.threadCurrentLengt
            color: "darkorange"
        }

        // Brake shoes, closed on the pulley while the experiment is stopped
        BrakeShoe {
            id: brake_right_shoe
            side: 1
            arcStart: 1.75 * Math.PI
            arcEnd: 0.25 * Math.PI
            picture: "brake-shoe-right.png"
        }
        BrakeShoe {
            id: brake_left_shoe
            side: -1
            arcStart: 0.75 * Math.PI
            arcEnd: 1.25 * Math.PI
            picture: "brake-shoe-left.png"
        }

        // The five 50 g loads
        Load {
            id: load0
            loadIndex: 0
            grip: load0mousearea
            x: stack.hangX
            y: stack.slotY(1)

            LoadArea {
                id: load0mousearea
                loadIndex: 0
            }
        }
        Load {
            id: load1
            loadIndex: 1
            grip: load1mousearea

            LoadArea {
                id: load1mousearea
                loadIndex: 1
            }
        }
        Load {
            id: load2
            loadIndex: 2
            grip: load2mousearea

            LoadArea {
                id: load2mousearea
                loadIndex: 2
            }
        }
        Load {
            id: load3
            loadIndex: 3
            grip: load3mousearea

            LoadArea {
                id: load3mousearea
                loadIndex: 3
            }
        }
        Load {
            id: load4
            loadIndex: 4
            grip: load4mousearea

            LoadArea {
                id: load4mousearea
                loadIndex: 4
            }
        }
    }

    // Hook at the thread's end, drawn over everything in the scene; a screen
    // reader hears from it how far the loads have fallen
    Rectangle {
        id: hook
        x: root.x + (thread.x - hook.width / 2) * root.sceneScale
        y: root.y + (thread.y + thread.height) * root.sceneScale
        width: 10
        height: 10
        // Scaled with the scene
        scale: root.sceneScale
        transformOrigin: Item.TopLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: speech.loadsOnHook === 0
                         ? (theRun.spoilt
                            //: The hook's name for a screen reader with no load on it, after a run that gives no measurement
                            ? qsTr("Hook: no load hangs on it. Not a measurement: press Reset.")
                            //: The hook's name for a screen reader with no load on it
                            : qsTr("Hook: no load hangs on it"))
                         : theRun.spoilt
                           //: The hook's name for a screen reader, after a run that gives no measurement; %n is the number of loads on it
                           ? qsTr("Hook: the loads have fallen %1\u00a0cm. Not a measurement: press Reset.", "", speech.loadsOnHook)
                             .arg(speech.spokenFall)
                           //: The hook's name for a screen reader; %n is the number of loads on it
                           : qsTr("Hook: the loads have fallen %1\u00a0cm", "", speech.loadsOnHook).arg(speech.spokenFall)
        // Tab comes here after the ruler; the keys the scene handles (Tab,
        // F1) work here too
        Accessible.focusable: true
        Keys.forwardTo: [root]
        radius: 5
        color: "lightblue"
        border.color: "black"
        border.width: 2

        FocusRing {}
    }

    // Run notice: draws nothing; a screen reader speaks it when it shows, at
    // the end of a run and after Reset, wherever the keyboard is
    Item {
        id: runNotice
        visible: speech.noticeDue && speech.notice !== ""
        Accessible.role: Accessible.Notification
        Accessible.name: forSpeech(speech.notice)
    }

    // Help's page, when the desktop could not open it
    Connections {
        function onFailed(address) {
            helpFailed(address)
        }

        target: pageOpener
    }

    // Housekeeping: the lowest-load lock and the brake, twice a second
    Timer {
        id: unlocklowestload
        interval: 500
        running: true
        repeat: true
        onTriggered: theRun.housekeep()
    }

    // Simulation clock: one step of 0.05 simulated seconds per tick
    Timer {
        id: mainTimer

        property var time: 0
        property var dt: 0.05
        property var omega: 0
        property var d_omega: 0
        property var d_alpha: 0
        property var g: 9.81
        property var m_0: 0
        property var im: 0
        property var r: 0
        property var epsilon: 0
        // The hanging mass and the cross's moment of inertia, worked out
        // anew only when a load or the cylinders move, not at every tick
        readonly property real hangingMass: getTotalMass()
        readonly property real crossMoment: getInertialMoment()
        // Each value written only when it changes: at every tick during a
        // run it does not
        property var getEpsilon: function () {
            var mass = hangingMass
            var moment = crossMoment
            var radius = 0.01 * root.pulleyRadius / 3
            var e = mass * g * radius / (moment + mass * radius * radius)
            if (m_0 !== mass)
                m_0 = mass
            if (im !== moment)
                im = moment
            if (r !== radius)
                r = radius
            if (epsilon !== e)
                epsilon = e
            return e
        }

        interval: 50
        running: false
        repeat: true
        onTriggered: theRun.tick()
    }

    // About window, opened from the panel
    Window {
        id: mydialog

        // Opened from the keyboard, rather than by a click
        property bool openedFromKeyboard: false

        // Ok takes the keyboard once the window is active, after the desktop
        // has told a screen reader so, which then reads the window from Ok;
        // it is shown as the keyboard's when the window was opened from the
        // keyboard. Closed, the focus leaves Ok, so that the next opening
        // moves it there anew; the main window's keyboard is back where it
        // was, on the About button.
        function focusOk() {
            if (active)
                dialogclosebutton.forceActiveFocus(openedFromKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }

        width: 500
        height: 300
        //: The About window's title
        title: qsTr("About")
        onVisibleChanged: {
            if (visible) {
                aboutContent.active = true
                openedFromKeyboard = callAbout.activeFocus
            } else
                dialogclosebutton.focus = false
        }
        onActiveChanged: {
            if (active)
                Qt.callLater(focusOk)
        }

        // The content is made when the window first opens, not at start,
        // and kept from then on; its parts are reached by their names
        // through the main window (its About window's parts)
        Loader {
            id: aboutContent

            active: false
            sourceComponent: Component {
                // The whole content shrinks to fit the window when the desktop's
                // font makes it larger than the window. A screen reader reads it
                // whole as the window opens. Where the texts read right to
                // left it is laid out from the window's right edge, the
                // picture on the right, each text at the right edge of the
                // column.
                RowLayout {
                    id: rowlt

                    // Its parts, which the main window gives by name
                    readonly property var parts: ({
                            "logo": logo,
                            "softwarename": softwarename,
                            "linktomakersite": linktomakersite,
                            "copyright": copyright,
                            "license": license,
                            "dialogclosebutton": dialogclosebutton
                        })
                    x: rightToLeft ? mydialog.width - width : 0
                    spacing: 10
                    transformOrigin: rightToLeft ? Item.TopRight : Item.TopLeft
                    scale: fitScale(implicitWidth, implicitHeight, mydialog.width, mydialog.height)
                    LayoutMirroring.enabled: rightToLeft
                    LayoutMirroring.childrenInherit: true
                    // A panel of the window, so that a screen reader takes the texts
                    // below for the window's own, not for a dialog of its own
                    Accessible.role: Accessible.Pane

                    Image {
                        id: logo
                        Accessible.role: Accessible.Graphic
                        //: The About window's picture, for a screen reader
                        Accessible.name: qsTr("The pendulum apparatus")
                        source: "drenvik_pendulum.png"
                        width: 10
                        height: 150
                        scale: 0.8
                    }
                    // Read as a whole, as a dialog's texts are, when Ok takes the focus
                    ColumnLayout {
                        spacing: 20
                        Accessible.role: Accessible.Dialog
                        //: The About window's text, for a screen reader
                        Accessible.name: qsTr("About Drenvik Pendulum")

                        Text {
                            id: softwarename
                            text: "Drenvik Pendulum 1.1"
                            font.pixelSize: 22
                            font.bold: true
                            color: "navy"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            id: linktomakersite

                            // A screen reader's Press, as a click on the link
                            function accessiblePressAction() {
                                Qt.openUrlExternally(makerSiteUrl)
                            }

                            Accessible.role: Accessible.Link
                            Accessible.name: makerSiteUrl
                            // The maker's address: nothing in it to translate
                            text: "<a href='" + makerSiteUrl + "'>" + " " + makerSiteUrl.replace(/^[a-z]+:\/\//, "") + "</a>"
                            onLinkHovered: font.bold = !font.bold
                            onLinkActivated: function (link) {
                                Qt.openUrlExternally(link)
                            }
                        }
                        Text {
                            id: copyright
                            //: The About window: when the program was built, an empty line, its copyright
                            text: qsTr(" Built on September 2020" + "\n\n Copyright (C) 2020 the Drenvik Pendulum authors")
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            id: license
                            //: The About window's disclaimer, in four lines
                            text: qsTr("This software is provided AS IS, without warranty" + "\nof any kind, including the warranty of design, "
                                       + "\nmerchantability and fitness for a particular " + "\npurpose.")
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Button {
                            id: dialogclosebutton

                            // A screen reader's Press, as a click
                            function accessiblePressAction() {
                                mydialog.close()
                            }

                            //: The About window's button that closes it
                            text: qsTr("Ok")
                            Accessible.name: text
                            //: The About window's button's description for a screen reader
                            Accessible.description: qsTr("Closes the About window")
                            // Space, through the button's own key handling; Enter
                            // and Escape too
                            onClicked: mydialog.close()
                            // Held on About, the key that opened the window does
                            // not close it
                            Keys.onPressed: function (event) {
                                swallowRepeat(event)
                                if (!event.accepted && [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape].indexOf(event.key) >= 0) {
                                    event.accepted = true
                                    mydialog.close()
                                }
                            }
                            Keys.onReleased: function (event) {
                                swallowRepeat(event)
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: mydialog.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
