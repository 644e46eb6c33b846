#pragma once

#include <QString>

// The pages' typography, applied by rule to the words as they are once
// translated and filled in, so that no translation has to get it right by
// hand:
// - a number and its unit ("4,0 cm", "50 г", "0,788 1/с²", "12 %") are joined
//   by a no-break space, and on a page a unit does not break inside (at the
//   slash of "м/с²", between the characters of "厘米");
// - in French, a narrow no-break space stands before ":" ";" "!" "?" and
//   inside « ».
// Only what markup shows is changed: not tags, entities, styles or scripts.
namespace typography {

enum class Medium {
    Page,   // HTML that a browser lays out in lines
    Picture // SVG or a spreadsheet's XML: lines as written
};

// A page, picture or spreadsheet text in a language ("pl", "pt_BR"; empty
// for English).
QString typeset(const QString &markup, const QString &language, Medium medium);

// A text without its soft hyphens: a header as a student types it into a
// data file, where a hyphenation point would only make it differ.
QString withoutSoftHyphens(QString text);

} // namespace typography
