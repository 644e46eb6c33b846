// Measures the program side by side with the floor program, an application
// window of the same size with one element of each kind the program uses,
// each under the renderer that QT_QUICK_BACKEND names (the software renderer
// when it names none).
// Usage (under Xvfb): pendulum_bench [RUNS]
//                     pendulum_bench --run RUNS          only the run
//                     pendulum_bench --tick RUNS         only the tick
//                     pendulum_bench --start RUNS PROGRAM...  only start-ups
//                     pendulum_bench --class INSTANCES   a class on one X server
//                     pendulum_bench --browser INSTANCES a class of browser windows
#include "pendulum.h"
#include "xserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Figure
{
    double median = 0, min = 0, max = 0;
};

Figure summarise(std::vector<double> values)
{
    Figure f;
    if (values.empty()) // a program that showed no frame at all
        return f;
    std::sort(values.begin(), values.end());
    f.min = values.front();
    f.max = values.back();
    const size_t n = values.size();
    f.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return f;
}

void row(const char *what, const Figure &program, const Figure *floor, const char *unit)
{
    std::printf("| %-44s | %10.3f (%.3f to %.3f) |", what, program.median, program.min,
                program.max);
    if (floor && floor->median > 0)
        std::printf(" %10.3f (%.3f to %.3f) | %5.2f |", floor->median, floor->min, floor->max,
                    program.median / floor->median);
    else if (floor)
        std::printf(" %10.3f (%.3f to %.3f) | |", floor->median, floor->min, floor->max);
    else
        std::printf(" | |");
    std::printf(" %s |\n", unit);
    std::fflush(stdout);
}

// The environment the programs measured are started in: this one's, with the
// renderer that QT_QUICK_BACKEND named when the benchmark started (the
// benchmark's own start takes the variable away where it names OpenGL).
QProcessEnvironment &programEnvironment()
{
    static QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment;
}

double ownCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The processor time of a process's threads that still run, to the
// nanosecond (the scheduler's own count): in milliseconds.
double threadsCpuMs(qint64 pid)
{
    double total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return total;
}

// One start of a built program: the time from process start until its first
// frame shows in the window (a pixel of the shelf, or of the floor's glow,
// leaves the window's first colour), the processor time it took to that
// frame, the time until the whole window shows (every piece of the program's),
// and its peak memory a second later.
struct Start
{
    double firstFrameMs = 0;
    double firstFrameCpuMs = 0;
    double wholeWindowMs = 0;
    double peakMiB = 0;
    qint64 pid = 0;
};

// A piece of a window watched while it starts: a rectangle of it, and how
// it tells that it is drawn.
struct Watch
{
    enum Kind {
        Changes,    // a pixel left the colour the window first had there (black
                    // where the window could not yet be read)
        TextOnFace, // a pixel nearly black beside one of the ruler's orange:
                    // its title over its face, not a window not yet drawn
        Red         // a pixel is red: a brake shoe's arc
    };
    QRect area;
    Kind kind;

    bool drawn(const QVector<quint32> &now, const QVector<quint32> &first) const
    {
        bool dark = false, orange = false;
        for (int i = 0; i < now.size(); ++i) {
            const int r = int(now[i] >> 16), g = int(now[i] >> 8 & 0xff), b = int(now[i] & 0xff);
            if ((kind == Changes && now[i] != (i < first.size() ? first[i] : 0u)) ||
                (kind == Red && r > 200 && g < 80 && b < 80))
                return true;
            dark = dark || (r < 80 && g < 80 && b < 80);
            orange = orange || (r > 200 && g > 120 && g < 200 && b < 60);
        }
        return kind == TextOnFace && dark && orange;
    }
};

class Launcher
{
  public:
    explicit Launcher(const QString &program) : m_program(program) {}

