/*
 * Builds an OpenDocument spreadsheet in memory as bytes: a lab form with cells to type in,
 * formulas that turn them into results, a straight-line fit and a graph. Small helpers each give
 * the XML of one cell, row joins cells, and formSpreadsheet adds rows from top to bottom, so a
 * cell's address follows purely from the order of the calls. Formulas and graph name their cells
 * by fixed addresses, so adding or moving a row or column means changing those too. zipStored then
 * packs the XML parts into one archive, with a CRC-32 for each.
 */
#include "spreadsheet.h"

#include <QStringList>
#include <QVector>
#include <array>

namespace {

// The CRC-32 that zip uses, worked a byte at a time from a table. The register starts with its
// bits all set and is inverted at the end, so empty data gives 0.
quint32 crc32(const QByteArray &data)
{
    // Built once, on the first call. Entry n is the effect of shifting the eight bits of n out,
    // lowest first, which lets the loop below take a whole byte per step.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : data)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Low byte first, as zip wants whatever the machine's own order: 0x0021 goes out as 21 00.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

// Low half first, so 0x04034b50 goes out as 50 4b 03 04, the "PK" mark that opens a zip entry.
void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// A zip archive of stored (uncompressed) files, dated 1 January 1980, so that
// the same files give the same bytes: what an OpenDocument file is made of.
QByteArray zipStored(const QVector<QPair<QByteArray, QByteArray>> &files)
{
    // The directory grows alongside the archive and is appended after the last file, since a zip
    // lists its entries at the end. Name lengths and the number of files must fit 16 bits, sizes
    // and offsets 32 bits.
    QByteArray archive, directory;
    for (const auto &file : files) {
        const quint32 crc = crc32(file.second);
        // The local and central headers share these fields in this order; the central one has its
        // own signature and one more field in front. Its remaining fields follow the call below.
        const auto header = [&](QByteArray &out, bool central) {
            put32(out, central ? 0x02014b50 : 0x04034b50);
            if (central)
                put16(out, 20); // made by
            put16(out, 20);     // needed to extract
            put16(out, 0);      // flags
            put16(out, 0);      // stored
            put16(out, 0);      // time
            // Packed as years since 1980, month and day in 7, 4 and 5 bits: 0 * 512 + 1 * 32 + 1 =
            // 33, or 0x21.
            put16(out, 0x21);   // date
            put32(out, crc);
            // Compressed size, then full size: equal because the data is stored as it is.
            put32(out, quint32(file.second.size()));
            put32(out, quint32(file.second.size()));
            put16(out, quint16(file.first.size()));
            put16(out, 0); // extra field
        };
        // Taken before the local header is written, because the directory entry must point at that
        // header's first byte. The first file gets 0.
        const quint32 offset = quint32(archive.size());
        header(archive, false);
        archive += file.first + file.second;
        header(directory, true);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += file.first;
    }
    const quint32 at = quint32(archive.size());
    archive += directory;
    // The end record, from which readers find the directory: two disk numbers, the entry count for
    // this disk and in total, the directory's size and start, and an empty comment.
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, quint16(files.size()));
    put16(archive, quint16(files.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, at);
    put16(archive, 0);
    return archive;
}

QString text(const QString &value)
{
    return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p>"
                          "</table:table-cell>")
        .arg(value.toHtmlEscaped());
}

QString number(double value)
{
    return QStringLiteral("<table:table-cell office:value-type=\"float\" office:value=\"%1\"/>")
        .arg(value);
}

QString formula(const QString &of)
{
    // Takes the formula without its equals sign. Escaping matters here: the "" in the formulas
    // would otherwise end the XML attribute. The of: prefix relies on the namespace declared in
    // the content's root element.
    return QStringLiteral("<table:table-cell table:formula=\"of:=%1\"/>").arg(of.toHtmlEscaped());
}

// Where the student types
QString input()
{
    return QStringLiteral("<table:table-cell/>");
}

QString row(const QStringList &cells)
{
    // Cells carry no address, so the first in the list is column A, the next B. An empty list
    // still takes up a row number.
    return QStringLiteral("<table:table-row>") + cells.join(QString()) +
           QStringLiteral("</table:table-row>\n");
}

// The graph of the means against d²: points only, with a linear trend line
QByteArray graph(const Catalogue &words)
{
    // x comes from B16:B21 and y from C16:C21 of the table named Form, so both must match what
    // formSpreadsheet writes. The three titles go into one arg call, which fills the places
    // together, so a percent sign in a translated title is not taken for a place.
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
               " <chart:plot-area table:cell-range-address=\"Form.B16:Form.C21\">\n"
               "  <chart:axis chart:dimension=\"x\" chart:name=\"primary-x\">"
               "<chart:title><text:p>%2</text:p></chart:title></chart:axis>\n"
               "  <chart:axis chart:dimension=\"y\" chart:name=\"primary-y\">"
               "<chart:title><text:p>%3</text:p></chart:title><chart:grid/></chart:axis>\n"
               "  <chart:series chart:style-name=\"points\" chart:class=\"chart:scatter\" "
               "chart:values-cell-range-address=\"Form.C16:Form.C21\">"
               "<chart:domain table:cell-range-address=\"Form.B16:Form.B21\"/>"
               "<chart:regression-curve chart:style-name=\"line\"/></chart:series>\n"
               " </chart:plot-area>\n"
               "</chart:chart>\n"
               "</office:chart></office:body></office:document-content>\n")
        .arg(words("The mean I of each cylinder location against d²").toHtmlEscaped(),
             words("d² (m²)").toHtmlEscaped(), words("I (kg·m²)").toHtmlEscaped())
        .toUtf8();
}

} // namespace

