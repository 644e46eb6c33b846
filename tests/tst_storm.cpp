// A classroom's worth of pointer input: a seeded, reproducible storm of real
// pointer events over the whole program, interleaved with ticks of both
// timers, with the program's invariants checked after every step.
//   STORM_SEED=N STORM_STEPS=M tst_storm   replays or lengthens a storm
#include "pendulum.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <deque>

namespace {

// Every way the program may stand, as a function in its own context: an
// empty string, or what is wrong. Every load is on the shelf, in the hand or
// hanging on the thread, and every load counted hangs there and falls with it.
const char *const kInvariants = R"JS((function () {
    var errors = []
    var end = thread.y + thread.height
    var zone = root.width / 3
    var inZone = 0
    for (var i = 0; i < 5; i++) {
        var load = loads[i], area = loadAreas[i]
        var onShelf = load.x === root.shelfLeftX + 100 * i && load.y === 100
        var hanging = load.x === thread.x - load.width / 2
            && load.y === end + (area.myPosition - 1) * area.height
        if (load.x < zone && !area.pressed) {
            inZone++
            if (!hanging)
                errors.push("load" + i + " counted as hanging at " + load.x + "," + load.y + ", off the thread")
        }
        if (!(onShelf || hanging || area.pressed))
            errors.push("load" + i + " lost at " + load.x + "," + load.y)
        if (load.x < 0 || load.y < 0 || load.x > root.width - load.width || load.y > root.height - load.height)
            errors.push("load" + i + " outside the scene at " + load.x + "," + load.y)
        // A screen reader hears where it is
        if (load.place !== load.findPlace())
            errors.push("load" + i + " named as " + load.place + ", at " + load.findPlace())
        if (!isFinite(load.x) || !isFinite(load.y))
            errors.push("load" + i + " at no finite place")
    }
    if (countHangedLoads() !== inZone)
        errors.push("countHangedLoads() " + countHangedLoads() + " for " + inZone + " on the thread")
    if (getTotalMass() !== 0.05 * inZone)
        errors.push("getTotalMass() " + getTotalMass() + " for " + inZone + " loads")
    if (!/^[0-9]+\.[0-9]$/.test(watch.text))
        errors.push("stopwatch shows '" + watch.text + "'")
    var state = [mainTimer.running, startButton.text, startButton.enabled]
    var rows = [[false, "Start", true], [true, "Stop ", true], [false, "Resume ", true],
                [false, "Stop ", false], [false, "Resume", true], [false, "Start", false]]
    if (!rows.some(function (row) { return row[0] === state[0] && row[1] === state[1] && row[2] === state[2] }))
        errors.push("run state " + JSON.stringify(state))
    if (pendulum.cylX < cylinderposition.from || pendulum.cylX > cylinderposition.to)
        errors.push("cylX " + pendulum.cylX)
    var figures = {alpha: root.alpha, omega: mainTimer.omega, time: mainTimer.time,
                   unwound: root.threadCurrentLengt, epsilon: mainTimer.epsilon,
                   slider: cylinderposition.value, ruler: ruler.x + ruler.y}
    for (var name in figures) {
        if (typeof figures[name] !== "number" || !isFinite(figures[name]))
            errors.push(name + " is " + figures[name])
    }
    return errors.join("; ")
}))JS";

// The lock as it once was: it locked a load in the hand too, which cut the
// drag short and left the load where the pointer had it, in mid-air and
// counted as hanging. Planted in place of the housekeeping tick, it must make
// the storm fail.
const char *const kOldLockRule = R"JS(
    var best = load0.y, lowest = 0
    for (var i = 0; i < 5; i++) {
        if (loads[i].y >= best) {
            best = loads[i].y
            lowest = i
        }
    }
    loadAreas[lowest].enabled = true
    for (var j = 0; j < 5; j++) {
        if (inPendulumZone(loads[j]) && j !== lowest) {
            var left = {x: loads[j].x, y: loads[j].y}, held = loadAreas[j].pressed
            loadAreas[j].enabled = false
            if (held) {
                loads[j].enabled = false
                loads[j].enabled = true
                loads[j].x = left.x
                loads[j].y = left.y
            }
        }
    }
    brake_left_shoe.brake(!mainTimer.running)
    brake_right_shoe.brake(!mainTimer.running))JS";

// How often the storm takes every load off as a student would.
const int kClearEvery = 300;
} // namespace

class StormTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void storm();
    void plantedOldLockFails();

  private:
    // A storm of so many steps from the seed; what went wrong, with the seed
    // and the step, or an empty string.
    QString runStorm(quint32 seed, int steps);
    // Takes every load off from the bottom, as a student clears the stack:
    // each time one lock interval, then a drag of the lowest load to its
    // shelf place. What stayed out of reach, or an empty string.
    QString clearTheStack();
    // A point in the window, mostly on something that takes the pointer.
    QPointF target();
    QPointF anywhere();
    QRectF rectOf(const QString &id);
    QPointF randomIn(const QRectF &r)
    {
        return {r.left() + m_random.bounded(r.width()), r.top() + m_random.bounded(r.height())};
    }
    bool forbidden(QPointF at) const
    {
        return std::any_of(m_forbidden.begin(), m_forbidden.end(),
                           [at](const QRectF &r) { return r.contains(at); });
    }
    void step(int n);
    // A key, as a student presses them, to whatever the keyboard is on.
    void keyStep();
    // The window resized or maximised, as a student or the desktop does it.
    void windowStep();
    void housekeepingTick() { p.eval(m_lockTick); }
    void dialogStep();

    QRandomGenerator m_random;
    QList<QRectF> m_forbidden;
    QWindow *m_holder = nullptr;
    QPoint m_pointer;
    std::deque<QString> m_recent;
    QString m_lockTick = QStringLiteral("unlocklowestload.triggered()");
};

QRectF StormTest::rectOf(const QString &id)
{
    QQuickItem *it = p.item(id);
    return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
}

QPointF StormTest::target()
{
    const QPointF at = anywhere();
    return {qBound(0.0, at.x(), p.window()->width() - 1.0),
            qBound(0.0, at.y(), p.window()->height() - 1.0)};
}

QPointF StormTest::anywhere()
{
    switch (m_random.bounded(9)) {
    case 0:
    case 1: { // a load, where it is now
        const QString load = QStringLiteral("load%1").arg(m_random.bounded(5));
        return randomIn(rectOf(load));
    }
    case 2:
        return randomIn(rectOf("pendulum"));
    case 3:
        return randomIn(rectOf("cylinderposition"));
    case 4:
        return randomIn(rectOf("ruler"));
    case 5: {
        const char *buttons[] = {"startButton", "resetButton", "callAbout"};
        return randomIn(rectOf(buttons[m_random.bounded(3)]));
    }
    case 6:
        return randomIn(QRectF(p.onWindow(QPointF(0, 0)),
                               p.onWindow(QPointF(1000.0 / 3, 700)))); // the pendulum zone
    default:
        return randomIn(QRectF(QPointF(0, 0), QSizeF(p.window()->size()))); // anywhere
    }
}

void StormTest::dialogStep()
{
    auto *dialog = qobject_cast<QQuickWindow *>(p.object("mydialog"));
    QQuickItem *ok = p.item("dialogclosebutton");
    QQuickItem *link = p.item("linktomakersite");
    const QPoint onOk = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint();
    const QPoint onLink =
        link->mapToScene(QPointF(link->width() / 3, link->height() / 2)).toPoint();
    switch (m_random.bounded(5)) {
    case 0:
        m_recent.push_back("dialog: Ok");
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, onOk);
        break;
    case 1:
        m_recent.push_back("dialog: hover the link");
        QTest::mouseMove(dialog, onLink);
        break;
    case 2:
        m_recent.push_back("dialog: click the link");
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, onLink);
        break;
    case 3:
        m_recent.push_back("dialog: close button");
        dialog->close();
        break;
    default: {
        const QPoint at(m_random.bounded(500), m_random.bounded(300));
        m_recent.push_back(QStringLiteral("dialog: click %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, at);
    }
    }
}

