#pragma once
// The office's own lookup tables of the circular page: the composite axial modulus Esc and the
// conversion factor Kh2, each by steel grade, concrete class and the coefficient αs. The program
// ships no values: the user types them in once from the printed code tables, and they are kept per
// user in a text file of their own.
//
//   table      Esc or Kh2
//   heads      kAlphaColumns values of αs, typed by the user (the columns of the printed table)
//   values     one row per steel grade and concrete class, one cell per αs column
//
// A cell is empty or holds a positive number; nothing else is stored.
#include <optional>
#include <string>
#include <vector>

namespace ostrel::steelconcrete {

enum class ReferenceTableKind { CompositeModulus, ConversionFactor };

inline constexpr int kAlphaColumns = 9;

// The rows of every grade: the concrete classes of the window's list.
std::vector<std::string> tableClasses();
// The grades of the tables: those of the window's list.
std::vector<std::string> tableGrades();

struct ReferenceTable {
  std::vector<std::string> alphaS;  // kAlphaColumns heads
  // values[grade][class][column], in the order of tableGrades() and tableClasses()
  std::vector<std::vector<std::vector<std::string>>> values;
  bool operator==(const ReferenceTable&) const = default;
};

struct ReferenceTables {
  ReferenceTable modulus;  // Esc
  ReferenceTable factor;   // Kh2
  bool operator==(const ReferenceTables&) const = default;
  ReferenceTable& of(ReferenceTableKind kind) {
    return kind == ReferenceTableKind::CompositeModulus ? modulus : factor;
  }
  const ReferenceTable& of(ReferenceTableKind kind) const {
    return kind == ReferenceTableKind::CompositeModulus ? modulus : factor;
  }
};

// Tables of the right shape with every cell empty.
ReferenceTables emptyTables();

// The title of a table and the name of the field its values go to.
std::string tableTitle(ReferenceTableKind kind);
// "组合轴压弹性模量Esc" or "换算系数 Kh2": the field a picked value is written to.
std::string tableField(ReferenceTableKind kind);

// A text a cell may hold: empty, or one positive number written out (blanks around it allowed):
// "34500", "1.25", "3.45E4". Letters, full-width digits, signs of negatives and a number followed by
// anything else are refused.
bool isTableValue(const std::string& text);
// The cell's text as stored: the blanks around it removed.
std::string tableValueText(const std::string& text);

// The file text of the tables (UTF-8 here; written as GB18030 by the window).
std::string writeTables(const ReferenceTables& tables);
// The tables of a file text; nothing when the text is not a whole tables file of this shape (a
// damaged, foreign or truncated file, a cell that is no value): the window then starts empty.
std::optional<ReferenceTables> readTables(const std::string& text);

// Said in the window: where the values come from.
inline constexpr const char* kTableSourceNote =
    "表中数值由使用者按规范表格录入，并保存在本机，程序不附带任何数值。选中单元格后直接键入或按 F2 "
    "即可录入；单击数值即将其填入主界面。";

}  // namespace ostrel::steelconcrete
