#pragma once

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>

// The pages' words in one language: the translations of a gettext catalogue
// (tools/make_labsheet/po/<language>.po), or, for English, each text as it is
// written. A text the catalogue does not translate, or translates only
// fuzzily (written for an older English), is refused: the pages are written
// whole in one language or not at all.
class Catalogue
{
  public:
    // English
    Catalogue() = default;
    // The catalogue in that file, for that language ("pl", "pt_BR")
    Catalogue(const QString &language, const QString &poFile);

    // The language's name in the pages' lang attributes ("pl", "pt-BR")
    QString tag() const;
    bool rightToLeft() const { return m_locale.textDirection() == Qt::RightToLeft; }
    bool english() const { return m_language.isEmpty(); }
    const QString &language() const { return m_language; }

    // The translation of a text, which must have one.
    QString operator()(const char *english) const;

    // Numbers written as the program writes them ("4.25"), in the language's
    // way ("4,25"; in Arabic "4.25", Western digits, as the program shows
    // them there): each run of digits, with a decimal point between digits,
    // outside the markup of a text.
    QString numbers(const QString &text) const;

  private:
    QString m_language;
    QLocale m_locale = QLocale::c();
    QHash<QString, QString> m_words;
    QSet<QString> m_fuzzy;
};
