#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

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

// The class's language, before the document loads: its texts from the first
// of the locale's languages the program has a catalogue for (built into its
// resources, :/i18n), the toolkit's words from Qt's own catalogue where the
// system has it, its numbers in the locale's format. Where the program has
// no catalogue, the texts show as the document writes them and the toolkit
// speaks English with them. Whether a catalogue was found.
inline bool useLanguage(Translators &translators, const QLocale &locale)
{
    QLocale::setDefault(locale);
    if (!translators.program.load(locale, QStringLiteral("drenvik"), QStringLiteral("_"),
                                  QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&translators.program);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtCatalogues = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (translators.toolkit.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 qtCatalogues))
        QCoreApplication::installTranslator(&translators.toolkit);
    return true;
}

// The desktop's own language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that
// order), as the program starts, before anything of the toolkit's speaks.
inline void useDesktopLanguage(Translators &translators)
{
    if (desktopNamesALanguage())
        useLanguage(translators, QLocale::system());
}

} // namespace drenvik
