/*
 * Builds two OpenDocument spreadsheets in memory: a form whose formulas evaluate runs, average
 * them by location and fit a line with a graph, and a plain table with the same columns. Small
 * helpers write cells, rows and styles as XML strings, contentXml joins them, and zipStored packs
 * the parts. The column order of formColumns ties it together, since formulas, widths and number
 * styles go by position. Rows must be appended in sheet order, because formulas reach other cells
 * by row number, and each style name used in a cell must match one that automaticStyles writes.
 */
#include "spreadsheet.h"

#include "typography.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// The CRC-32 that a zip archive records for each entry, worked out a byte at a time through a
// table that is filled on the first call and kept.
quint32 crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            // Eight shifts, one for each bit of the index, with the polynomial in its reflected
            // form because the bits are taken lowest first.
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end, as the zip format's
    // checksum requires; empty data therefore gives 0.
    quint32 c = 0xFFFFFFFFu;
    // The cast to an unsigned byte matters: a negative char would otherwise be widened with its
    // sign before the table index is formed.
    for (const char byte : data)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Low byte first, the order of all numbers in a zip archive, whatever the machine's own order.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

// The low half goes first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, which
// begin with the letters PK.
void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// A zip archive of stored (uncompressed) files, dated 1 January 1980, so that
// the same files give the same bytes: what an OpenDocument file is made of.
QByteArray zipStored(const QVector<QPair<QByteArray, QByteArray>> &files)
{
    // Two buffers grow side by side: the archive with each file's header and contents, and the
    // directory, which has to follow the last file and so is held back until the loop is done.
    QByteArray archive, directory;
    for (const auto &file : files) {
        const quint32 crc = crc32(file.second);
        // The local header and the directory entry share this run of fields in the same order; the
        // directory entry has one more at the front and continues with its own fields after it.
        const auto header = [&](QByteArray &out, bool central) {
            put32(out, central ? 0x02014b50 : 0x04034b50);
            if (central)
                put16(out, 20); // made by
            put16(out, 20);     // needed to extract
            put16(out, 0);      // flags
            put16(out, 0);      // stored
            put16(out, 0);      // time
            // Day in the low five bits, month in the next four, years since 1980 above them: 1 +
            // (1 << 5) is 0x21.
            put16(out, 0x21);   // date
            put32(out, crc);
            // The compressed and the uncompressed size, equal because nothing is compressed.
            put32(out, quint32(file.second.size()));
            put32(out, quint32(file.second.size()));
            put16(out, quint16(file.first.size()));
            put16(out, 0); // extra field
        };
        // Taken before the header is written, since the directory must point at the start of this
        // file's local header.
        const quint32 offset = quint32(archive.size());
        header(archive, false);
        archive += file.first + file.second;
        header(directory, true);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        // The offset is the last of the fixed fields; the name follows it directly, with its
        // length already given in the shared part.
        put32(directory, offset);
        directory += file.first;
    }
    // The directory's own position, read before it is appended; the closing record needs it so
    // that a reader can find the directory from the end of the file.
    const quint32 at = quint32(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    // The count is written twice, for this disk and for the whole archive, which are the same in
    // an archive of one part.
    put16(archive, quint16(files.size()));
    put16(archive, quint16(files.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, at);
    put16(archive, 0);
    return archive;
}

// A label of the spreadsheet in its language's typography, with no soft
// hyphen: a cell's text is what a student matches and types.
QString typeset(const QString &label, const Catalogue &words)
{
    // Soft hyphens are removed last, so those that typesetting may put in go as well as those of
    // the label itself.
    return typography::withoutSoftHyphens(
        typography::typeset(label, words.language(), typography::Medium::Picture));
}

// The page's width that the form's columns share, in centimetres: A4 less
// the margins of the page style below
constexpr double kPrintableCm = 21.0 - 2 * 1.0;

// A text's width at the sheet's 10 points, estimated on the generous side:
// Chinese characters a whole em, Arabic letters, joined, a little over half
// of one, every other character three fifths.
double estimatedCm(const QString &word)
{
    double points = 0;
    // Counted in UTF-16 units, so a character outside the basic plane counts as two and comes out
    // wide rather than narrow.
    for (const QChar c : word) {
        const ushort u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            points += 10;
        else if (u >= 0x0600 && u <= 0x06FF)
            points += 5.5;
        else
            points += 6;
    }
    // 72 points to the inch, 2.54 cm to the inch: a Latin word of five letters is 30 points, or
    // about 1.06 cm.
    return points / 72 * 2.54;
}

// A column wide enough for the longest word of its headers, which wrap
// between words: none is broken or cut where it is printed.
double columnCm(const QStringList &headers)
{
    double widest = 0;
    // Only the longest single word counts, not the length of a header, because the header style
    // lets the text wrap between words.
    for (const QString &header : headers)
        for (const QString &word :
             header.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = std::max(widest, estimatedCm(word));
    // 0.2 cm is added to the widest word, and no column goes below 1.4 cm: a word of five Latin
    // letters needs 1.26 and gets 1.4, one of ten needs 2.12 and gets 2.32.
    return std::max(1.4, widest + 0.2);
}

// A sheet's name as a spreadsheet allows it: none of []*?:/\ and at most 31
// characters.
QString sheetName(const QString &title)
{
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral("[\\[\\]*?:/\\\\]")), QStringLiteral(" "));
    // Runs of spaces, including those just put in for forbidden characters, are collapsed before
    // the cut, so they do not use up the 31 characters.
    return name.simplified().left(31);
}

// A cell range of that sheet, as a chart names it: the name quoted.
QString range(const QString &sheet, const QString &from, const QString &to)
{
    QString quoted = sheet;
    // A quote inside a quoted name is written twice, or it would end the name early.
    quoted.replace('\'', QStringLiteral("''"));
    quoted = '\'' + quoted + '\'';
    // The sheet is named at both ends: for a sheet called Form, C17 to D20 gives
    // 'Form'.C17:'Form'.D20. The three texts are filled in together, so a percent sign in the name
    // is not taken for a placeholder.
    return QStringLiteral("%1.%2:%1.%3").arg(quoted, from, to);
}

// The decimal places that show a figure's first significant one
int placeOf(double figure)
{
    // For 0.03 the logarithm is about -1.52, its floor -2, and the answer 2; for 25 the floor is 1
    // and the result is held at 0. The figure must not be zero, which has no logarithm.
    return std::max(0, -int(std::floor(std::log10(std::fabs(figure)))));
}

// A number style that shows a figure to fixed decimals, named name
QString fixedStyle(const QString &name, int decimals, bool part = false)
{
    // A style that is only part of another is marked volatile, which asks a spreadsheet program to
    // keep it although no cell refers to it directly.
    return QStringLiteral("<number:number-style style:name=\"%1\"%2><number:number "
                          "number:decimal-places=\"%3\" number:min-decimal-places=\"%3\" "
                          "number:min-integer-digits=\"1\"/></number:number-style>\n")
        .arg(name, part ? QStringLiteral(" style:volatile=\"true\"") : QString())
        .arg(decimals);
}

// A number style that shows so many significant figures over three decades,
// the lowest the one whose first figure stands at the decimal place given:
// the larger the figure, the fewer its decimals.
QString significantStyle(const QString &name, int figures, int place)
{
    // The decimals needed in the lowest decade. With 3 figures and place 2 that is 4: below 0.1 a
    // value shows 4 decimals, below 1 it shows 3, and from 1 up 2, so 0.0234, 0.234 and 2.34 each
    // keep three figures.
    const int lowest = figures - 1 + place;
    const auto power = [](int exponent) {
        return QString::number(std::pow(10.0, exponent), 'g', 12);
    };
    // The two parts carry the name with a and b added, which the maps below refer to. The narrower
    // condition stands first, because a value in the lowest decade meets both. The last step down
    // could pass below zero decimals, hence the limit at 0.
    return fixedStyle(name + QStringLiteral("a"), lowest, true) +
           fixedStyle(name + QStringLiteral("b"), lowest - 1, true) +
           QStringLiteral("<number:number-style style:name=\"%1\"><number:number "
                          "number:decimal-places=\"%2\" number:min-decimal-places=\"%2\" "
                          "number:min-integer-digits=\"1\"/>"
                          "<style:map style:condition=\"value()&lt;%3\" "
                          "style:apply-style-name=\"%1a\"/>"
                          "<style:map style:condition=\"value()&lt;%4\" "
                          "style:apply-style-name=\"%1b\"/></number:number-style>\n")
               .arg(name)
               .arg(std::max(0, lowest - 2))
               .arg(power(1 - place), power(2 - place));
}

// Cells cannot name a number style themselves; they name a cell style, and this is the link
// between the two.
QString cellStyle(const QString &name, const QString &dataStyle)
{
    return QStringLiteral("<style:style style:name=\"%1\" style:family=\"table-cell\" "
                          "style:data-style-name=\"%2\"/>\n")
        .arg(name, dataStyle);
}

QString text(const QString &value, const QString &style = QString(), int span = 1)
{
    QString cell = QStringLiteral("<table:table-cell");
    if (!style.isEmpty())
        cell += QStringLiteral(" table:style-name=\"%1\"").arg(style);
    if (span > 1)
        cell += QStringLiteral(" table:number-columns-spanned=\"%1\"").arg(span);
    // The text is escaped here, so callers pass plain text and never markup.
    cell += QStringLiteral(" office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>")
                .arg(value.toHtmlEscaped());
    // The columns that a spanning cell hides still need cells of their own: a span of 4 is
    // followed by 3 covered ones, and whatever comes next lands in the fifth column.
    for (int k = 1; k < span; ++k)
        cell += QStringLiteral("<table:covered-table-cell/>");
    return cell;
}

// The value is written with a decimal point in any locale, as the file format requires.
QString number(double value)
{
    return QStringLiteral("<table:table-cell office:value-type=\"float\" office:value=\"%1\"/>")
        .arg(value);
}

// A worked-out cell, shown in a number style
QString formula(const QString &of, const QString &style)
{
    // The prefix names the OpenFormula syntax, whose arguments are parted by semicolons. Quotes
    // and comparison signs have to be escaped because the formula stands inside an attribute. No
    // result is stored with it, so the figure comes from the spreadsheet program's own
    // calculation.
    return QStringLiteral("<table:table-cell table:style-name=\"%1\" table:formula=\"of:=%2\"/>")
        .arg(style, of.toHtmlEscaped());
}

// Where the student types, shown in a number style
QString input(const QString &style)
{
    // The cell has a style but no value, so ISBLANK holds for it until something is typed.
    return QStringLiteral("<table:table-cell table:style-name=\"%1\"/>").arg(style);
}

// Takes up one column, to push what follows it to the right.
QString empty()
{
    return QStringLiteral("<table:table-cell/>");
}

QString row(const QStringList &cells, const QString &style = QString())
{
    // An empty list still gives a row, used as a spacer, and it counts in the row numbers that the
    // formulas are built from.
    return (style.isEmpty()
                ? QStringLiteral("<table:table-row>")
                : QStringLiteral("<table:table-row table:style-name=\"%1\">").arg(style)) +
           cells.join(QString()) + QStringLiteral("</table:table-row>\n");
}
// The graph of the means against d²: points only, with a linear trend line
QByteArray graph(const Catalogue &words, const QString &points, const QString &xs,
                 const QString &ys)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document-content "
               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
               "xmlns:chart=\"urn:oasis:names:tc:opendocument:xmlns:chart:1.0\" "
               "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
               "office:version=\"1.2\">\n"
               "<office:automatic-styles>\n"
               " <style:style style:name=\"points\" style:family=\"chart\">"
               "<style:chart-properties chart:symbol-type=\"automatic\" "
               "chart:regression-type=\"linear\"/><style:graphic-properties draw:stroke=\"none\"/>"
               "</style:style>\n"
               " <style:style style:name=\"line\" style:family=\"chart\">"
               "<style:graphic-properties draw:stroke=\"solid\" svg:stroke-color=\"#1a4fb5\"/>"
               "</style:style>\n"
               "</office:automatic-styles>\n"
               "<office:body><office:chart>\n"
               "<chart:chart chart:class=\"chart:scatter\" svg:width=\"16cm\" "
               "svg:height=\"11cm\">\n"
               " <chart:title><text:p>%1</text:p></chart:title>\n"
               " <chart:plot-area table:cell-range-address=\"%4\">\n"
               "  <chart:axis chart:dimension=\"x\" chart:name=\"primary-x\">"
               "<chart:title><text:p>%2</text:p></chart:title></chart:axis>\n"
               "  <chart:axis chart:dimension=\"y\" chart:name=\"primary-y\">"
               "<chart:title><text:p>%3</text:p></chart:title><chart:grid/></chart:axis>\n"
               "  <chart:series chart:style-name=\"points\" chart:class=\"chart:scatter\" "
               "chart:values-cell-range-address=\"%6\">"
               "<chart:domain table:cell-range-address=\"%5\"/>"
               "<chart:regression-curve chart:style-name=\"line\"/></chart:series>\n"
               " </chart:plot-area>\n"
               "</chart:chart>\n"
               "</office:chart></office:body></office:document-content>\n")
        .arg(typeset(words("The mean I of each cylinder location against d²"), words)
                 .toHtmlEscaped(),
             typeset(words("d² (m²)"), words).toHtmlEscaped(),
             typeset(words("I (kg·m²)"), words).toHtmlEscaped(), points.toHtmlEscaped(),
             xs.toHtmlEscaped(), ys.toHtmlEscaped())
        .toUtf8();
}

} // namespace