    Start start(QProcess &process)
    {
        Start result;
        QElapsedTimer clock;
        clock.start();
        process.setProcessEnvironment(programEnvironment());
        process.start(m_program, QStringList());
        process.waitForStarted();
        result.pid = process.processId();
        // The program's window is whole once every piece of it is drawn: its
        // shelf, its cross (a pixel of a cylinder), its ruler's face and its
        // title (a dark pixel on the face in a column across the title,
        // whatever its language), and each brake shoe (a red pixel across its
        // arc, open as at start or closed); the floor's, once its glow is
        const QList<Watch> watched = isFloor()
                                         ? QList<Watch>{{QRect(720, 140, 1, 1), Watch::Changes}}
                                         : QList<Watch>{{QRect(720, 140, 1, 1), Watch::Changes},
                                                        {QRect(241, 193, 1, 1), Watch::Changes},
                                                        {QRect(65, 300, 1, 1), Watch::Changes},
                                                        {QRect(83, 200, 1, 136), Watch::TextOnFace},
                                                        {QRect(263, 131, 15, 1), Watch::Red},
                                                        {QRect(205, 131, 15, 1), Watch::Red}};
        QVector<QVector<quint32>> first;
        QVector<bool> drawn(watched.size(), false);
        xcb_window_t window = 0;
        while (clock.elapsed() < 30000) {
            if (!window) {
                window = m_x.findWindow(result.pid, m_title());
                if (window)
                    for (const Watch &watch : watched)
                        first << m_x.pixels(window, watch.area);
            } else {
                for (int i = 0; i < watched.size(); ++i)
                    drawn[i] =
                        drawn[i] || watched[i].drawn(m_x.pixels(window, watched[i].area), first[i]);
                if (drawn[0] && result.firstFrameMs == 0) {
                    result.firstFrameMs = clock.nsecsElapsed() / 1e6;
                    result.firstFrameCpuMs = threadsCpuMs(result.pid);
                }
                if (!drawn.contains(false)) {
                    result.wholeWindowMs = clock.nsecsElapsed() / 1e6;
                    break;
                }
            }
            usleep(500);
        }
        m_window = window;
        return result;
    }

    void close() { m_x.requestClose(m_window); }

  private:
    bool isFloor() const { return m_program.endsWith(QLatin1String("floor-program")); }
    QByteArray m_title() const { return isFloor() ? "Floor" : "Drenvik Pendulum"; }

    QString m_program;
    XServer m_x;
    xcb_window_t m_window = 0;
};

// The fields of /proc/PID/stat after the command's name, which is in
// parentheses: the state first, then the parent; none once it has ended.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

// The processes running now.
std::vector<qint64> runningPids()
{
    std::vector<qint64> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid)
            pids.push_back(pid);
    }
    return pids;
}

// The processor time of a process so far, in seconds: the scheduler's count
// of its threads, to the nanosecond (/proc/PID/stat counts in hundredths of
// a second, coarser than what an idle instance spends in ten seconds).
double processCpuSeconds(qint64 pid)
{
    return threadsCpuMs(pid) / 1000;
}

struct StartFigures
{
    Figure firstFrame, firstFrameCpu, wholeWindow, peak, firstSecondCpu;
};

// Starts the programs in turn, round after round, so that whatever else the
// machine does weighs on each alike; the first round warms the caches.
std::vector<StartFigures> measureStarts(const QStringList &programs, int runs)
{
    std::vector<std::vector<double>> frames(programs.size()), frameCpus(programs.size()),
        wholes(programs.size()), peaks(programs.size()), cpus(programs.size());
    for (int round = 0; round <= runs; ++round) {
        for (int k = 0; k < programs.size(); ++k) {
            Launcher launcher(programs.at(k));
            QProcess process;
            const Start s = launcher.start(process);
            QTest::qWait(1000);
            const double peak = processStatusMiB("VmHWM", s.pid);
            const double cpu = threadsCpuMs(s.pid);
            launcher.close();
            process.waitForFinished(10000);
            if (round > 0 && s.wholeWindowMs > 0) { // a start that showed no frame is not counted
                frames[k].push_back(s.firstFrameMs);
                wholes[k].push_back(s.wholeWindowMs);
                frameCpus[k].push_back(s.firstFrameCpuMs);
                peaks[k].push_back(peak);
                cpus[k].push_back(cpu);
            } else if (round > 0) {
                std::fprintf(stderr, "%s showed no frame\n", qPrintable(programs.at(k)));
            }
        }
    }
    std::vector<StartFigures> result;
    for (int k = 0; k < programs.size(); ++k)
        result.push_back({summarise(frames[k]), summarise(frameCpus[k]), summarise(wholes[k]),
                          summarise(peaks[k]), summarise(cpus[k])});
    return result;
}

// The floor's CPU time over a stretch of wall time in which nothing happens.
// The animating floor, loaded in this process as the program's document is,
// animating as many ticks as a run with five loads lasts: its CPU seconds per
// simulated second.
double floorRunCpu(int ticks)
{
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/floor-run/mainc.qml")));
    if (engine.rootObjects().isEmpty())
        return 0;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!QTest::qWaitForWindowExposed(window))
        return 0;
    QTest::qWait(300);
    window->setProperty("wanted", ticks);
    QObject *clock = window->findChild<QObject *>(QStringLiteral("clock"));
    const double before = ownCpuSeconds();
    clock->setProperty("running", true);
    while (!window->property("done").toBool())
        QTest::qWait(5);
    const double spent = ownCpuSeconds() - before;
    QTest::qWait(100);
    return spent / (ticks * 0.05);
}

