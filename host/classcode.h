#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The class codes: the short code on a student's slip, which the class
// program reads to give that student's cross its hidden cylinder mass.
// README.md, "Class variants", writes the scheme down; in short: four
// characters of a 31-character alphabet (digits 0-9 and the capital letters
// without I, L, O, Q and U), written "K7-1T", the last one a check character;
// the first three give a number whose remainder by 21 chooses the mass, 150
// to 250 g in steps of 5 g. The scheme is fixed: a code read by any version
// gives the same mass.
namespace drenvik {

namespace classcode {
// The masses a code may give, in grams.
inline constexpr int kLightestGrams = 150;
inline constexpr int kHeaviestGrams = 250;
inline constexpr int kStepGrams = 5;
inline constexpr int kMasses = (kHeaviestGrams - kLightestGrams) / kStepGrams + 1;
// The symbols of a code, in the order of their values 0 to 30.
inline constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPRSTVWXYZ";
inline constexpr int kRadix = 31;
// A code's characters: three that carry its number, and its check character.
inline constexpr int kLength = 4;
// How many codes of each mass a class may be given: the students of one class
// have different codes up to this many.
inline constexpr int kCodesPerMass = 1418;
} // namespace classcode

// A text as a student typed it, read as a class code.
struct ClassCode
{
    enum class Reading {
        Valid,            // a code: code and grams are set
        Empty,            // nothing but spaces and hyphens
        ForeignCharacter, // a character that is in no code: foreign
        TooShort,         // fewer characters than a code has
        TooLong,          // more characters than a code has
        WrongCheck,       // the check character does not fit: a mistyped or swapped character
    };
    Reading reading = Reading::Empty;
    // The code as the slips write it, "K7-1T"; empty unless valid.
    QString code;
    // The cylinder mass the code gives; 0 unless valid.
    int grams = 0;
    // The first character that is in no code, as typed.
    QString foreign;
};

// Reads what a student typed: capital and small letters alike; spaces and
// hyphens anywhere ignored; O read as 0, I and L as 1; the Cyrillic letters
// that look like the code's Latin ones (К, Т, …) read as those; digits of
// any script and full-width forms read as the plain ones.
ClassCode readClassCode(const QString &typed);

// The code of a number 0 to 31^3 - 1, with its check character, as the
// slips write it; empty for any other number.
QString classCodeOfNumber(int number);

// The mass of a code's number, in grams.
int gramsOfNumber(int number);

// The index-th code (0 to kCodesPerMass - 1) of those that give the mass;
// empty for a mass no code gives or an index out of range.
QString classCodeOfMass(int grams, int index);

// The code of a class's student number (1 to kCodesPerMass), drawn from the
// class's name, so that the same name gives the same slips again: the first
// 21 students of a class have 21 different masses, each later one the mass
// of the student 21 before, and no two students the same code. Empty for a
// student number out of range.
QString studentClassCode(const QString &className, int student);

// Reads codes for a document: read() gives what readClassCode() gives, as a
// map of reading ("valid", "empty", "foreign", "short", "long" or "check"),
// code, grams and foreign.
class ClassCodeReader : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;
    Q_INVOKABLE QVariantMap read(const QString &typed) const;
};

} // namespace drenvik
