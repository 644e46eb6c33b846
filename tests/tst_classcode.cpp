// The class codes: what a student may type and the mass each code gives,
// pinned to a table so that every version reads a slip alike; the mistakes
// the check character catches; the codes of each mass, and the slips drawn
// for a class.
#include "classcode.h"

#include <QSet>
#include <QtTest>

using drenvik::ClassCode;
using Reading = ClassCode::Reading;
namespace cc = drenvik::classcode;

// QTest::addColumn and QFETCH pass cell values through Qt's meta-type system, so Reading has to be
// made known to it before the first table uses it as a column type. The macro specialises a Qt
// template and therefore stands at global scope, outside any namespace.
Q_DECLARE_METATYPE(ClassCode::Reading)

class ClassCodeTest : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot of the same
    // name without the ending then runs once for each row. Rename both together, or the test finds
    // no data to fetch.
    void readsWhatIsTyped_data();
    void readsWhatIsTyped();
    void massOfEachCode_data();
    void massOfEachCode();
    void everySingleMistypedCharacterIsCaught();
    void everySwapOfTwoCharactersIsCaught();
    void codesOfAMass();
    void noCodeForAMassOutOfTheRange_data();
    void noCodeForAMassOutOfTheRange();
    void slipsOfAClass_data();
    void slipsOfAClass();
    void aClassGetsEveryMassAndNoCodeTwice();
    void theClassNameAsTypedAgain();
    void readerForTheDocument();
};

// Each row gives the typed text and the four results expected of it. Accepted rows come first and
// show what the reader forgives; refused rows follow and show which reading wins when several
// could apply.
void ClassCodeTest::readsWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("grams");
    QTest::addColumn<QString>("foreign");

    // Each spelling passed here has to come back as the same normalised code, K7-1T with its
    // hyphen and capitals, and as 240 g. The foreign field stays empty for a valid code.
    const auto valid = [](const char *row, const QString &typed) {
        QTest::newRow(row) << typed << Reading::Valid << QStringLiteral("K7-1T") << 240
                           << QString();
    };
    valid("as on the slip", QStringLiteral("K7-1T"));
    valid("small letters", QStringLiteral("k7-1t"));
    valid("mixed case", QStringLiteral("k7-1T"));
    valid("no hyphen", QStringLiteral("K71T"));
    valid("spaces around and inside", QStringLiteral("  k7 1t\t"));
    valid("hyphen elsewhere", QStringLiteral("K71-T"));
    valid("an en dash", QStringLiteral("K7\u20131T"));
    valid("I for one", QStringLiteral("K7-IT"));
    valid("small l for one", QStringLiteral("K7-lT"));
    valid("Cyrillic look-alikes", QStringLiteral("\u041a7-1\u0442"));
    valid("full-width forms", QStringLiteral("\uff2b\uff17\uff0d\uff11\uff34"));
    valid("Arabic-Indic digits", QStringLiteral("K\u0667-\u0661T"));
    // The letter O is read as zero, in the check character's place too, so OO-OO becomes 00-00,
    // the lowest code, which stands for 150 g.
    QTest::newRow("O for zero") << QStringLiteral("OO-OO") << Reading::Valid
                                << QStringLiteral("00-00") << 150 << QString();
    QTest::newRow("small o, Cyrillic O") << QStringLiteral("o\u041e-00") << Reading::Valid
                                         << QStringLiteral("00-00") << 150 << QString();
    // This code is valid to read although it lies above the highest code listed for 210 g in
    // massOfEachCode_data, ZZ-DC. Reading accepts the few codes at the very top that the table
    // there leaves out.
    QTest::newRow("the last code")
        << QStringLiteral("zz-z9") << Reading::Valid << QStringLiteral("ZZ-Z9") << 210 << QString();

    // A refused text has to come back with an empty code and 0 g, so no mass can be taken from it
    // by mistake. Only the rows for a foreign character pass the last argument.
    const auto invalid = [](const char *row, const QString &typed, Reading reading,
                            const QString &foreign = QString()) {
        QTest::newRow(row) << typed << reading << QString() << 0 << foreign;
    };
    invalid("nothing", QString(), Reading::Empty);
    // Spaces and hyphens are dropped before the characters are counted, so a text made of them
    // alone is empty, not too short.
    invalid("spaces and hyphens", QStringLiteral("  - "), Reading::Empty);
    invalid("three characters", QStringLiteral("K7-1"), Reading::TooShort);
    invalid("one character", QStringLiteral("K"), Reading::TooShort);
    invalid("five characters", QStringLiteral("K7-1TT"), Reading::TooLong);
    invalid("typed twice", QStringLiteral("K7-1T K7-1T"), Reading::TooLong);
    invalid("last character mistyped", QStringLiteral("K7-1X"), Reading::WrongCheck);
    // These rows keep four characters of the alphabet and differ from K7-1T by one mistyped
    // character or one swap of neighbours, so the check character alone can tell them from a code.
    invalid("first character mistyped", QStringLiteral("H7-1T"), Reading::WrongCheck);
    invalid("first two swapped", QStringLiteral("7K-1T"), Reading::WrongCheck);
    invalid("middle two swapped", QStringLiteral("K1-7T"), Reading::WrongCheck);
    invalid("last two swapped", QStringLiteral("K7-T1"), Reading::WrongCheck);
    invalid("U, in no code", QStringLiteral("K7-1U"), Reading::ForeignCharacter,
            QStringLiteral("U"));
    // The foreign character is reported as it was typed: the small q is not turned into a capital,
    // so a message can show the student what is in the field.
    invalid("small q, in no code, as typed", QStringLiteral("q7-1T"), Reading::ForeignCharacter,
            QStringLiteral("q"));
    invalid("a full stop", QStringLiteral("K7.1T"), Reading::ForeignCharacter, QStringLiteral("."));
    invalid("an underscore", QStringLiteral("K7_1T"), Reading::ForeignCharacter,
            QStringLiteral("_"));
    invalid("a Cyrillic letter of its own", QStringLiteral("\u041b7-1T"), Reading::ForeignCharacter,
            QStringLiteral("\u041b"));
    // The accent is not stripped: É counts as foreign, although plain E occurs in codes, as in
    // 00-E3.
    invalid("a letter with an accent", QStringLiteral("\u00c97-1T"), Reading::ForeignCharacter,
            QStringLiteral("\u00c9"));
    // A foreign character outranks a wrong length: six characters remain here, yet the reading is
    // not TooLong. Of the two exclamation marks one is reported.
    invalid("foreign and too long", QStringLiteral("K7-1T!!"), Reading::ForeignCharacter,
            QStringLiteral("!"));
}

