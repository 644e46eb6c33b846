#pragma once

#include "pageopener.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

// The one address the Help button hands to the desktop: a school's own page
// when the build names one; otherwise the lab sheet that comes with the
// program, the build tree's copy for the program built there and the installed
// copy, found from the program's own folder, for an installed one.
inline QUrl labSheetUrl(const QString &programDir)
{
    const QString schoolPage = QStringLiteral(DRENVIK_HELP_URL);
    if (!schoolPage.isEmpty())
        return QUrl(schoolPage);
    const QString buildDir = QStringLiteral(DRENVIK_BUILD_DIR);
    if (QDir(programDir).canonicalPath() == QDir(buildDir).canonicalPath())
        return QUrl::fromLocalFile(buildDir + QStringLiteral("/doc/lab-sheet.html"));
    return QUrl::fromLocalFile(QDir::cleanPath(
        programDir + QStringLiteral("/" DRENVIK_DOC_FROM_PROGRAM "/lab-sheet.html")));
}

// Gives the document the address as its context property labSheetUrl, for
// the program in that folder, and pageOpener, which opens it through the
// desktop's opener program (xdg-open), or through QDesktopServices when
// launcher is empty.
inline void giveLabSheetUrl(QQmlEngine &engine, const QString &programDir,
                            const QString &launcher = QStringLiteral("xdg-open"))
{
    engine.rootContext()->setContextProperty(QStringLiteral("labSheetUrl"),
                                             labSheetUrl(programDir).toString());
    engine.rootContext()->setContextProperty(QStringLiteral("pageOpener"),
                                             new drenvik::PageOpener(launcher, &engine));
}
