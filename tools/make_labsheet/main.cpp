// Writes the lab sheet, the teacher's notes, their graphs and the data
// template with every figure and every statement about the program taken from
// the program itself: the real embedded document is loaded as the host loads
// it, its parameters are read, its model is asked for the moment of inertia
// and the angular acceleration, its buttons are pressed and its clock's real
// tick is run to the end of each run of the answer key, its ruler is put
// beside the loads and read as a student reads it, and its window is looked
// at wherever the pages say how something looks.
// In English into OUTPUT_DIR, and in each language of TEMPLATE_DIR/po/LINGUAS
// (or each one named) into a folder of its own there, from the language's
// catalogue; --messages writes the texts the catalogues translate.
// With --class and --students, a class's pack instead (classpack.cpp).
// Usage: make_labsheet TEMPLATE_DIR OUTPUT_DIR [LANGUAGE...]   (needs a display: xvfb-run)
//        make_labsheet --class NAME --students N TEMPLATE_DIR OUTPUT_DIR [LANGUAGE...]
//
// session.cpp opens the document and runs the scripts of scripts/ in it,
// pictures.cpp looks at what the window shows, numbers.cpp and
// evaluation.cpp work out and fit a class's results, checks.cpp tries on the
// program what the pages say of it, values.cpp and results.cpp give the
// templates their figures, graph.cpp and pages.cpp build and write the pages,
// templates.cpp translates the templates and gathers their texts.

#include "catalogue.h"
#include "classpack.h"
#include "failure.h"
#include "leaks.h"
#include "pages.h"
#include "pictures.h"
#include "session.h"
#include "sheets.h"
#include "startup.h"
#include "templates.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// What the program shows and says along the pages' keyboard path, in the
// language it was started in: the panel after each way a run ends, and what
// a screen reader is told, its instruction's line that tells of Stop being
// stopLine.
Sheets::Quoted quoted(Program &program, int stopLine)
{
    Sheets::Quoted q;
    q.panel = panelStates(program);
    q.spoken = program.object(script("spoken", QStringLiteral("(%1)").arg(stopLine)));
    return q;
}

// The pages in English into the output folder, and in each language named
// into a folder of its own (pl/, pt_BR/): the figures and the checks from the
// program in its own words, the quoted captions and speech from the program
// started in the page's language.
void makeSheets(const QDir &templates, const QDir &output, const QStringList &languages)
{
    Measured measured;
    {
        Program program;
        measured = measure(program);
    }
    const QJsonObject &parameters = measured.parameters, &panel = measured.panel;
    const QJsonArray &runs = measured.runs;
    const QPair<double, double> title = measured.title;
    const int block = measured.block;
    const Sheets::Seen &seen = measured.seen;
    const Sheets::Quoted english = {panel, seen.spoken};
    const Catalogue englishWords;
    writeSheets(templates, output,
                Sheets(parameters, runs, panel, title, block, seen, english, englishWords),
                englishWords);
    for (const QString &language : languages) {
        const Catalogue words(language, templates.filePath("po/" + language + ".po"));
        Sheets::Quoted local;
        {
            Program program(language);
            local = quoted(program, seen.spoken["stopLine"].toInt());
        }
        writeSheets(templates, QDir(output.filePath(language)),
                    Sheets(parameters, runs, panel, title, block, seen, local, words), words);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const bool messages = argc > 1 && std::strcmp(argv[1], "--messages") == 0;
    if (argc < 3 + messages) {
        std::fprintf(stderr, "usage: make_labsheet TEMPLATE_DIR OUTPUT_DIR [LANGUAGE...]\n"
                             "       make_labsheet --class NAME --students N TEMPLATE_DIR "
                             "OUTPUT_DIR [LANGUAGE...]\n"
                             "       make_labsheet --messages TEMPLATE_DIR POT_FILE\n");
        return 2;
    }
    try {
        if (messages) {
            // Reads the templates only: no window, no display
            QCoreApplication app(argc, argv);
            writeMessages(QDir(app.arguments()[2]),
                          QFileInfo(app.arguments()[3]).absoluteFilePath());
            return 0;
        }
        drenvik::prepareApplication();
        QGuiApplication app(argc, argv);
        QStringList arguments = app.arguments().mid(1);
        QString className;
        int students = 0;
        if (arguments.size() > 5 && arguments[0] == QLatin1String("--class") &&
            arguments[2] == QLatin1String("--students")) {
            className = arguments[1];
            students = arguments[3].toInt();
            arguments = arguments.mid(4);
            if (className.trimmed().isEmpty() || students < 1)
                fail(QStringLiteral("a class pack needs a class's name and a number of students"));
        }
        const QDir templates(arguments[0]);
        const QStringList languages =
            arguments.size() > 2 ? arguments.mid(2) : pageLanguages(templates);
        if (students > 0)
            writeClassPack(templates, QDir(arguments[1]), className, students, languages);
        else
            makeSheets(templates, QDir(arguments[1]), languages);
        drenvik::checkForLeaks();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "make_labsheet: %s\n", failure.what());
        return 1;
    }
    return 0;
}
