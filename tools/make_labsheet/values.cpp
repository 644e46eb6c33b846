// The templates' figures: the apparatus, the panel, the ruler, the
// students' worked example, the form and what a screen reader says, each in
// the pages' language; results.cpp adds the class's results.

#include "failure.h"
#include "pages.h"
#include "sheets.h"

#include <QJsonValue>
#include <algorithm>
#include <cmath>

// The apparatus's figures, the model's terms and the line of I against d squared.
void Sheets::apparatusValues(Values &v) const
{
    v["PULLEY_RADIUS_CM"] = fixed(cm("pulleyRadius"), 1);
    v["PULLEY_RADIUS_M"] = fixed(r(), 3);
    v["PULLEY_MASS_G"] = fixed(px("pulleyMass"), 0);
    v["PULLEY_MASS_KG"] = fixed(px("pulleyMass") / 1000, 3);
    v["STICK_LENGTH_CM"] = fixed(cm("stickLength"), 1);
    v["STICK_LENGTH_M"] = fixed(m(px("stickLength")), 3);
    v["STICK_DIAMETER_CM"] = fixed(cm("stickDiameter"), 1);
    v["STICK_RADIUS_M"] = fixed(m(px("stickDiameter") / 2), 3);
    v["STICK_MASS_G"] = fixed(px("stickMass"), 0);
    v["STICK_MASS_KG"] = fixed(px("stickMass") / 1000, 3);
    v["CYL_LENGTH_CM"] = fixed(cm("cylLength"), 1);
    v["CYL_LENGTH_M"] = fixed(m(px("cylLength")), 3);
    v["CYL_HALF_LENGTH_CM"] = fixed(cm("cylLength") / 2, 1);
    v["CYL_DIAMETER_CM"] = fixed(cm("cylDiameter"), 1);
    v["CYL_RADIUS_M"] = fixed(m(px("cylDiameter") / 2), 4);
    v["CYL_MASS_G"] = fixed(px("cylMass"), 0);
    v["CYL_MASS_KG"] = fixed(px("cylMass") / 1000, 3);
    v["LOAD_MASS_G"] = fixed(px("loadMass") * 1000, 0);
    v["LOADS"] = QString::number(f["loads"].toInt());
    v["G"] = fixed(g(), 2);
    v["DT"] = fixed(px("dt"), 2);
    v["RULER_CM"] = fixed(cm("rulerHeight"), 0);
    const double stopPx = px("threadLength") - px("restThread");
    v["STOP_FALL_CM"] = fixed(stopPx / px("pixelsPerCm"), 0);
    v["SLIDER_FROM_CM"] = fixed(cm("sliderFrom"), 2);
    v["SLIDER_TO_CM"] = fixed(cm("sliderTo"), 2);
    v["SLIDER_STEPS"] = QString::number(int(std::lround(cm("sliderTo") - cm("sliderFrom"))));

    // The model's terms, and the line of I against d squared.
    v["PULLEY_TERM"] = significant(px("pulleyTerm"), 4);
    v["STICK_TERM"] = significant(px("stickTerm"), 4);
    v["CYL_OWN_TERM"] = significant(px("cylinderOwnTerm"), 4);
    v["FOUR_STICKS"] = significant(4 * px("stickTerm"), 4);
    v["FOUR_CYL_OWN"] = significant(4 * px("cylinderOwnTerm"), 4);
    v["INTERCEPT"] = significant(px("intercept"), 4);
    v["INTERCEPT_3"] = significant(px("intercept"));
    v["SLOPE"] = fixed(px("slope"), 3);
    const double cross = px("stickMass") / 1000 * m(px("stickLength")) * r();
    v["STICK_CROSS_TERM"] = significant(cross, 4);
    v["FULL_STICK_TERM"] = significant(px("stickTerm") + cross, 4);
    v["FULL_INTERCEPT"] = significant(px("intercept") + 4 * cross, 4);
    v["FULL_INTERCEPT_PERCENT"] = fixed(4 * cross / px("intercept") * 100, 0);
}

// What the panel shows after each way a run ends.
void Sheets::panelValues(Values &v) const
{
    // The Start button's captions and the slider's read-out, quoted as the
    // program shows them
    const QJsonObject &panel = m_quoted.panel;
    v["CAPTION_RUNNING"] = panel["running"].toObject()["caption"].toString();
    v["CAPTION_FINISHED"] = panel["finished"].toObject()["caption"].toString();
    v["CAPTION_STOPPED"] = panel["stopped"].toObject()["caption"].toString();
    v["CAPTION_RESET"] = panel["reset"].toObject()["caption"].toString();
    v["CAPTION_MOVED"] = panel["moved"].toObject()["caption"].toString();
    v["SLIDER_START"] = readout(f["readoutStart"].toString());
}

