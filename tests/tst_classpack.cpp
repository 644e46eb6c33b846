// The sample class pack's key (docs/class-pack/key.html) against the program:
// each code's mass as the class program gives it, each run of its key made
// in the real document with that mass, as a student makes it, and its line
// and m_c from its own columns.
#include "classcode.h"
#include "pendulum.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <numeric>

namespace {

constexpr const char *kSampleClass = "Sample";

// A run of the key, as its row gives it.
struct KeyRun
{
    QString readout; // "16.67cm"
    double dCm;
    int loads;
    QString modelI;
    int ticks;
    QString watch;
    int start, end, h;
    double studentI;
};

// One student's section of the key.
struct KeySection
{
    QString code;
    int student = 0;
    int grams = 0;
    QString slope, slopeU, massKg, massU;
    QVector<KeyRun> runs;
};

QString plain(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.remove(QRegularExpression(QStringLiteral("[\u2060\u00ad]")));
    return html.replace(QChar(0x2212), '-').replace(QChar(0x00a0), ' ').trimmed();
}

QVector<KeySection> readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString page = QString::fromUtf8(file.readAll());
    QVector<KeySection> sections;
    static const QRegularExpression section(
        QStringLiteral("<section class=\"student\">(.*?)</section>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(
        QStringLiteral("<h2>Code ([0-9A-Z]{2}-[0-9A-Z]{2}), student (\\d+)</h2>"));
    static const QRegularExpression mass(QStringLiteral("program: (\\d+) g = "));
    static const QRegularExpression line(QStringLiteral(
        "slope ([\\d.]+) kg, ± ([\\d.]+) kg from the scatter and ± ([\\d.]+) kg systematic"));
    static const QRegularExpression found(QStringLiteral("slope / 4 = ([\\d.]+) ± ([\\d.]+) kg"));
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(<t[hd]>.*?)</tr>"));
    static const QRegularExpression cellText(QStringLiteral("<t[hd]>(.*?)</t[hd]>"));
    for (auto it = section.globalMatch(page); it.hasNext();) {
        const QString text = it.next().captured(1);
        KeySection s;
        const auto h = heading.match(text);
        s.code = h.captured(1);
        s.student = h.captured(2).toInt();
        s.grams = mass.match(plain(text)).captured(1).toInt();
        const auto l = line.match(plain(text));
        s.slope = l.captured(1);
        s.slopeU = QString::number(l.captured(2).toDouble() + l.captured(3).toDouble());
        const auto f = found.match(plain(text));
        s.massKg = f.captured(1);
        s.massU = f.captured(2);
        for (auto r = row.globalMatch(text); r.hasNext();) {
            QStringList c;
            for (auto m = cellText.globalMatch(r.next().captured(1)); m.hasNext();)
                c << plain(m.next().captured(1));
            if (c.size() < 11 || c[0].contains(QLatin1String("location")))
                continue;
            s.runs << KeyRun{c[0], c[1].toDouble(), c[2].toInt(), c[3],         c[4].toInt(),
                             c[5], c[6].toInt(),    c[7].toInt(), c[8].toInt(), c[10].toDouble()};
        }
        sections << s;
    }
    return sections;
}

QString fourFigures(double value)
{
    return QString::number(value, 'f', 3 - int(std::floor(std::log10(value))));
}

} // namespace

class ClassPackTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void init();
    void codesAndMasses();
    void keyRuns_data();
    void keyRuns();
    void keyLines_data();
    void keyLines();

  private:
    QVector<KeySection> m_key =
        readKey(QStringLiteral(DRENVIK_SOURCE_DIR "/docs/class-pack/key.html"));
};

void ClassPackTest::init()
{
    PendulumTest::init();
    p.takeOverTimers();
}

// Each section is the slip of its student number: the code the class's name
// gives, and the mass the class program reads from it.
void ClassPackTest::codesAndMasses()
{
    QVERIFY2(m_key.size() >= 2, "the sample key has no students");
    for (const KeySection &s : m_key) {
        QCOMPARE(s.code, drenvik::studentClassCode(QString::fromLatin1(kSampleClass), s.student));
        QCOMPARE(s.grams, drenvik::readClassCode(s.code).grams);
        QCOMPARE(s.runs.size(), 40);
    }
}

void ClassPackTest::keyRuns_data()
{
    QTest::addColumn<int>("section");
    for (int k = 0; k < m_key.size(); ++k)
        QTest::newRow(qPrintable(m_key[k].code)) << k;
}

