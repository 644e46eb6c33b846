/*
 * Works out one address for Help and gives it to the document together with the object that opens
 * it. A school's page settles the matter at once; otherwise the documentation folder is chosen
 * first, then the sheet within it by language.
 */
#include "labsheet.h"

#include "pageopener.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>

namespace drenvik {

// DRENVIK_HELP_URL and DRENVIK_DOC_FROM_PROGRAM are this library's own
// definitions, set by the build: the school's page, and the way from the
// installed program's folder to its documentation folder.
QUrl labSheetUrl(const QString &programDir, const QString &language, const QString &sheets)
{
    const QString schoolPage = QStringLiteral(DRENVIK_HELP_URL);
    if (!schoolPage.isEmpty())
        return QUrl(schoolPage);
    const QString besideProgram = programDir + QStringLiteral("/doc");
    // The English sheet alone decides whether the doc folder is used. cleanPath() folds ".." steps
    // by text: /usr/bin/../share/doc becomes /usr/share/doc.
    const QString docs =
        QFileInfo::exists(besideProgram + QStringLiteral("/lab-sheet.html"))
            ? besideProgram
            : QDir::cleanPath(programDir + QStringLiteral("/" DRENVIK_DOC_FROM_PROGRAM));
    const QString pages = sheets.isEmpty() ? docs : docs + '/' + sheets;
    // With sheets "class" and language "pl" this is class/pl/lab-sheet.html under docs; failing
    // that, class/lab-sheet.html is returned without a check that it exists.
    const QString translated = pages + '/' + language + QStringLiteral("/lab-sheet.html");
    if (!language.isEmpty() && QFileInfo::exists(translated))
        return QUrl::fromLocalFile(translated);
    return QUrl::fromLocalFile(pages + QStringLiteral("/lab-sheet.html"));
}

void giveLabSheetUrl(QQmlEngine &engine, const QString &programDir, const QString &launcher,
                     const QString &language, const QString &sheets)
{
    engine.rootContext()->setContextProperty(QStringLiteral("labSheetUrl"),
                                             labSheetUrl(programDir, language, sheets).toString());
    engine.rootContext()->setContextProperty(QStringLiteral("pageOpener"),
                                             new PageOpener(launcher, &engine));
}

} // namespace drenvik
