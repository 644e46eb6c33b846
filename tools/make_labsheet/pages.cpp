/*
 * Turns a set of sheets into the files of one language's folder. writeSheets() gathers the figures
 * once, then takes each template through fill() and the typesetting before writing it. A name
 * without a figure ends the work with an exception before its page is written, though pages
 * written earlier stay. answerKey() builds table rows with cell(), and dataTemplate() an empty
 * form as CSV, both from the sheets' own data.
 */
#include "pages.h"

#include "bidi.h"
#include "failure.h"
#include "templates.h"
#include "typography.h"

#include <QFile>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>

QString cell(const QString &text, const char *tag)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text);
}

QString Sheets::answerKey() const
{
    QString rows;
    QTextStream out(&rows);
    // -1 must not be a setting's x, so that the first run opens a group. Runs at one x have to
    // follow each other in m_runs, or their heading cell and class come again.
    double lastX = -1;
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        const double x = o["x"].toDouble();
        const Evaluated e = evaluate(o);
        const int ticks = o["ticks"].toInt();
        const double im = o["im"].toDouble();
        const double t = o["watch"].toString().toDouble();
        out << "        <tr" << (x != lastX ? " class=\"setting\"" : "") << ">";
        out << cell(readout(o["readout"].toString()), x != lastX ? "th" : "td");
        out << cell(fixed(centre(x) * 100, 1));
        out << cell(QString::number(o["loads"].toInt()));
        out << cell(significant(im, 4));
        out << cell(QString::number(ticks)) << cell(o["watch"].toString());
        out << cell(QString::number(e.start)) << cell(QString::number(e.end));
        out << cell(QString::number(e.end - e.start));
        out << cell(e.a) << cell(e.i);
        out << cell(percent((e.i.toDouble() - im) / im * 100));
        // The clock's share: the tick ahead, and the tenth shown short.
        out << cell(percent(200.0 / ticks));
        // Acceleration goes as one over the time squared, so the ratio of true to shown time is
        // squared: 4.05 s shown as 4.0 gives 1.0125 squared less 1, or 2.5 %.
        const double shownShort = std::pow(ticks * px("dt") / t, 2) - 1;
        out << cell(percent(shownShort * 100));
        out << "</tr>\n";
        lastX = x;
    }
    return rows.trimmed();
}

// The form's columns, to fill in a spreadsheet: one row a run. It starts
// with the byte order mark by which spreadsheets tell UTF-8 text; where the
// language writes a decimal comma, its fields are parted by semicolons, as
// its spreadsheets expect.
QString Sheets::dataTemplate() const
{
    const QStringList columns = formColumns(m_words);
    // Judged by how the catalogue writes 0.5, so that the separator cannot clash with a decimal
    // comma.
    const QChar comma = m_words.numbers(QStringLiteral("0.5")).contains(',') ? ';' : ',';
    QString csv = QChar(0xFEFF) + columns.join(comma) + QStringLiteral("\r\n");
    // Only the run's number is filled in; one separator fewer than there are columns leaves the
    // other fields empty. form() gives 15 runs, five locations by three load counts.
    for (int run = 1; run <= form().runs; ++run)
        csv += m_words.numbers(QString::number(run)) + QString(columns.size() - 1, comma) +
               QStringLiteral("\r\n");
    return csv;
}

namespace {

// A template with each @NAME@ replaced by its value; the names without one
// are added to missing.
QString fill(QString text, const QMap<QString, QString> &values, QString *missing)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z_0-9]+)@"));
    QString result;
    int at = 0;
    // Matches are sought in the template's own text, so an @NAME@ inside a value is not replaced
    // in turn; at marks where the last match ended.
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += text.mid(at, match.capturedStart() - at);
        const QString key = match.captured(1);
        if (!values.contains(key))
            *missing += key + ' ';
        result += values.value(key);
        at = match.capturedEnd();
    }
    return result + text.mid(at);
}

void write(const QDir &output, const QString &name, const QByteArray &bytes)
{
    // Opened without the Text flag, so the CSV's CRLF line ends reach the file unchanged.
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

void writeSheets(const QDir &templates, const QDir &output, const Sheets &sheets,
                 const Catalogue &words)
{
    using typography::Medium;
    // Deleted with its contents when the function returns, so it has to outlive the pageTemplate()
    // calls that are given it.
    QTemporaryDir scratch;
    if (!output.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot make %1").arg(output.path()));
    const QMap<QString, QString> values = sheets.values();
    for (const Template &t : pageTemplates()) {
        QString missing;
        const QString text = fill(pageTemplate(templates, t, words, scratch), values, &missing);
        if (!missing.isEmpty())
            fail(QStringLiteral("%1: no figure for %2").arg(QString::fromLatin1(t.page), missing));
        const bool page = QString::fromLatin1(t.page).endsWith(QLatin1String(".html"));
        // Typesetting follows filling, so that the figures are typeset together with the words
        // around them.
        QString typeset =
            typography::typeset(text, words.language(), page ? Medium::Page : Medium::Picture);
        // Right to left, a page's formulas and the apparatus's labels as
        // the language reads them
        if (words.rightToLeft())
            typeset = page ? bidi::isolateFormulas(typeset) : bidi::rightToLeftLabels(typeset);
        write(output, QString::fromLatin1(t.page), typeset);
    }
    write(output, QStringLiteral("graph-grid.svg"),
          typography::typeset(sheets.gridSvg(), words.language(), Medium::Picture));
    // graph() has already mirrored the legend for a right-to-left language, and
    // rightToLeftLabels() is not run on it.
    write(output, QStringLiteral("worked-graph.svg"),
          typography::typeset(sheets.workedGraphSvg(), words.language(), Medium::Picture));
    write(output, QStringLiteral("data-template.csv"), sheets.dataTemplate());
    write(output, QStringLiteral("data-template.ods"), sheets.dataSpreadsheet());
    write(output, QStringLiteral("lab-form.ods"), sheets.spreadsheet());
}