// A timer's handler and what makes the timer ready for a batch of its ticks.
struct Handler
{
    QObject *timer;
    std::function<void()> ready;
};

// The microseconds one of a batch of the handler's runs takes.
double batchMicros(const Handler &handler, int batch)
{
    handler.ready();
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < batch; ++n)
        QMetaObject::invokeMethod(handler.timer, "triggered");
    const double us = clock.nsecsElapsed() / 1e3 / batch;
    QCoreApplication::processEvents();
    return us;
}

struct TickFigures
{
    Figure program, floor, ratio;
};

// Two handlers emitted in batches, one batch of each in turn, so that the
// machine's changes of speed weigh on both alike; the ratio is the median of
// each pair's. The first pair is left out as a warm-up.
TickFigures interleavedMicros(const Handler &program, const Handler &floor, int batches, int batch)
{
    std::vector<double> programMicros, floorMicros, ratios;
    for (int i = 0; i <= batches; ++i) {
        const double p = batchMicros(program, batch);
        const double f = batchMicros(floor, batch);
        if (i == 0)
            continue;
        programMicros.push_back(p);
        floorMicros.push_back(f);
        ratios.push_back(p / f);
    }
    return {summarise(programMicros), summarise(floorMicros), summarise(ratios)};
}

// The animating floor's document, loaded in this process as the program's
// is, its clock's handler ready to be emitted in a loop as the program's is.
class FloorClock
{
  public:
    FloorClock()
    {
        m_engine.load(QUrl(QStringLiteral("qrc:/floor-run/mainc.qml")));
        if (!m_engine.rootObjects().isEmpty())
            m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        if (m_window && !QTest::qWaitForWindowExposed(m_window))
            m_window = nullptr;
    }

    bool ready() const { return m_window != nullptr; }

    Handler handler() const
    {
        QQuickWindow *window = m_window;
        QObject *clock = window->findChild<QObject *>(QStringLiteral("clock"));
        clock->setProperty("interval", 1000000000);
        return {clock, [window, clock] {
                    window->setProperty("ticks", 0);
                    window->setProperty("wanted", 1000000000);
                    clock->setProperty("running", true);
                }};
    }

  private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

void hangFive(Pendulum &p)
{
    for (int i = 0; i < 5; ++i)
        p.dragLoadTo(i, QPointF(150, 480));
}

// A process and every process it started that still runs: the program is
// one process, a browser many (its renderers, its graphics process).
std::vector<qint64> processTree(qint64 root)
{
    std::vector<std::pair<qint64, qint64>> parents; // (parent, child)
    for (qint64 pid : runningPids())
        parents.emplace_back(statFields(pid).value(1).toLongLong(), pid);
    std::vector<qint64> tree{root};
    for (size_t at = 0; at < tree.size(); ++at)
        for (const auto &[parent, child] : parents)
            if (parent == tree[at])
                tree.push_back(child);
    return tree;
}

double totalCpuSeconds(const std::vector<std::unique_ptr<QProcess>> &processes)
{
    double total = 0;
    for (const auto &process : processes)
        for (qint64 pid : processTree(process->processId()))
            total += processCpuSeconds(pid);
    return total;
}

// What holds a mapping of /proc/PID/smaps: the toolkit's libraries by name,
// fonts, locale data and translations, the accessibility layer, the
// graphics driver, the program's own code, the heap, the script engine's
// heap, the window's picture that the X server shares, anonymous memory.
QString holderOf(const QString &path, const QString &executable)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    const auto nameStarts = [&](std::initializer_list<const char *> prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const char *p) { return name.startsWith(QLatin1String(p)); });
    };
    if (path.isEmpty() || path.startsWith(QLatin1String("[anon")))
        return QStringLiteral("anonymous: malloc's large blocks and threads' arenas, the "
                              "script engine's stacks, images");
    if (path.startsWith(QLatin1String("/memfd:JSGCHeap")))
        return QStringLiteral("the script engine's heap (its collector's memory)");
    if (path.startsWith(QLatin1String("/memfd:")) || path.startsWith(QLatin1String("/SYSV")))
        return QStringLiteral("the window's picture, shared with the X server");
    if (path == QLatin1String("[heap]"))
        return QStringLiteral("anonymous: the heap (malloc's main arena)");
    if (path.startsWith(QLatin1Char('[')))
        return QStringLiteral("stacks and the kernel's pages");
    if (path == executable)
        return QStringLiteral("the program's own code and resources");
    if (nameStarts({"libQt5DBus", "libQt6DBus", "libdbus-", "libatspi", "libatk"}))
        return QStringLiteral("accessibility: ") + name.section(QLatin1String(".so"), 0, 0);
    if (nameStarts({"libQt5", "libQt6"}))
        return QStringLiteral("toolkit: ") + name.section(QLatin1String(".so"), 0, 0);
    if (path.contains(QLatin1String("/plugins/")))
        return QStringLiteral("toolkit: plugins, ") + path.section(QLatin1Char('/'), -2, -2);
    if (path.contains(QLatin1String("/qml/")))
        return QStringLiteral("toolkit: QML modules");
    if (path.contains(QLatin1String("/fonts/")) || path.contains(QLatin1String("fontconfig/")))
        return QStringLiteral("fonts: the font files and fontconfig's caches");
    if (nameStarts(
            {"libfontconfig", "libfreetype", "libharfbuzz", "libgraphite", "libpng", "libbrotli"}))
        return QStringLiteral("fonts: the libraries (fontconfig, FreeType, HarfBuzz)");
    if (path.startsWith(QLatin1String("/usr/lib/locale/")) ||
        path.contains(QLatin1String("/gconv/")) || path.endsWith(QLatin1String(".qm")) ||
        path.contains(QLatin1String("/locale/")))
        return QStringLiteral("locale data and translations");
    if (nameStarts({"libicu"}))
        return QStringLiteral("locale data: ICU");
    if (nameStarts({"libGL", "libEGL", "libgbm", "libdrm", "libLLVM", "libglapi"}) ||
        path.contains(QLatin1String("/dri/")))
        return QStringLiteral("graphics: GL and Mesa");
    return QStringLiteral("other libraries (C and C++ runtime, X, GLib, zlib, ...)");
}

