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
#include <cstdlib>

// Listed from nearest the pulley outwards, which checkRuns() counts on when it compares a run with
// the one before it at the same load count. The key page says "eight cylinder locations" in words,
// so a change in the number of settings means changing that text and its translations too.
QList<double> keySettings()
{
    return {21, 30, 39, 50, 60, 69, 78, 87};
}

// Every call here works on the one program passed in, so the cylinders' mass must be set in it
// before this is called. The program's own mass is measured when the caller sets none.
Measured measure(Program &program)
{
    // The same list goes to the runs and to both ruler probes, so what is checked about the ruler
    // holds for the settings the key prints.
    const QList<double> settings = keySettings();
    Measured m;
    m.block = blockTop();
    m.parameters = program.object(script("parameters"));
    m.panel = panelStates(program);
    m.title = titleSpan(program);
    // The three-argument arg() fills its places in one pass, so a percent sign and digit inside
    // the inserted script stay as they are. Chained arg() calls would substitute into the script's
    // own text.
    m.runs = program.array(script("runs", QStringLiteral("(%1, %2, %3)")
                                              .arg(script("set-up-run"), javaScriptList(settings),
                                                   QString::number(m.block))));
    m.seen.stopwatch = program.array(script("stopwatch"));
    // The answer holds "stopLine", which writeClassPack() later passes in place of the -1 when it
    // asks the same of the program in each page language.
    m.seen.spoken = program.object(script("spoken", QStringLiteral("(-1)")));
    m.seen.rulerHides = rulerHides(program, settings);
    m.seen.rulerInRuns = rulerInRuns(program, settings);
    return m;
}

namespace {

// The runs' limit in runs.js: a run that has not ended by then never does.
constexpr int kTickLimit = 100000;

// The grams are read back from the code and serve as the key into the measured masses; several
// students may share one mass.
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
    // Both parameters are in pixels, so their quotient is the scale's length in centimetres, the
    // unit of the runs' start and end marks.
    const double rulerCm =
        m.parameters["rulerHeight"].toDouble() / m.parameters["pixelsPerCm"].toDouble();
    // Each map keeps the last stopwatch reading seen, one per load count and one per setting, and
    // the first run of either has nothing to be compared with. This works only if the runs come
    // outwards within a load count and with rising loads within a setting.
    QMap<int, double> lastByLoads;
    // Keyed by the exact double, so two runs count as the same setting only when their x is
    // exactly equal.
    QMap<double, double> lastBySetting;
    for (const QJsonValue &value : m.runs) {
        const QJsonObject o = value.toObject();
        const QString where = QStringLiteral("at %1 g, %2 with %3 loads")
                                  .arg(grams)
                                  .arg(o["readout"].toString())
                                  .arg(o["loads"].toInt());
        // Tested before the marks and the time, since a run cut off at the limit has no end of its
        // own for them to describe.
        if (o["ticks"].toInt() >= kTickLimit)
            fail(QStringLiteral("%1 the run never ends").arg(where));
        const double start = o["start"].toDouble(), end = o["end"].toDouble();
        // Centimetres grow downwards on the ruler, so the end is the larger mark. Start 5 and end
        // 15 pass, end 14.9 fails. Given that gap, testing the start against 0 and the end against
        // the ruler's length bounds both marks.
        if (start < 0 || end > rulerCm || end - start < 10)
            fail(QStringLiteral("%1 the marks %2 and %3 cm are not both on the ruler, 10 cm apart")
                     .arg(where)
                     .arg(start)
                     .arg(end));
        // The time is taken from the text the stopwatch shows, not from the ticks, because the
        // students have only the rounded reading. Two runs of different ticks that show the same
        // text therefore count as equal.
        const double t = o["watch"].toString().toDouble();
        const int loads = o["loads"].toInt();
        const double x = o["x"].toDouble();
        // Equality fails as well: 4.1 s followed by 4.1 s farther out would give two runs that
        // read alike.
        if (lastByLoads.contains(loads) && t <= lastByLoads[loads])
            fail(QStringLiteral("%1 the stopwatch shows %2 s, no longer than nearer the pulley")
                     .arg(where, o["watch"].toString()));
        if (lastBySetting.contains(x) && t >= lastBySetting[x])
            fail(QStringLiteral("%1 the stopwatch shows %2 s, no shorter than with a load less")
                     .arg(where, o["watch"].toString()));
        // Stored only after both comparisons, so that a run is measured against its predecessor
        // and not against itself.
        lastByLoads[loads] = t;
        lastBySetting[x] = t;
    }
}

