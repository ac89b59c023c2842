#include "steelconcrete/steelconcrete_tables_data.h"

#include <cctype>

#include "common/numtext.h"
#include "steelconcrete/steelconcrete_calc.h"

namespace ostrel::steelconcrete {
namespace {

// The first line of a tables file: what it is and the version of its layout.
constexpr const char* kFileHead = "Ostrel 钢管混凝土柱查表数值 1";
constexpr const char* kModulusKey = "Esc";
constexpr const char* kFactorKey = "Kh2";
constexpr const char* kHeadsKey = "αs";

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void writeTable(std::string& out, const char* key, const ReferenceTable& t) {
  out += key;
  out += '\t';
  out += kHeadsKey;
  for (const std::string& h : t.alphaS) out += '\t' + h;
  out += '\n';
  const std::vector<std::string> grades = tableGrades();
  const std::vector<std::string> classes = tableClasses();
  for (size_t g = 0; g < grades.size(); ++g) {
    for (size_t c = 0; c < classes.size(); ++c) {
      out += key;
      out += '\t' + grades[g] + '\t' + classes[c];
      for (const std::string& v : t.values[g][c]) out += '\t' + v;
      out += '\n';
    }
  }
}

// Reads one table from lines[at...]; advances at past it.
bool readTable(const std::vector<std::string>& lines, size_t& at, const char* key, ReferenceTable& t) {
  const auto cells = [](const std::vector<std::string>& fields, size_t from, std::vector<std::string>& into) {
    into.clear();
    for (size_t i = from; i < fields.size(); ++i) {
      if (!isTableValue(fields[i]) || fields[i] != tableValueText(fields[i])) return false;
      into.push_back(fields[i]);
    }
    return true;
  };
  if (at >= lines.size()) return false;
  const std::vector<std::string> heads = split(lines[at++], '\t');
  if (heads.size() != 2 + kAlphaColumns || heads[0] != key || heads[1] != kHeadsKey) return false;
  if (!cells(heads, 2, t.alphaS)) return false;
  const std::vector<std::string> grades = tableGrades();
  const std::vector<std::string> classes = tableClasses();
  for (size_t g = 0; g < grades.size(); ++g) {
    for (size_t c = 0; c < classes.size(); ++c) {
      if (at >= lines.size()) return false;
      const std::vector<std::string> row = split(lines[at++], '\t');
      if (row.size() != 3 + kAlphaColumns || row[0] != key || row[1] != grades[g] || row[2] != classes[c]) return false;
      if (!cells(row, 3, t.values[g][c])) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> tableClasses() {
  std::vector<std::string> classes;
  for (const ConcreteRow& r : concreteTable()) classes.emplace_back(r.grade);
  return classes;
}

std::vector<std::string> tableGrades() { return {std::begin(kSteelGrades), std::end(kSteelGrades)}; }

ReferenceTables emptyTables() {
  ReferenceTable t;
  t.alphaS.assign(kAlphaColumns, std::string());
  t.values.assign(tableGrades().size(), std::vector<std::vector<std::string>>(tableClasses().size(),
                                                                              std::vector<std::string>(kAlphaColumns)));
  return {t, t};
}

std::string tableTitle(ReferenceTableKind kind) {
  return kind == ReferenceTableKind::CompositeModulus ? "组合轴压弹性模量 Esc (N/mm2)" : "换算系数 Kh2";
}

std::string tableField(ReferenceTableKind kind) {
  return kind == ReferenceTableKind::CompositeModulus ? "组合轴压弹性模量Esc" : "换算系数 Kh2";
}

std::string tableValueText(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool isTableValue(const std::string& text) {
  const std::string v = tableValueText(text);
  if (v.empty()) return true;
  // One number written out: digits, one decimal point, an exponent; no sign before it.
  size_t i = 0;
  size_t digits = 0;
  while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i, ++digits;
  if (i < v.size() && v[i] == '.') {
    ++i;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < v.size() && (v[i] == 'E' || v[i] == 'e')) {
    ++i;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  if (i != v.size()) return false;
  const std::optional<double> x = readNumber(v);
  return x && *x > 0 && isFiniteNumber(*x);
}

std::string writeTables(const ReferenceTables& tables) {
  std::string out = kFileHead;
  out += '\n';
  writeTable(out, kModulusKey, tables.modulus);
  writeTable(out, kFactorKey, tables.factor);
  return out;
}

std::optional<ReferenceTables> readTables(const std::string& text) {
  std::vector<std::string> lines = split(text, '\n');
  for (std::string& l : lines)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  // A file ends with its last line's line end; nothing else may follow.
  if (lines.empty() || !lines.back().empty()) return std::nullopt;
  lines.pop_back();
  if (lines.empty() || lines[0] != kFileHead) return std::nullopt;
  ReferenceTables tables = emptyTables();
  size_t at = 1;
  if (!readTable(lines, at, kModulusKey, tables.modulus)) return std::nullopt;
  if (!readTable(lines, at, kFactorKey, tables.factor)) return std::nullopt;
  if (at != lines.size()) return std::nullopt;
  return tables;
}

}  // namespace ostrel::steelconcrete
