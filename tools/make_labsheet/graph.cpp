#include "sheets.h"

#include <QTextStream>
#include <cmath>

// A grid of I against d squared, its axes reaching past the figures the
// slider allows; with points and lines, the teacher's worked graph.
QString Sheets::graph(const QString &title, const QVector<QPair<double, double>> &points,
                      const Line *measured, int height) const
{
    const double dMax = centre(px("sliderTo"));
    const double iMax = px("intercept") + px("slope") * dMax * dMax;
    // Adding half a step before rounding up leaves at least 0.005 free past the largest figure:
    // 0.0412 gives 4.62 and so 0.05, but 0.0467 gives 5.17 and so 0.06.
    const double xTop = std::ceil(dMax * dMax * 100 + 0.5) / 100; // m^2, in steps of 0.01
    const double yTop = std::ceil(iMax * 100 + 0.5) / 100;        // kg m^2, in steps of 0.01
    const int left = 70, top = 20, width = 600;
    const auto gx = [&](double dd) { return left + width * dd / xTop; };
    const auto gy = [&](double i) { return top + height - height * i / yTop; };
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    if (!m_words.english())
        out << " xml:lang=\"" << m_words.tag() << '"';
    // With a viewBox but no width or height the drawing scales to its place. The height argument
    // is the plot's alone; the margins add 80 to it.
    out << " viewBox=\"0 0 " << left + width + 30 << ' ' << top + height + 60
        << "\" font-family=\"sans-serif\" font-size=\"14\">\n";
    out << "  <title>"
        << (title.isEmpty() ? m_words("Grid for the graph of I against d squared") : title)
        << "</title>\n";
    // Five fine steps to each 0.01, so line i stands for i / 500. lround matters because a product
    // such as 0.29 * 100 falls just below 29 and would be cut to 28.
    const int xSteps = int(std::lround(xTop * 100)) * 5, ySteps = int(std::lround(yTop * 100)) * 5;
    for (int i = 0; i <= xSteps; ++i) {
        const double x = left + width * double(i) / xSteps;
        out << "  <line x1=\"" << fixed(x, 1) << "\" y1=\"" << top << "\" x2=\"" << fixed(x, 1)
            << "\" y2=\"" << top + height << "\" stroke=\"" << (i % 5 ? "#bbb" : "#444")
            << "\" stroke-width=\"" << (i % 5 ? "0.5" : "1") << "\"/>\n";
        if (i % 5 == 0)
            out << "  <text x=\"" << fixed(x, 1) << "\" y=\"" << top + height + 20
                << "\" text-anchor=\"middle\">" << m_words.numbers(fixed(i / 500.0, 2))
                << "</text>\n";
    }
    for (int i = 0; i <= ySteps; ++i) {
        const double y = top + height - height * double(i) / ySteps;
        out << "  <line x1=\"" << left << "\" y1=\"" << fixed(y, 1) << "\" x2=\"" << left + width
            << "\" y2=\"" << fixed(y, 1) << "\" stroke=\"" << (i % 5 ? "#bbb" : "#444")
            << "\" stroke-width=\"" << (i % 5 ? "0.5" : "1") << "\"/>\n";
        if (i % 5 == 0)
            out << "  <text x=\"" << left - 8 << "\" y=\"" << fixed(y + 5, 1)
                << "\" text-anchor=\"end\">" << m_words.numbers(fixed(i / 500.0, 2)) << "</text>\n";
    }
    out << "  <text x=\"" << left + width / 2 << "\" y=\"" << top + height + 48
        << "\" text-anchor=\"middle\">" << m_words("d² (m²)") << "</text>\n";
    out << "  <text x=\"16\" y=\"" << top + height / 2
        << "\" text-anchor=\"middle\" transform=\"rotate(-90 16 " << top + height / 2 << ")\">"
        << m_words("I (kg·m²)") << "</text>\n";
    // Without a line the grid stays empty, and points passed in are not drawn either.
    if (measured) {
        const auto line = [&](const Line &l, const char *colour, const char *dashes) {
            out << "  <line x1=\"" << fixed(gx(0), 1) << "\" y1=\"" << fixed(gy(l.intercept), 1)
                << "\" x2=\"" << fixed(gx(xTop), 1) << "\" y2=\""
                << fixed(gy(l.intercept + l.slope * xTop), 1) << "\" stroke=\"" << colour
                << "\" stroke-width=\"2\"" << dashes << "/>\n";
        };
        const Line model{px("slope"), px("intercept")};
        line(model, "#888", " stroke-dasharray=\"8 6\"");
        line(*measured, "#1a4fb5", "");
        for (const auto &pt : points)
            out << "  <circle cx=\"" << fixed(gx(pt.first), 1) << "\" cy=\""
                << fixed(gy(pt.second), 1) << "\" r=\"5\" fill=\"#c0392b\"/>\n";
        // The legend, bottom right, clear of the lines; right to left, its
        // marks on the right and its words running leftwards from them.
        const int lx = left + width - 300, ly = top + height - 84;
        const bool rtl = m_words.rightToLeft();
        // Mirrors an offset within the box of 290: a dx of 16 is lx + 16 left to right and lx +
        // 274 right to left.
        const auto at = [&](int dx) { return rtl ? lx + 290 - dx : lx + dx; };
        // Also closes the quote of the y attribute, which the legend's text elements leave open.
        // With direction rtl a text starts at its right-hand end, so x is then its right edge.
        const char *words = rtl ? "\" direction=\"rtl\">" : "\">";
        out << "  <rect x=\"" << lx << "\" y=\"" << ly
            << "\" width=\"290\" height=\"72\" fill=\"white\" stroke=\"#444\"/>\n";
        out << "  <circle cx=\"" << at(16) << "\" cy=\"" << ly + 18
            << "\" r=\"5\" fill=\"#c0392b\"/>\n";
        out << "  <text x=\"" << at(32) << "\" y=\"" << ly + 23 << words
            << m_words("mean I for each setting") << "</text>\n";
        out << "  <line x1=\"" << at(6) << "\" y1=\"" << ly + 38 << "\" x2=\"" << at(26)
            << "\" y2=\"" << ly + 38 << "\" stroke=\"#1a4fb5\" stroke-width=\"2\"/>\n";
        out << "  <text x=\"" << at(32) << "\" y=\"" << ly + 43 << words
            << m_words("the best straight line") << "</text>\n";
        out << "  <line x1=\"" << at(6) << "\" y1=\"" << ly + 58 << "\" x2=\"" << at(26)
            << "\" y2=\"" << ly + 58
            << "\" stroke=\"#888\" stroke-width=\"2\" stroke-dasharray=\"8 6\"/>\n";
        out << "  <text x=\"" << at(32) << "\" y=\"" << ly + 63 << words
            << m_words("the program's model") << "</text>\n";
    }
    out << "</svg>\n";
    return svg;
}

QString Sheets::workedGraphSvg() const
{
    const Line line = fit(workedMeans());
    return graph(m_words("A class's graph of I against d squared, with its best line and the "
                         "program's model"),
                 workedMeans(), &line);
}
