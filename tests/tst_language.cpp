// The class's language: the texts from the program's catalogues, the numbers
// in the locale's format, every caption in its box, every glyph in a font.
#include "pendulum.h"

#include <QAccessible>
#include <QFile>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

// One message of a catalogue: its English source and its translation (the
// first form, for a message with plural forms).
struct Message
{
    QString source;
    QString translation;
};

// The catalogue of a language as the translators keep it, read from its
// source file: the test's own account of what the program should say.
QList<Message> catalogue(const QString &language)
{
    QFile file(
        QStringLiteral(DRENVIK_SOURCE_DIR "/resources/translations/drenvik_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            message = {xml.readElementText(), {}};
        } else if (xml.name() == QLatin1String("translation")) {
            const bool numerus = xml.attributes().value(QLatin1String("type")).isEmpty() &&
                                 message.source.contains(QLatin1String("%Ln"));
            message.translation = numerus ? QString() : xml.readElementText();
            if (!numerus)
                messages << message;
        } else if (xml.name() == QLatin1String("numerusform") && message.translation.isEmpty()) {
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    return messages;
}

QString translated(const QList<Message> &messages, const QString &source)
{
    for (const Message &message : messages)
        if (message.source == source)
            return message.translation;
    return source;
}

// The English words of a message that a translation leaves out: its pieces
// between the arguments and the line breaks, long enough to be words
QStringList englishPieces(const Message &message)
{
    static const QRegularExpression arguments(QStringLiteral("%L?[0-9n]|\\n"));
    QStringList pieces;
    for (const QString &piece : message.source.split(arguments)) {
        const QString words = piece.trimmed();
        if (words.size() >= 8 && !message.translation.contains(words))
            pieces << words;
    }
    return pieces;
}

// A number as the locale writes it, by the toolkit's own formatting
QString localNumber(const QLocale &locale, double value, int decimals)
{
    return locale.toString(value, 'f', decimals);
}

// Every text the window shows and every name and description it gives a
// screen reader, with the item it belongs to
struct Said
{
    QString text;
    QQuickItem *item;
    bool shown;
};

QList<Said> everythingSaid(QQuickWindow *window)
{
    QList<Said> said;
    QList<QQuickItem *> items{window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        items << item->childItems();
        const QVariant text = item->property("text");
        if (text.userType() == QMetaType::QString && !text.toString().isEmpty())
            said << Said{text.toString(), item, item->isVisible()};
    }
    for (QAccessibleInterface *accessible : accessibleTree(window)) {
        auto *item = qobject_cast<QQuickItem *>(accessible->object());
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
            if (!accessible->text(kind).isEmpty())
                said << Said{accessible->text(kind), item, false};
    }
    return said;
}

// The characters of a text that no font of the desktop has a glyph for
QString missingGlyphs(const QString &text, const QFont &font)
{
    QString missing;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0))
                missing += line + QLatin1Char('\n');
    }
    return missing;
}

// Where a Text item's glyphs are painted, in its window, whichever way its
// text runs
QRectF paintedRect(QQuickItem *text)
{
    const double width = text->property("contentWidth").toDouble();
    const double left = text->property("leftPadding").toDouble();
    const double right = text->property("rightPadding").toDouble();
    double x = left;
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    if (alignment == Qt::AlignRight)
        x = text->width() - right - width;
    else if (alignment == Qt::AlignHCenter)
        x = left + (text->width() - left - right - width) / 2;
    return text->mapRectToScene(QRectF(x, text->property("topPadding").toDouble(), width,
                                       text->property("contentHeight").toDouble()));
}

} // namespace

class LanguageTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void asWrittenWithoutACatalogue_data();
    void asWrittenWithoutACatalogue();
    void inTheClassLanguage_data();
    void inTheClassLanguage();

  private:
    void reopenIn(const QLocale &locale)
    {
        p.close();
        p.setLanguage(locale);
        QVERIFY2(p.open(), qPrintable(p.problems().join('\n')));
    }
    void runToTheEnd()
    {
        p.takeOverTimers();
        p.eval("load0.accessiblePressAction(); load1.accessiblePressAction(); "
               "placeRulerBesideLoads()");
        p.click(p.onWindow(p.centreOf("startButton")));
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("mainTimer.running"), kPatience);
        for (int n = 0; n < 2000 && p.truth("startButton.enabled"); ++n)
            p.tick("mainTimer");
        QVERIFY(!p.truth("startButton.enabled"));
    }
};

