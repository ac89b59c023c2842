#pragma once
// The two lookup tables of the circular page, as data: the designer reads Esc and Kh2 from them;
// no computation uses them.
#include <string>
#include <vector>

namespace ostrel::steelconcrete {

enum class ReferenceTableKind { CompositeModulus, ConversionFactor };

struct ReferenceTable {
  const char* objectName;  // the control that shows it
  std::string title;
  std::vector<std::string> columnHeads;
  std::vector<std::vector<std::string>> rows;  // first cell: the row head
};

const ReferenceTable& referenceTable(ReferenceTableKind kind);

// True when at least one cell beyond the row heads holds a value.
bool hasValues(const ReferenceTable& t);

// Shown in place of a table whose values have not been entered, so that empty cells are never
// read as data.
inline constexpr const char* kNoValuesNote = "本表数值尚未录入，请查阅规范中的相应表格取值。";

}  // namespace ostrel::steelconcrete