QString StormTest::clearTheStack()
{
    if (m_holder) {
        QTest::mouseRelease(m_holder, Qt::LeftButton, Qt::NoModifier, m_pointer);
        m_holder = nullptr;
    }
    const QRectF window(0, 0, p.window()->width(), p.window()->height());
    // Five loads, and as many again for drags a planted fault cut short.
    for (int drags = 0; drags < 10; ++drags) {
        int lowest = -1;
        for (int i = 0; i < 5; ++i) {
            const QString load = QStringLiteral("load%1").arg(i);
            if (p.truth(load + ".x < root.width / 3") &&
                (lowest < 0 ||
                 p.number(load + ".y") >= p.number(QStringLiteral("load%1.y").arg(lowest))))
                lowest = i;
        }
        if (lowest < 0)
            break;
        housekeepingTick();
        const QString load = QStringLiteral("load%1").arg(lowest);
        if (!p.truth(load + "mousearea.enabled"))
            return QStringLiteral("%1, the lowest in the zone at %2,%3, stays locked")
                .arg(load)
                .arg(p.number(load + ".x"))
                .arg(p.number(load + ".y"));
        // Grip it where it lies inside the window, and let it go on its shelf.
        const QRectF shown = rectOf(load) & window;
        const QPointF grip = shown.center();
        const QPointF shelf(500 + 100 * lowest, 100);
        const QPointF corner(p.number(load + ".x"), p.number(load + ".y"));
        p.drag(grip, p.onWindow(shelf) + (grip - p.onWindow(corner)));
        m_recent.push_back(QStringLiteral("%1 taken off to the shelf").arg(load));
    }
    QStringList astray;
    for (int i = 0; i < 5; ++i) {
        const QString load = QStringLiteral("load%1").arg(i);
        if (p.number(load + ".x") != 500 + 100 * i || p.number(load + ".y") != 100)
            astray << QStringLiteral("%1 at %2,%3")
                          .arg(load)
                          .arg(p.number(load + ".x"))
                          .arg(p.number(load + ".y"));
    }
    if (!astray.isEmpty())
        return QStringLiteral("not back on the shelf: ") + astray.join(", ");
    if (p.number("getTotalMass()") != 0)
        return QStringLiteral("getTotalMass() %1 with the shelf full")
            .arg(p.number("getTotalMass()"));
    return QString();
}

