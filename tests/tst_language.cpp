// The class's language: the texts from the program's catalogues, the numbers
// in the locale's format, every caption in its box, every glyph in a font.
#include "pendulum.h"

#include <QAccessible>
#include <QFile>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// One message of a catalogue: its English source and its translation (the
// first form, for a message with plural forms), and all its plural forms.
struct Message
{
    QString source;
    QString translation;
    QStringList forms;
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
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message = {xml.readElementText(), {}};
        } else if (xml.name() == QLatin1String("translation")) {
            message.translation = numerus ? QString() : xml.readElementText();
            if (!numerus)
                messages << message;
        } else if (xml.name() == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
            if (message.forms.size() == 1) {
                message.translation = message.forms.first();
                messages << message;
            } else {
                messages.last().forms = message.forms;
            }
        }
    }
    return messages;
}

// Which of a language's plural forms a count takes, as its grammar has it
int pluralForm(const QString &language, int n)
{
    const bool few = n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14);
    if (language == QLatin1String("zh_CN"))
        return 0;
    if (language == QLatin1String("fr"))
        return n < 2 ? 0 : 1;
    if (language == QLatin1String("pl"))
        return n == 1 ? 0 : few ? 1 : 2;
    if (language == QLatin1String("ru") || language == QLatin1String("uk"))
        return n % 10 == 1 && n % 100 != 11 ? 0 : few ? 1 : 2;
    if (language == QLatin1String("ar"))
        return n <= 2 ? n : n % 100 >= 3 && n % 100 <= 10 ? 3 : n % 100 >= 11 ? 4 : 5;
    return n == 1 ? 0 : 1;
}

// A message with plural forms in the form for a count; the English source
// where the catalogue has none
QString counted(const QList<Message> &messages, const QString &language, const QString &source,
                int n)
{
    for (const Message &message : messages)
        if (message.source == source && !message.forms.isEmpty())
            return message.forms.value(pluralForm(language, n), message.translation);
    return source;
}

QString translated(const QList<Message> &messages, const QString &source)
{
    for (const Message &message : messages)
        if (message.source == source)
            return message.translation;
    return source;
}

// The English words of a message that a translation leaves out: its pieces
// between the arguments and the line breaks, long enough to be words, that
// none of its forms has
QStringList englishPieces(const Message &message)
{
    static const QRegularExpression arguments(QStringLiteral("%L?[0-9n]|\\n"));
    const QStringList forms =
        message.forms.isEmpty() ? QStringList{message.translation} : message.forms;
    QStringList pieces;
    for (const QString &piece : message.source.split(arguments)) {
        const QString words = piece.trimmed();
        if (words.size() >= 8 && std::none_of(forms.begin(), forms.end(), [&](const QString &form) {
                return form.contains(words);
            }))
            pieces << words;
    }
    return pieces;
}

// A number as the class writes it: as the locale does, by the toolkit's own
// formatting ("4,2" in Polish), but where the locale's own digits are the
// Arabic-Indic ones (Egypt's Arabic, "٤٫٢"), in Western digits with a point,
// "4.2", as the class's textbooks write it and its speech voice reads it
QString localNumber(const QLocale &locale, double value, int decimals)
{
    const bool arabicIndic = locale.zeroDigit() == QChar(0x0660);
    return (arabicIndic ? QLocale::c() : locale).toString(value, 'f', decimals);
}

