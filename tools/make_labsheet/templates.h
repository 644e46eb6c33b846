#pragma once

#include "catalogue.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

// The pages' templates (TEMPLATE_DIR/NAME.in) and their catalogues
// (TEMPLATE_DIR/po/LANGUAGE.po), which po4a and gettext's tools keep.

// A template, and how po4a finds the texts to translate in it.
struct Template
{
    const char *page;
    QStringList po4a;
};

// The pages' paragraphs, headings, cells and pictures' text alternatives,
// and the apparatus's labels.
QVector<Template> pageTemplates();

// A template in the catalogue's language: as written for English; otherwise
// as po4a translates it into scratch, which refuses a text without a
// translation or with one for an older English.
QString pageTemplate(const QDir &templates, const Template &t, const Catalogue &words,
                     const QTemporaryDir &scratch);

// Every text the pages' translations cover, as a gettext template: the
// templates' texts as po4a finds them, and the generator's own labels
// (words("...") in its .cpp files).
void writeMessages(const QDir &templates, const QString &pot);

// The languages the pages are written in besides English: po/LINGUAS.
QStringList pageLanguages(const QDir &templates);
