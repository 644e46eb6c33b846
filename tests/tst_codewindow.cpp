// The class program's code window, loaded as the class program loads it and
// driven from the keyboard as a student does: a wrong code shown and told to
// a screen reader, the window staying for the correction, Enter opening the
// lab with the code's mass, Escape quitting; and its texts in each of the
// class's languages.
#include "classcode.h"
#include "codewindow.h"
#include "pendulum.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

namespace {
// The code window open at the moment, to which printed messages and
// accessibility events are charged.
class CodeWindow;
// A Qt message handler is a plain function pointer without an object, so collect() finds the
// window to charge through this pointer. open() sets it, and close() clears it only for the window
// that set it.
CodeWindow *g_open = nullptr;

// The code window as the class program opens it, with what it printed and
// what it told a screen reader.
class CodeWindow
{
  public:
    // Closing in the destructor body destroys the engine while m_reader and m_translators still
    // exist. They are declared after the engine, so plain member destruction would take them
    // first.
    ~CodeWindow() { close(); }

    // Gives false at the first step that fails: loading, finding codeError, the window becoming
    // active, or the field getting the focus. The message handler then stays installed until
    // close(). Call close() before opening again, since a second open() would save collect() as
    // its own previous handler and collect() would then call itself without end.
    bool open(const QLocale &locale = QLocale::c())
    {
        problems.clear();
        told.clear();
        g_open = this;
        // The handler goes in before the engine exists, so that warnings printed while the QML
        // loads are collected too.
        m_previousHandler = qInstallMessageHandler(&CodeWindow::collect);
        engine = std::make_unique<QQmlApplicationEngine>();
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(),
                         [this](const QList<QQmlError> &errors) {
                             for (const QQmlError &error : errors)
                                 problems << error.toString();
                         });
        // The translators are members and outlive the engine, so a language installed by an
        // earlier open() may still be in the application. Removing a translator that is not
        // installed has no effect.
        QCoreApplication::removeTranslator(&m_translators.program);
        QCoreApplication::removeTranslator(&m_translators.toolkit);
        drenvik::useLanguage(m_translators, locale);
        // The cast gives null when loading gave no object or the root is not a window, and open()
        // then fails with the reasons in problems.
        window = qobject_cast<QQuickWindow *>(
            drenvik::loadCodeWindow(*engine, m_reader, m_translators.language()));
        if (!window)
            return false;
        // Qt Quick tells a screen reader of an accessible item as it shows
        auto *error = qobject_cast<QQuickItem *>(eval("codeError").value<QObject *>());
        if (!error)
            return false;
        // The signal comes on hiding as well as on showing, so only the change to visible adds an
        // entry. The entry is the accessible name if the item has the notification role. Otherwise
        // it is a marker that matches no expected text, so a comparison with told fails. An error
        // that stays visible while its text changes adds nothing.
        QObject::connect(error, &QQuickItem::visibleChanged, error, [this, error] {
            if (!error->isVisible())
                return;
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(error);
            this->told << (told && told->role() == QAccessible::Notification
                               ? told->text(QAccessible::Name)
                               : QStringLiteral("(not a notification)"));
        });
        // An item has active focus only in an active window, so the window is waited for first and
        // the field after it. Each wait may last up to kPatience.
        window->requestActivate();
        return QTest::qWaitForWindowActive(window, kPatience) &&
               QTest::qWaitFor([this] { return truth("codeField.activeFocus"); }, kPatience);
    }

    // The handler is put back only after the engine is gone, so messages printed during its
    // destruction are still collected. A second call does nothing more, and problems and told keep
    // their contents until the next open().
    void close()
    {
        engine.reset();
        window = nullptr;
        if (g_open == this) {
            qInstallMessageHandler(m_previousHandler);
            g_open = nullptr;
        }
    }

    // Evaluates in the QML context of the root with the window as scope, so ids such as codeField
    // and the window's own properties such as grams both resolve. A failed expression gives an
    // invalid value, which reads as an empty text, false or 0. It is therefore also put in
    // problems, or a check such as !truth("codeError.visible") could pass on a misspelt name.
    QVariant eval(const QString &expression)
    {
        QQmlExpression expr(qmlContext(window), window, expression);
        const QVariant result = expr.evaluate();
        if (expr.hasError())
            problems << QStringLiteral("%1: %2").arg(expression, expr.error().toString());
        return result;
    }
    QString text(const QString &expression) { return eval(expression).toString(); }
    bool truth(const QString &expression) { return eval(expression).toBool(); }