// Every run of a code's key, made in the document with the code's mass: the
// slider at the row's location, the loads hung by the pointer, Start
// pressed and the clock ticked to the run's end.
void ClassPackTest::keyRuns()
{
    QFETCH(int, section);
    const KeySection &s = m_key[section];
    const double perCm = p.number("root.pixelsPerCm");
    QString setting;
    for (const KeyRun &run : s.runs) {
        const QString where = QStringLiteral("%1 with %2 loads").arg(run.readout).arg(run.loads);
        // Each location from a fresh start, its cylinders set and then one
        // more load hung for each run, each run from Reset
        if (run.readout != setting) {
            p.close();
            QVERIFY(p.open());
            p.takeOverTimers();
            p.eval(QStringLiteral("root.cylMass = %1").arg(s.grams));
            p.eval(QStringLiteral("cylinderposition.value = %1")
                       .arg(std::lround(run.readout.chopped(2).toDouble() * perCm)));
            QCOMPARE(p.text("cylinderpositionvalue.text"), run.readout);
            setting = run.readout;
        }
        p.click(p.centreOf("resetButton"));
        for (int i = int(std::lround(p.number("getTotalMass()") / 0.05)); i < run.loads; ++i)
            p.dragLoadTo(i, QPointF(150, 300));
        QVERIFY2(std::fabs(p.number("getTotalMass()") - 0.05 * run.loads) < 1e-9,
                 qPrintable(where));
        QVERIFY2(fourFigures(p.number("getInertialMoment()")) == run.modelI, qPrintable(where));
        p.click(p.centreOf("startButton"));
        int ticks = 0;
        while (p.truth("startButton.enabled") && ticks < 100000) {
            p.tick("mainTimer");
            ++ticks;
        }
        QVERIFY2(ticks == run.ticks,
                 qPrintable(QStringLiteral("%1: %2 ticks").arg(where).arg(ticks)));
        QVERIFY2(p.text("watch.text") == run.watch, qPrintable(where));
        // The fall the marks give is the thread unwound, to the two readings'
        // centimetres
        const double unwound = p.number("root.threadCurrentLengt") / perCm;
        QVERIFY2(
            run.end - run.start == run.h && std::fabs(run.h - unwound) <= 1.0,
            qPrintable(
                QStringLiteral("%1: h %2 cm, unwound %3 cm").arg(where).arg(run.h).arg(unwound)));
        // The student's I from the row's own marks and time
        const double t = run.watch.toDouble(), a = 2 * run.h / 100.0 / (t * t);
        const double r = p.number("root.pulleyRadius / root.pixelsPerCm / 100");
        const double i = 0.05 * run.loads * r * r * (p.number("mainTimer.g") / a - 1);
        QVERIFY2(std::fabs(i - run.studentI) / i < 0.01, qPrintable(where));
    }
}

void ClassPackTest::keyLines_data()
{
    keyRuns_data();
}

// The line through each setting's mean student I against d squared, and
// m_c = slope / 4, as the key writes them.
void ClassPackTest::keyLines()
{
    QFETCH(int, section);
    const KeySection &s = m_key[section];
    QMap<double, QVector<double>> bySetting;
    for (const KeyRun &run : s.runs)
        bySetting[run.dCm / 100] << run.studentI;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto it = bySetting.cbegin(); it != bySetting.cend(); ++it) {
        const double x = it.key() * it.key();
        const double y = std::accumulate(it->begin(), it->end(), 0.0) / it->size();
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    QVERIFY2(std::fabs(slope - s.slope.toDouble()) <= s.slopeU.toDouble(),
             qPrintable(QStringLiteral("slope %1, the key %2").arg(slope).arg(s.slope)));
    QVERIFY2(std::fabs(slope / 4 - s.massKg.toDouble()) <= s.massU.toDouble(),
             qPrintable(QStringLiteral("m_c %1, the key %2").arg(slope / 4).arg(s.massKg)));
    // A student who measured well finds the code's mass within a few per cent,
    // and in agreement with it as the lab sheet has results compared: by
    // less than twice the whole uncertainty
    QVERIFY(std::fabs(s.massKg.toDouble() - s.grams / 1000.0) < 0.05 * s.grams / 1000.0);
    QVERIFY2(
        std::fabs(s.massKg.toDouble() - s.grams / 1000.0) < 2 * s.massU.toDouble(),
        qPrintable(
            QStringLiteral("m_c %1 ± %2 kg against %3 g").arg(s.massKg, s.massU).arg(s.grams)));
}

PENDULUM_TEST_MAIN(ClassPackTest)
#include "tst_classpack.moc"
