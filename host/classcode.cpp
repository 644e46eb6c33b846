#include "classcode.h"

#include <QByteArray>
#include <QChar>
#include <QVector>
#include <array>
#include <cstdint>
#include <utility>

namespace drenvik {

namespace {

using namespace classcode;

constexpr int kNumbers = kRadix * kRadix * kRadix;
// Where a code's hyphen stands: after its first two characters.
constexpr int kHyphenAt = 2;
// The step between the numbers of a class's consecutive students' codes of one
// mass: it shares no factor with kCodesPerMass (2 x 709), so that the first
// kCodesPerMass students all have different codes.
constexpr int kStudentStride = 611;

// The value of a character of a code, after the folds readClassCode() names;
// -1 for a character that is in no code.
int symbolValue(char32_t c)
{
    if (QChar::category(c) == QChar::Number_DecimalDigit)
        return QChar::digitValue(c);
    c = QChar::toUpper(c);
    // Cyrillic capitals drawn as the code's Latin letters and digits
    static constexpr std::pair<char32_t, char> kLookalikes[] = {
        {U'\u0410', 'A'}, {U'\u0412', 'B'}, {U'\u0415', 'E'}, {U'\u041a', 'K'}, {U'\u041c', 'M'},
        {U'\u041d', 'H'}, {U'\u041e', '0'}, {U'\u0420', 'P'}, {U'\u0421', 'C'}, {U'\u0422', 'T'},
        {U'\u0423', 'Y'}, {U'\u0425', 'X'}, {U'\u0406', '1'}, {U'\u0405', 'S'}, {U'\u0408', 'J'}};
    for (const auto &[cyrillic, latin] : kLookalikes)
        if (c == cyrillic)
            c = char32_t(latin);
    // The letters a code leaves out as look-alikes of its digits
    if (c == U'O')
        c = U'0';
    else if (c == U'I' || c == U'L')
        c = U'1';
    for (int value = 0; value < kRadix; ++value)
        if (c == char32_t(kAlphabet[value]))
            return value;
    return -1;
}

// The check character's value: the one that makes 4 a + 3 b + 2 c + d a
// multiple of 31 for a code "ab-cd".
int checkValue(int first, int second, int third)
{
    return (kRadix - (4 * first + 3 * second + 2 * third) % kRadix) % kRadix;
}

// The class's name as the slips are drawn from it: its words in one line, in
// compatibility form, case folded, in UTF-8.
QByteArray normalisedClassName(const QString &className)
{
    return className.normalized(QString::NormalizationForm_KC).simplified().toCaseFolded().toUtf8();
}

// FNV-1a, 64 bits.
std::uint64_t fnv1a(const QByteArray &bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash ^= std::uint8_t(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// SplitMix64: the numbers a class's slips are drawn with.
class SplitMix64
{
  public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t m_state;
};

const char *readingName(ClassCode::Reading reading)
{
    switch (reading) {
    case ClassCode::Reading::Valid:
        return "valid";
    case ClassCode::Reading::Empty:
        return "empty";
    case ClassCode::Reading::ForeignCharacter:
        return "foreign";
    case ClassCode::Reading::TooShort:
        return "short";
    case ClassCode::Reading::TooLong:
        return "long";
    case ClassCode::Reading::WrongCheck:
        return "check";
    }
    return "";
}

} // namespace

ClassCode readClassCode(const QString &typed)
{
    ClassCode read;
    QVector<int> values;
    for (const uint c : typed.normalized(QString::NormalizationForm_KC).toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Punctuation_Dash)
            continue;
        const int value = symbolValue(c);
        if (value < 0) {
            read.reading = ClassCode::Reading::ForeignCharacter;
            read.foreign = QString::fromUcs4(&c, 1);
            return read;
        }
        values << value;
    }
    if (values.isEmpty())
        read.reading = ClassCode::Reading::Empty;
    else if (values.size() < kLength)
        read.reading = ClassCode::Reading::TooShort;
    else if (values.size() > kLength)
        read.reading = ClassCode::Reading::TooLong;
    else if (checkValue(values[0], values[1], values[2]) != values[3])
        read.reading = ClassCode::Reading::WrongCheck;
    else {
        const int number = (values[0] * kRadix + values[1]) * kRadix + values[2];
        read.reading = ClassCode::Reading::Valid;
        read.code = classCodeOfNumber(number);
        read.grams = gramsOfNumber(number);
    }
    return read;
}

QString classCodeOfNumber(int number)
{
    if (number < 0 || number >= kNumbers)
        return {};
    const int first = number / (kRadix * kRadix);
    const int second = number / kRadix % kRadix;
    const int third = number % kRadix;
    QString code;
    for (const int value : {first, second, third, checkValue(first, second, third)}) {
        if (code.size() == kHyphenAt)
            code += QLatin1Char('-');
        code += QLatin1Char(kAlphabet[value]);
    }
    return code;
}

int gramsOfNumber(int number)
{
    return kLightestGrams + kStepGrams * (number % kMasses);
}

QString classCodeOfMass(int grams, int index)
{
    const int step = grams - kLightestGrams;
    if (step < 0 || grams > kHeaviestGrams || step % kStepGrams != 0 || index < 0 ||
        index >= kCodesPerMass)
        return {};
    return classCodeOfNumber(step / kStepGrams + kMasses * index);
}

QString studentClassCode(const QString &className, int student)
{
    if (student < 1 || student > kCodesPerMass)
        return {};
    SplitMix64 draw(fnv1a(normalisedClassName(className)));
    // The masses in the class's order: a Fisher-Yates shuffle
    std::array<int, kMasses> masses{};
    for (int i = 0; i < kMasses; ++i)
        masses[i] = i;
    for (int i = kMasses - 1; i > 0; --i)
        std::swap(masses[i], masses[draw.next() % std::uint64_t(i + 1)]);
    const int first = int(draw.next() % kCodesPerMass);
    const int mass = masses[(student - 1) % kMasses];
    const int index = int((first + std::int64_t(student - 1) * kStudentStride) % kCodesPerMass);
    return classCodeOfNumber(mass + kMasses * index);
}

QVariantMap ClassCodeReader::read(const QString &typed) const
{
    const ClassCode code = readClassCode(typed);
    return {{QStringLiteral("reading"), QString::fromLatin1(readingName(code.reading))},
            {QStringLiteral("code"), code.code},
            {QStringLiteral("grams"), code.grams},
            {QStringLiteral("foreign"), code.foreign}};
}

} // namespace drenvik
