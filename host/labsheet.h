#pragma once

#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace drenvik {

// The one address the Help button hands to the desktop: a school's own page
// when the build names one; otherwise the lab sheet that comes with the
// program. The build puts its copy of the pages in a doc/ folder beside the
// program; an installed program finds them in the documentation folder, on
// its way from the program's own folder. The sheet in the program's language
// (its catalogue's name: "pl", "pt_BR"), in a folder of that name, where
// there is one; else the English one. The class program's sheet, which asks
// for the cylinders' mass, lies in the pages' folder sheets ("class").
QUrl labSheetUrl(const QString &programDir, const QString &language = QString(),
                 const QString &sheets = QString());

// Gives the document the address as its context property labSheetUrl, for
// the program in that folder speaking that language, and pageOpener, which
// opens it through the desktop's opener program (xdg-open), or through
// QDesktopServices when launcher is empty.
void giveLabSheetUrl(QQmlEngine &engine, const QString &programDir,
                     const QString &launcher = QStringLiteral("xdg-open"),
                     const QString &language = QString(), const QString &sheets = QString());

} // namespace drenvik