void ClassCodeTest::readsWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(Reading, reading);
    QFETCH(QString, code);
    QFETCH(int, grams);
    QFETCH(QString, foreign);
    const ClassCode read = drenvik::readClassCode(typed);
    QCOMPARE(read.reading, reading);
    QCOMPARE(read.code, code);
    QCOMPARE(read.grams, grams);
    QCOMPARE(read.foreign, foreign);
}

// The table of README.md's "Class variants": the lowest code of each mass and
// the highest one a class is given
void ClassCodeTest::massOfEachCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("grams");
    // One entry per mass, in rising order from 150 g. The third character alone counts up here,
    // from 0 to M, while the fourth is the check character that belongs to it.
    const char *lowest[] = {"00-00", "00-1Y", "00-2W", "00-3T", "00-4R", "00-5N", "00-6K",
                            "00-7H", "00-8F", "00-9D", "00-AB", "00-B9", "00-C7", "00-D5",
                            "00-E3", "00-F1", "00-GZ", "00-HX", "00-JV", "00-KS", "00-MP"};
    const char *highest[] = {"ZY-XG", "ZY-YE", "ZY-ZC", "ZZ-07", "ZZ-15", "ZZ-23", "ZZ-31",
                             "ZZ-4Z", "ZZ-5X", "ZZ-6V", "ZZ-7S", "ZZ-8P", "ZZ-9M", "ZZ-AJ",
                             "ZZ-BG", "ZZ-CE", "ZZ-DC", "ZZ-EA", "ZZ-F8", "ZZ-G6", "ZZ-H4"};
    // Both arrays hold 21 entries and are indexed up to kMasses, so a larger kMasses needs more
    // entries or the loop reads past their ends. The grams are written out as numbers: i = 18
    // gives 150 + 5 * 18 = 240, and a changed constant in the header shows up as a failing row.
    for (int i = 0; i < cc::kMasses; ++i) {
        const int grams = 150 + 5 * i;
        QTest::addRow("%d g, lowest", grams) << QString::fromLatin1(lowest[i]) << grams;
        QTest::addRow("%d g, highest", grams) << QString::fromLatin1(highest[i]) << grams;
    }
    // The rows fit a simple rule. Count the alphabet 0 to 9, then A to Z without I, L, O, Q and U,
    // 31 characters in all. K, 7 and 1 are 19, 7 and 1, so the number is 19 * 961 + 7 * 31 + 1 =
    // 18477. Its remainder by 21 is 18, and 150 + 5 * 18 = 240 g.
    QTest::newRow("K7-1T") << QStringLiteral("K7-1T") << 240;
    QTest::newRow("R0-G0") << QStringLiteral("R0-G0") << 180;
    QTest::newRow("5C-22") << QStringLiteral("5C-22") << 215;
    QTest::newRow("XV-FX") << QStringLiteral("XV-FX") << 195;
}

