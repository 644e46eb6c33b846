// A class's pack: the slips, the key of every code and the lab sheet that
// leaves the cylinders' mass to be found. Each code's runs are made in the
// real document with that code's mass, as the answer key's are with the
// program's own; the pages' words come from the lab pages' catalogues.

#include "classpack.h"

#include "bidi.h"
#include "classcode.h"
#include "failure.h"
#include "pages.h"
#include "pictures.h"
#include "templates.h"
#include "typography.h"

#include <QFile>
#include <QJsonValue>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

QList<double> keySettings()
{
    return {21, 30, 39, 50, 60, 69, 78, 87};
}

Measured measure(Program &program)
{
    const QList<double> settings = keySettings();
    Measured m;
    m.block = blockTop();
    m.parameters = program.object(script("parameters"));
    m.panel = panelStates(program);
    m.title = titleSpan(program);
    m.runs = program.array(script("runs", QStringLiteral("(%1, %2, %3)")
                                              .arg(script("set-up-run"), javaScriptList(settings),
                                                   QString::number(m.block))));
    m.seen.stopwatch = program.array(script("stopwatch"));
    m.seen.spoken = program.object(script("spoken", QStringLiteral("(-1)")));
    m.seen.rulerHides = rulerHides(program, settings);
    m.seen.rulerInRuns = rulerInRuns(program, settings);
    return m;
}