    // The keyboard, as the student's.
    void key(Qt::Key key) { QTest::keyClick(window, key); }
    // Sends one key click per character to the window, so the text lands in whichever item has the
    // focus. Only Latin-1 text can be typed: toLatin1() turns other characters into 0.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // How many times the error was shown and told to a screen reader.
    int errorsTold() const { return told.size(); }

    std::unique_ptr<QQmlApplicationEngine> engine;
    // Valid only between open() and close(); eval() and the key methods need it.
    QQuickWindow *window = nullptr;
    // Gathers printed warnings, engine errors and failed expressions. cleanup() fails the test if
    // there are any, even when its own checks passed.
    QStringList problems;
    // The error as a screen reader is told it, each time it shows
    QStringList told;

  private:
    // Debug and info messages are not counted as problems, but every message is passed on to the
    // handler that was there before, so it still reaches the test log.
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (g_open && type != QtDebugMsg && type != QtInfoMsg)
            g_open->problems << message;
        if (g_open && g_open->m_previousHandler)
            g_open->m_previousHandler(type, context, message);
    }

    QtMessageHandler m_previousHandler = nullptr;
    drenvik::ClassCodeReader m_reader;
    drenvik::Translators m_translators;
};

// Expected for codes with the right length and allowed characters that still match no slip, such
// as K7-1X and K1-7T.
const QString kCheckError =
    QStringLiteral("No slip has this code: a character is mistyped or "
                   "two are swapped. Compare what you typed with your slip.");
} // namespace

class CodeWindowTest : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void asksForTheCode();
    void wrongCodeToldAndTheWindowStays_data();
    void wrongCodeToldAndTheWindowStays();
    void theSameMistakeToldAgain();
    void correctedCodeOpensTheLab();
    void codeAsTypedOpensTheLab_data();
    void codeAsTypedOpensTheLab();
    void theButtonFromTheKeyboard_data();
    void theButtonFromTheKeyboard();
    void escapeQuits_data();
    void escapeQuits();
    void textsInTheClassLanguage_data();
    void textsInTheClassLanguage();

  private:
    // One object serves all tests: init() opens it anew and cleanup() closes it around each data
    // row, so no typed text or error carries over.
    CodeWindow w;
};

void CodeWindowTest::init()
{
    QVERIFY2(w.open(), qPrintable(w.problems.join('\n')));
}

// The problems are copied and the window closed before the check, because a failing QVERIFY2
// returns at once and would leave the window open.
void CodeWindowTest::cleanup()
{
    const QStringList problems = w.problems;
    w.close();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void CodeWindowTest::asksForTheCode()
{
    QCOMPARE(w.window->title(), QStringLiteral("Drenvik Pendulum — class variant"));
    QVERIFY(w.truth("codeField.activeFocus"));
    QVERIFY(!w.truth("codeError.visible"));
    QAccessibleInterface *field =
        QAccessible::queryAccessibleInterface(w.eval("codeField").value<QObject *>());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("What is the code on your slip?"));
    QVERIFY(field->text(QAccessible::Description).contains(QStringLiteral("O counts as zero")));
    // The small letter stays in the field as typed. Only the accepted code takes the slip's form.
    w.type(QStringLiteral("k7"));
    QTRY_COMPARE_WITH_TIMEOUT(w.text("codeField.text"), QStringLiteral("k7"), kPatience);
}

// The hyphen does not count towards the length: K7-1 has three characters and K7-1TT has five.
// K7-1U has four, so there the letter itself is at fault.
void CodeWindowTest::wrongCodeToldAndTheWindowStays_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QString() << "Type the code from your slip first.";
    QTest::newRow("a character mistyped") << "K7-1X" << kCheckError;
    QTest::newRow("two swapped") << "K1-7T" << kCheckError;
    QTest::newRow("too short") << "K7-1"
                               << "This code is too short: a code has four characters, letters or "
                                  "digits, such as K7-1T.";
    QTest::newRow("too long") << "K7-1TT"
                              << "This code is too long: a code has four characters, letters or "
                                 "digits, such as K7-1T.";
    QTest::newRow("U")
        << "K7-1U"
        << "\u201cU\u201d is in no code: a code has only digits and the letters A to Z other "
           "than Q and U.";
}