void ClassCodeTest::massOfEachCode()
{
    QFETCH(QString, code);
    QFETCH(int, grams);
    const ClassCode read = drenvik::readClassCode(code);
    QCOMPARE(read.reading, Reading::Valid);
    QCOMPARE(read.code, code);
    QCOMPARE(read.grams, grams);
}

namespace {
// Every code there is, as the slips write it.
QStringList everyCode()
{
    QStringList codes;
    // Three characters are free and the fourth follows from them, so there are kRadix cubed codes,
    // numbered from 0.
    for (int number = 0; number < cc::kRadix * cc::kRadix * cc::kRadix; ++number)
        codes << drenvik::classCodeOfNumber(number);
    return codes;
}
// The code's characters, without its hyphen.
QString bare(const QString &code)
{
    // The copy is needed because remove changes the string in place. The tests can then address
    // the characters as positions 0 to 3, and the reader takes a code without its hyphen.
    return QString(code).remove(QLatin1Char('-'));
}
} // namespace

void ClassCodeTest::everySingleMistypedCharacterIsCaught()
{
    const QString alphabet = QString::fromLatin1(cc::kAlphabet);
    QCOMPARE(alphabet.size(), cc::kRadix);
    for (const QString &code : everyCode()) {
        // The untouched code has to be valid first; without this, a reader that refused everything
        // would pass the test.
        QCOMPARE(drenvik::readClassCode(code).reading, Reading::Valid);
        const QString characters = bare(code);
        for (int at = 0; at < characters.size(); ++at)
            for (const QChar other : alphabet) {
                // Putting the same character back is no mistake and leaves the code valid.
                if (other == characters[at])
                    continue;
                QString typed = characters;
                typed[at] = other;
                // The tables fit a check in which the characters, weighted 4, 3, 2 and 1, add up
                // to a multiple of 31: K7-1T gives 76 + 21 + 2 + 25 = 124. One wrong character
                // shifts the sum by its difference times its weight, which 31, a prime, cannot
                // divide. H for K shifts it by 4 * 2 = 8.
                if (drenvik::readClassCode(typed).reading != Reading::WrongCheck)
                    QFAIL(qPrintable(QStringLiteral("%1 read as a code for %2").arg(typed, code)));
            }
    }
}

// Every pair of positions is tried, not neighbours alone. With the weights 4, 3, 2 and 1 a swap
// shifts the sum by the difference of the weights times that of the characters: 7K-1T is off by 1
// * 12. Equal weights for two positions would let their swap through.
void ClassCodeTest::everySwapOfTwoCharactersIsCaught()
{
    for (const QString &code : everyCode()) {
        const QString characters = bare(code);
        for (int first = 0; first < characters.size(); ++first)
            for (int second = first + 1; second < characters.size(); ++second) {
                // Swapping two equal characters gives the same code, which is rightly valid.
                if (characters[first] == characters[second])
                    continue;
                QString typed = characters;
                typed[first] = characters[second];
                typed[second] = characters[first];
                if (drenvik::readClassCode(typed).reading != Reading::WrongCheck)
                    QFAIL(qPrintable(QStringLiteral("%1 read as a code for %2").arg(typed, code)));
            }
    }
}