void StormTest::keyStep()
{
    static const QList<QPair<Qt::Key, const char *>> keys = {
        {Qt::Key_Tab, "Tab"},        {Qt::Key_Backtab, "Shift+Tab"},  {Qt::Key_Space, "Space"},
        {Qt::Key_Return, "Enter"},   {Qt::Key_Right, "Right"},        {Qt::Key_Left, "Left"},
        {Qt::Key_PageUp, "Page Up"}, {Qt::Key_PageDown, "Page Down"}, {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},        {Qt::Key_Escape, "Escape"}};
    const auto &key = keys.at(m_random.bounded(keys.size()));
    // Quit leaves the storm.
    const bool presses = key.first == Qt::Key_Space || key.first == Qt::Key_Return;
    if (presses && p.focused() == QLatin1String("quitButton"))
        return;
    // Now and then Space or Enter held down, repeating as a keyboard does.
    if (presses && m_random.bounded(3) == 0) {
        m_recent.push_back(QStringLiteral("key %1 held on %2").arg(key.second, p.focused()));
        const QString text =
            key.first == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key.first, Qt::NoModifier, text, repeat);
            QGuiApplication::sendEvent(p.window(), &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < 5; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        return;
    }
    m_recent.push_back(QStringLiteral("key %1 on %2").arg(key.second, p.focused()));
    QTest::keyClick(p.window(), key.first,
                    key.first == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

void StormTest::windowStep()
{
    static const QList<QSize> sizes = {{1000, 700}, {1920, 1080}, {700, 700},
                                       {640, 448},  {1600, 700},  {800, 600}};
    const QSize size = sizes.at(m_random.bounded(sizes.size()));
    m_recent.push_back(QStringLiteral("window %1 x %2").arg(size.width()).arg(size.height()));
    if (!p.resize(size))
        qWarning("the window did not take the size %dx%d", size.width(), size.height());
    // The pointer stays where it was, inside the window.
    m_pointer =
        QPoint(qMin(m_pointer.x(), size.width() - 1), qMin(m_pointer.y(), size.height() - 1));
    // Quit and Help leave the storm, wherever they are now.
    m_forbidden = {rectOf("quitButton"), rectOf("helpButton")};
}

void StormTest::step(int n)
{
    Q_UNUSED(n)
    QQuickWindow *main = p.window();
    const int action = m_random.bounded(110);
    if (action == 106) {
        windowStep();
    } else if (action == 107 && m_holder) {
        // The pointer's grab lost, as to a window that takes it
        m_recent.push_back("grab lost");
        if (QQuickItem *grabber = main->mouseGrabberItem())
            grabber->ungrabMouse();
    } else if (action >= 100) {
        keyStep();
    } else if (action < 6) {
        // The clock ticks only while the experiment runs.
        const int ticks = 1 + m_random.bounded(30);
        m_recent.push_back(QStringLiteral("%1 ticks of the clock").arg(ticks));
        for (int i = 0; i < ticks && p.truth("mainTimer.running"); ++i)
            p.tick("mainTimer");
    } else if (action < 12) {
        m_recent.push_back("housekeeping tick");
        housekeepingTick();
    } else if (action < 16 && !m_holder && p.truth("mydialog.visible")) {
        dialogStep();
    } else if (action < 45) {
        const QPoint at = target().toPoint();
        if (m_holder) {
            m_recent.push_back(QStringLiteral("move %1,%2 held").arg(at.x()).arg(at.y()));
            QTest::mouseMove(m_holder, at);
        } else {
            m_recent.push_back(QStringLiteral("hover %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseMove(main, at);
        }
        m_pointer = at;
    } else if (action < 75 && !m_holder) {
        const QPoint at = target().toPoint();
        if (forbidden(at))
            return;
        m_recent.push_back(QStringLiteral("press %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseMove(main, at);
        QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, at);
        m_holder = main;
        m_pointer = at;
    } else if (m_holder) {
        m_recent.push_back(QStringLiteral("release %1,%2").arg(m_pointer.x()).arg(m_pointer.y()));
        QTest::mouseRelease(m_holder, Qt::LeftButton, Qt::NoModifier, m_pointer);
        m_holder = nullptr;
    } else {
        const QPoint at = target().toPoint();
        if (forbidden(at))
            return;
        m_recent.push_back(QStringLiteral("click %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseMove(main, at);
        QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, at);
        m_pointer = at;
    }
    while (m_recent.size() > 12)
        m_recent.pop_front();
}

void StormTest::storm()
{
    const quint32 seed = qEnvironmentVariableIsSet("STORM_SEED")
                             ? quint32(qEnvironmentVariableIntValue("STORM_SEED"))
                             : 20261218u;
    const int steps = qEnvironmentVariableIsSet("STORM_STEPS")
                          ? qEnvironmentVariableIntValue("STORM_STEPS")
                          : 10000;
    const QString failure = runStorm(seed, steps);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void StormTest::plantedOldLockFails()
{
    m_lockTick = QString::fromLatin1(kOldLockRule);
    // Whether a storm holds a load in the zone across a tick is a matter of
    // its seed; any change to the window shifts every storm. A few seeds are
    // tried in turn, so that the storm must still catch it from one of them.
    QString failure;
    for (const quint32 seed : {10u, 5u, 1u, 4u}) {
        failure = runStorm(seed, 10000);
        if (!failure.isEmpty())
            break;
        // What a storm that caught nothing left behind is put back.
        QVERIFY(clearTheStack().isEmpty());
    }
    QVERIFY2(failure.contains("off the thread"), qPrintable(failure));
    QVERIFY(failure.startsWith("seed "));
    qInfo("%s", qPrintable(failure.section('\n', 0, 0)));
    // What the planted rule stranded is no fault of the program's.
    p.forgetProblems();
}

QString StormTest::runStorm(quint32 seed, int steps)
{
    m_random.seed(seed);
    UrlSink sink;
    // Every tick comes from the storm, so that a seed replays exactly.
    p.takeOverTimers();
    // Quit and Help leave the storm.
    m_forbidden = {rectOf("quitButton"), rectOf("helpButton")};

    QJSValue check = p.eval(QString::fromLatin1(kInvariants)).value<QJSValue>();
    if (!check.isCallable())
        return QStringLiteral("the invariants do not evaluate");
    // How often each run state and each number of hanging loads came up.
    QMap<QString, int> seen;
    for (int n = 1; n <= steps; ++n) {
        step(n);
        seen[p.text("'[' + startButton.text + '] ' + (startButton.enabled ? 'enabled' : 'disabled')"
                    " + (mainTimer.running ? ', running' : '')")]++;
        seen[QStringLiteral("%1 hanging").arg(p.number("countHangedLoads()"))]++;
        QString broken = check.call().toString();
        // Now and then, and at the end, no load may be out of reach.
        if (broken.isEmpty() && (n % kClearEvery == 0 || n == steps))
            broken = clearTheStack();
        QStringList problems = p.problems();
        if (!broken.isEmpty())
            problems.prepend(broken);
        if (!problems.isEmpty()) {
            QStringList recent(m_recent.begin(), m_recent.end());
            if (m_holder)
                QTest::mouseRelease(m_holder, Qt::LeftButton, Qt::NoModifier, m_pointer);
            m_holder = nullptr;
            return QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4")
                .arg(seed)
                .arg(n)
                .arg(problems.join("; "), recent.join("\n  "));
        }
    }
    if (m_holder)
        QTest::mouseRelease(m_holder, Qt::LeftButton, Qt::NoModifier, m_pointer);
    m_holder = nullptr;
    p.eval("mydialog.close()");
    QStringList summary;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        summary << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    qInfo("storm of %d steps from seed %u; steps in each state: %s", steps, seed,
          qPrintable(summary.join(", ")));
    return QString();
}

PENDULUM_TEST_MAIN(StormTest)
#include "tst_storm.moc"
