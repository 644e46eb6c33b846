/*
 * Turns the page templates into per-language text and gathers their translatable strings, by
 * running po4a and gettext's command-line tools as child processes. The table of templates drives
 * both directions: writeMessages extracts from each entry and merges the results with the
 * generator's labels, and pageTemplate reads one entry back, translated unless the catalogue is
 * English. The tools run inside the template folder and leave intermediate files in temporary
 * directories, and a tool that does not succeed is reported through fail.
 */
#include "templates.h"

#include "failure.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

QVector<Template> pageTemplates()
{
    // Extraction and translation both pass these options to po4a, so they split a page into the
    // same texts; if they differed, translation would look up strings the catalogues never
    // received.
    return {
        {"lab-sheet.html", {"-f", "xhtml", "-o", "untranslated=<style>"}},
        {"teachers-notes.html", {"-f", "xhtml", "-o", "untranslated=<style>"}},
        {"apparatus.svg",
         {"-f", "xml", "-o", "translated=w<text> w<title>", "-o", "untranslated=<svg>"}},
    };
}

namespace {

// Runs one of the translation tools in a folder; its complaint, if it fails.
void runTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    // Error output joins standard output, so the readAll below picks up the tool's complaint.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // False when the tool cannot start as well as when it runs past five minutes. The exit status
    // is tested before the code, which means nothing after a crash.
    if (!tool.waitForFinished(300000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2")
                 .arg(program, QString::fromUtf8(tool.readAll()).trimmed()));
}

} // namespace

void writeMessages(const QDir &templates, const QString &pot)
{
    QTemporaryDir scratch;
    QStringList parts;
    for (const Template &t : pageTemplates()) {
        const QString part = scratch.filePath(QString::fromLatin1(t.page) + ".pot");
        runTool(QStringLiteral("po4a-updatepo"),
                t.po4a + QStringList{"-M", "UTF-8", "-m", QString::fromLatin1(t.page) + ".in", "-p",
                                     part, "--package-name", "drenvik-pendulum",
                                     "--msgid-bugs-address", "-"},
                templates.path());
        parts << part;
    }
    // Appended last because xgettext takes its output path from parts.last().
    parts << scratch.filePath(QStringLiteral("labels.pot"));
    // The labels are in whichever of the generator's sources writes them
    runTool(QStringLiteral("xgettext"),
            QStringList{"--from-code=UTF-8", "-L", "C++", "-k", "-kwords", "-km_words",
                        "--add-comments=:", "-o", parts.last()} +
                templates.entryList({QStringLiteral("*.cpp")}, QDir::Files, QDir::Name),
            templates.path());
    // Where a text occurs in several parts, the earliest one's entry is kept, so pages win over
    // labels.
    runTool(QStringLiteral("msgcat"), QStringList{"--use-first", "-o", pot} + parts,
            templates.path());
}

QString pageTemplate(const QDir &templates, const Template &t, const Catalogue &words,
                     const QTemporaryDir &scratch)
{
    const QString name = QString::fromLatin1(t.page) + ".in";
    QString path = templates.filePath(name);
    if (!words.english()) {
        path = scratch.filePath(words.language() + '-' + name);
        runTool(QStringLiteral("po4a-translate"),
                t.po4a + QStringList{"-M", "UTF-8", "-L", "UTF-8", "-k", "100", "-m", name, "-p",
                                     templates.absoluteFilePath("po/" + words.language() + ".po"),
                                     "-l", QFileInfo(path).absoluteFilePath()},
                templates.path());
        // Below the 100 percent asked for with -k, po4a-translate writes no file yet still exits
        // normally, so only the absent output reveals an incomplete translation.
        if (!QFile::exists(path))
            fail(QStringLiteral("%1.po does not translate all of %2")
                     .arg(words.language(), QString::fromLatin1(t.page)));
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no template %1").arg(in.fileName()));
    QString text = QString::fromUtf8(in.readAll());
    if (words.english())
        return text;
    // The page says which language it is in, and which way it reads.
    static const QRegularExpression html(QStringLiteral("<html lang=\"[^\"]*\">"));
    static const QRegularExpression svg(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    // For a right-to-left language tagged ar this gives <html lang="ar" dir="rtl">.
    text.replace(html, QStringLiteral("<html lang=\"%1\"%2>")
                           .arg(words.tag(),
                                words.rightToLeft() ? QStringLiteral(" dir=\"rtl\"") : QString()));
    text.replace(svg, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xml:lang=\"%1\"")
                          .arg(words.tag()));
    return text;
}

QStringList pageLanguages(const QDir &templates)
{
    QFile list(templates.filePath(QStringLiteral("po/LINGUAS")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("no %1").arg(list.fileName()));
    QStringList languages;
    for (const QString &line : QString::fromUtf8(list.readAll()).split('\n')) {
        // Text from the first # on is dropped: "fr # note" yields "fr", and a line holding only a
        // remark becomes empty and is skipped.
        const QString language = line.section('#', 0, 0).trimmed();
        if (!language.isEmpty())
            languages << language;
    }
    return languages;
}