void ClassCodeTest::codesOfAMass()
{
    QSet<QString> seen;
    // Both ends of the range are included, and the index counts from 0 within each mass. Every
    // code made has to read back as itself and as the mass it was made for.
    for (int grams = cc::kLightestGrams; grams <= cc::kHeaviestGrams; grams += cc::kStepGrams)
        for (int index = 0; index < cc::kCodesPerMass; ++index) {
            const QString code = drenvik::classCodeOfMass(grams, index);
            const ClassCode read = drenvik::readClassCode(code);
            if (read.reading != Reading::Valid || read.code != code || read.grams != grams)
                QFAIL(qPrintable(QStringLiteral("code %1 of %2 g: %3, %4 g")
                                     .arg(index)
                                     .arg(grams)
                                     .arg(code)
                                     .arg(read.grams)));
            seen << code;
        }
    // The set drops duplicates, so the full size proves that no two pairs of mass and index share
    // a code.
    QCOMPARE(seen.size(), cc::kMasses * cc::kCodesPerMass);
}

void ClassCodeTest::noCodeForAMassOutOfTheRange_data()
{
    QTest::addColumn<int>("grams");
    QTest::addColumn<int>("index");
    QTest::newRow("lighter") << 145 << 0;
    QTest::newRow("heavier") << 255 << 0;
    // A mass inside the range but off the 5 g steps is refused, not rounded to 150 or 155.
    QTest::newRow("between two steps") << 152 << 0;
    QTest::newRow("no mass") << 0 << 0;
    QTest::newRow("index below") << 200 << -1;
    // Indices run from 0, so kCodesPerMass is the first one past the end.
    QTest::newRow("index above") << 200 << cc::kCodesPerMass;
}

void ClassCodeTest::noCodeForAMassOutOfTheRange()
{
    QFETCH(int, grams);
    QFETCH(int, index);
    QCOMPARE(drenvik::classCodeOfMass(grams, index), QString());
}

// The slips a teacher prints again from the class's name and its students'
// numbers, the same in every version
void ClassCodeTest::slipsOfAClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("student");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("grams");
    // Students 1 and 22 are 21 apart, the number of masses, and so both get 180 g, but under
    // different codes.
    QTest::newRow("7B, 1") << QStringLiteral("7B") << 1 << QStringLiteral("R0-G0") << 180;
    QTest::newRow("7B, 2") << QStringLiteral("7B") << 2 << QStringLiteral("5C-22") << 215;
    QTest::newRow("7B, 3") << QStringLiteral("7B") << 3 << QStringLiteral("JR-2A") << 230;
    QTest::newRow("7B, 21") << QStringLiteral("7B") << 21 << QStringLiteral("B5-MT") << 225;
    QTest::newRow("7B, 22") << QStringLiteral("7B") << 22 << QStringLiteral("SG-8V") << 180;
    QTest::newRow("7B, 30") << QStringLiteral("7B") << 30 << QStringLiteral("7C-KP") << 250;
    QTest::newRow("Physics 10a, 1")
        << QStringLiteral("Physics 10a") << 1 << QStringLiteral("4B-J8") << 165;
    QTest::newRow("Physics 10a, 2")
        << QStringLiteral("Physics 10a") << 2 << QStringLiteral("HP-V0") << 220;
    QTest::newRow("a name beyond ASCII")
        << QStringLiteral("Klasa 2c \u2013 fizyka") << 1 << QStringLiteral("XV-FX") << 195;
    // Students are counted from 1, and the last one has the number kCodesPerMass; a number outside
    // that range gives an empty code.
    QTest::newRow("student 0") << QStringLiteral("7B") << 0 << QString() << 0;
    QTest::newRow("beyond the last student")
        << QStringLiteral("7B") << cc::kCodesPerMass + 1 << QString() << 0;
}

