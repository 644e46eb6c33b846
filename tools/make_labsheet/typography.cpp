#include "typography.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QChar kNoBreakSpace(0x00A0);
const QChar kNarrowNoBreakSpace(0x202F);
const QChar kWordJoiner(0x2060);
const QChar kSoftHyphen(0x00AD);

// The units that follow a number on the pages, in each language's letters:
// Latin, Cyrillic and Arabic ones end where a word would go on; Chinese ones
// run on into the next character. Longer ones before those they begin with.
const QStringList kUnits = {"kg·m²", "m/s²", "rad/s²", "1/s²", "m/s", "cm²", "m²", "s²", "km", "cm",
                            "mm", "ms", "kg", "rad", "g", "m", "s", "N", "%", "°",
                            // Russian, Ukrainian
                            "кг·м²", "м/с²", "рад/с²", "1/с²", "м/с", "см²", "м²", "с²", "км", "см",
                            "мм", "мс", "кг", "рад", "г", "м", "с", "Н",
                            // Arabic
                            "كغ·م²", "م/ث²", "1/ث²", "م/ث", "سم²", "م²", "ث²", "كم", "سم", "مم",
                            "كغ", "غ", "م", "ث", "٪"};
const QStringList kRunOnUnits = {"厘米", "毫米", "千克", "克", "米", "秒"};

QString alternatives(const QStringList &words)
{
    QStringList escaped;
    for (const QString &word : words)
        escaped << QRegularExpression::escape(word);
    return escaped.join('|');
}

const QString &digits()
{
    static const QString d = QStringLiteral("[0-9\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]");
    return d;
}

// A unit where one may stand: "cm" but not the start of "cmd", "厘米" anywhere.
QString unit()
{
    return QStringLiteral("(?:(?:%1)(?![\\p{L}\\p{M}\\p{N}])|%2)")
        .arg(alternatives(kUnits), alternatives(kRunOnUnits));
}

// A number and the spaces (or line break of the template) before its unit
const QRegularExpression &numberAndUnit()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?<![\\p{L}\\p{N}_])(%1+(?:[.,\\x{066B}]%1+)*)[ \\t\\r\\n\\x{00A0}]+(%2)")
            .arg(digits(), unit()));
    return pattern;
}

// A unit with a slash on its own, as in a header's "a (м/с²)"
const QRegularExpression &slashedUnit()
{
    static const QRegularExpression pattern = [] {
        QStringList slashed;
        for (const QString &u : kUnits) {
            if (u.contains('/'))
                slashed << u;
        }
        return QRegularExpression(
            QStringLiteral("(?<![\\p{L}\\p{N}])(?:%1)(?![\\p{L}\\p{M}\\p{N}])")
                .arg(alternatives(slashed)));
    }();
    return pattern;
}

// A unit a page cannot break inside: not after its slash, nor between the
// characters of a Chinese one, where any two may part
QString unbrokenUnit(QString u, typography::Medium medium)
{
    if (medium != typography::Medium::Page)
        return u;
    if (kRunOnUnits.contains(u) && u.size() > 1)
        return QStringLiteral("<span style=\"white-space:nowrap\">%1</span>").arg(u);
    return u.replace('/', QString('/') + kWordJoiner);
}

QString joinUnits(const QString &text, typography::Medium medium)
{
    QString out;
    int from = 0;
    for (auto it = numberAndUnit().globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        out += text.mid(from, match.capturedStart() - from) + match.captured(1) + kNoBreakSpace +
               unbrokenUnit(match.captured(2), medium);
        from = match.capturedEnd();
    }
    out += text.mid(from);
    if (medium != typography::Medium::Page)
        return out;
    QString joined;
    from = 0;
    for (auto it = slashedUnit().globalMatch(out); it.hasNext();) {
        const auto match = it.next();
        joined +=
            out.mid(from, match.capturedStart() - from) + unbrokenUnit(match.captured(), medium);
        from = match.capturedEnd();
    }
    return joined + out.mid(from);
}

// French: a narrow no-break space before the high punctuation, in place of a
// space or where none was typed (not in "12:30" or an address's "http://"),
// and inside guillemets.
QString frenchSpacing(QString text)
{
    static const QRegularExpression spaced(QStringLiteral("[ \\t\\r\\n\\x{00A0}]+([:;!?])"));
    static const QRegularExpression tight(
        QStringLiteral("(?<=[\\p{L}\\p{N}»)\\]])([:;!?])(?=[\\s]|$)"));
    static const QRegularExpression opening(QStringLiteral("«[ \\t\\r\\n\\x{00A0}\\x{202F}]*"));
    static const QRegularExpression closing(QStringLiteral("[ \\t\\r\\n\\x{00A0}\\x{202F}]*»"));
    const QString narrow(kNarrowNoBreakSpace);
    text.replace(spaced, narrow + QStringLiteral("\\1"));
    text.replace(tight, narrow + QStringLiteral("\\1"));
    text.replace(opening, QStringLiteral("«") + narrow);
    text.replace(closing, narrow + QStringLiteral("»"));
    return text;
}

} // namespace

namespace typography {

QString typeset(const QString &markup, const QString &language, Medium medium)
{
    // What is not shown as text on the page: whole styles and scripts, the
    // title (a window's, where no markup may go), comments, tags, entities
    static const QRegularExpression hidden(
        QStringLiteral("<(style|script|title)\\b.*?</\\1>|<!--.*?-->|<[^>]*>|&[#a-zA-Z0-9]+;"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const bool french =
        language == QLatin1String("fr") || language.startsWith(QLatin1String("fr_"));
    const auto shown = [&](const QString &text) {
        const QString joined = joinUnits(text, medium);
        return french ? frenchSpacing(joined) : joined;
    };
    QString result;
    int at = 0;
    for (auto it = hidden.globalMatch(markup); it.hasNext();) {
        const auto match = it.next();
        QString kept = match.captured();
        // A title takes no markup, but the French spaces are characters
        if (french && match.captured(1).compare(QLatin1String("title"), Qt::CaseInsensitive) == 0)
            kept = frenchSpacing(kept);
        result += shown(markup.mid(at, match.capturedStart() - at)) + kept;
        at = match.capturedEnd();
    }
    return result + shown(markup.mid(at));
}

QString withoutSoftHyphens(QString text)
{
    return text.remove(kSoftHyphen);
}

} // namespace typography