// The order here is the sheet's columns A to L. The form's formulas refer to them by letter and
// automaticStyles counts on twelve, so a column added, removed or moved has to be followed there,
// in the lists of cell styles and in contentXml. The texts are translated but not yet typeset;
// Labels does that for the cells.
QStringList formColumns(const Catalogue &catalogue)
{
    const auto words = [&](const char *english) {
        return typography::withoutSoftHyphens(catalogue(english));
    };
    return {words("Run"),
            words("Cylinder location x (cm)"),
            words("d (m)"),
            words("d² (m²)"),
            words("Loads"),
            words("m (kg)"),
            words("Start mark (cm)"),
            words("End mark (cm)"),
            words("h (m)"),
            words("t (s)"),
            words("a (m/s²)"),
            words("I (kg·m²)")};
}

namespace {

// The sheet's labels, as the cells show them
struct Labels
{
    // In the order of formColumns, one for each column A to L.
    QStringList columns;
    // Headers and caption of the table of means; the next line holds the labels of the fitted
    // line's four results.
    QString location, squared, mean, means;
    QString slope, slopeU, intercept, interceptU;
    QString sheet;

    explicit Labels(const Catalogue &words)
    {
        for (const QString &column : formColumns(words))
            columns << typeset(column, words);
        location = typeset(words("Cylinder location x (cm)"), words);
        squared = typeset(words("d² (m²)"), words);
        mean = typeset(words("Mean I (kg·m²)"), words);
        means = typeset(words("The mean I of each cylinder location"), words);
        slope = typeset(words("Slope (kg)"), words);
        slopeU = typeset(words("Its uncertainty (kg)"), words);
        intercept = typeset(words("Intercept (kg·m²)"), words);
        interceptU = typeset(words("Its uncertainty (kg·m²)"), words);
        // Cleaned after typesetting, so that the rules for a sheet's name hold for the final text.
        // This one string serves both the table's name and the graph's ranges, which would lose
        // their cells if the two differed.
        sheet = sheetName(typeset(words("Experiment form"), words));
    }
};

// The styles a sheet's cells refer to: its columns' widths, the header
// row's, the cells' number styles; the sheet itself, read right to left
// where the language is.
QString automaticStyles(const Labels &l, const FormConstants &c, bool rightToLeft)
{
    // The texts each column must have room for. The caption of the means and the labels of the
    // line are left out because they span several columns.
    QVector<QStringList> headers(12);
    for (int k = 0; k < 12; ++k)
        headers[k] << l.columns[k];
    // The means' table stands in columns B to D
    headers[1] << l.location;
    headers[2] << l.squared;
    headers[3] << l.mean;
    QString styles;
    double total = 0;
    // The style names co1 to co12 are the ones that contentXml gives to its columns, in the same
    // order.
    for (int k = 0; k < 12; ++k) {
        const double cm = columnCm(headers[k]);
        total += cm;
        styles += QStringLiteral("<style:style style:name=\"co%1\" style:family=\"table-column\">"
                                 "<style:table-column-properties fo:break-before=\"auto\" "
                                 "style:column-width=\"%2cm\"/></style:style>\n")
                      .arg(k + 1)
                      .arg(cm, 0, 'f', 2);
    }
    // A translation with long words can make the columns wider than the 19 cm between the margins.
    // That stops the making of the sheet, instead of letting columns run over to a second page.
    if (total > kPrintableCm)
        throw std::runtime_error(QStringLiteral("the form's columns need %1 cm, the page has %2")
                                     .arg(total, 0, 'f', 1)
                                     .arg(kPrintableCm)
                                     .toStdString());
    // The master page called Form is the one defined in stylesXml; through it the sheet gets its
    // paper size, margins and footer. Rows in the head style take the height their wrapped headers
    // need.
    styles += QStringLiteral(
                  "<style:style style:name=\"sheet\" style:family=\"table\" "
                  "style:master-page-name=\"Form\"><style:table-properties table:display=\"true\" "
                  "style:writing-mode=\"%1\"/></style:style>\n"
                  "<style:style style:name=\"head\" style:family=\"table-row\">"
                  "<style:table-row-properties style:use-optimal-row-height=\"true\"/>"
                  "</style:style>\n"
                  "<style:style style:name=\"header\" style:family=\"table-cell\">"
                  "<style:table-cell-properties fo:wrap-option=\"wrap\" "
                  "style:vertical-align=\"top\"/><style:paragraph-properties "
                  "fo:text-align=\"center\"/></style:style>\n"
                  "<style:style style:name=\"label\" style:family=\"table-cell\">"
                  "<style:table-cell-properties fo:wrap-option=\"wrap\"/></style:style>\n")
                  .arg(rightToLeft ? QStringLiteral("rl-tb") : QStringLiteral("lr-tb"));
    // Figures shown as the sheet asks for them: d to the millimetre, m and h
    // to two decimals, d², a and I to three significant figures, each
    // uncertainty to one and its slope or intercept to the same decimal place
    styles += fixedStyle(QStringLiteral("N0"), 0) + fixedStyle(QStringLiteral("N1"), 1) +
              fixedStyle(QStringLiteral("N2"), 2) + fixedStyle(QStringLiteral("N3"), 3) +
              significantStyle(QStringLiteral("S3"), 3, 2) +
              fixedStyle(QStringLiteral("NS"), placeOf(c.slopeUncertainty)) +
              fixedStyle(QStringLiteral("NI"), placeOf(c.interceptUncertainty)) +
              significantStyle(QStringLiteral("US"), 1, placeOf(c.slopeUncertainty) + 1) +
              significantStyle(QStringLiteral("UI"), 1, placeOf(c.interceptUncertainty) + 1);
    // Each number style gets a cell style of the same name in small letters: a cell in n2 is shown
    // by N2, with two decimals. A number style missing from this list cannot be used by a cell.
    for (const char *name : {"N0", "N1", "N2", "N3", "S3", "NS", "NI", "US", "UI"})
        styles += cellStyle(QString::fromLatin1(name).toLower(), QLatin1String(name));
    return styles;
}

// The page the sheet prints on: A4, the margins the columns are made to
// fit, and at its foot only the page's number, which needs no words.
QByteArray stylesXml()
{
    // The paper width of 21 cm and the side margins of 1 cm are the same figures that kPrintableCm
    // is worked out from, so they must change together. The 1 inside the page number element is
    // only its stored text; the program that prints puts in the actual number.
    return QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-styles "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "office:version=\"1.2\">\n"
        "<office:automatic-styles>\n"
        " <style:page-layout style:name=\"A4\"><style:page-layout-properties "
        "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" style:print-orientation=\"portrait\" "
        "fo:margin-top=\"1cm\" fo:margin-bottom=\"1cm\" fo:margin-left=\"1cm\" "
        "fo:margin-right=\"1cm\"/><style:footer-style><style:header-footer-properties "
        "fo:min-height=\"0.6cm\" "
        "fo:margin-top=\"0.2cm\"/></style:footer-style></style:page-layout>\n"
        " <style:style style:name=\"centred\" style:family=\"paragraph\">"
        "<style:paragraph-properties fo:text-align=\"center\"/></style:style>\n"
        "</office:automatic-styles>\n"
        "<office:master-styles>\n"
        " <style:master-page style:name=\"Form\" style:page-layout-name=\"A4\">"
        "<style:header style:display=\"false\"/><style:footer><text:p text:style-name=\"centred\">"
        "<text:page-number>1</text:page-number></text:p></style:footer></style:master-page>\n"
        "</office:master-styles>\n"
        "</office:document-styles>\n");
}

