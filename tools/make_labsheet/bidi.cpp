#include "bidi.h"

#include <QHash>
#include <QPointF>
#include <QRegularExpression>
#include <QVector>
#include <cmath>
#include <limits>

namespace {

// What a piece of a page's text is to a formula
enum class Kind {
    Symbol, // a letter, a number, an index or an exponent
    Unit,   // a unit after a number and its space
    Space,
    Sign,  // an operator or a formula's punctuation
    Open,  // "(" or "["
    Close, // ")" or "]"
    Other  // a word of the language, other markup, quotation marks: no formula
};

struct Piece
{
    int from;
    int to;
    Kind kind;
};

Kind kindOf(QChar c)
{
    const ushort u = c.unicode();
    if (u == ' ' || u == '\n' || u == '\t' || u == '\r' || u == 0x00A0 || u == 0x202F ||
        u == 0x2009)
        return Kind::Space;
    if (u == '(' || u == '[')
        return Kind::Open;
    if (u == ')' || u == ']')
        return Kind::Close;
    // Latin and Greek letters, combining marks (the bar of X̄), superscript
    // and subscript figures
    if ((c.isLetter() && (u < 0x0250 || (u >= 0x0370 && u < 0x0400))) ||
        (u >= 0x0300 && u < 0x0370) || u == 0x00B2 || u == 0x00B3 || u == 0x00B9 ||
        (u >= 0x2070 && u <= 0x209F))
        return Kind::Symbol;
    static const QString signs = QStringLiteral("=+-\u2212\u00D7\u00B7/\u00B1\u221A\u2248\u2264"
                                                "\u2265<>%,.;'\u2032*^_|\u2060");
    return signs.contains(c) ? Kind::Sign : Kind::Other;
}

// The character an entity stands for; none where it is no part of a formula
QChar entity(const QString &name)
{
    static const QHash<QString, ushort> named = {
        {"nbsp", 0x00A0},   {"minus", 0x2212}, {"times", 0x00D7},   {"plusmn", 0x00B1},
        {"middot", 0x00B7}, {"radic", 0x221A}, {"asymp", 0x2248},   {"le", 0x2264},
        {"ge", 0x2265},     {"lt", '<'},       {"gt", '>'},         {"prime", 0x2032},
        {"alpha", 0x03B1},  {"beta", 0x03B2},  {"epsilon", 0x03B5}, {"theta", 0x03B8},
        {"lambda", 0x03BB}, {"mu", 0x03BC},    {"pi", 0x03C0},      {"rho", 0x03C1},
        {"sigma", 0x03C3},  {"tau", 0x03C4},   {"phi", 0x03C6},     {"omega", 0x03C9},
        {"Delta", 0x0394},  {"Sigma", 0x03A3}, {"Omega", 0x03A9}};
    if (name.startsWith(QLatin1String("#x")))
        return QChar(name.mid(2).toUShort(nullptr, 16));
    if (name.startsWith('#'))
        return QChar(name.mid(1).toUShort());
    return QChar(named.value(name, 0));
}

// A unit of the right-to-left pages after a number: centimetre, kilometre,
// millimetre, metre, gram, kilogram, second, radian (Arabic), with their
// powers, products and quotients ("كغ·م²", "م/ث²", "1/ث²"), a word joiner
// after a slash or a dot where the typography put one.
const QRegularExpression &unit()
{
    static const QString one = QStringLiteral(
        "(?:\\x{0633}\\x{0645}|\\x{0643}\\x{063A}|\\x{0643}\\x{0645}|\\x{0645}\\x{0645}|"
        "\\x{0631}\\x{0627}\\x{062F}|\\x{0645}|\\x{063A}|\\x{062B})[\\x{00B2}\\x{00B3}]?");
    static const QRegularExpression pattern(
        QStringLiteral("(?:1/\\x{2060}?)?%1(?:[\\x{00B7}/]\\x{2060}?%1)*(?![\\p{L}\\p{M}\\p{N}])")
            .arg(one));
    return pattern;
}

// The character a piece shows first
QChar shown(const QString &page, const Piece &piece)
{
    return page[piece.from] == '&' ? entity(page.mid(piece.from + 1, piece.to - piece.from - 2))
                                   : page[piece.from];
}

// The pieces of a page's body text, from one place to another
QVector<Piece> piecesOf(const QString &page, int from, int to)
{
    static const QRegularExpression script(QStringLiteral("<(sub|sup)>[^<>]*</\\1>"));
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]+)*"));
    const auto at = [&](const QRegularExpression &pattern, int i) {
        return pattern.match(page, i, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchoredMatchOption);
    };
    QVector<Piece> pieces;
    bool afterNumber = false; // the last piece but spaces a number
    for (int i = from; i < to;) {
        Piece piece{i, i + 1, Kind::Other};
        bool isNumber = false;
        const QChar c = page[i];
        const auto unitHere = afterNumber && !pieces.isEmpty() && pieces.last().kind == Kind::Space
                                  ? at(unit(), i)
                                  : QRegularExpressionMatch();
        if (unitHere.hasMatch()) {
            piece = {i, unitHere.capturedEnd(), Kind::Unit};
        } else if (c == '<') {
            const auto sub = at(script, i);
            const int end = page.indexOf('>', i);
            piece = sub.hasMatch() ? Piece{i, sub.capturedEnd(), Kind::Symbol}
                                   : Piece{i, end < 0 ? to : end + 1, Kind::Other};
        } else if (c == '&') {
            const int semi = page.indexOf(';', i);
            if (semi > i && semi - i < 12)
                piece = {i, semi + 1, kindOf(entity(page.mid(i + 1, semi - i - 1)))};
        } else if (c >= '0' && c <= '9') {
            piece = {i, at(number, i).capturedEnd(), Kind::Symbol};
            isNumber = true;
        } else {
            piece.kind = kindOf(c);
        }
        if (piece.kind != Kind::Space)
            afterNumber = isNumber;
        pieces << piece;
        i = piece.to;
    }
    return pieces;
}

