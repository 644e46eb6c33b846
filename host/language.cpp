/*
 * Picks the language of the texts from the environment and installs the catalogues for it. The
 * candidates are tried in order until the program's own catalogue loads, and that catalogue's file
 * name then tells the language in use. Number formats go by the default locale, set separately and
 * kept even when no catalogue is found.
 */
#include "language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtGlobal>
#include <utility>

namespace drenvik {

namespace {

// Whether the desktop asks for messages in a language at all: not under the
// C or POSIX locale.
bool desktopNamesALanguage()
{
    // The first variable that is not empty decides alone: LC_ALL=C.UTF-8 gives "C" and so no
    // language, whatever LANG holds.
    QByteArray messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    const QByteArray name = messages.left(messages.indexOf('.'));
    return !name.isEmpty() && name != "C" && name != "POSIX";
}

// Loads the program's catalogue for the language and installs it, with the
// toolkit's catalogue where the system has it. Whether the program has a
// catalogue for the language.
bool loadCatalogues(Translators &translators, const QLocale &language)
{
    // QLocale turns a name it cannot parse into the C locale, so such an entry is passed over
    // here. The application keeps only pointers to installed translators, so translators must stay
    // alive while texts are looked up.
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
    // A missing toolkit catalogue does not change the result; only the program's own counts.
    if (translators.toolkit.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 qtCatalogues))
        QCoreApplication::installTranslator(&translators.toolkit);
    return true;
}

} // namespace

QString Translators::language() const
{
    // ":/i18n/drenvik_pt_BR.qm" gives "drenvik_pt_BR", and dropping the 8 characters of "drenvik_"
    // leaves "pt_BR".
    const QString name = QFileInfo(program.filePath()).completeBaseName();
    return name.startsWith(QLatin1String("drenvik_")) ? name.mid(8) : QString();
}

bool useLanguage(Translators &translators, const QLocale &locale)
{
    QLocale::setDefault(locale);
    return loadCatalogues(translators, locale);
}

QStringList desktopLanguages()
{
    if (!desktopNamesALanguage())
        return {};
    QStringList names =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        names << qEnvironmentVariable(variable);
    QStringList languages;
    // LANGUAGE=pt_BR:de with LANG=pl_PL.UTF-8 gives pt_BR, de, pl_PL; unset variables drop out as
    // empty, and repeats stay.
    for (const QString &name : std::as_const(names)) {
        const QString language =
            name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!language.isEmpty())
            languages << language;
    }
    return languages;
}

void useDesktopLanguage(Translators &translators)
{
    QLocale::setDefault(QLocale::system());
    for (const QString &language : desktopLanguages())
        if (loadCatalogues(translators, QLocale(language)))
            return;
}

} // namespace drenvik
