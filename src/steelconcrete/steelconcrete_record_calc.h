#pragma once
// The filled-tube column's project record, and a saved record read back into the check's inputs
// without a window (the check program uses it; the window's own reading gives the same inputs).
//
//   field 1, 2      Text15 工程名称, Text16 柱编号
//   field 3         the page shown: "Cir" (circular) or "Rect" (rectangular)
//   fields 4-7      circular page: Text1 d, Text2 Esc, Text3 Kh2, Text4 αs
//   fields 8-20     rectangular page: Text5 a, Text6 b, Text7 t, Combo2 grade, Combo1 concrete,
//                   Combo3 seismic, Text8 N, Text9 Mx, Text10 My, Text11 Lox, Text12 Loy,
//                   Text13 βx, Text14 βy
//   field 21        "SteelConcrete"
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "steelconcrete/steelconcrete_calc.h"

namespace ostrel::steelconcrete {

inline constexpr const char* kCircularPageKey = "Cir";
inline constexpr const char* kRectangularPageKey = "Rect";
inline constexpr int kPageRecordField = 3;

// The entries of the three lists, as the window lists them (a record opens only with one of them).
std::vector<std::string> gradeEntries();
std::vector<std::string> concreteEntries();
std::vector<std::string> seismicEntries();

struct SteelConcreteRecord {
  std::string project;  // 工程名称
  std::string column;   // 柱编号
  Shape shape = Shape::Circular;
  CircularInput circular;
  CfstInput rectangular;
};

// Why a record gives no inputs: the record is none the window opens (no tag, an unknown page, a
// list text off its list: `unreadable`), or a field of the page shown holds no value (the window's
// "输入数据有误！"): its field number and caption.
struct RecordProblem {
  bool unreadable = false;
  int field = 0;
  std::string caption;
};

// The inputs the window checks after opening the record in a fresh window: the fields of the page
// shown must hold numbers (the other page's are read as far as they go, as the window reads hidden
// fields), each number rounded to the precision of its member.
struct RecordReading {
  std::optional<SteelConcreteRecord> record;
  RecordProblem problem;
};
RecordReading readSteelConcreteRecord(const std::vector<std::string>& fields);

// The check the window makes for the record in a fresh window (f = 310, fy = 345 carried in for a
// wall beyond the steel table): the rectangular check with its verdicts and report text; the
// circular page computes stiffness only (no verdict).
RecordCheck checkSteelConcreteRecord(const std::vector<std::string>& fields);

}  // namespace ostrel::steelconcrete