// Digits other than Western ones: Arabic-Indic, Eastern Arabic-Indic
bool otherDigits(const QString &text)
{
    static const QRegularExpression digits(
        QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"));
    return text.contains(digits);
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
    void desktopLanguageChosen_data();
    void desktopLanguageChosen();
    void captionsKeepTheirSize_data();
    void captionsKeepTheirSize();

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
        p.eval("load0.keyboardPress(); load1.keyboardPress(); "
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
    // In the form for the two loads that hang in the run
    const auto twoLoads = [&](const char *source) {
        return counted(messages, language, QString::fromUtf8(source), 2);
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
    // Chinese and Ukrainian speech are given a number's decimal sign as the
    // word said for it
    QString spokenFall = fall;
    if (language == QLatin1String("zh_CN"))
        spokenFall.replace(numbers.decimalPoint(), QChar(0x70b9));
    if (language == QLatin1String("uk"))
        spokenFall.replace(numbers.decimalPoint(), QString::fromUtf8(" кома "));
    QCOMPARE(hook->text(QAccessible::Name),
             twoLoads("Hook: the loads have fallen %1\u00a0cm").arg(spokenFall));
    QVERIFY2(p.text("lastResult").contains(stopwatch) && p.text("lastResult").contains(fall),
             qPrintable(p.text("lastResult")));
    QVERIFY2(!p.text("ruler.mark").isEmpty(), "the ruler stands beside the loads");
    QCOMPARE(p.text("lastResult"),
             twoLoads("Stopped at %1 seconds; the loads have fallen %2\u00a0cm. The ruler reads "
                      "%3\u00a0cm at the upper load.")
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
    QStringList english, outside, missing, digits;
    for (QQuickWindow *window : {p.window(), about}) {
        const QRectF windowRect(QPointF(0, 0), window->size());
        for (const Said &said : everythingSaid(window)) {
            // One set of digits, the Western ones, in every language
            if (otherDigits(said.text))
                digits << said.text;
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
    digits.removeDuplicates();
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    QVERIFY2(digits.isEmpty(), qPrintable(digits.join('\n')));

    // Where the lines start: right to left (Arabic), the instructions'
    // heading and steps at the box's right edge, and About's texts at one
    // right edge with the whole content at the window's; left to right, at
    // the left edges
    const bool rightToLeft = language == QLatin1String("ar");
    QCOMPARE(p.number("instruction.effectiveHorizontalAlignment") == Qt::AlignRight, rightToLeft);
    QQuickItem *box = p.item("instructionsBox");
    const QRectF boxRect = box->mapRectToScene(box->boundingRect());
    for (const char *id : {"title", "instruction"}) {
        const QRectF painted = paintedRect(p.item(id));
        const double gap =
            rightToLeft ? boxRect.right() - painted.right() : painted.left() - boxRect.left();
        QVERIFY2(gap >= 0 && gap <= 20,
                 qPrintable(QStringLiteral("%1: %2 from the box's edge, %3 in %4")
                                .arg(id)
                                .arg(gap)
                                .arg(rectText(painted), rectText(boxRect))));
    }
    QList<double> edges;
    for (const char *id : {"softwarename", "copyright", "license"}) {
        const QRectF painted = paintedRect(p.item(id));
        edges << (rightToLeft ? painted.right() : painted.left());
    }
    QVERIFY2(*std::max_element(edges.begin(), edges.end()) -
                     *std::min_element(edges.begin(), edges.end()) <
                 1.5,
             qPrintable(QStringLiteral("About's texts start at %1, %2, %3")
                            .arg(edges[0])
                            .arg(edges[1])
                            .arg(edges[2])));
    QQuickItem *content = p.item("logo")->parentItem();
    const QRectF contentRect = content->mapRectToScene(content->boundingRect());
    const double margin = rightToLeft ? about->width() - contentRect.right() : contentRect.left();
    QVERIFY2(std::abs(margin) < 1,
             qPrintable(QStringLiteral("About's content %1 in a window %2 wide")
                            .arg(rectText(contentRect))
                            .arg(about->width())));
    about->close();
}

// The language the program takes from the desktop's settings as it starts:
// the first of LANGUAGE's entries, LC_ALL, LC_MESSAGES and LANG that names a
// language it has a catalogue for; none under the C or POSIX locale.
void LanguageTest::desktopLanguageChosen_data()
{
    QTest::addColumn<QStringList>("settings"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("language");     // the catalogue's, "" for none
    const QString polish = QStringLiteral("pl_PL.UTF-8");
    QTest::newRow("LANG") << QStringList{"", "", "", polish} << "pl";
    QTest::newRow("an unknown LANGUAGE, then LANG") << QStringList{"zz", "", "", polish} << "pl";
    QTest::newRow("LANGUAGE's first known entry")
        << QStringList{"zz:xx_YY:de_DE:fr", "", "", polish} << "de";
    QTest::newRow("LANGUAGE before LANG") << QStringList{"uk", "", "", polish} << "uk";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt_BR:pl", "", "", polish} << "pt_BR";
    QTest::newRow("LC_ALL before LANG") << QStringList{"", "fr_FR.UTF-8", "", polish} << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"", "", "es_ES.UTF-8", polish} << "es";
    QTest::newRow("an unknown LC_ALL, then LANG")
        << QStringList{"", "zz_ZZ.UTF-8", "", polish} << "pl";
    QTest::newRow("no catalogue for any") << QStringList{"zz", "", "", "nl_NL.UTF-8"} << "";
    QTest::newRow("C, whatever LANGUAGE says") << QStringList{"pl", "", "", "C"} << "";
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"pl", "C", "", polish} << "";
    QTest::newRow("POSIX messages") << QStringList{"de", "", "POSIX", polish} << "";
}

void LanguageTest::desktopLanguageChosen()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, language);
    const char *variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<QByteArray> saved;
    for (int i = 0; i < 4; ++i) {
        saved << qgetenv(variables[i]);
        if (settings.at(i).isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], settings.at(i).toLatin1());
    }
    const QLocale numbers;
    QString chosen;
    QString heading;
    {
        drenvik::Translators translators;
        drenvik::useDesktopLanguage(translators);
        chosen = translators.language();
        // From the catalogue it installed, whatever else the test program
        // has installed
        heading = translators.program.translate("mainc", "Instuctions:");
        if (heading.isEmpty())
            heading = QStringLiteral("Instuctions:");
    }
    QLocale::setDefault(numbers);
    for (int i = 0; i < 4; ++i) {
        if (saved.at(i).isNull())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], saved.at(i));
    }
    QCOMPARE(chosen, language);
    // Its texts are that catalogue's
    const QString expected = language.isEmpty()
                                 ? QStringLiteral("Instuctions:")
                                 : translated(catalogue(language), QStringLiteral("Instuctions:"));
    QCOMPARE(heading, expected);
}