// Two masses' keys differ in some stopwatch reading: the variants tell apart.
void checkApart(const QMap<int, Measured> &byMass)
{
    // From a mass's readings, joined into one text, to its grams. The map passed in has one entry
    // per mass, so students who share a mass are not reported as a clash.
    QMap<QString, int> seen;
    for (auto it = byMass.cbegin(); it != byMass.cend(); ++it) {
        // The readings are joined in the order of the runs, so one differing reading at the same
        // place is enough to tell two masses apart. The space after each keeps neighbouring
        // figures from running together.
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

// For the class's name, which is plain text from the caller. The catalogue's texts carry markup
// such as <sub> and must not go through here, or their tags would show on the page.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A page in the catalogue's language, typeset as the lab pages are.
QString page(const Catalogue &words, const QString &title, const QString &style,
             const QString &body)
{
    // The title is inserted as it stands, both in the head and as the heading, so callers escape
    // what they put into it. The page's own style comes after the shared rules and so wins over
    // them at equal specificity.
    QString text;
    QTextStream out(&text);
    // The English catalogue has an empty language, so its tag is written here. With dir="rtl" the
    // header cells' "text-align: start" puts their text on the right.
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
    // Typesetting works on the finished page, and the formulas are isolated afterwards in its
    // result, so the isolation is applied to the characters that are really printed.
    const QString typeset = typography::typeset(text, words.language(), typography::Medium::Page);
    return words.rightToLeft() ? bidi::isolateFormulas(typeset) : typeset;
}

// A slip shows the student's number and code but not the grams, since the mass is what the student
// has to find.
QString slipsPage(const Catalogue &words, const QString &className, const QList<Student> &students)
{
    QString body;
    QTextStream out(&body);
    out << "<p class=\"how\">"
        << words("Cut along the dashed lines and give each student the slip "
                 "with their number.")
        << "</p>\n<div class=\"slips\">\n";
    for (const Student &s : students) {
        // Both arguments go in at once, so a class name that itself contains "%2" is printed as
        // typed; with chained calls the student's number would land in it. The code is not passed
        // through numbers(), because it must be typed as printed.
        out << "<div class=\"slip\">\n  <p class=\"who\">"
            << words("Class %1, student %2")
                   .arg(escaped(className), words.numbers(QString::number(s.number)))
            << "</p>\n  <p class=\"code\">" << s.code << "</p>\n  <p>"
            << words("Start “Drenvik Pendulum — class variant” and type this code when it asks "
                     "for it. Keep the code to yourself: it sets the mass of the cylinders on your "
                     "cross.")
            << "</p>\n</div>\n";
    }
    out << "</div>\n";
    // The cutting instruction shows on the screen but not on paper, and no slip is split between
    // two sheets.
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
        // The lazy ".*?" stops at the first closing tag, so the match does not run on into a later
        // table, and the option lets it cross line ends.
        static const QRegularExpression table(QStringLiteral("<table id=\"key\">.*?</table>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        // The template comes back with the catalogue's words in it but its placeholders still
        // unfilled; the table keeps its @ANSWER_KEY@ for keySection() to fill for each student.
        const auto match = table.match(pageTemplate(templates, t, words, scratch));
        // The table is repeated for every student in one page, where an id may stand only once, so
        // it becomes a class. The ".key" rules in keyPage() select it by that name.
        if (match.hasMatch())
            return match.captured().replace(QLatin1String(" id=\"key\""),
                                            QLatin1String(" class=\"key\""));
    }
    // No return follows, so this relies on fail() never returning.
    fail(QStringLiteral("the teacher's notes have no answer key's table"));
}

// A result and its uncertainty as the lab sheet has them given: the
// uncertainty to one significant figure, the value to the same place.
QPair<QString, QString> result(double value, double uncertainty)
{
    // The decimals of the value are counted from the uncertainty's text: for 0.4137 and "0.02" the
    // point is at 1 and the size is 4, so 4 - 1 - 1 = 2 places and "0.41". An uncertainty without
    // a point, such as "3", gives a value without decimals.
    const QString u = significant(uncertainty, 1);
    const int point = u.indexOf('.');
    return {fixed(value, point < 0 ? 0 : int(u.size()) - point - 1), u};
}

// Combines one student's fit with the translated table. The sheets must be built from the runs at
// this student's mass, or the fit and the table would belong to another code.
QString keySection(const Sheets &sheets, const Catalogue &words, const QString &table,
                   const Student &s)
{
    const Line line = sheets.keyFit();
    const auto [slopeSys, interceptSys] = sheets.keySystematic();
    const auto n = [&](const QString &figure) { return words.numbers(figure); };
    // Each part of an uncertainty to one significant figure; the value to
    // the place of the whole, the parts added
    const auto whole = [](double scatter, double systematic) {
        // Rounded before they are added, so that the whole is the sum of the two parts as printed:
        // 0.0123 and 0.034 give 0.01 + 0.03 = 0.04, where adding first would give 0.0463 and so
        // 0.05.
        return significant(scatter, 1).toDouble() + significant(systematic, 1).toDouble();
    };
    // The sum may again have two figures, as 0.07 + 0.05 = 0.12, and result() then brings it down
    // to one, 0.1, before it sets the value's places.
    const auto slope = result(line.slope, whole(line.slopeU, slopeSys));
    const auto intercept = result(line.intercept, whole(line.interceptU, interceptSys));
    // The slope is four times the mass, so its uncertainty is divided by four too: 0.04 becomes
    // 0.01. The mass itself is worked out from the unrounded slope, which avoids rounding it
    // twice.
    const double massU = whole(line.slopeU, slopeSys) / 4;
    const auto mass = result(line.slope / 4, massU);
    // Divided by 1000.0 and not 1000: whole-number division would turn any mass below a kilogram
    // into 0.
    const long off = percentOff(line.slope / 4, s.grams / 1000.0);
    QString found;
    // A difference of 0 has no side to name and gets its own sentence. Otherwise the words "less"
    // or "more" carry the sign and the figure is given without it, so -3 reads "3 % less". Each
    // case is a whole sentence in the catalogue, so a translation can order it freely.
    if (off == 0)
        found = words("So m<sub>c</sub> = slope / 4 = %1 ± %2 kg with the whole uncertainty, "
                      "within 1 % of the mass in the program: what a student who measured well "
                      "finds.")
                    .arg(n(mass.first), n(mass.second));
    else
        found =
            (off < 0 ? words("So m<sub>c</sub> = slope / 4 = %1 ± %2 kg with the whole "
                             "uncertainty, %3 % less than the mass in the program. The program's "
                             "clock makes it so (see the teacher's notes), and a student who "
                             "measured well finds the same.")
                     : words("So m<sub>c</sub> = slope / 4 = %1 ± %2 kg with the whole "
                             "uncertainty, %3 % more than the mass in the program. The program's "
                             "clock makes it so (see the teacher's notes), and a student who "
                             "measured well finds the same."))
                .arg(n(mass.first), n(mass.second), n(QString::number(std::labs(off))));
    QString body;
    QTextStream out(&body);
    // Three decimals in kilograms hold whole grams exactly, 85 g being 0.085 kg. The table is
    // copied before its marker is filled, because the same text serves the next student.
    out << "<section class=\"student\">\n<h2>"
        << words("Code %1, student %2").arg(s.code, n(QString::number(s.number)))
        << "</h2>\n<ul>\n  <li>"
        << words("The cylinders' mass m<sub>c</sub> in this student's program: %1 g = %2 kg.")
               .arg(n(QString::number(s.grams)), n(fixed(s.grams / 1000.0, 3)))
        << "</li>\n  <li>"
        << words("The least-squares line of the key's student I against d², a point for each "
                 "setting's mean: slope %1 kg, ± %2 kg from the scatter and ± %3 kg systematic; "
                 "intercept %4 kg·m², ± %5 kg·m² from the scatter and ± %6 kg·m² systematic.")
               .arg(n(slope.first), n(significant(line.slopeU, 1)), n(significant(slopeSys, 1)),
                    n(intercept.first), n(significant(line.interceptU, 1)),
                    n(significant(interceptSys, 1)))
        << "</li>\n  <li>" << found << "</li>\n</ul>\n"
        << QString(table).replace(QLatin1String("@ANSWER_KEY@"), n(sheets.answerKey()))
        << "\n</section>\n";
    return body;
}

// The sections are finished markup, already in the class's order, and go in unchanged.
QString keyPage(const Catalogue &words, const QString &className, const QString &sections)
{
    const QString body =
        "<p>" +
        words("For each student, the runs of the answer key in the teacher's notes (every "
              "load count at eight cylinder locations, more than the lab sheet asks for), made "
              "in the program with that student's cylinder mass, in the columns of that key. "
              "The teacher's notes come with the program, beside its lab sheet.") +
        "</p>\n" + sections;
    // The break applies to a section that follows another, so each student after the first starts
    // a new sheet of paper, while the first stays with the heading and the introduction.
    const QString style =
        "  .key td { text-align: right; white-space: nowrap; }\n"
        "  .key tr.setting th, .key tr.setting td { border-top: 2px solid #444; }\n"
        "  @media print { body { max-width: none; margin: 0; padding: 0; font-size: 9pt; }\n"
        "    h1 { font-size: 1.3em; margin: 0 0 0.3em; } body > p { margin: 0 0 0.3em; }\n"
        "    h2 { margin: 0.4em 0 0.2em; }\n"
        "    .key { font-size: 7.5pt; } .key th, .key td { padding: 0.05em 0.45em; }\n"
        "    tr { break-inside: avoid; page-break-inside: avoid; }\n"
        "    section.student + section.student { break-before: page; "
        "page-break-before: always; } }\n";
    return page(words, words("Drenvik Pendulum: the key of class %1").arg(escaped(className)),
                style, body);
}

// A text of the lab sheet, as its catalogue gives it, in place of another;
// the template breaks its lines where the catalogue has spaces.
void replaceText(QString &text, const QString &from, const QString &to)
{
    // Runs of white space in the wanted text become "\s+", so "mean of" also matches with a line
    // break and indent between the words. The words are escaped, since brackets and full stops in
    // them would otherwise act as pattern signs.
    QString pattern;
    for (const QString &word : from.split(' ', Qt::SkipEmptyParts))
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\s+")) +
                   QRegularExpression::escape(word);
    const QRegularExpression found(pattern);
    if (!text.contains(found))
        fail(QStringLiteral("the lab sheet no longer says: %1").arg(from));
    // Every occurrence is replaced. In the new text a backslash followed by a digit would be read
    // as a captured group, so it must not contain one.
    text.replace(found, to);
}

// The element around a marker (<td>, <li> or <p>), given what it should hold.
void replaceAround(QString &text, const QString &marker, const QString &tag, const QString &content)
{
    // The marker's nearest opening tag before it and nearest closing tag after it bound the
    // element, so no element of the same tag may be nested around or beside the marker inside it.
    const int at = text.indexOf(marker);
    if (at < 0)
        fail(QStringLiteral("the lab sheet no longer shows %1").arg(marker));
    const int open = text.lastIndexOf('<' + tag, at);
    const int close = text.indexOf("</" + tag + '>', at);
    if (open < 0 || close < 0)
        fail(QStringLiteral("%1 is in no <%2>").arg(marker, tag));
    // Starts after the opening tag's ">", so its attributes survive: <td class="n">old</td> keeps
    // its class and only "old" goes.
    const int openEnd = text.indexOf('>', open) + 1;
    text.replace(openEnd, close - openEnd, content);
    // Repeats for the marker's other places on the sheet. The new content must not contain the
    // marker itself, or this would never end.
    if (text.contains(marker))
        replaceAround(text, marker, tag, content);
}

// The lab sheet with every figure that gives the cylinders' mass away left
// for the students to find, and the marking scheme after it. Its example and
// what it quotes from the program are the program's own cross's, said so;
// its shortest runs span the lightest and heaviest cylinders a code gives.
QString variantSheet(const QDir &templates, const Sheets &sheets, const Sheets &lightest,
                     const Sheets &heaviest, const Catalogue &words, const QTemporaryDir &scratch)
{
    QMap<QString, QString> values = sheets.values();
    const QMap<QString, QString> light = lightest.values(), heavy = heaviest.values();
    // The ends are compared as printed, so two masses whose figures round to the same text give
    // one figure and not a range.
    const auto span = [](const QString &from, const QString &to) {
        return from == to ? from : from + QStringLiteral("–") + to;
    };
    // Lighter cylinders turn faster, so the shortest time runs from the lightest to the heaviest.
    // The percentage below takes them the other way round, the heaviest first.
    values["KEY_SHORTEST_T"] = span(light["KEY_SHORTEST_T"], heavy["KEY_SHORTEST_T"]);
    values["SHORT_A_U_PERCENT"] = span(heavy["SHORT_A_U_PERCENT"], light["SHORT_A_U_PERCENT"]);
    // Each of these figures is replaced by a mark, and the element that holds it is rewritten
    // below. SLOPE has no rewrite of its own: its mark must fall inside an element that another
    // one replaces. A new figure that tells the mass has to be added here, because the check
    // further down sees only the marks.
    const QStringList hidden = {"CYL_MASS_G",   "CYL_MASS_KG", "SLOPE",
                                "FOUR_CYL_OWN", "INTERCEPT",   "INTERCEPT_3"};
    for (const QString &key : hidden)
        values[key] = "XX" + key + "XX";
    QString text;
    for (const Template &t : pageTemplates())
        if (QString::fromLatin1(t.page) == QLatin1String("lab-sheet.html"))
            text = pageTemplate(templates, t, words, scratch);
    // Done while the placeholders are still in the text, as @EX_START@ is the landmark for the
    // example; the note becomes a paragraph of its own before it.
    const int example = text.lastIndexOf(QLatin1String("<p"), text.indexOf("@EX_START@"));
    if (example < 0)
        fail(QStringLiteral("the lab sheet no longer has its example"));
    text.insert(example,
                "<p class=\"note\">" +
                    words("The example's figures, like what the screen reader says in the "
                          "table above, come from a cross whose cylinders are not yours: your "
                          "own times and end marks differ.") +
                    "</p>\n");
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z_0-9]+)@"));
    QString filled;
    int at = 0;
    // One pass copies the text between placeholders and puts each figure in its place, so inserted
    // figures are not searched again. In "a @X@ b" it takes "a ", then the value of X, and goes on
    // at position 5; the tail is added after the loop.
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        filled += text.mid(at, match.capturedStart() - at);
        // Tested first because operator[] on the map would quietly insert an empty figure for an
        // unknown name.
        if (!values.contains(match.captured(1)))
            fail(QStringLiteral("lab-sheet.html: no figure for %1").arg(match.captured(1)));
        filled += values[match.captured(1)];
        at = match.capturedEnd();
    }
    filled += text.mid(at);
    const QString yours = words("to work out with your m<sub>c</sub>");
    replaceAround(filled, "XXCYL_MASS_GXX", "td", words("m<sub>c</sub>, for you to find"));
    replaceAround(filled, "XXCYL_MASS_KGXX", "li",
                  words("its <strong>slope</strong> is 4 m<sub>c</sub>. This sheet does not give "
                        "your cylinders' mass: you find it from your slope, m<sub>c</sub> = slope "
                        "/ 4, and its uncertainty as a quarter of your slope's whole "
                        "uncertainty, the scatter's and the systematic one added (both are "
                        "worked out below);"));
    replaceAround(filled, "XXFOUR_CYL_OWNXX", "td", yours);
    replaceAround(filled, "XXINTERCEPTXX", "td", yours);
    replaceAround(
        filled, "XXINTERCEPT_3XX", "p",
        words("(l<sub>c</sub> = %1 m is a cylinder's length, R<sub>c</sub> = %2 m its "
              "outer radius and r<sub>s</sub> = %3 m a stick's radius.) Work I<sub>0</sub> "
              "out with the m<sub>c</sub> you found and compare your intercept with it. "
              "The sticks' term is a simplification (question 1).")
            .arg(values["CYL_LENGTH_M"], values["CYL_RADIUS_M"], values["STICK_RADIUS_M"]));
    // The text to find comes from the same catalogue that filled the template, so it matches in
    // every language. This has to happen before the typesetting, which may change characters
    // within it.
    replaceText(filled,
                words("A result <strong>agrees</strong> with the expected value when the two "
                      "differ by less than twice its whole uncertainty, the scatter's and the "
                      "systematic one added. Check both your slope and your intercept so, and "
                      "say in your conclusion which of the two uncertainties decides it."),
                words("A result <strong>agrees</strong> with the expected value when the two "
                      "differ by less than twice its whole uncertainty, the scatter's and the "
                      "systematic one added. Your slope has no expected value here, since it "
                      "gives you m<sub>c</sub>: check your intercept so against the "
                      "I<sub>0</sub> worked out with your m<sub>c</sub>, and say in your "
                      "conclusion which of the two uncertainties decides it."));
    // The form has a line for the mass found, above the conclusion
    replaceText(filled, "<p>" + words("Conclusion:") + "</p>",
                "<p class=\"who\">" +
                    words("Your cylinders' mass: m<sub>c</sub> = slope / 4 = <span "
                          "class=\"write-in short\">&nbsp;</span> &plusmn; <span "
                          "class=\"write-in short\">&nbsp;</span> kg") +
                    "</p>\n<p>" + words("Conclusion:") + "</p>");
    // Looks for the bare "XX" of the marks, so the sheet's own words and figures must not contain
    // those two letters together either.
    if (filled.contains(QLatin1String("XX")))
        fail(QStringLiteral("the class's lab sheet still gives a figure of the cylinders' mass"));
    // What the students hand in, and its marks
    const QList<QPair<QString, int>> marks = {
        {words("The form: every run the sheet asks for, the ruler readings to the nearest "
               "centimetre and the times as the stopwatch shows them"),
         3},
        {words("a and I worked out for each run, and the mean I of each cylinder location"), 3},
        {words("The graph of mean I against d², with its axes labelled and the best straight line"),
         3},
        {words("The slope and the intercept by least squares, each with the scatter's and the "
               "systematic uncertainty"),
         3},
        {words("m<sub>c</sub> = slope / 4 on the form, with a quarter of the slope's whole "
               "uncertainty: the uncertainty to one significant figure, the value to the same "
               "decimal place"),
         4},
        {words("The conclusion: whether your intercept agrees with the I<sub>0</sub> worked out "
               "with your m<sub>c</sub>, and which of the two uncertainties decides it"),
         4},
    };
    QString scheme;
    QTextStream out(&scheme);
    out << "<section id=\"marking\">\n<h2>" << words("Marking scheme")
        << "</h2>\n<table>\n  <thead>\n"
        << "    <tr><th scope=\"col\">" << words("What is marked") << "</th><th scope=\"col\">"
        << words("Points") << "</th></tr>\n  </thead>\n  <tbody>\n";
    // Summed from the list, so the total follows when a row's points change; as they stand, 3 + 3
    // + 3 + 3 + 4 + 4 = 20.
    int total = 0;
    for (const auto &[what, points] : marks) {
        out << "    <tr><td>" << what << "</td><td>" << words.numbers(QString::number(points))
            << "</td></tr>\n";
        total += points;
    }
    out << "    <tr><th scope=\"row\">" << words("Total") << "</th><td>"
        << words.numbers(QString::number(total))
        << "</td></tr>\n  </tbody>\n</table>\n</section>\n";
    // Inserted before the typesetting, so the scheme gets the same treatment as the rest of the
    // sheet.
    filled.replace(QLatin1String("</body>"), scheme + QLatin1String("</body>"));
    const QString typeset = typography::typeset(filled, words.language(), typography::Medium::Page);
    return words.rightToLeft() ? bidi::isolateFormulas(typeset) : typeset;
}