void CodeWindowTest::wrongCodeToldAndTheWindowStays()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // The signal is declared in QML and QQuickWindow has no member for it, so the spy needs the
    // string form.
    QSignalSpy accepted(w.window, SIGNAL(codeAccepted(QString, int)));
    w.type(typed);
    w.key(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(w.truth("codeError.visible"), kPatience);
    QCOMPARE(w.text("codeError.text"), error);
    // Comparing the whole list also proves that the error was told just once.
    QCOMPARE(w.told, QStringList{error});
    QVERIFY(w.window->isVisible());
    QVERIFY(w.truth("codeField.activeFocus"));
    QCOMPARE(w.text("codeField.text"), typed);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(w.text("code"), QString());
}

void CodeWindowTest::theSameMistakeToldAgain()
{
    w.type(QStringLiteral("K7-1X"));
    w.key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(w.errorsTold(), 1, kPatience);
    // The second press adds an entry only if the error is hidden and shown again, since told grows
    // on a change to visible. The two presses also cover both Return and the keypad's Enter.
    w.key(Qt::Key_Enter);
    QTRY_COMPARE_WITH_TIMEOUT(w.errorsTold(), 2, kPatience);
    QCOMPARE(w.told, QStringList({kCheckError, kCheckError}));
    QVERIFY(w.truth("codeError.visible"));
}

void CodeWindowTest::correctedCodeOpensTheLab()
{
    QSignalSpy accepted(w.window, SIGNAL(codeAccepted(QString, int)));
    w.type(QStringLiteral("K7-1X"));
    w.key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(w.told, QStringList{kCheckError}, kPatience);
    // The error goes as the text is corrected, not only at the next Enter
    w.key(Qt::Key_Backspace);
    // Backspace leaves K7-1, which is itself too short, yet no error may show until the next
    // Enter.
    QTRY_VERIFY_WITH_TIMEOUT(!w.truth("codeError.visible"), kPatience);
    w.type(QStringLiteral("T"));
    w.key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kPatience);
    QCOMPARE(accepted.at(0).at(0).toString(), QStringLiteral("K7-1T"));
    QCOMPARE(accepted.at(0).at(1).toInt(), 240);
    QCOMPARE(w.text("code"), QStringLiteral("K7-1T"));
    QCOMPARE(w.eval("grams").toInt(), 240);
    QCOMPARE(w.text("labTitle"), QStringLiteral("Drenvik Pendulum — K7-1T"));
    QVERIFY(!w.truth("codeError.visible"));
    // Once the lab is on its way, another Enter opens nothing more
    w.key(Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
}

// Different ways of typing must give one form: r0g0 gets capitals and its hyphen, RO-GO gets zeros
// for its O's, and K7-IT becomes K7-1T.
void CodeWindowTest::codeAsTypedOpensTheLab_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("grams");
    QTest::newRow("as on the slip") << "R0-G0"
                                    << "R0-G0" << 180;
    QTest::newRow("small letters, no hyphen") << "r0g0"
                                              << "R0-G0" << 180;
    QTest::newRow("O for zero") << "RO-GO"
                                << "R0-G0" << 180;
    QTest::newRow("I for one") << "K7-IT"
                               << "K7-1T" << 240;
}

void CodeWindowTest::codeAsTypedOpensTheLab()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(int, grams);
    QSignalSpy accepted(w.window, SIGNAL(codeAccepted(QString, int)));
    w.type(typed);
    w.key(Qt::Key_Enter);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kPatience);
    QCOMPARE(accepted.at(0).at(0).toString(), code);
    QCOMPARE(accepted.at(0).at(1).toInt(), grams);
    QCOMPARE(w.errorsTold(), 0);
}

