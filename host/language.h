#pragma once

#include <QCoreApplication>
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

// The class's language, before the document loads: its texts from the first
// of the locale's languages the program has a catalogue for (built into its
// resources, :/i18n), its numbers in the locale's format. Where there is no
// catalogue, the texts show as the document writes them. Whether a
// catalogue was found.
inline bool useLanguage(QTranslator &translator, const QLocale &locale)
{
    QLocale::setDefault(locale);
    if (!translator.load(locale, QStringLiteral("drenvik"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

// The desktop's own language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that
// order), as the program starts.
inline void useDesktopLanguage(QTranslator &translator)
{
    if (desktopNamesALanguage())
        useLanguage(translator, QLocale::system());
}

} // namespace drenvik