void LanguageTest::asWrittenWithoutACatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("stopwatch");
    QTest::addColumn<QString>("readOut");
    QTest::newRow("C") << "C"
                       << "Instuctions:"
                       << "0.0"
                       << "16.67cm";
    // A language without a catalogue: the texts as written, the numbers
    // as the class writes them
    QTest::newRow("Dutch") << "nl_NL"
                           << "Instuctions:"
                           << "0,0"
                           << "16,67cm";
    // English desktops read the heading spelt right
    QTest::newRow("English") << "en_US"
                             << "Instructions:"
                             << "0.0"
                             << "16.67cm";
}

void LanguageTest::asWrittenWithoutACatalogue()
{
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    QFETCH(QString, stopwatch);
    QFETCH(QString, readOut);
    reopenIn(QLocale(locale));
    QCOMPARE(p.text("title.text"), heading);
    QCOMPARE(p.text("watch.text"), stopwatch);
    QCOMPARE(p.text("cylinderpositionvalue.text"), readOut);
    QCOMPARE(p.text("startButtonText.text"), QStringLiteral("Start"));
    QCOMPARE(p.text("cylinderpositiontext.text"), QStringLiteral("Cylinder location:"));
    QCOMPARE(p.text("appwindow.title"), QStringLiteral("Drenvik Pendulum"));
}

void LanguageTest::inTheClassLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    const QList<QPair<const char *, const char *>> languages{
        {"de", "de_DE"}, {"es", "es_ES"}, {"fr", "fr_FR"},    {"pl", "pl_PL"}, {"pt_BR", "pt_BR"},
        {"ru", "ru_RU"}, {"uk", "uk_UA"}, {"zh_CN", "zh_CN"}, {"ar", "ar_EG"}, {"en", "en_GB"}};
    for (const auto &[language, locale] : languages)
        QTest::newRow(locale) << language << locale;
}