QStringList formColumns(const Catalogue &words)
{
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

QByteArray formSpreadsheet(const FormConstants &c, const Catalogue &words)
{
    // The constants become text inside the formulas, with a decimal point in any locale and at
    // most six significant digits.
    const QString r = QString::number(c.pulleyRadiusM), g = QString::number(c.g);
    const QString half = QString::number(c.halfCylinderCm), load = QString::number(c.loadMassKg);
    QStringList headers;
    for (const QString &column : formColumns(words))
        headers << text(column);
    QString rows = row(headers);
    // Runs 1 to 12 in rows 2 to 13
    for (int run = 1; run <= 12; ++run) {
        // Row 1 holds the headings, so run 1 is in row 2 and at('B') gives [.B2].
        const QString n = QString::number(run + 1);
        const auto at = [&](char column) { return QStringLiteral("[.%1%2]").arg(column).arg(n); };
        // Typed cells are tested with ISBLANK, but calculated ones with ="", since a cell holding
        // a formula is never blank even when it shows nothing. An unfilled run thus stays empty
        // along the chain. With x = 10 and a half cylinder of 2, d is (10+2)/100 = 0.12 m and d²
        // 0.0144. From rest, a = 2h/t²; then I = m·r²·(g/a-1), so m = 0.2, r = 0.02, g = 9.8 and a
        // = 0.1 give 0.00776.
        rows += row({number(run), input(),
                     formula(QStringLiteral("IF(ISBLANK(%1);\"\";(%1+%2)/100)").arg(at('B'), half)),
                     formula(QStringLiteral("IF(%1=\"\";\"\";%1^2)").arg(at('C'))), input(),
                     formula(QStringLiteral("IF(ISBLANK(%1);\"\";%2*%1)").arg(at('E'), load)),
                     input(), input(),
                     formula(QStringLiteral("IF(OR(ISBLANK(%1);ISBLANK(%2));\"\";(%2-%1)/100)")
                                 .arg(at('G'), at('H'))),
                     input(),
                     formula(QStringLiteral("IF(OR(%1=\"\";ISBLANK(%2));\"\";2*%1/%2^2)")
                                 .arg(at('I'), at('J'))),
                     formula(QStringLiteral("IF(OR(%1=\"\";%2=\"\");\"\";%2*%3^2*(%4/%1-1))")
                                 .arg(at('K'), at('F'), r, g))});
    }
    // The empty row is 14 and these headings are 15, which puts the means where the fit and the
    // graph look for them.
    rows += row({}) + row({text(words("Cylinder location x (cm)")), text(words("d² (m²)")),
                           text(words("Mean I (kg·m²)"))});
    // The means of up to six cylinder locations in rows 16 to 21
    for (int k = 16; k <= 21; ++k) {
        const QString x = QStringLiteral("[.A%1]").arg(k);
        rows += row({input(),
                     formula(QStringLiteral("IF(ISBLANK(%1);\"\";((%1+%2)/100)^2)").arg(x, half)),
                     formula(QStringLiteral("IF(ISBLANK(%1);\"\";AVERAGEIF([.$B$2:.$B$13];%1;"
                                            "[.$L$2:.$L$13]))")
                                 .arg(x))});
    }
    // The fit functions take the y range first, then x. Dollar signs keep the addresses fixed if a
    // formula is copied elsewhere.
    const QString ys = QStringLiteral("[.$C$16:.$C$21]"), xs = QStringLiteral("[.$B$16:.$B$21]");
    rows += row({});
    rows += row({text(words("Slope (kg)")), formula(QStringLiteral("SLOPE(%1;%2)").arg(ys, xs))});
    // The standard uncertainties from the scatter about the line, written out
    // as the sheet gives them, so that the rows left empty do not count
    rows += row({text(words("Its uncertainty (kg)")),
                 formula(QStringLiteral("STEYX(%1;%2)/SQRT(DEVSQ(%2))").arg(ys, xs))});
    rows += row({text(words("Intercept (kg·m²)")),
                 formula(QStringLiteral("INTERCEPT(%1;%2)").arg(ys, xs))});
    // The slope's uncertainty times the root mean square of x. For x = 1, 2, 3 the DEVSQ is 2 and
    // the SUMSQ 14, so the scatter is multiplied by 0.707 * 2.160 = 1.53. STEYX divides by the
    // number of points less two, so it needs at least three.
    rows += row({text(words("Its uncertainty (kg·m²)")),
                 formula(QStringLiteral("STEYX(%1;%2)/SQRT(DEVSQ(%2))*SQRT(SUMSQ(%2)/COUNT(%2))")
                             .arg(ys, xs))});

    // The graph below the line: the means against d², with their
    // least-squares line
    rows += row({}) +
            row({QStringLiteral(
                "<table:table-cell><draw:frame draw:name=\"Graph\" svg:width=\"16cm\" "
                "svg:height=\"11cm\" svg:x=\"0cm\" svg:y=\"0cm\"><draw:object "
                "draw:notify-on-update-of-ranges=\"Form.B16:Form.C21\" xlink:href=\"./Graph\" "
                "xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                "</draw:frame></table:table-cell>")});

    // The table's name, Form, is part of the graph's cell ranges, and the 12 repeated columns
    // match formColumns.
    const QByteArray content =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
            "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.2\">\n"
            "<office:body><office:spreadsheet><table:table table:name=\"Form\">\n"
            "<table:table-column table:number-columns-repeated=\"12\"/>\n%1"
            "</table:table></office:spreadsheet></office:body></office:document-content>\n")
            .arg(rows)
            .toUtf8();
    const QByteArray mimetype("application/vnd.oasis.opendocument.spreadsheet");
    // The paths must agree with the names in the archive below, and Graph/ with the link in the
    // drawing frame.
    const QByteArray manifest(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"Graph/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.chart\"/>\n"
        " <manifest:file-entry manifest:full-path=\"Graph/content.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n");
    // An OpenDocument file needs mimetype first and uncompressed, so that its type can be read at
    // a fixed place: after a 30-byte header and the 8-letter name, at byte 38.
    return zipStored({{"mimetype", mimetype},
                      {"META-INF/manifest.xml", manifest},
                      {"content.xml", content},
                      {"Graph/content.xml", graph(words)}});
}