// Where the formulas of a run of formula pieces stand: the run parted at a
// bracket without its partner, each part without the spaces and signs at
// its ends (but a sign that leads a number or a name, "−3.5", "=SLOPE"), and
// only what is more than a word or a number with its unit, bracketed or not.
void formulasIn(const QString &page, const QVector<Piece> &pieces, int first, int last,
                QVector<QPair<int, int>> &formulas)
{
    QVector<int> opens, cuts;
    for (int k = first; k <= last; ++k) {
        if (pieces[k].kind == Kind::Open)
            opens << k;
        else if (pieces[k].kind == Kind::Close) {
            if (opens.isEmpty())
                cuts << k;
            else
                opens.removeLast();
        }
    }
    cuts << opens;
    std::sort(cuts.begin(), cuts.end());
    cuts << last + 1;
    int from = first;
    for (const int cut : cuts) {
        int s = from, e = cut - 1;
        from = cut + 1;
        const auto loose = [&](int k) {
            return pieces[k].kind == Kind::Space || pieces[k].kind == Kind::Sign;
        };
        while (s <= e && loose(s))
            ++s;
        while (e >= s && loose(e))
            --e;
        if (s > e)
            continue;
        // A sign that leads it: "=SLOPE", and "−3.5", which right to left
        // would stand after its number
        bool minus = false;
        if (s > first && pieces[s - 1].kind == Kind::Sign) {
            const QChar lead = shown(page, pieces[s - 1]);
            minus = QStringLiteral("+-\u2212").contains(lead) && pieces[s].kind == Kind::Symbol;
            if (minus || lead == '=')
                --s;
        }
        bool sign = false, space = false;
        int symbols = 0;
        for (int k = s + (minus ? 1 : 0); k <= e; ++k) {
            sign = sign || pieces[k].kind == Kind::Sign;
            space = space || pieces[k].kind == Kind::Space;
            symbols += pieces[k].kind == Kind::Symbol;
        }
        if (sign || (space && symbols >= 2))
            formulas << qMakePair(pieces[s].from, pieces[e].to);
        else if (minus)
            formulas << qMakePair(pieces[s].from, pieces[s + 1].to); // the number, not its unit
    }
}

} // namespace