void ClassCodeTest::slipsOfAClass()
{
    QFETCH(QString, className);
    QFETCH(int, student);
    QFETCH(QString, code);
    QFETCH(int, grams);
    QCOMPARE(drenvik::studentClassCode(className, student), code);
    // Rows that expect no code have no mass to read back, so their grams column is not compared.
    if (!code.isEmpty())
        QCOMPARE(drenvik::readClassCode(code).grams, grams);
}

void ClassCodeTest::aClassGetsEveryMassAndNoCodeTwice()
{
    // An empty class name is among them and still has to yield a full set of slips.
    for (const QString &className :
         {QStringLiteral("7B"), QStringLiteral("Physik 11"),
          QStringLiteral("\u0424\u0438\u0437\u0438\u043a\u0430"), QString()}) {
        QSet<int> firstMasses;
        QSet<QString> codes;
        for (int student = 1; student <= cc::kCodesPerMass; ++student) {
            const QString code = drenvik::studentClassCode(className, student);
            const int grams = drenvik::readClassCode(code).grams;
            // The first kMasses students are gathered to show that each mass occurs once among
            // them. Each later student is compared with the one kMasses places earlier, so the
            // same order of masses repeats throughout the class.
            if (student <= cc::kMasses)
                firstMasses << grams;
            else
                QCOMPARE(grams, drenvik::readClassCode(
                                    drenvik::studentClassCode(className, student - cc::kMasses))
                                    .grams);
            codes << code;
        }
        QCOMPARE(firstMasses.size(), cc::kMasses);
        QCOMPARE(codes.size(), cc::kCodesPerMass);
    }
}

void ClassCodeTest::theClassNameAsTypedAgain()
{
    const QString slip = drenvik::studentClassCode(QStringLiteral("Physics 10a"), 5);
    // Capitals, spaces around the name, runs of spaces or a tab inside it, and full-width letters
    // must not change the slip, since a teacher types the name anew to print the slips again.
    for (const QString &again :
         {QStringLiteral("physics 10A"), QStringLiteral("  Physics   10a "),
          QStringLiteral("PHYSICS\t10a"), QStringLiteral("\uff30hysics 10a")})
        QCOMPARE(drenvik::studentClassCode(again, 5), slip);
    QVERIFY(drenvik::studentClassCode(QStringLiteral("Physics 10b"), 5) != slip);
    QVERIFY(drenvik::studentClassCode(QStringLiteral("Physics 10a"), 6) != slip);
}

void ClassCodeTest::readerForTheDocument()
{
    const drenvik::ClassCodeReader reader;
    const QVariantMap valid = reader.read(QStringLiteral("k71t"));
    QCOMPARE(valid.value(QStringLiteral("reading")).toString(), QStringLiteral("valid"));
    QCOMPARE(valid.value(QStringLiteral("code")).toString(), QStringLiteral("K7-1T"));
    QCOMPARE(valid.value(QStringLiteral("grams")).toInt(), 240);
    // The five texts stand in the order of the words expected below. K7-U has only three
    // characters, yet it reads as foreign, since that outranks too short as well as too long.
    const QStringList readings = {
        reader.read(QString()).value(QStringLiteral("reading")).toString(),
        reader.read(QStringLiteral("K7-U")).value(QStringLiteral("reading")).toString(),
        reader.read(QStringLiteral("K7")).value(QStringLiteral("reading")).toString(),
        reader.read(QStringLiteral("K7-1T7")).value(QStringLiteral("reading")).toString(),
        reader.read(QStringLiteral("K7-1X")).value(QStringLiteral("reading")).toString()};
    // The reader gives the reading as a word, not as the enumeration, so whatever compares these
    // words depends on their exact spelling.
    QCOMPARE(readings, QStringList({QStringLiteral("empty"), QStringLiteral("foreign"),
                                    QStringLiteral("short"), QStringLiteral("long"),
                                    QStringLiteral("check")}));
    QCOMPARE(reader.read(QStringLiteral("K7-U")).value(QStringLiteral("foreign")).toString(),
             QStringLiteral("U"));
}

// This main creates a QCoreApplication only, so the test runs without a display; a test added here
// cannot use anything that needs a QGuiApplication.
QTEST_GUILESS_MAIN(ClassCodeTest)
#include "tst_classcode.moc"
