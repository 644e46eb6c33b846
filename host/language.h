#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace drenvik {

// The catalogues of the class's language: the program's own, and the
// toolkit's for the words Qt says itself (the roles a screen reader names,
// "push button" and the like).
struct Translators
{
    QTranslator program;
    QTranslator toolkit;

    // The language of the program's catalogue, as the catalogue is named
    // ("pl", "pt_BR"); empty where none was loaded.
    QString language() const;
};

// The class's language, before the document loads: its texts from the first
// of the locale's languages the program has a catalogue for (built into its
// resources, :/i18n), the toolkit's words from Qt's own catalogue where the
// system has it, its numbers in the locale's format. Where the program has no
// catalogue, the texts show as the document writes them and the toolkit
// speaks English with them. Whether a catalogue was found.
bool useLanguage(Translators &translators, const QLocale &locale);

// The languages the desktop asks for messages in, in its order: each entry of
// LANGUAGE (a list separated by colons), then LC_ALL, LC_MESSAGES and LANG,
// each without its encoding or variant ("pl_PL" of "pl_PL.UTF-8"); none
// under the C or POSIX locale (LC_ALL, else LC_MESSAGES, else LANG, as
// gettext reads them), where the program speaks as its document is written,
// whatever LANGUAGE says.
QStringList desktopLanguages();

// The desktop's own language, as the program starts, before anything of the
// toolkit's speaks: the first of the desktop's languages (desktopLanguages())
// that the program has a catalogue for, as for any program of the desktop;
// the numbers as the locale writes them (LC_NUMERIC, else LC_ALL or LANG),
// whatever the language of the texts.
void useDesktopLanguage(Translators &translators);

} // namespace drenvik