namespace bidi {

QString isolateFormulas(const QString &page)
{
    const int bodyTag = page.indexOf(QLatin1String("<body"));
    const int end = page.lastIndexOf(QLatin1String("</body>"));
    if (bodyTag < 0 || end < bodyTag)
        return page;
    const int body = page.indexOf('>', bodyTag) + 1;
    const QVector<Piece> pieces = piecesOf(page, body, end);
    QVector<QPair<int, int>> formulas;
    for (int k = 0; k < pieces.size();) {
        if (pieces[k].kind == Kind::Other) {
            ++k;
            continue;
        }
        int last = k;
        while (last + 1 < pieces.size() && pieces[last + 1].kind != Kind::Other)
            ++last;
        formulasIn(page, pieces, k, last, formulas);
        k = last + 1;
    }
    // A unit inside a formula reads right to left as the word it is; a
    // left-to-right mark after it keeps the figures that follow on the
    // formula's way, not the unit's ("h = 101 سم = 1.01 م").
    QVector<int> unitEnds;
    for (const Piece &piece : pieces)
        if (piece.kind == Kind::Unit)
            unitEnds << piece.to;
    QString result;
    int at = 0;
    for (const auto &formula : formulas) {
        result += page.mid(at, formula.first - at) + QStringLiteral("<bdi dir=\"ltr\">");
        at = formula.first;
        for (const int end : unitEnds)
            if (end > at && end < formula.second) {
                result += page.mid(at, end - at) + QChar(0x200E);
                at = end;
            }
        result += page.mid(at, formula.second - at) + QStringLiteral("</bdi>");
        at = formula.second;
    }
    result += page.mid(at);
    // A formula is not broken at a line's end.
    return result.replace(QStringLiteral("</style>"),
                          QStringLiteral("  bdi[dir=\"ltr\"] { white-space: nowrap; }\n</style>"));
}

QString rightToLeftLabels(const QString &svg)
{
    // The labels are the texts of the group that holds their leader lines,
    // each starting next to where its label is.
    static const QRegularExpression leader(
        QStringLiteral("<line x1=\"([0-9.]+)\" y1=\"([0-9.]+)\"[^>]*stroke=\"#777\"/>"));
    static const QRegularExpression label(QStringLiteral("<text x=\"([0-9.]+)\" y=\"([0-9.]+)\">"));
    static const QRegularExpression viewBox(QStringLiteral("viewBox=\"0 0 ([0-9.]+) "));
    const auto firstLeader = leader.match(svg);
    if (!firstLeader.hasMatch())
        return svg;
    const int group = svg.lastIndexOf(QLatin1String("<g "), firstLeader.capturedStart());
    const int groupEnd = svg.indexOf(QLatin1String("</g>"), firstLeader.capturedStart());
    const double middle = viewBox.match(svg).captured(1).toDouble() / 2;
    QVector<QPointF> leaders;
    for (auto it = leader.globalMatch(svg, group); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedStart() > groupEnd)
            break;
        leaders << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    QString result = svg.left(group);
    int at = group;
    for (auto it = label.globalMatch(svg, group); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedStart() > groupEnd)
            break;
        const double x = match.captured(1).toDouble(), y = match.captured(2).toDouble();
        QString placed;
        if (x > middle) {
            // Right of the apparatus: its end, on the left, where the line is
            placed = QStringLiteral("<text x=\"%1\" y=\"%2\" direction=\"rtl\" "
                                    "text-anchor=\"end\">")
                         .arg(match.captured(1), match.captured(2));
        } else {
            // Left of it: its start, on the right, next to the nearest line
            // on that side that starts right of it, level with the text's
            // middle
            double edge = std::numeric_limits<double>::quiet_NaN(), nearest = 1e9;
            for (const QPointF &start : leaders)
                if (start.x() > x && start.x() < middle &&
                    std::fabs(start.y() - (y - 4)) < nearest) {
                    nearest = std::fabs(start.y() - (y - 4));
                    edge = start.x() - 2;
                }
            placed = std::isnan(edge) ? QStringLiteral("<text x=\"%1\" y=\"%2\" direction=\"rtl\" "
                                                       "text-anchor=\"end\">")
                                            .arg(match.captured(1), match.captured(2))
                                      : QStringLiteral("<text x=\"%1\" y=\"%2\" direction=\"rtl\">")
                                            .arg(edge)
                                            .arg(match.captured(2));
        }
        result += svg.mid(at, match.capturedStart() - at) + placed;
        at = match.capturedEnd();
    }
    return result + svg.mid(at);
}

} // namespace bidi