QByteArray contentXml(const QString &automatic, const QString &sheet, const QString &rows)
{
    // The styles and rows arrive as finished XML and go in unchanged, whereas the sheet's name is
    // plain text and is escaped here. All four are filled in at once, so a percent sign in a row
    // is not read as a placeholder.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document-content "
               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
               "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.2\">\n"
               "<office:automatic-styles>\n%1</office:automatic-styles>\n"
               "<office:body><office:spreadsheet>"
               "<table:table table:name=\"%2\" table:style-name=\"sheet\">\n%3"
               "%4</table:table></office:spreadsheet></office:body></office:document-content>\n")
        .arg(
            automatic, sheet.toHtmlEscaped(),
            [] {
                // One definition for each column, before any row as the format demands, pointing
                // to the widths that automaticStyles wrote.
                QString columns;
                for (int k = 1; k <= 12; ++k)
                    columns +=
                        QStringLiteral("<table:table-column table:style-name=\"co%1\"/>\n").arg(k);
                return columns;
            }(),
            rows)
        .toUtf8();
}

QByteArray manifest(bool withGraph)
{
    // The entry for the root gives the type of the whole document, the same text as kMimetype.
    QByteArray entries =
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"styles.xml\" "
        "manifest:media-type=\"text/xml\"/>\n";
    // The graph is a document within the document: its folder is listed with the chart type, and
    // its content as a file. The entries must agree with what is packed, so the flag is true only
    // where the graph is added to the archive.
    if (withGraph)
        entries += " <manifest:file-entry manifest:full-path=\"Graph/\" manifest:version=\"1.2\" "
                   "manifest:media-type=\"application/vnd.oasis.opendocument.chart\"/>\n"
                   " <manifest:file-entry manifest:full-path=\"Graph/content.xml\" "
                   "manifest:media-type=\"text/xml\"/>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest:manifest "
           "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
           "manifest:version=\"1.2\">\n" +
           entries + "</manifest:manifest>\n";
}

