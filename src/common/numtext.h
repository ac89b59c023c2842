#pragma once
// Reading numbers from typed text and writing numbers as text, the way every window shows them.
//
//   val("  1 2.5kg")  -> 12.5      leading-number reading: blanks/tabs/line feeds skipped anywhere,
//                                  one sign, "." decimal point, E/e/D/d exponent; no number -> 0
//   plainText(0.5)    -> "0.5"     result labels
//   signedText(0.5)   -> " .5"     messages, reports and project records
//
// Double texts carry up to 15 significant digits, float texts up to 7 (a float that round-trips in 7
// digits or fewer shows those digits). Exponent form below 1E-4 and from 1E+15 (1E+7 for float):
// "1E-05", "1.5E+15", " 1E-05". Non-finite values never reach a label: they show as "0".
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

double val(std::string_view text);
// The number a check field holds: its leading-number reading, or nothing when the text holds no
// number at all ("", "abc", full-width digits "１２") or one beyond the range of a double ("1e400").
// A check refuses such a field instead of reading it as 0.
std::optional<double> readNumber(std::string_view text);

std::string plainText(double x);
std::string plainText(float x);
std::string signedText(double x);
std::string signedText(float x);

// True when x is a finite number (neither nan nor ±inf).
inline bool isFiniteNumber(double x) { return x == x && x - x == 0.0; }

// Byte offset of the character number `index` (0-based) of a UTF-8 text, or npos past its end: texts
// read "from the n-th character on" count characters, whatever their encoded width.
size_t characterOffset(std::string_view text, size_t index);
// The text from its character number `index` on; empty past its end.
std::string_view fromCharacter(std::string_view text, size_t index);

}  // namespace ostrel
