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

}  // namespace ostrel::steelconcrete