// The proportional memory of a process and every process it started, in
// MiB, by what holds it.
std::map<QString, double> treePssByHolder(qint64 root)
{
    std::map<QString, double> holders;
    for (qint64 pid : processTree(root)) {
        const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
        if (!smaps.open(QIODevice::ReadOnly))
            continue;
        QString holder;
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            if (line.startsWith("Pss:")) {
                holders[holder] += line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024;
            } else {
                // A mapping's first line: "start-end perms offset dev inode [path]"
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() >= 5 && fields.value(0).contains('-') &&
                    !fields.value(0).contains(':')) {
                    const QByteArray path = fields.mid(5).join(' ');
                    holder = holderOf(QString::fromLocal8Bit(path), executable);
                }
            }
        }
    }
    return holders;
}

// What a class on one X server comes to: the proportional memory of each
// instance, and the processor time of all of them in a stretch of time idle
// and in the same stretch with every one running its experiment.
struct ClassFigures
{
    Figure memory;
    // The same, by what holds it: each holder's median over the instances
    std::map<QString, Figure> memoryBy;
    double idle = 0, running = 0;
    // The keys that set every experiment up, before the stretches measured
    double setUp = 0;
    // The X server's processor time in the same stretches: it puts every
    // instance's frames on the screen
    double xIdle = 0, xRunning = 0;
    // How many windows told that their experiment had ended; -1: not told
    int ended = -1;
    bool ok = false;
};

// One kind of instance in a class: how it is started (with the arguments
// for its number), its window's title, the keys that start its experiment,
// the title its window takes once the experiment has ended, if it tells, and
// the keys that set the experiment up beforehand, if any.
struct Instance
{
    QString program;
    std::function<QStringList(int)> arguments;
    QByteArray title;
    QStringList keys;
    QByteArray endedTitle;
    bool quiet = false; // its output thrown away: a browser's logging
    QStringList setUpKeys;
};

// Gives each window the keys, one window after the other.
void sendKeys(const std::vector<xcb_window_t> &windows, const QStringList &keys)
{
    for (xcb_window_t window : windows)
        QProcess::execute(QStringLiteral("xdotool"),
                          QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                      QString::number(window), QStringLiteral("key")} +
                              keys);
}

// The X server the benchmark draws on: the Xvfb of this DISPLAY.
qint64 xServerPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    for (qint64 pid : runningPids()) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> words = cmdline.readAll().split('\0');
        if (words.value(0).endsWith("Xvfb") && words.contains(display))
            return pid;
    }
    return 0;
}

