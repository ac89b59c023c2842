#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace ostrel {

namespace {

enum class Reading { Number, NoNumber, OutOfRange };

// The leading number of a text and how the reading went.
double leadingNumber(std::string_view text, Reading& how) {
  how = Reading::Number;
  // Collect the leading number with the skippable characters removed, then convert it in one step
  // so that the result is the correctly rounded value of the digits typed.
  std::string mantissa;
  std::string exponent;
  bool negative = false;
  bool seenSign = false, seenDigit = false, seenPoint = false, inExponent = false;
  bool expSign = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (inExponent) {
      if ((c == '+' || c == '-') && !expSign && exponent.empty()) {
        expSign = true;
        if (c == '-') exponent.push_back('-');
        continue;
      }
      if (c >= '0' && c <= '9') {
        exponent.push_back(c);
        continue;
      }
      break;
    }
    if ((c == '+' || c == '-') && !seenSign && !seenDigit && !seenPoint) {
      seenSign = true;
      negative = (c == '-');
      continue;
    }
    if (c >= '0' && c <= '9') {
      seenDigit = true;
      mantissa.push_back(c);
      continue;
    }
    if (c == '.' && !seenPoint) {
      seenPoint = true;
      mantissa.push_back('.');
      continue;
    }
    if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit) {
      inExponent = true;
      continue;
    }
    break;
  }
  if (!seenDigit) {
    how = Reading::NoNumber;
    return 0.0;
  }
  std::string number = mantissa;
  // "1E" and "1E-" read as 1: an exponent without digits is no exponent.
  if (!exponent.empty() && exponent != "-") {
    // Keep the exponent short; such a value overflows or underflows anyway.
    std::string digits = exponent[0] == '-' ? exponent.substr(1) : exponent;
    size_t firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
    if (digits.size() > 6) digits = "999999";
    number += 'e';
    if (exponent[0] == '-') number += '-';
    number += digits;
  }
  // from_chars, unlike strtod, ignores the C locale (Qt sets it from the environment): "." is the
  // decimal point whatever the machine's language. Out of range either way reads 0.
  double x = 0.0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), x, std::chars_format::general);
  if (res.ec != std::errc() || !isFiniteNumber(x)) {
    // A value too small for a double is that small number (0); one too large is no number at all.
    const bool tiny = !exponent.empty() && exponent[0] == '-';
    how = tiny ? Reading::Number : Reading::OutOfRange;
    return 0.0;
  }
  return negative ? -x : x;
}

}  // namespace

double val(std::string_view text) {
  Reading how;
  return leadingNumber(text, how);
}

std::optional<double> readNumber(std::string_view text) {
  Reading how;
  const double x = leadingNumber(text, how);
  if (how != Reading::Number) return std::nullopt;
  return x;
}

namespace {

// Decimal digits (no leading or trailing zeros) and exponent e of the value, so that the value is
// 0.d1d2d3... × 10^(e+1), i.e. d1 stands at 10^e.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal decompose(const char* begin, const char* end) {
  // Input is the output of "%.*e" or to_chars(scientific): d[.ddd]e±xx
  Decimal d;
  const char* p = begin;
  while (p != end && *p != 'e') {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    ++p;
  }
  if (p != end) {
    // The buffer is not NUL-terminated: read the exponent within [p + 1, end).
    int sign = 1, e = 0;
    for (const char* q = p + 1; q != end; ++q) {
      if (*q == '-')
        sign = -1;
      else if (*q >= '0' && *q <= '9')
        e = e * 10 + (*q - '0');
    }
    d.exponent = sign * e;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Whether a written text reads back as a finite value of type T, read as every field is read (a
// double, rounded to single precision for a float).
template <typename T>
bool readsBackFinite(const char* begin, const char* end) {
  double x = 0.0;
  const auto res = std::from_chars(begin, end, x, std::chars_format::scientific);
  return res.ec == std::errc() && isFiniteNumber(static_cast<double>(static_cast<T>(x)));
}

template <typename T>
Decimal decimalOf(T x, int maxDigits) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  Decimal shortest = decompose(buf, res.ptr);
  if (static_cast<int>(shortest.digits.size()) <= maxDigits) return shortest;
  res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, maxDigits - 1);
  Decimal rounded = decompose(buf, res.ptr);
  // Next to the largest value of the type, rounding up can step past it ("1.79769313486232E+308"):
  // such a text would read back as no number at all. There the digits are cut instead, which keeps
  // the text below the value and inside the range.
  if (rounded.exponent == std::numeric_limits<T>::max_exponent10 && !readsBackFinite<T>(buf, res.ptr)) {
    shortest.digits.resize(static_cast<size_t>(maxDigits));
    while (shortest.digits.size() > 1 && shortest.digits.back() == '0') shortest.digits.pop_back();
    return shortest;
  }
  return rounded;
}

// Writes |x| from its decimal form. leadingZero: "0.5" (plain) or ".5" (blank-signed).
std::string magnitudeText(const Decimal& d, int expLimit, bool leadingZero) {
  if (d.digits == "0") return "0";
  const std::string& g = d.digits;
  int e = d.exponent;
  std::string out;
  if (e < -4 || e >= expLimit) {
    out += g[0];
    if (g.size() > 1) {
      out += '.';
      out += g.substr(1);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    out += buf;
    return out;
  }
  if (e < 0) {
    if (leadingZero) out += '0';
    out += '.';
    out.append(static_cast<size_t>(-e - 1), '0');
    out += g;
    return out;
  }
  if (static_cast<int>(g.size()) <= e + 1) {
    out = g;
    out.append(static_cast<size_t>(e + 1 - static_cast<int>(g.size())), '0');
    return out;
  }
  out = g.substr(0, static_cast<size_t>(e + 1));
  out += '.';
  out += g.substr(static_cast<size_t>(e + 1));
  return out;
}

template <typename T>
std::string format(T x, int maxDigits, bool blankSigned) {
  if (!isFiniteNumber(static_cast<double>(x)) || x == 0) return blankSigned ? " 0" : "0";
  Decimal d = decimalOf(x, maxDigits);
  std::string mag = magnitudeText(d, maxDigits, !blankSigned);
  if (x < 0) return "-" + mag;
  return blankSigned ? " " + mag : mag;
}

}  // namespace

std::string plainText(double x) { return format(x, 15, false); }
std::string plainText(float x) { return format(x, 7, false); }
std::string signedText(double x) { return format(x, 15, true); }
std::string signedText(float x) { return format(x, 7, true); }

size_t characterOffset(std::string_view text, size_t index) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    if (count == index) return i;
    ++count;
  }
  return std::string_view::npos;
}

std::string_view fromCharacter(std::string_view text, size_t index) {
  const size_t from = characterOffset(text, index);
  return from == std::string_view::npos ? std::string_view() : text.substr(from);
}

}  // namespace ostrel
