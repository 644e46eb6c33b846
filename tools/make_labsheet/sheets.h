#pragma once

#include "catalogue.h"
#include "numbers.h"
#include "spreadsheet.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// One run evaluated as a student evaluates it: the readings as read, a and I
// each to three significant figures, I worked out from a as written down.
struct Evaluated
{
    int start, end;
    double h; // m
    double t; // s
    QString a, i;
};

// The pages of one language: their figures worked out from what the program
// showed and said in its own words and numbers, checked on it first; what
// they quote from it, in their language; the answer key, the graphs and the
// data files. Split by concern: checks.cpp what the pages rely on,
// evaluation.cpp the runs evaluated and fitted, values.cpp the templates'
// figures, graph.cpp the graphs, pages.cpp the key and the data template.
class Sheets
{
  public:
    // What the program showed and said, each tried on it: the stopwatch
    // after every tick of the longest run, the spoken names along the
    // keyboard path, and the settings at which the ruler hides part of the
    // apparatus.
    struct Seen
    {
        QJsonArray stopwatch;
        QJsonObject spoken;
        QStringList rulerHides;
        QJsonArray rulerInRuns;
    };
    // What the pages quote, as the program shows and says it in their
    // language: the panel after each way a run ends, and the spoken names.
    struct Quoted
    {
        QJsonObject panel;
        QJsonObject spoken;
    };

    Sheets(const QJsonObject &parameters, const QJsonArray &runs, const QJsonObject &panel,
           QPair<double, double> title, int blockTop, const Seen &seen, const Quoted &quoted,
           const Catalogue &words)
        : f(parameters), m_runs(runs), m_panel(panel), m_title(title), m_blockTop(blockTop),
          m_seen(seen), m_quoted(quoted), m_words(words)
    {
        check();
    }

    // Every figure and quoted text the templates hold, by its placeholder's
    // name (@EX_T@ is values()["EX_T"]), in the pages' language.
    QMap<QString, QString> values() const;
    // The answer key's rows: every run of the key, evaluated as a class does.
    QString answerKey() const;
    // The line through the key's student values, each setting's mean of I
    // against d squared, with the uncertainties of its scatter.
    Line keyFit() const { return keyLine(); }
    // The key's line again with each setting's mean raised by its runs' mean
    // uncertainty of I, as the lab sheet has the systematic part estimated:
    // how far that moves the slope (first) and the intercept (second).
    QPair<double, double> keySystematic() const;
    // The students' grid fills a portrait page; the teacher's worked graph
    // sits in the notes' text.
    QString gridSvg() const { return graph(QString(), {}, nullptr, 820); }
    QString workedGraphSvg() const;
    // The form's columns as comma-separated text, a row a run.
    QString dataTemplate() const;
    QByteArray spreadsheet() const { return formSpreadsheet(form(), m_words); }
    QByteArray dataSpreadsheet() const { return ::dataSpreadsheet(form(), m_words); }

  private:
    double px(const char *key) const { return f[key].toDouble(); }
    // Lengths, at the document's scale of scene pixels to the centimetre
    double cm(const char *key) const { return px(key) / px("pixelsPerCm"); }
    double m(double pixels) const { return pixels / (100 * px("pixelsPerCm")); }
    double g() const { return px("g"); }
    double r() const { return px("r"); }
    double centre(double x) const { return m(x + px("cylLength") / 2); }
    FormConstants form() const;
    QJsonObject run(double x, int loads) const;
    Evaluated evaluate(const QJsonObject &run) const;
    // The runs of the teacher's worked example: four settings, 1, 3 and 5 loads.
    QVector<QJsonObject> workedRuns() const;
    QVector<QPair<double, double>> workedMeans() const;
    Line keyLine() const { return fit(keyMeans(false)); }
    // Each setting's mean student I against d squared, raised or not by
    // the mean of its runs' uncertainties.
    QVector<QPair<double, double>> keyMeans(bool raised) const;
    QString graph(const QString &title, const QVector<QPair<double, double>> &points,
                  const Line *measured, int height = 480) const;
    void check() const;
    // The pages' figures, step by step
    using Values = QMap<QString, QString>;
    void apparatusValues(Values &v) const;
    void panelValues(Values &v) const;
    void rulerValues(Values &v) const;
    void exampleValues(Values &v) const;
    void clockValues(Values &v) const;
    void keyValues(Values &v) const;
    void workedValues(Values &v) const;
    void spokenValues(Values &v) const;
    void formValues(Values &v) const;
    double aUncertaintyPercent(const Evaluated &run) const;
    // A run's uncertainty of I, in kg m^2: nearly a's relative one.
    double iUncertainty(const Evaluated &run) const;
    // The slider's read-out ("16.67cm") as the program shows it in the
    // pages' language ("16,67 cm")
    QString readout(const QString &shown) const
    {
        const QString start = f["readoutStart"].toString();
        const QString local = m_quoted.panel["readout"].toString();
        const QString pattern = QString(local).replace(m_words.numbers(start.chopped(2)), "%1");
        return pattern.arg(m_words.numbers(shown.chopped(2)));
    }

    QJsonObject f;
    QJsonArray m_runs;
    QJsonObject m_panel;
    QPair<double, double> m_title;
    int m_blockTop;
    Seen m_seen;
    Quoted m_quoted;
    const Catalogue &m_words;
};