namespace {

// The runs' limit in runs.js: a run that has not ended by then never does.
constexpr int kTickLimit = 100000;

struct Student
{
    int number;
    QString code;
    int grams;
};

// Every run of the key at that mass is one a student makes and reads: it ends
// by itself, both marks lie on the ruler's scale and the end mark below the
// start, and at each count of loads the stopwatch shows a longer time the
// farther out the cylinders are, at each setting a shorter one the more
// loads hang, so that no two of a load count's runs read alike.
void checkRuns(const Measured &m, int grams)
{
    const double rulerCm =
        m.parameters["rulerHeight"].toDouble() / m.parameters["pixelsPerCm"].toDouble();
    QMap<int, double> lastByLoads;
    QMap<double, double> lastBySetting;
    for (const QJsonValue &value : m.runs) {
        const QJsonObject o = value.toObject();
        const QString where = QStringLiteral("at %1 g, %2 with %3 loads")
                                  .arg(grams)
                                  .arg(o["readout"].toString())
                                  .arg(o["loads"].toInt());
        if (o["ticks"].toInt() >= kTickLimit)
            fail(QStringLiteral("%1 the run never ends").arg(where));
        const double start = o["start"].toDouble(), end = o["end"].toDouble();
        if (start < 0 || end > rulerCm || end - start < 10)
            fail(QStringLiteral("%1 the marks %2 and %3 cm are not both on the ruler, 10 cm apart")
                     .arg(where)
                     .arg(start)
                     .arg(end));
        const double t = o["watch"].toString().toDouble();
        const int loads = o["loads"].toInt();
        const double x = o["x"].toDouble();
        if (lastByLoads.contains(loads) && t <= lastByLoads[loads])
            fail(QStringLiteral("%1 the stopwatch shows %2 s, no longer than nearer the pulley")
                     .arg(where, o["watch"].toString()));
        if (lastBySetting.contains(x) && t >= lastBySetting[x])
            fail(QStringLiteral("%1 the stopwatch shows %2 s, no shorter than with a load less")
                     .arg(where, o["watch"].toString()));
        lastByLoads[loads] = t;
        lastBySetting[x] = t;
    }
}

// Two masses' keys differ in some stopwatch reading: the variants tell apart.
void checkApart(const QMap<int, Measured> &byMass)
{
    QMap<QString, int> seen;
    for (auto it = byMass.cbegin(); it != byMass.cend(); ++it) {
        QString readings;
        for (const QJsonValue &value : it->runs)
            readings += value.toObject()["watch"].toString() + ' ';
        if (seen.contains(readings))
            fail(QStringLiteral("the keys of %1 g and %2 g have the same stopwatch readings")
                     .arg(seen[readings])
                     .arg(it.key()));
        seen[readings] = it.key();
    }
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A page in the catalogue's language, typeset as the lab pages are.
QString page(const Catalogue &words, const QString &title, const QString &style,
             const QString &body)
{
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE html>\n<html lang=\""
        << (words.english() ? QStringLiteral("en") : words.tag()) << "\""
        << (words.rightToLeft() ? " dir=\"rtl\"" : "") << ">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
        << title << "</title>\n<style>\n"
        << "  body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 11pt; "
           "line-height: 1.4;\n         color: #222; max-width: 52em; margin: 1.5em auto; "
           "padding: 0 1em; }\n"
        << "  h1 { font-size: 1.5em; }\n  h2 { font-size: 1.2em; margin-top: 1.2em; }\n"
        << "  table { border-collapse: collapse; margin: 0.6em 0; }\n"
        << "  th, td { border: 1px solid #888; padding: 0.15em 0.45em; vertical-align: top; }\n"
        << "  th { background: #eee; text-align: start; }\n"
        << "  @page { size: A4; margin: 8mm 12mm; @top-center { content: \"\"; } "
           "@bottom-center { content: \"\"; } }\n"
        << style << "</style>\n</head>\n<body>\n<h1>" << title << "</h1>\n"
        << body << "</body>\n</html>\n";
    const QString typeset = typography::typeset(text, words.language(), typography::Medium::Page);
    return words.rightToLeft() ? bidi::isolateFormulas(typeset) : typeset;
}

QString slipsPage(const Catalogue &words, const QString &className, const QList<Student> &students)
{
    QString body;
    QTextStream out(&body);
    out << "<p class=\"how\">"
        << words("Cut along the dashed lines and give each student the slip "
                 "with their number.")
        << "</p>\n<div class=\"slips\">\n";
    for (const Student &s : students) {
        out << "<div class=\"slip\">\n  <p class=\"who\">"
            << words("Class %1, student %2")
                   .arg(escaped(className), words.numbers(QString::number(s.number)))
            << "</p>\n  <p class=\"code\">" << s.code << "</p>\n  <p>"
            << words("Start “Drenvik Pendulum — class variant” and type this code when it asks "
                     "for it. Keep the code to yourself: it gives your cross its own cylinders.")
            << "</p>\n</div>\n";
    }
    out << "</div>\n";
    const QString style =
        "  .slips { display: grid; grid-template-columns: 1fr 1fr; }\n"
        "  .slip { border: 1px dashed #444; padding: 0.4em 0.8em; break-inside: avoid; "
        "page-break-inside: avoid; }\n"
        "  .slip p { margin: 0.25em 0; }\n"
        "  .code { font-family: \"DejaVu Sans Mono\", monospace; font-size: 2em; font-weight: "
        "bold; "
        "letter-spacing: 0.1em; }\n"
        "  @media print { body { max-width: none; margin: 0; padding: 0; } .how { display: none; } "
        "}\n";
    return page(words, words("Drenvik Pendulum: the slips of class %1").arg(escaped(className)),
                style, body);
}

// The answer key's table as the teacher's notes head it, in their language.
QString keyTable(const QDir &templates, const Catalogue &words, const QTemporaryDir &scratch)
{
    for (const Template &t : pageTemplates()) {
        if (QString::fromLatin1(t.page) != QLatin1String("teachers-notes.html"))
            continue;
        static const QRegularExpression table(QStringLiteral("<table id=\"key\">.*?</table>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        const auto match = table.match(pageTemplate(templates, t, words, scratch));
        if (match.hasMatch())
            return match.captured().replace(QLatin1String(" id=\"key\""),
                                            QLatin1String(" class=\"key\""));
    }
    fail(QStringLiteral("the teacher's notes have no answer key's table"));
}

// A result and its uncertainty as the lab sheet has them given: the
// uncertainty to one significant figure, the value to the same place.
QPair<QString, QString> result(double value, double uncertainty)
{
    const QString u = significant(uncertainty, 1);
    const int point = u.indexOf('.');
    return {fixed(value, point < 0 ? 0 : int(u.size()) - point - 1), u};
}

QString keySection(const Sheets &sheets, const Catalogue &words, const QString &table,
                   const Student &s)
{
    const Line line = sheets.keyFit();
    const auto n = [&](const QString &figure) { return words.numbers(figure); };
    const auto slope = result(line.slope, line.slopeU);
    const auto intercept = result(line.intercept, line.interceptU);
    const auto mass = result(line.slope / 4, line.slopeU / 4);
    QString body;
    QTextStream out(&body);
    out << "<section class=\"student\">\n<h2>"
        << words("Code %1, student %2").arg(s.code, n(QString::number(s.number)))
        << "</h2>\n<ul>\n  <li>"
        << words("The cylinders' mass m<sub>c</sub> in this student's program: %1 g = %2 kg.")
               .arg(n(QString::number(s.grams)), n(fixed(s.grams / 1000.0, 3)))
        << "</li>\n  <li>"
        << words("The line through the key's student I, each setting's mean, against d²: slope "
                 "%1 ± %2 kg, intercept %3 ± %4 kg·m².")
               .arg(n(slope.first), n(slope.second), n(intercept.first), n(intercept.second))
        << "</li>\n  <li>"
        << words("So m<sub>c</sub> = slope / 4 = %1 ± %2 kg, %3 against the mass in the program: "
                 "that is the program's clock (see the teacher's notes), and it is what a student "
                 "who measured well finds.")
               .arg(n(mass.first), n(mass.second), offBy(line.slope / 4, s.grams / 1000.0, words))
        << "</li>\n</ul>\n"
        << QString(table).replace(QLatin1String("@ANSWER_KEY@"), n(sheets.answerKey()))
        << "\n</section>\n";
    return body;
}

QString keyPage(const Catalogue &words, const QString &className, const QString &sections)
{
    const QString body =
        "<p>" +
        words("Each student's runs as the lab sheet has them made, in the program "
              "with that student's cylinder mass; the columns are the answer key's "
              "of the teacher's notes.") +
        "</p>\n" + sections;
    const QString style =
        "  .key td { text-align: right; white-space: nowrap; }\n"
        "  .key tr.setting th, .key tr.setting td { border-top: 2px solid #444; }\n"
        "  @media print { body { max-width: none; margin: 0; padding: 0; font-size: 9pt; }\n"
        "    .key { font-size: 7.5pt; } tr { break-inside: avoid; page-break-inside: avoid; }\n"
        "    section.student + section.student { break-before: page; "
        "page-break-before: always; } }\n";
    return page(words, words("Drenvik Pendulum: the key of class %1").arg(escaped(className)),
                style, body);
}

// The element around a marker (<td>, <li> or <p>), given what it should hold.
void replaceAround(QString &text, const QString &marker, const QString &tag, const QString &content)
{
    const int at = text.indexOf(marker);
    if (at < 0)
        fail(QStringLiteral("the lab sheet no longer shows %1").arg(marker));
    const int open = text.lastIndexOf('<' + tag, at);
    const int close = text.indexOf("</" + tag + '>', at);
    if (open < 0 || close < 0)
        fail(QStringLiteral("%1 is in no <%2>").arg(marker, tag));
    const int openEnd = text.indexOf('>', open) + 1;
    text.replace(openEnd, close - openEnd, content);
    if (text.contains(marker))
        replaceAround(text, marker, tag, content);
}

// The lab sheet with every figure that gives the cylinders' mass away left
// for the students to find, and the marking scheme after it.
QString variantSheet(const QDir &templates, const Sheets &sheets, const Catalogue &words,
                     const QTemporaryDir &scratch)
{
    QMap<QString, QString> values = sheets.values();
    const QStringList hidden = {"CYL_MASS_G",   "CYL_MASS_KG", "SLOPE",
                                "FOUR_CYL_OWN", "INTERCEPT",   "INTERCEPT_3"};
    for (const QString &key : hidden)
        values[key] = "XX" + key + "XX";
    QString text;
    for (const Template &t : pageTemplates())
        if (QString::fromLatin1(t.page) == QLatin1String("lab-sheet.html"))
            text = pageTemplate(templates, t, words, scratch);
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z_0-9]+)@"));
    QString filled;
    int at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        filled += text.mid(at, match.capturedStart() - at);
        if (!values.contains(match.captured(1)))
            fail(QStringLiteral("lab-sheet.html: no figure for %1").arg(match.captured(1)));
        filled += values[match.captured(1)];
        at = match.capturedEnd();
    }
    filled += text.mid(at);
    const QString yours = words("with your m<sub>c</sub>");
    replaceAround(filled, "XXCYL_MASS_GXX", "td", words("m<sub>c</sub>, for you to find"));
    replaceAround(filled, "XXCYL_MASS_KGXX", "li",
                  words("its <strong>slope</strong> is 4 m<sub>c</sub>. This sheet does not give "
                        "your cylinders' mass: you find it from your slope, m<sub>c</sub> = slope "
                        "/ 4, with its uncertainty, s<sub>b</sub> / 4;"));
    replaceAround(filled, "XXFOUR_CYL_OWNXX", "td", yours);
    replaceAround(filled, "XXINTERCEPTXX", "td", yours);
    replaceAround(
        filled, "XXINTERCEPT_3XX", "p",
        words("(l<sub>c</sub> = %1 m is a cylinder's length, R<sub>c</sub> = %2 m its "
              "outer radius and r<sub>s</sub> = %3 m a stick's radius.) Work I<sub>0</sub> "
              "out with the m<sub>c</sub> you found and compare your intercept with it. "
              "The sticks' term is a simplification (question 1).")
            .arg(values["CYL_LENGTH_M"], values["CYL_RADIUS_M"], values["STICK_RADIUS_M"]));
    if (filled.contains(QLatin1String("XX")))
        fail(QStringLiteral("the class's lab sheet still gives a figure of the cylinders' mass"));
    // What the students hand in, and its marks
    const QList<QPair<QString, int>> marks = {
        {words("The form: every run the method asks for, the marks to the nearest centimetre and "
               "the stopwatch as shown"),
         3},
        {words("a and I worked out for each run, and each location's mean I"), 3},
        {words("The graph of mean I against d², with its axes labelled and the best straight line"),
         3},
        {words("The slope and the intercept by least squares, each with its uncertainty"), 3},
        {words("m<sub>c</sub> = slope / 4 with its uncertainty, to one significant figure and the "
               "value to the same place"),
         4},
        {words("The conclusion: your intercept against I<sub>0</sub> worked out with your "
               "m<sub>c</sub>, and which uncertainty decides it"),
         4},
    };
    QString scheme;
    QTextStream out(&scheme);
    out << "<section id=\"marking\">\n<h2>" << words("Marking scheme")
        << "</h2>\n<table>\n  <thead>\n"
        << "    <tr><th scope=\"col\">" << words("What is marked") << "</th><th scope=\"col\">"
        << words("Marks") << "</th></tr>\n  </thead>\n  <tbody>\n";
    int total = 0;
    for (const auto &[what, points] : marks) {
        out << "    <tr><td>" << what << "</td><td>" << words.numbers(QString::number(points))
            << "</td></tr>\n";
        total += points;
    }
    out << "    <tr><th scope=\"row\">" << words("Total") << "</th><td>"
        << words.numbers(QString::number(total))
        << "</td></tr>\n  </tbody>\n</table>\n</section>\n";
    filled.replace(QLatin1String("</body>"), scheme + QLatin1String("</body>"));
    const QString typeset = typography::typeset(filled, words.language(), typography::Medium::Page);
    return words.rightToLeft() ? bidi::isolateFormulas(typeset) : typeset;
}

void write(const QDir &output, const QString &name, const QByteArray &bytes)
{
    QFile file(output.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    file.write(bytes);
}

void write(const QDir &output, const QString &name, const QString &text)
{
    write(output, name, text.toUtf8());
}

} // namespace

void writeClassPack(const QDir &templates, const QDir &output, const QString &className,
                    int students, const QStringList &languages)
{
    QList<Student> slips;
    for (int n = 1; n <= students; ++n) {
        const QString code = drenvik::studentClassCode(className, n);
        if (code.isEmpty())
            fail(QStringLiteral("a class has no student %1").arg(n));
        slips << Student{n, code, drenvik::readClassCode(code).grams};
    }
    // Each mass's runs, in the document with that mass; the program's own
    // mass for the lab sheet, whose figures the class's sheet keeps but those
    // of the cylinders' mass
    QMap<int, Measured> byMass;
    for (const Student &s : slips) {
        if (byMass.contains(s.grams))
            continue;
        Program program;
        program.eval(QStringLiteral("root.cylMass = %1").arg(s.grams));
        byMass[s.grams] = measure(program);
        checkRuns(byMass[s.grams], s.grams);
    }
    checkApart(byMass);
    Measured own;
    {
        Program program;
        own = measure(program);
    }
    QStringList all = {QString()};
    all += languages;
    for (const QString &language : all) {
        const Catalogue words =
            language.isEmpty() ? Catalogue()
                               : Catalogue(language, templates.filePath("po/" + language + ".po"));
        Sheets::Quoted quoted;
        {
            Program program(language);
            quoted.panel = panelStates(program);
            quoted.spoken = program.object(
                script("spoken", QStringLiteral("(%1)").arg(own.seen.spoken["stopLine"].toInt())));
        }
        if (language.isEmpty())
            quoted = {own.panel, own.seen.spoken};
        const QDir folder(language.isEmpty() ? output.path() : output.filePath(language));
        if (!folder.mkpath(QStringLiteral(".")))
            fail(QStringLiteral("cannot make %1").arg(folder.path()));
        QTemporaryDir scratch;
        const QString table = keyTable(templates, words, scratch);
        QString sections;
        for (const Student &s : slips) {
            const Measured &m = byMass[s.grams];
            const Sheets sheets(m.parameters, m.runs, m.panel, m.title, m.block, m.seen, quoted,
                                words);
            sections += keySection(sheets, words, table, s);
        }
        write(folder, QStringLiteral("slips.html"), slipsPage(words, className, slips));
        write(folder, QStringLiteral("key.html"), keyPage(words, className, sections));
        const Sheets sheets(own.parameters, own.runs, own.panel, own.title, own.block, own.seen,
                            quoted, words);
        write(folder, QStringLiteral("lab-sheet.html"),
              variantSheet(templates, sheets, words, scratch));
        // The pictures the sheet shows, beside it
        const QMap<QString, QString> values = sheets.values();
        for (const Template &t : pageTemplates()) {
            if (QString::fromLatin1(t.page) != QLatin1String("apparatus.svg"))
                continue;
            QString svg = pageTemplate(templates, t, words, scratch);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                svg.replace('@' + it.key() + '@', it.value());
            svg = typography::typeset(svg, words.language(), typography::Medium::Picture);
            write(folder, QStringLiteral("apparatus.svg"),
                  words.rightToLeft() ? bidi::rightToLeftLabels(svg) : svg);
        }
        write(folder, QStringLiteral("graph-grid.svg"),
              typography::typeset(sheets.gridSvg(), words.language(), typography::Medium::Picture));
        // The form's data files, which the sheet offers
        write(folder, QStringLiteral("data-template.csv"), sheets.dataTemplate().toUtf8());
        write(folder, QStringLiteral("data-template.ods"), sheets.dataSpreadsheet());
        write(folder, QStringLiteral("lab-form.ods"), sheets.spreadsheet());
    }
}