// So many instances, started one after the other, each then given the keys
// that start its experiment, all at about the same time.
ClassFigures measureClassOf(int instances, const Instance &kind)
{
    ClassFigures figures;
    XServer x;
    const qint64 server = xServerPid();
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<xcb_window_t> windows;
    for (int i = 0; i < instances; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        if (kind.quiet) {
            process->setStandardOutputFile(QProcess::nullDevice());
            process->setStandardErrorFile(QProcess::nullDevice());
        }
        process->setProcessEnvironment(programEnvironment());
        process->start(kind.program, kind.arguments(i));
        if (!process->waitForStarted())
            return figures;
        const xcb_window_t window = x.waitForWindow(process->processId(), kind.title, 60000);
        if (!window)
            return figures;
        // Side by side, as far as the screen goes: a browser draws nothing
        // in a window that others cover, where a program draws all the same
        const QSize cell = x.size(window) + QSize(10, 10);
        const int columns = std::max(1, x.screenSize().width() / cell.width());
        const int rows = std::max(1, x.screenSize().height() / cell.height());
        x.move(window, (i % columns) * cell.width(), (i / columns % rows) * cell.height());
        windows.push_back(window);
        processes.push_back(std::move(process));
    }
    QTest::qWait(3000); // every instance settled
    std::vector<double> pss;
    std::map<QString, std::vector<double>> pssBy;
    for (const auto &process : processes) {
        const std::map<QString, double> holders = treePssByHolder(process->processId());
        double total = 0;
        for (const auto &[holder, mib] : holders)
            total += mib;
        pss.push_back(total);
        for (const auto &[holder, mib] : holders)
            pssBy[holder].push_back(mib);
    }
    for (auto &[holder, values] : pssBy) {
        values.resize(processes.size(), 0.0); // an instance without that holder
        figures.memoryBy[holder] = summarise(values);
    }
    double before = totalCpuSeconds(processes);
    if (!kind.setUpKeys.isEmpty()) {
        sendKeys(windows, kind.setUpKeys);
        QTest::qWait(3000); // what the keys started is over
        figures.setUp = totalCpuSeconds(processes) - before;
    }
    const double stretch = 10; // seconds: long enough for every run to end
    before = totalCpuSeconds(processes);
    double xBefore = processCpuSeconds(server);
    QTest::qWait(int(stretch * 1000));
    figures.idle = totalCpuSeconds(processes) - before;
    figures.xIdle = processCpuSeconds(server) - xBefore;
    before = totalCpuSeconds(processes);
    xBefore = processCpuSeconds(server);
    QElapsedTimer clock;
    clock.start();
    sendKeys(windows, kind.keys);
    QTest::qWait(int(std::max(0.0, stretch * 1000 - clock.elapsed())));
    figures.running = totalCpuSeconds(processes) - before;
    figures.xRunning = processCpuSeconds(server) - xBefore;
    figures.memory = summarise(pss);
    if (!kind.endedTitle.isEmpty())
        figures.ended = int(std::count_if(windows.begin(), windows.end(), [&](xcb_window_t w) {
            return x.title(w) == kind.endedTitle;
        }));
    for (size_t i = 0; i < processes.size(); ++i)
        x.requestClose(windows[i]);
    for (const auto &process : processes)
        process->waitForFinished(30000);
    figures.ok = true;
    return figures;
}

