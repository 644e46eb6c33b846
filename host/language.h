#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>
#include <utility>

namespace drenvik {

// Whether the desktop asks for messages in a language at all: not under the
// C or POSIX locale (LC_ALL, else LC_MESSAGES, else LANG, as gettext reads
// them), where the program speaks as its document is written, whatever
// LANGUAGE says.
inline bool desktopNamesALanguage()
{
    QByteArray messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    const QByteArray name = messages.left(messages.indexOf('.'));
    return !name.isEmpty() && name != "C" && name != "POSIX";
}

// The catalogues of the class's language: the program's own, and the
// toolkit's for the words Qt says itself (the roles a screen reader names,
// "push button" and the like).
struct Translators
{
    QTranslator program;
    QTranslator toolkit;

    // The language of the program's catalogue, as the catalogue is named
    // ("pl", "pt_BR"); empty where none was loaded.
    QString language() const
    {
        const QString name = QFileInfo(program.filePath()).completeBaseName();
        return name.startsWith(QLatin1String("drenvik_")) ? name.mid(8) : QString();
    }
};

// Loads the program's catalogue for the language (built into its resources,
// :/i18n) and installs it, with the toolkit's catalogue for the words Qt says
// itself where the system has it. Whether the program has a catalogue for the
// language.
inline bool loadCatalogues(Translators &translators, const QLocale &language)
{
    if (language.language() == QLocale::C ||
        !translators.program.load(language, QStringLiteral("drenvik"), QStringLiteral("_"),
                                  QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&translators.program);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtCatalogues = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (translators.toolkit.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 qtCatalogues))
        QCoreApplication::installTranslator(&translators.toolkit);
    return true;
}

// The class's language, before the document loads: its texts from the first
// of the locale's languages the program has a catalogue for, the toolkit's
// words from Qt's own catalogue where the system has it, its numbers in the
// locale's format. Where the program has no catalogue, the texts show as the
// document writes them and the toolkit speaks English with them. Whether a
// catalogue was found.
inline bool useLanguage(Translators &translators, const QLocale &locale)
{
    QLocale::setDefault(locale);
    return loadCatalogues(translators, locale);
}

// The languages the desktop asks for messages in, in its order: each entry of
// LANGUAGE (a list separated by colons), then LC_ALL, LC_MESSAGES and LANG,
// each without its encoding or variant ("pl_PL" of "pl_PL.UTF-8"); none
// under the C or POSIX locale.
inline QStringList desktopLanguages()
{
    if (!desktopNamesALanguage())
        return {};
    QStringList names =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        names << qEnvironmentVariable(variable);
    QStringList languages;
    for (const QString &name : std::as_const(names)) {
        const QString language =
            name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!language.isEmpty())
            languages << language;
    }
    return languages;
}

// The desktop's own language, as the program starts, before anything of the
// toolkit's speaks: the first of the desktop's languages (desktopLanguages())
// that the program has a catalogue for, as for any program of the desktop;
// the numbers as the locale writes them (LC_NUMERIC, else LC_ALL or LANG),
// whatever the language of the texts.
inline void useDesktopLanguage(Translators &translators)
{
    QLocale::setDefault(QLocale::system());
    for (const QString &language : desktopLanguages())
        if (loadCatalogues(translators, QLocale(language)))
            return;
}

} // namespace drenvik