// Replaces a file of that name. The folder must exist already; writeClassPack() makes it.
void write(const QDir &output, const QString &name, const QByteArray &bytes)
{
    QFile file(output.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    file.write(bytes);
}

// UTF-8, as the pages declare in their head.
void write(const QDir &output, const QString &name, const QString &text)
{
    write(output, name, text.toUtf8());
}

} // namespace

// Works in two stages: the codes give the masses, and each mass is measured and checked; only then
// are files written, language by language. A class whose runs fail a check therefore leaves
// nothing written.
void writeClassPack(const QDir &templates, const QDir &output, const QString &className,
                    int students, const QStringList &languages)
{
    QList<Student> slips;
    for (int n = 1; n <= students; ++n) {
        // Students count from 1, and an empty code means that the class cannot have a student of
        // that number.
        const QString code = drenvik::studentClassCode(className, n);
        if (code.isEmpty())
            fail(QStringLiteral("a class has no student %1").arg(n));
        // The mass is read back from the printed code itself, so the key is made for what the
        // slip's code says.
        slips << Student{n, code, drenvik::readClassCode(code).grams};
    }
    // Each mass's runs, in the document with that mass; the program's own
    // mass for the lab sheet, whose figures the class's sheet keeps but those
    // of the cylinders' mass
    QMap<int, Measured> byMass;
    for (const Student &s : slips) {
        if (byMass.contains(s.grams))
            continue;
        // A fresh program for each mass, so nothing from the runs at the last one carries over.
        // The mass is set before measure(), which makes the runs at once.
        Program program;
        program.eval(QStringLiteral("root.cylMass = %1").arg(s.grams));
        byMass[s.grams] = measure(program);
        checkRuns(byMass[s.grams], s.grams);
    }
    // Takes only the masses this class really has. The extremes measured below are left out, as
    // they may belong to no student.
    checkApart(byMass);
    Measured own;
    {
        Program program;
        own = measure(program);
    }
    // The lightest and the heaviest cylinders any code gives, for the
    // sheet's shortest runs, which are the same for every class
    QMap<int, Measured> extremes;
    for (const int grams :
         {drenvik::classcode::kLightestGrams, drenvik::classcode::kHeaviestGrams}) {
        // A student may already have one of these masses; its runs are then reused, having passed
        // checkRuns() above.
        if (byMass.contains(grams)) {
            extremes[grams] = byMass[grams];
            continue;
        }
        Program program;
        program.eval(QStringLiteral("root.cylMass = %1").arg(grams));
        extremes[grams] = measure(program);
        checkRuns(extremes[grams], grams);
    }
    // The empty entry stands for English, which is written into the output folder itself. Another
    // language such as "pl" reads po/pl.po and gets the subfolder "pl".
    QStringList all = {QString()};
    all += languages;
    for (const QString &language : all) {
        const Catalogue words =
            language.isEmpty() ? Catalogue()
                               : Catalogue(language, templates.filePath("po/" + language + ".po"));
        // What the pages quote from the window must be in the page's language, so it is asked of a
        // program started in it. The measured runs do not depend on the language and are taken
        // once for all.
        Sheets::Quoted quoted;
        {
            Program program(language);
            quoted.panel = panelStates(program);
            quoted.spoken = program.object(
                script("spoken", QStringLiteral("(%1)").arg(own.seen.spoken["stopLine"].toInt())));
        }
        // English quotes the program that made the lab sheet's own runs, in place of what was just
        // read.
        if (language.isEmpty())
            quoted = {own.panel, own.seen.spoken};
        const QDir folder(language.isEmpty() ? output.path() : output.filePath(language));
        if (!folder.mkpath(QStringLiteral(".")))
            fail(QStringLiteral("cannot make %1").arg(folder.path()));
        // Lasts for one language's turn and is then removed with its contents, so nothing made for
        // one language is found by the next.
        QTemporaryDir scratch;
        // Made once per language, since the empty table depends on the words and not on the
        // student.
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
        // From the program's own mass, not a student's: one lab sheet serves the whole class.
        const Sheets sheets(own.parameters, own.runs, own.panel, own.title, own.block, own.seen,
                            quoted, words);
        // Builds the sheets of an extreme mass with this language's words and quotes, which it
        // captures by reference, so it is for use within this turn of the loop.
        const auto at = [&](int grams) {
            const Measured &m = extremes[grams];
            return Sheets(m.parameters, m.runs, m.panel, m.title, m.block, m.seen, quoted, words);
        };
        const Sheets lightest = at(drenvik::classcode::kLightestGrams);
        const Sheets heaviest = at(drenvik::classcode::kHeaviestGrams);
        write(folder, QStringLiteral("lab-sheet.html"),
              variantSheet(templates, sheets, lightest, heaviest, words, scratch));
        // The pictures the sheet shows, beside it
        const QMap<QString, QString> values = sheets.values();
        for (const Template &t : pageTemplates()) {
            if (QString::fromLatin1(t.page) != QLatin1String("apparatus.svg"))
                continue;
            QString svg = pageTemplate(templates, t, words, scratch);
            // The signs on both sides are part of what is searched for, so a name that begins
            // another, as INTERCEPT does INTERCEPT_3, does not touch the longer one.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                svg.replace('@' + it.key() + '@', it.value());
            svg = typography::typeset(svg, words.language(), typography::Medium::Picture);
            write(folder, QStringLiteral("apparatus.svg"),
                  words.rightToLeft() ? bidi::rightToLeftLabels(svg) : svg);
        }
        // The grid reaches as far as the heaviest cylinders' points
        write(
            folder, QStringLiteral("graph-grid.svg"),
            typography::typeset(heaviest.gridSvg(), words.language(), typography::Medium::Picture));
        // The form's data files, which the sheet offers
        write(folder, QStringLiteral("data-template.csv"), sheets.dataTemplate().toUtf8());
        write(folder, QStringLiteral("data-template.ods"), sheets.dataSpreadsheet());
        write(folder, QStringLiteral("lab-form.ods"), sheets.spreadsheet());
    }
}