// Where the ruler's title lies, the marks a student reads on it beside the
// loads, and how far below the ring a load's block begins.
void Sheets::rulerValues(Values &v) const
{
    const QJsonObject first = m_runs.first().toObject();
    v["RULER_TITLE_FROM_CM"] = fixed(m_title.first, 0);
    v["RULER_TITLE_TO_CM"] = fixed(m_title.second, 0);
    v["START_MARK_CM"] = QString::number(reading(first["start"].toDouble()));
    int endFrom = 1000, endTo = 0;
    for (const QJsonValue &value : m_runs) {
        endFrom = std::min(endFrom, reading(value.toObject()["end"].toDouble()));
        endTo = std::max(endTo, reading(value.toObject()["end"].toDouble()));
    }
    v["END_MARK_FROM_CM"] = QString::number(endFrom);
    v["END_MARK_TO_CM"] = QString::number(endTo);
    v["BLOCK_BELOW_RING_CM"] = fixed(m_blockTop / px("pixelsPerCm"), 1);
}

// The students' worked example and the uncertainty of its a and I.
void Sheets::exampleValues(Values &v) const
{
    // The students' worked example: the start-up setting, one load.
    const QJsonObject ex = run(px("sliderStart"), 1);
    const Evaluated e = evaluate(ex);
    v["EX_START"] = QString::number(e.start);
    v["EX_END"] = QString::number(e.end);
    v["EX_H_CM"] = QString::number(e.end - e.start);
    v["EX_H_M"] = fixed(e.h, 2);
    v["EX_T"] = ex["watch"].toString();
    v["EX_A"] = e.a;
    v["EX_G_OVER_A"] = fixed(g() / e.a.toDouble(), 1);
    v["EX_I"] = e.i;
    v["EX_MODEL_I"] = significant(ex["im"].toDouble());
    v["EX_DIFFERENCE"] =
        percent((e.i.toDouble() - ex["im"].toDouble()) / ex["im"].toDouble() * 100);
    v["EX_TICKS"] = QString::number(ex["ticks"].toInt());
    v["EX5_T"] = run(px("sliderStart"), f["loads"].toInt())["watch"].toString();
    v["EX_MODEL_EPS"] = significant(ex["epsilon"].toDouble());
    v["EX_TRUE_H_CM"] = fixed(ex["unwound"].toDouble() / px("pixelsPerCm"), 1);
    v["EX_IDEAL_T"] =
        fixed(std::sqrt(2 * m(ex["unwound"].toDouble()) / (ex["epsilon"].toDouble() * r())), 2);
    v["EX_T_ERROR_PERCENT"] = fixed(2 * 0.05 / e.t * 100, 0);
    v["EX_H_ERROR_PERCENT"] = fixed(2.0 / (e.end - e.start) * 100, 0);
    v["EX_A_U_PERCENT"] = fixed(aUncertaintyPercent(e), 1);
    v["EX_I_U"] = significant(iUncertainty(e), 1);
    // The result to its uncertainty's decimal place
    const int place = v["EX_I_U"].contains('.') ? v["EX_I_U"].section('.', 1).size() : 0;
    v["EX_I_RESULT"] = fixed(std::round(e.i.toDouble() * std::pow(10.0, place) * (1 + 1e-12)) /
                                 std::pow(10.0, place),
                             place);
}

// The experiment form's empty rows: one for every run the method asks for,
// one for every cylinder location's mean.
void Sheets::formValues(Values &v) const
{
    const FormConstants c = form();
    QString rows, means;
    for (int run = 1; run <= c.runs; ++run)
        rows += QStringLiteral("    <tr>") +
                cell(QString::number(run), "th").replace("<th>", "<th scope=\"row\">") +
                QString(QStringLiteral("<td></td>")).repeated(11) + QStringLiteral("</tr>\n");
    for (int k = 0; k < c.locations; ++k)
        means += QStringLiteral("    <tr><td></td><td></td><td></td></tr>\n");
    v["FORM_RUNS"] = QString::number(c.runs);
    v["FORM_ROWS"] = rows.trimmed();
    v["FORM_MEANS"] = means.trimmed();
}

// What a screen reader says along the keyboard path.
void Sheets::spokenValues(Values &v) const
{
    const QJsonObject &spoken = m_quoted.spoken;
    for (const QString &name : spoken.keys())
        v["SPOKEN_" + name.toUpper()] = spoken[name].toString().toHtmlEscaped();
}

QMap<QString, QString> Sheets::values() const
{
    Values v;
    apparatusValues(v);
    rulerValues(v);
    exampleValues(v);
    clockValues(v);
    keyValues(v);
    workedValues(v);
    formValues(v);
    // The figures in the language's way; what the program shows and says,
    // quoted, is in it already.
    for (auto it = v.begin(); it != v.end(); ++it)
        *it = m_words.numbers(*it);
    spokenValues(v);
    panelValues(v);
    return v;
}
