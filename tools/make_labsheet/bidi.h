#pragma once

#include <QString>

// The pages and pictures of a right-to-left language (Arabic), laid out as
// its readers read them, by rule rather than by each translation:
// - every formula on a page ("d = x + 4.0 سم", "m<sub>s</sub> (L²/3 + r²)",
//   "2 × 0.05 / 6.0") stands in a left-to-right isolate of its own, unbroken
//   at a line's end, with the units of its numbers; a number and its unit in
//   the running text ("170 سم") stay in the sentence's own order;
// - the apparatus picture's labels run right to left, each from the end of
//   its leader line.
namespace bidi {

// A page (HTML) in a right-to-left language, its formulas isolated.
QString isolateFormulas(const QString &page);

// The apparatus picture (SVG) in a right-to-left language, its labels laid
// out right to left.
QString rightToLeftLabels(const QString &svg);

} // namespace bidi