// Packed as the first entry and uncompressed, so that a program can tell the type of the file from
// its opening bytes.
const QByteArray kMimetype("application/vnd.oasis.opendocument.spreadsheet");

// The header row
QString headerRow(const Labels &l)
{
    QStringList headers;
    for (const QString &column : l.columns)
        headers << text(column, QStringLiteral("header"));
    // The cell style wraps and centres the words, and the row style lets the row grow to the
    // tallest header.
    return row(headers, QStringLiteral("head"));
}

} // namespace

QByteArray formSpreadsheet(const FormConstants &c, const Catalogue &words)
{
    const Labels l(words);
    // Turned into text once, with a decimal point in any locale, because formulas in the file must
    // not depend on the language.
    const QString r = QString::number(c.pulleyRadiusM), g = QString::number(c.g);
    const QString half = QString::number(c.halfCylinderCm), load = QString::number(c.loadMassKg);
    QString rows = headerRow(l);
    // The runs in rows 2 to runs + 1. A worked-out cell stays blank until
    // what it is worked out from has been typed in, and so does anything a
    // zero would divide by.
    const int lastRun = c.runs + 1;
    // The runs are numbered from 1, but row 1 holds the headers, so run 1 stands in row 2.
    for (int run = 1; run <= c.runs; ++run) {
        const QString n = QString::number(run + 1);
        // A reference to a cell of this same row: for run 1, at('B') gives [.B2].
        const auto at = [&](char column) { return QStringLiteral("[.%1%2]").arg(column).arg(n); };
        rows += row(
            {number(run), input(QStringLiteral("n2")),
             formula(QStringLiteral("IF(ISBLANK(%1);\"\";(%1+%2)/100)").arg(at('B'), half),
                     QStringLiteral("n3")),
             formula(QStringLiteral("IF(%1=\"\";\"\";%1^2)").arg(at('C')), QStringLiteral("s3")),
             input(QStringLiteral("n0")),
             formula(QStringLiteral("IF(ISBLANK(%1);\"\";%2*%1)").arg(at('E'), load),
                     QStringLiteral("n2")),
             input(QStringLiteral("n0")), input(QStringLiteral("n0")),
             formula(QStringLiteral("IF(OR(ISBLANK(%1);ISBLANK(%2));\"\";(%2-%1)/100)")
                         .arg(at('G'), at('H')),
                     QStringLiteral("n2")),
             input(QStringLiteral("n1")),
             formula(
                 QStringLiteral("IF(OR(%1=\"\";N(%2)<=0);\"\";2*%1/%2^2)").arg(at('I'), at('J')),
                 QStringLiteral("s3")),
             formula(QStringLiteral("IF(OR(N(%1)<=0;%2=\"\");\"\";%2*%3^2*(%4/%1-1))")
                         .arg(at('K'), at('F'), r, g),
                     QStringLiteral("s3"))});
    }
    // The means of each cylinder location, in columns B to D under their
    // caption and headers
    rows += row({}) + row({empty(), text(l.means, QString(), 11)}) +
            row({empty(), text(l.location, QStringLiteral("header")),
                 text(l.squared, QStringLiteral("header")), text(l.mean, QStringLiteral("header"))},
                QStringLiteral("head"));
    // A spacer, the caption and the headers lie between: with 12 runs the last is in row 13, those
    // three take rows 14 to 16, and the means start in row 17. A row added above must be counted
    // here.
    const int firstMean = lastRun + 4, lastMean = firstMean + c.locations - 1;
    const QString xs = QStringLiteral("[.$B$2:.$B$%1]").arg(lastRun);
    const QString is = QStringLiteral("[.$L$2:.$L$%1]").arg(lastRun);
    for (int k = firstMean; k <= lastMean; ++k) {
        const QString x = QStringLiteral("[.B%1]").arg(k), mean = QStringLiteral("[.D%1]").arg(k);
        // d² only beside a mean, so that the line is fitted through the
        // locations that have one
        rows +=
            row({empty(), input(QStringLiteral("n2")),
                 formula(QStringLiteral("IF(%1=\"\";\"\";((%2+%3)/100)^2)").arg(mean, x, half),
                         QStringLiteral("s3")),
                 formula(QStringLiteral("IF(ISBLANK(%1);\"\";IF(COUNTIFS(%2;%1;%3;\">0\")=0;\"\";"
                                        "AVERAGEIF(%2;%1;%3)))")
                             .arg(x, xs, is),
                         QStringLiteral("s3"))});
    }
    const QString dd = QStringLiteral("[.$C$%1:.$C$%2]").arg(firstMean).arg(lastMean);
    const QString ii = QStringLiteral("[.$D$%1:.$D$%2]").arg(firstMean).arg(lastMean);
    // The line through two means and more; its uncertainties, from the
    // scatter about it, through three and more, written out as the sheet
    // gives them
    const auto fitted = [&](const QString &label, int least, const QString &of,
                            const QString &style) {
        // The label spans columns A to D and the result stands in E. The formula is put in last,
        // after the range and the least count, so nothing inside it is replaced by a later step.
        return row({text(label, QStringLiteral("label"), 4),
                    formula(QStringLiteral("IF(COUNT(%1)<%2;\"\";%3)").arg(ii).arg(least).arg(of),
                            style)});
    };
    rows += row({});
    rows += fitted(l.slope, 2, QStringLiteral("SLOPE(%1;%2)").arg(ii, dd), QStringLiteral("ns"));
    // The scatter about the line divided by the root of the summed squared deviations of d². STEYX
    // divides by the number of points less two, so two points would leave it dividing by zero;
    // three are the least.
    rows += fitted(l.slopeU, 3, QStringLiteral("STEYX(%1;%2)/SQRT(DEVSQ(%2))").arg(ii, dd),
                   QStringLiteral("us"));
    // Shown to the decimal place of the uncertainty expected for it, which comes from the
    // constants and not from what the student's data give.
    rows += fitted(l.intercept, 2, QStringLiteral("INTERCEPT(%1;%2)").arg(ii, dd),
                   QStringLiteral("ni"));
    // The slope's uncertainty times the root mean square of d². For d² values 1, 2 and 3 the
    // squares add up to 14, so the factor is the root of 14/3, about 2.16. Counting the d² cells
    // is the same as counting means, as each is filled only beside the other.
    rows +=
        fitted(l.interceptU, 3,
               QStringLiteral("STEYX(%1;%2)/SQRT(DEVSQ(%2))*SQRT(SUMSQ(%2)/COUNT(%2))").arg(ii, dd),
               QStringLiteral("ui"));

    // The graph below the line: the means against d², with their
    // least-squares line
    const QString points =
        range(l.sheet, QStringLiteral("C%1").arg(firstMean), QStringLiteral("D%1").arg(lastMean));
    // The reference ./Graph leads to the folder of that name in the archive. The ranges listed for
    // notification tell the program which cells the graph has to follow when they change.
    rows += row({}) + row({QStringLiteral("<table:table-cell><draw:frame draw:name=\"Graph\" "
                                          "svg:width=\"16cm\" svg:height=\"11cm\" svg:x=\"0cm\" "
                                          "svg:y=\"0cm\"><draw:object "
                                          "draw:notify-on-update-of-ranges=\"%1\" "
                                          "xlink:href=\"./Graph\" xlink:type=\"simple\" "
                                          "xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                                          "</draw:frame></table:table-cell>")
                               .arg(points.toHtmlEscaped())});

    // Made before anything is packed: if the columns are too wide, automaticStyles throws here and
    // no archive comes out.
    const QByteArray content =
        contentXml(automaticStyles(l, c, words.rightToLeft()), l.sheet, typeset(rows, words));
    // The mimetype has to stay first. The graph gets the block of both columns and then each
    // column alone, C for d² and D for the mean I, over the same rows as the table of means.
    return zipStored(
        {{"mimetype", kMimetype},
         {"META-INF/manifest.xml", manifest(true)},
         {"content.xml", content},
         {"styles.xml", stylesXml()},
         {"Graph/content.xml", graph(words, points,
                                     range(l.sheet, QStringLiteral("C%1").arg(firstMean),
                                           QStringLiteral("C%1").arg(lastMean)),
                                     range(l.sheet, QStringLiteral("D%1").arg(firstMean),
                                           QStringLiteral("D%1").arg(lastMean)))}});
}

// The same headers, widths and number styles as the form, so figures copied between the two fall
// into the same columns, but with no formulas, means or graph.
QByteArray dataSpreadsheet(const FormConstants &c, const Catalogue &words)
{
    const Labels l(words);
    QString rows = headerRow(l);
    for (int run = 1; run <= c.runs; ++run) {
        QStringList cells{number(run)};
        // One style for each of columns B to L, in the order of the form's cells; column A already
        // has the run's number. The worked-out columns are blank cells here too, ready for typed
        // or pasted figures.
        for (const char *style : {"n2", "n3", "s3", "n0", "n2", "n0", "n0", "n2", "n1", "s3", "s3"})
            cells << input(QLatin1String(style));
        rows += row(cells);
    }
    // No graph is packed, so the manifest is made without its entries.
    return zipStored({{"mimetype", kMimetype},
                      {"META-INF/manifest.xml", manifest(false)},
                      {"content.xml", contentXml(automaticStyles(l, c, words.rightToLeft()),
                                                 l.sheet, typeset(rows, words))},
                      {"styles.xml", stylesXml()}});
}