void LanguageTest::captionsKeepTheirSize_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale :
         {"en_GB", "de_DE", "es_ES", "fr_FR", "pl_PL", "pt_BR", "ru_RU", "uk_UA", "zh_CN", "ar_EG"})
        QTest::newRow(locale) << locale;
}

// No caption of the panel is drawn smaller than nine tenths of the others',
// whichever of its captions the Start button shows: a word too long for its
// button shrinks to fit it, and a shrunken caption reads as less important.
void LanguageTest::captionsKeepTheirSize()
{
    QFETCH(QString, locale);
    reopenIn(QLocale(locale));
    const QStringList captions{"startButtonText", "resetButtonText", "quitButtonText",
                               "helpButtonText", "callAbout.contentItem"};
    // The size a caption's letters are drawn at, in the window's pixels
    const double pointsToPixels = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72;
    const auto drawn = [&](const QString &caption) {
        QQuickItem *text = p.item(caption);
        const QFont font = text->property("font").value<QFont>();
        const double size =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * pointsToPixels;
        return size * text->scale();
    };
    QStringList shrunk;
    for (const char *state : {"Start", "Stop ", "Resume "}) {
        p.eval(QStringLiteral("startButton.text = '%1'").arg(QLatin1String(state)));
        QVERIFY(p.waitForFrame());
        QMap<QString, double> sizes;
        for (const QString &caption : captions)
            sizes[caption] = drawn(caption);
        const double largest = *std::max_element(sizes.cbegin(), sizes.cend());
        for (const QString &caption : captions) {
            if (sizes[caption] < 0.9 * largest)
                shrunk << QStringLiteral("\"%1\" drawn at %2 px beside %3 px")
                              .arg(p.text(caption + ".text"))
                              .arg(sizes[caption], 0, 'f', 1)
                              .arg(largest, 0, 'f', 1);
        }
    }
    shrunk.removeDuplicates();
    QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join(QStringLiteral("; "))));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