void CodeWindowTest::theButtonFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void CodeWindowTest::theButtonFromTheKeyboard()
{
    QFETCH(int, key);
    QSignalSpy accepted(w.window, SIGNAL(codeAccepted(QString, int)));
    w.key(Qt::Key_Tab);
    // Each Tab is followed by a wait for the focus, as the next key would otherwise go to the
    // wrong item.
    QTRY_VERIFY_WITH_TIMEOUT(w.truth("openButton.activeFocus"), kPatience);
    w.key(Qt::Key(key));
    QTRY_COMPARE_WITH_TIMEOUT(w.told, QStringList{"Type the code from your slip first."},
                              kPatience);
    // Back to the field for the code, and the button again
    w.key(Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(w.truth("codeField.activeFocus"), kPatience);
    w.type(QStringLiteral("5C-22"));
    w.key(Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(w.truth("openButton.activeFocus"), kPatience);
    w.key(Qt::Key(key));
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kPatience);
    QCOMPARE(accepted.at(0).at(0).toString(), QStringLiteral("5C-22"));
    QCOMPARE(accepted.at(0).at(1).toInt(), 215);
}

void CodeWindowTest::escapeQuits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onButton");
    QTest::newRow("at once") << QString() << false;
    QTest::newRow("after typing") << "K7" << false;
    // The final line break is a mark for escapeQuits(), which strips it, types K7-1X, presses
    // Return and waits for the error before Escape.
    QTest::newRow("after a wrong code") << "K7-1X\n" << false;
    QTest::newRow("on the button") << QString() << true;
}

void CodeWindowTest::escapeQuits()
{
    QFETCH(QString, typed);
    QFETCH(bool, onButton);
    QSignalSpy accepted(w.window, SIGNAL(codeAccepted(QString, int)));
    if (typed.endsWith('\n')) {
        w.type(typed.chopped(1));
        w.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(w.truth("codeError.visible"), kPatience);
    } else {
        w.type(typed);
    }
    if (onButton) {
        w.key(Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(w.truth("openButton.activeFocus"), kPatience);
    }
    w.key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.window->isVisible(), kPatience);
    QCOMPARE(accepted.count(), 0);
}

void CodeWindowTest::textsInTheClassLanguage_data()
{
    QTest::addColumn<QString>("language");
    // English is left out because the test demands texts that differ from the English ones. A list
    // "en,de" would give the single row de.
    for (const QString &language : QStringLiteral(DRENVIK_LANGUAGES).split(','))
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
}

void CodeWindowTest::textsInTheClassLanguage()
{
    QFETCH(QString, language);
    // init() has already opened the window in the C locale, so it is closed before opening in the
    // row's language.
    w.close();
    QVERIFY2(w.open(QLocale(language)), qPrintable(w.problems.join('\n')));
    // Every text the window shows or tells, in the class's language
    const QStringList english = {QStringLiteral("Drenvik Pendulum — class variant"),
                                 QStringLiteral("What is the code on your slip?"),
                                 QStringLiteral("Open the lab"),
                                 QStringLiteral("Type the code from your slip first.")};
    // Return on the empty field brings up the error, so that its text can be compared along with
    // the others.
    w.key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(w.errorsTold(), 1, kPatience);
    const QStringList shown = {w.window->title(), w.text("question.text"),
                               w.text("openButton.text"), w.text("codeError.text")};
    // The two lists are paired by position. A text without a translation comes out in English and
    // fails here; whether a translation is right is not tested.
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(!shown[i].isEmpty() && shown[i] != english[i], qPrintable(shown[i]));
    QVERIFY(w.text("hint.text").contains(QStringLiteral("K7-1T")));
    // The main window's title keeps the code as the slip writes it
    w.type(QStringLiteral("K7-1T"));
    w.key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(w.text("code"), QStringLiteral("K7-1T"), kPatience);
    QVERIFY2(w.text("labTitle").contains(QStringLiteral("K7-1T")), qPrintable(w.text("labTitle")));
    // Checked here because the open() below empties problems before cleanup() could see them.
    QVERIFY2(w.problems.isEmpty(), qPrintable(w.problems.join('\n')));
    w.close();
    // Opening in the default locale takes this language's translators out of the application again
    // and leaves cleanup() an open window to close.
    QVERIFY2(w.open(), qPrintable(w.problems.join('\n')));
}

PENDULUM_TEST_MAIN(CodeWindowTest)
#include "tst_codewindow.moc"
