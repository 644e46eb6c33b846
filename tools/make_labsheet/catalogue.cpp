/*
 * Reads a PO file into a table of translations, looks English texts up in it, and rewrites the
 * numbers of a text in the language's own form. The constructor sorts the entries into usable and
 * fuzzy ones; the call operator answers from the first and consults the second only to word its
 * error. An empty language stands for English, whose texts come back as they are. Failures are
 * thrown as std::runtime_error.
 */
#include "catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// A PO file's quoted string, its escapes undone
QString unquote(const QString &quoted)
{
    QString text;
    // The first and last characters are the quotes and are left out; the bound on the escape below
    // keeps a closing quote from being taken as an escaped character.
    for (int i = 1; i + 1 < quoted.size(); ++i) {
        QChar c = quoted[i];
        if (c == '\\' && i + 2 < quoted.size()) {
            const QChar e = quoted[++i];
            // Escapes other than \n and \t give the character itself, so \" becomes a plain quote.
            c = e == 'n' ? QChar('\n') : e == 't' ? QChar('\t') : e;
        }
        text += c;
    }
    return text;
}

} // namespace

Catalogue::Catalogue(const QString &language, const QString &poFile)
    : m_language(language), m_locale(language)
{
    QFile file(poFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        refuse(QStringLiteral("no catalogue %1").arg(poFile));
    // Entries are separated by blank lines; obsolete ones (#~) count for
    // nothing.
    const QStringList entries =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\n\\s*\n")));
    for (const QString &entry : entries) {
        // field points at the text being read, so that continuation lines, which start with a
        // quote, are added to the right one.
        QString id, str, *field = nullptr;
        bool fuzzy = false;
        for (const QString &raw : entry.split('\n')) {
            const QString line = raw.trimmed();
            // The flags have to be read before the next test drops every line that starts with #.
            if (line.startsWith(QLatin1String("#,")) && line.contains(QLatin1String("fuzzy")))
                fuzzy = true;
            if (line.startsWith('#') || line.isEmpty())
                continue;
            // The space in the prefix matters: msgid_plural and msgstr[0] don't match and end the
            // current field.
            if (line.startsWith(QLatin1String("msgid ")))
                field = &id;
            else if (line.startsWith(QLatin1String("msgstr ")))
                field = &str;
            else if (!line.startsWith('"'))
                field = nullptr; // msgctxt and the like
            if (field)
                *field += unquote(line.mid(line.indexOf('"')));
        }
        if (id.isEmpty())
            continue; // the header
        // An entry with an empty msgstr that isn't fuzzy goes into neither container, so looking
        // it up reports a missing translation.
        if (fuzzy)
            m_fuzzy.insert(id);
        else if (!str.isEmpty())
            m_words.insert(id, str);
    }
}

QString Catalogue::tag() const
{
    // A language of "pt_BR" gives "pt-BR"; the copy leaves m_language as it is.
    return m_language.isEmpty() ? QStringLiteral("en") : QString(m_language).replace('_', '-');
}

QString Catalogue::operator()(const char *english) const
{
    const QString text = QString::fromUtf8(english);
    if (m_language.isEmpty())
        return text;
    const auto found = m_words.constFind(text);
    if (found != m_words.constEnd())
        return *found;
    // refuse never returns, so no value is needed after it.
    refuse(QStringLiteral("%1.po: %2 \"%3\"")
               .arg(m_language,
                    m_fuzzy.contains(text) ? QStringLiteral("an outdated translation of")
                                           : QStringLiteral("no translation of"),
                    text));
}

QString Catalogue::numbers(const QString &text) const
{
    // Formatting a known number reveals both characters at once: "0,5" gives the zero '0' and the
    // point ','.
    const QString sample = m_locale.toString(0.5, 'f', 1); // "0.5", "0,5", "٠٫٥"
    const QChar zero = sample.at(0), point = sample.at(1);
    // Where the locale's own digits are the Arabic-Indic ones, the pages
    // write Western digits and a point, as the program shows and says them
    // and as the class's textbooks and calculators write them.
    if ((zero == '0' && point == '.') || zero == QChar(0x0660))
        return text;
    // A point counts only between digits, so with a decimal comma "3.5." becomes "3,5." and keeps
    // its full stop.
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    // Only what markup shows: not inside a tag or an entity
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[#a-zA-Z0-9]+;"));
    QString result;
    int at = 0;
    const auto shown = [&](const QString &part) {
        QString out = part;
        for (int i = 0; i < out.size(); ++i) {
            // Each digit is placed by its distance from the locale's zero, so '7' becomes the
            // character seven after it.
            if (out[i] >= '0' && out[i] <= '9')
                out[i] = QChar(zero.unicode() + (out[i].unicode() - '0'));
        }
        return out;
    };
    const auto localise = [&](const QString &part) {
        QString out;
        int from = 0;
        for (auto it = number.globalMatch(part); it.hasNext();) {
            const auto match = it.next();
            out += part.mid(from, match.capturedStart() - from);
            out += shown(match.captured().replace('.', point));
            from = match.capturedEnd();
        }
        return out + part.mid(from);
    };
    // Text between two pieces of markup is localised and the markup copied untouched: with a
    // decimal comma, <td width="1.5">2.5</td> changes only the 2.5.
    for (auto it = markup.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += localise(text.mid(at, match.capturedStart() - at)) + match.captured();
        at = match.capturedEnd();
    }
    return result + localise(text.mid(at));
}
