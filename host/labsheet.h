#pragma once

#include "pageopener.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

// The one address the Help button hands to the desktop: a school's own page
// when the build names one; otherwise the lab sheet that comes with the
// program. The build puts its copy of the pages in a doc/ folder beside the
// program; an installed program finds them in the documentation folder, on
// its way from the program's own folder. The sheet in the program's language
// (its catalogue's name: "pl", "pt_BR"), in a folder of that name, where
// there is one; else the English one.
inline QUrl labSheetUrl(const QString &programDir, const QString &language = QString())
{
    const QString schoolPage = QStringLiteral(DRENVIK_HELP_URL);
    if (!schoolPage.isEmpty())
        return QUrl(schoolPage);
    const QString besideProgram = programDir + QStringLiteral("/doc");
    const QString pages =
        QFileInfo::exists(besideProgram + QStringLiteral("/lab-sheet.html"))
            ? besideProgram
            : QDir::cleanPath(programDir + QStringLiteral("/" DRENVIK_DOC_FROM_PROGRAM));
    const QString translated = pages + '/' + language + QStringLiteral("/lab-sheet.html");
    if (!language.isEmpty() && QFileInfo::exists(translated))
        return QUrl::fromLocalFile(translated);
    return QUrl::fromLocalFile(pages + QStringLiteral("/lab-sheet.html"));
}

// Gives the document the address as its context property labSheetUrl, for
// the program in that folder speaking that language, and pageOpener, which
// opens it through the desktop's opener program (xdg-open), or through
// QDesktopServices when launcher is empty.
inline void giveLabSheetUrl(QQmlEngine &engine, const QString &programDir,
                            const QString &launcher = QStringLiteral("xdg-open"),
                            const QString &language = QString())
{
    engine.rootContext()->setContextProperty(QStringLiteral("labSheetUrl"),
                                             labSheetUrl(programDir, language).toString());
    engine.rootContext()->setContextProperty(QStringLiteral("pageOpener"),
                                             new drenvik::PageOpener(launcher, &engine));
}