// A class of the program beside a class of animating floors, each instance a
// floor-run document of its own window whose clock runs a run's ticks when
// Space is pressed there. The program's five loads are hung from the
// keyboard first, then Tab goes on past the ruler and the upper load (which
// the keyboard can take off again) to Start; then the same key, Space,
// starts the run in every window of either class.
int measureClass(int instances)
{
    const QStringList setUp = {
        QStringLiteral("Tab"),   QStringLiteral("space"), QStringLiteral("Tab"),
        QStringLiteral("space"), QStringLiteral("Tab"),   QStringLiteral("space"),
        QStringLiteral("Tab"),   QStringLiteral("space"), QStringLiteral("Tab"),
        QStringLiteral("space"), QStringLiteral("Tab"),   QStringLiteral("Tab"),
        QStringLiteral("Tab")};
    Instance pendulum{QStringLiteral(DRENVIK_PROGRAM),
                      [](int) { return QStringList(); },
                      "Drenvik Pendulum",
                      {QStringLiteral("space")}};
    pendulum.setUpKeys = setUp;
    const ClassFigures program = measureClassOf(instances, pendulum);
    const ClassFigures floor =
        measureClassOf(instances, {QCoreApplication::applicationFilePath(),
                                   [](int) { return QStringList{QStringLiteral("--floor-run")}; },
                                   "Floor",
                                   {QStringLiteral("space")}});
    if (!program.ok || !floor.ok)
        return 1;
    row("class: proportional memory of one instance", program.memory, &floor.memory, "MiB");
    // By what holds it, where either side holds a tenth of a MiB or more
    std::map<QString, std::pair<Figure, Figure>> holders;
    for (const auto &[holder, figure] : program.memoryBy)
        holders[holder].first = figure;
    for (const auto &[holder, figure] : floor.memoryBy)
        holders[holder].second = figure;
    Figure otherProgram, otherFloor;
    for (const auto &[holder, figures] : holders) {
        if (std::max(figures.first.median, figures.second.median) >= 0.1) {
            row(qPrintable(QStringLiteral("  ") + holder), figures.first, &figures.second, "MiB");
        } else {
            otherProgram.median += figures.first.median;
            otherFloor.median += figures.second.median;
        }
    }
    std::printf("|   each under 0.1 MiB, together | %10.3f | %10.3f | | MiB |\n",
                otherProgram.median, otherFloor.median);
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("| class of %d: processor time in 10 s, all running the run | %10.3f | %10.3f "
                "| %5.2f | s (floor: as many animating floors) |\n",
                instances, program.running, floor.running, ratio(program.running, floor.running));
    std::printf("| class of %d: processor time in 10 s, idle | %10.1f | %10.1f | %5.2f | ms |\n",
                instances, program.idle * 1000, floor.idle * 1000, ratio(program.idle, floor.idle));
    std::printf("| class of %d: the X server's processor time in the same 10 s | %10.3f "
                "(idle %.3f) | %10.3f (idle %.3f) | %5.2f | s |\n",
                instances, program.xRunning, program.xIdle, floor.xRunning, floor.xIdle,
                ratio(program.xRunning, floor.xRunning));
    std::printf("| class of %d: the instances and the X server together, the run | %10.3f | "
                "%10.3f | %5.2f | s |\n",
                instances, program.running + program.xRunning, floor.running + floor.xRunning,
                ratio(program.running + program.xRunning, floor.running + floor.xRunning));
    std::printf("| class of %d: before the run, the keys that hang five loads, and 3 s after "
                "| %10.3f | | | s |\n",
                instances, program.setUp);
    std::printf("| class of %d: processor time of the run, per instance and simulated s | "
                "%10.3f | %10.3f | %5.2f | s/s |\n",
                instances, (program.running - program.idle) / (instances * 2.7),
                (floor.running - floor.idle) / (instances * 2.7),
                ratio(program.running - program.idle, floor.running - floor.idle));
    return 0;
}

// As many windows of the desktop's browser, each a browser of its own, each
// animating the program's scene on a canvas as the program's run animates
// it, once Space is pressed there (bench/browser/scene.html): the reference
// of what the same experiment costs as a web page.
int measureBrowserClass(int instances)
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty()) {
        std::fprintf(stderr, "no chromium to measure\n");
        return 1;
    }
    QTemporaryDir profiles;
    const QString page = QUrl::fromLocalFile(QStringLiteral(BROWSER_PAGE)).toString();
    const auto arguments = [&](int i) {
        return QStringList{QStringLiteral("--no-sandbox"),
                           QStringLiteral("--test-type"), // no bar over the page about the sandbox
                           QStringLiteral("--no-first-run"),
                           QStringLiteral("--no-default-browser-check"),
                           QStringLiteral("--disable-extensions"),
                           QStringLiteral("--disable-background-networking"),
                           QStringLiteral("--disable-sync"),
                           QStringLiteral("--disable-component-update"),
                           QStringLiteral("--password-store=basic"),
                           QStringLiteral("--window-size=1000,700"),
                           QStringLiteral("--user-data-dir=%1/%2").arg(profiles.path()).arg(i),
                           QStringLiteral("--app=") + page};
    };
    const ClassFigures windows = measureClassOf(instances, {browser,
                                                            arguments,
                                                            "Browser reference",
                                                            {QStringLiteral("space")},
                                                            "Browser reference, ended",
                                                            true});
    if (!windows.ok)
        return 1;
    row("browser class: proportional memory of one window, all its processes", windows.memory,
        nullptr, "MiB");
    std::printf("| browser class of %d: processor time in 10 s, all running the scene | %10.3f "
                "(idle %.3f) | | | s |\n",
                instances, windows.running, windows.idle);
    std::printf("| browser class of %d: the X server's processor time in the same 10 s | "
                "%10.3f (idle %.3f) | | | s |\n",
                instances, windows.xRunning, windows.xIdle);
    std::printf("| browser class of %d: windows whose run ended | %d | | | |\n", instances,
                windows.ended);
    return 0;
}