void LanguageTest::inTheClassLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const QList<Message> messages = catalogue(language);
    QVERIFY2(messages.size() > 50, qPrintable(language));
    const QLocale numbers(locale);
    reopenIn(numbers);
    const auto tr = [&](const char *source) {
        return translated(messages, QString::fromUtf8(source));
    };

    // The captions, the window's title, and the Start button through a run
    QCOMPARE(p.text("appwindow.title"), tr("Drenvik Pendulum"));
    QCOMPARE(p.text("title.text"), tr("Instuctions:"));
    QCOMPARE(p.text("timerLabel.text"), tr("Timer (sec):"));
    QCOMPARE(p.text("cylinderpositiontext.text"), tr("Cylinder location:"));
    QCOMPARE(p.text("resetButtonText.text"), tr("Reset"));
    QCOMPARE(p.text("quitButtonText.text"), tr("Quit"));
    QCOMPARE(p.text("helpButtonText.text"), tr("Help >>"));
    QCOMPARE(p.text("mydialog.title"), tr("About"));
    QCOMPARE(p.text("startButtonText.text"), tr("Start"));
    QCOMPARE(p.text("cylinderpositionvalue.text"),
             tr("%1cm").arg(localNumber(numbers, 50.0 / 3, 2)));

    runToTheEnd();
    QCOMPARE(p.text("startButton.text"), QStringLiteral("Stop "));
    QCOMPARE(p.text("startButtonText.text"), tr("Stop "));
    const double seconds = p.number("mainTimer.time");
    const QString stopwatch = localNumber(numbers, seconds, 1);
    QCOMPARE(p.text("watch.text"), stopwatch);
    const QString fall = localNumber(numbers, p.number("root.threadCurrentLengt / 3"), 1);
    QAccessibleInterface *hook = QAccessible::queryAccessibleInterface(p.item("hook"));
    QCOMPARE(hook->text(QAccessible::Name), tr("Hook: the loads have fallen %1 cm").arg(fall));
    QVERIFY2(p.text("lastResult").contains(stopwatch) && p.text("lastResult").contains(fall),
             qPrintable(p.text("lastResult")));
    QVERIFY2(!p.text("ruler.mark").isEmpty(), "the ruler stands beside the loads");
    QCOMPARE(p.text("lastResult"),
             tr("Stopped at %1 seconds; the loads have fallen %2 cm. The ruler reads %3 cm at the "
                "upper load.")
                 .arg(stopwatch, fall, p.text("ruler.mark")));
    for (const char *state : {"Resume ", "Resume", "Start"}) {
        p.eval(QStringLiteral("startButton.text = '%1'").arg(QLatin1String(state)));
        QCOMPARE(p.text("startButtonText.text"), tr(state));
        QAccessibleInterface *start = QAccessible::queryAccessibleInterface(p.item("startButton"));
        QCOMPARE(start->text(QAccessible::Name), tr(state).trimmed());
        // Every Start caption fits its button, at its fit rule's scale
        QVERIFY(p.waitForFrame());
        QQuickItem *button = p.item("startButton");
        const QRectF caption = paintedRect(p.item("startButtonText"));
        QVERIFY2(button->mapRectToScene(button->boundingRect()).contains(caption),
                 qPrintable(QStringLiteral("%1: %2").arg(tr(state), rectText(caption))));
    }
    p.eval("startButton.text = 'Stop '");

    // Help opens the lab sheet in the class's language, the English one in
    // English
    {
        UrlSink sink;
        p.click(p.onWindow(p.centreOf("helpButton")));
        QCOMPARE(sink.opened.size(), 1);
        const bool written = language != QLatin1String("en");
        const QString page = sink.opened.constFirst().toLocalFile();
        QCOMPARE(page, QStringLiteral(DRENVIK_BUILD_DIR "/doc/%1lab-sheet.html")
                           .arg(written ? language + '/' : QString()));
        QFile sheet(page);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(sheet.readAll());
        QVERIFY2(html.contains(
                     QStringLiteral("<html lang=\"%1\"").arg(QString(language).replace('_', '-'))),
                 qPrintable(html.left(80)));
        // The sheet quotes the Start button as the class sees it
        QVERIFY(html.contains(QStringLiteral("<em>%1</em>").arg(tr("Start").toHtmlEscaped())));
    }

    // Nothing left in English that the catalogue says otherwise, nothing
    // outside its box, no glyph missing
    p.eval("callAbout.clicked()");
    auto *about = qobject_cast<QQuickWindow *>(p.object("mydialog"));
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(p.waitForFrame());
    QStringList english, outside, missing;
    for (QQuickWindow *window : {p.window(), about}) {
        const QRectF windowRect(QPointF(0, 0), window->size());
        for (const Said &said : everythingSaid(window)) {
            for (const Message &message : messages)
                for (const QString &piece : englishPieces(message))
                    if (said.text.contains(piece))
                        english << said.text;
            if (!said.shown || !said.item || !said.item->inherits("QQuickText"))
                continue;
            const QFont font = said.item->property("font").value<QFont>();
            missing << missingGlyphs(said.text, font);
            const QRectF painted = paintedRect(said.item);
            // Its box: the button or the framed box it is in, else the window
            QQuickItem *box = said.item->parentItem();
            while (box && !box->inherits("QQuickRectangle") &&
                   !box->inherits("QQuickAbstractButton"))
                box = box->parentItem();
            const QRectF boxRect =
                box ? box->mapRectToScene(box->boundingRect()).intersected(windowRect) : windowRect;
            if (!boxRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(painted))
                outside << QStringLiteral("%1: %2 outside %3")
                               .arg(said.text.left(40), rectText(painted), rectText(boxRect));
        }
    }
    english.removeDuplicates();
    missing.removeAll(QString());
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    about->close();
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