// pendulum_bench --floor-run: one animating floor as a program of its own,
// for the class. Space in its window runs its clock for a run's ticks.
int runFloorInstance()
{
    class SpaceStarts : public QObject
    {
      public:
        explicit SpaceStarts(QObject *clock) : m_clock(clock) {}

      protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
                m_clock->setProperty("running", true);
            return QObject::eventFilter(watched, event);
        }

      private:
        QObject *m_clock;
    };
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/floor-run/mainc.qml")));
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject *clock = window ? window->findChild<QObject *>(QStringLiteral("clock")) : nullptr;
    if (!clock)
        return 1;
    SpaceStarts spaceStarts(clock);
    window->installEventFilter(&spaceStarts);
    // The same host as the program's: its heap's free pages given back too
    drenvik::returnFreedMemoryAfterStart(window);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    programEnvironment();
    drenvik::prepareApplication();
    QGuiApplication app(argc, argv);
    drenvik::installAccessibility();
    // pendulum_bench --start RUNS PROGRAM...: only the start-up of each program.
    if (argc > 3 && QByteArray(argv[1]) == "--start") {
        QStringList programs;
        for (int i = 3; i < argc; ++i)
            programs << QString::fromLocal8Bit(argv[i]);
        const std::vector<StartFigures> figures = measureStarts(programs, atoi(argv[2]));
        for (int k = 0; k < programs.size(); ++k) {
            row(qPrintable(programs.at(k)), figures[k].firstFrame, nullptr, "ms");
            row("  processor time to the first frame", figures[k].firstFrameCpu, nullptr, "ms");
            row("  to the whole window", figures[k].wholeWindow, nullptr, "ms");
            row("  peak resident memory", figures[k].peak, nullptr, "MiB");
            row("  processor time of its first second", figures[k].firstSecondCpu, nullptr, "ms");
        }
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--floor-run")
        return runFloorInstance();
    // pendulum_bench --class INSTANCES: a class on one X server.
    if (argc > 2 && QByteArray(argv[1]) == "--class")
        return measureClass(atoi(argv[2]));
    // pendulum_bench --browser INSTANCES: the browser's reference class.
    if (argc > 2 && QByteArray(argv[1]) == "--browser")
        return measureBrowserClass(atoi(argv[2]));
    // pendulum_bench --run RUNS: only the run beside the animating floor.
    const bool runOnly = argc > 2 && QByteArray(argv[1]) == "--run";
    // pendulum_bench --tick RUNS: only the tick beside the floor's.
    const bool tickOnly = argc > 2 && QByteArray(argv[1]) == "--tick";
    const char *runsArgument = argc > 2 && (runOnly || tickOnly) ? argv[2]
                               : argc > 1                        ? argv[1]
                                                                 : "7";
    const int runs = std::max(1, atoi(runsArgument));
    const QString program = QStringLiteral(DRENVIK_PROGRAM);
    const QString floorProgram = QStringLiteral(FLOOR_PROGRAM);

    std::printf("| Figure | Program, median (min to max) | Floor, median (min to max) | Ratio | "
                "Unit |\n|---|---|---|---|---|\n");

    if (!runOnly && !tickOnly) {
        const std::vector<StartFigures> starts = measureStarts({program, floorProgram}, runs);
        const StartFigures &programStarts = starts[0];
        const StartFigures &floorStarts = starts[1];
        row("start-up: process start to first frame", programStarts.firstFrame,
            &floorStarts.firstFrame, "ms");
        row("processor time to the first frame", programStarts.firstFrameCpu,
            &floorStarts.firstFrameCpu, "ms");
        row("start-up: to the whole window, every piece", programStarts.wholeWindow,
            &floorStarts.firstFrame, "ms (floor: its first frame)");
        row("peak resident memory", programStarts.peak, &floorStarts.peak, "MiB");
        row("processor time of the first second", programStarts.firstSecondCpu,
            &floorStarts.firstSecondCpu, "ms");
    }

    // A real-time run with five loads, from Start to the end of the run.
    std::vector<double> cpuPerSimSecond, floorCpuPerSecond, framesPerTick, repaints;
    for (int i = 0; i <= runs && !tickOnly; ++i) {
        Pendulum p;
        if (!p.open())
            return 1;
        p.eval("unlocklowestload.running = false");
        hangFive(p);
        if (qEnvironmentVariableIsSet("BENCH_EVAL"))
            p.eval(qEnvironmentVariable("BENCH_EVAL"));
        QTest::qWait(300);
        QSignalSpy ticks(p.object("mainTimer"), SIGNAL(triggered()));
        QSignalSpy frames(p.window(), &QQuickWindow::frameSwapped);
        std::vector<std::unique_ptr<QSignalSpy>> paints;
        for (const char *canvas : {"pendulum", "ruler", "brake_left_shoe", "brake_right_shoe"})
            paints.push_back(std::make_unique<QSignalSpy>(p.object(canvas), SIGNAL(paint(QRect))));
        // Watched from C++, as the floor's end is: an expression evaluated in
        // the document at every look would weigh on the program's side.
        QQuickItem *start = p.item("startButton");
        const double cpuBefore = ownCpuSeconds();
        p.click(p.centreOf("startButton"));
        frames.clear();
        while (start->isEnabled())
            QTest::qWait(5);
        const double cpu = ownCpuSeconds() - cpuBefore;
        QTest::qWait(100); // the last tick's frame
        int painted = 0;
        for (const auto &spy : paints)
            painted += spy->count();
        if (i > 0) {
            cpuPerSimSecond.push_back(cpu / p.number("mainTimer.time"));
            floorCpuPerSecond.push_back(floorRunCpu(ticks.count()));
            framesPerTick.push_back(double(frames.count()) / ticks.count());
            repaints.push_back(painted);
        }
    }
    if (!tickOnly) {
        const Figure floorRun = summarise(floorCpuPerSecond);
        row("run with five loads: CPU s per simulated s", summarise(cpuPerSimSecond), &floorRun,
            "s/s (floor: animating the same changes)");
    }
    if (runOnly)
        return 0;

    // One tick of the clock, emitted in a loop with five loads hanging and the
    // run started from rest by Start, as a student starts it (its own interval
    // never comes round), beside the floor's tick batch by batch.
    std::vector<double> idleFrames;
    {
        Pendulum p;
        p.open();
        p.takeOverTimers();
        hangFive(p);
        TickFigures tick;
        {
            FloorClock floor; // its window gone before the program's idle frames
            if (!floor.ready()) {
                std::fprintf(stderr, "the floor's document did not load\n");
                return 1;
            }
            const int batch = 50; // a run lasts 54 ticks
            tick = interleavedMicros(
                {p.object("mainTimer"), [&p] { p.eval("reset(); startButton.activated()"); }},
                floor.handler(), runs * 20, batch);
        }
        row("one tick of the simulation clock", tick.program, &tick.floor,
            "us (floor: its clock's handler, in this process)");
        row("  a tick against the floor's, batch by batch", tick.ratio, nullptr, "times");
        // The housekeeping timer's tick with nothing to do: the five loads
        // hanging, the clock stopped, the shoes closed. Batches long enough
        // for what the ticks leave to the script engine's collector to count.
        {
            p.eval("reset()");
            QObject *housekeeping = p.object("unlocklowestload");
            batchMicros({housekeeping, [] {}}, 200);
            std::vector<double> micros;
            for (int i = 0; i < runs * 3; ++i)
                micros.push_back(batchMicros({housekeeping, [] {}}, 2000));
            row("the housekeeping tick, nothing to do", summarise(micros), nullptr,
                "us (five loads hanging, stopped)");
        }
        if (tickOnly)
            return 0;
        row("canvas repaints during a run", summarise(repaints), nullptr, "paints");
        row("frames rendered per tick during a run", summarise(framesPerTick), nullptr,
            "frames/tick");

        // Nothing moves: the housekeeping timer ticks on, the pointer rests.
        p.eval("reset(); unlocklowestload.running = true");
        QTest::qWait(1500);
        for (int i = 0; i < runs; ++i) {
            QSignalSpy frames(p.window(), &QQuickWindow::frameSwapped);
            QTest::qWait(2000);
            idleFrames.push_back(frames.count() / 2.0);
        }
        row("frames rendered per second, idle", summarise(idleFrames), nullptr, "frames/s");
        if (!p.problems().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(p.problems().join('\n')));
            return 1;
        }
    }

    // The About window's first opening, its content made then: the time
    // of the call that opens it, and to the window's first frame.
    std::vector<double> aboutOpened, aboutFirstFrame;
    for (int i = 0; i <= runs; ++i) {
        Pendulum p;
        if (!p.open())
            return 1;
        auto *dialog = qobject_cast<QQuickWindow *>(p.object("mydialog"));
        QElapsedTimer clock;
        std::atomic<qint64> swappedAt{0}; // the render loop's thread may tell it
        const QMetaObject::Connection told = QObject::connect(
            dialog, &QQuickWindow::frameSwapped, dialog,
            [&] {
                qint64 none = 0;
                swappedAt.compare_exchange_strong(none, clock.nsecsElapsed());
            },
            Qt::DirectConnection);
        clock.start();
        p.eval("mydialog.show()");
        const double opened = clock.nsecsElapsed() / 1e6;
        const bool swapped = QTest::qWaitFor([&] { return swappedAt != 0; }, 10000);
        QObject::disconnect(told);
        if (!swapped)
            return 1;
        if (i > 0) {
            aboutOpened.push_back(opened);
            aboutFirstFrame.push_back(swappedAt / 1e6);
        }
    }
    row("About: the call that first opens it", summarise(aboutOpened), nullptr, "ms");
    row("About: to its first frame", summarise(aboutFirstFrame), nullptr, "ms");
    return 0;
}
