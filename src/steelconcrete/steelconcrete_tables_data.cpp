#include "steelconcrete/steelconcrete_tables_data.h"

namespace ostrel::steelconcrete {
namespace {

// Rows by concrete class, columns by steel grade. The cell values are entered from the printed
// code tables; a cell left empty has no value entered yet.
std::vector<std::vector<std::string>> classRows() {
  std::vector<std::vector<std::string>> rows;
  for (const char* c : {"C30", "C40", "C50", "C60", "C70", "C80"}) rows.push_back({c, "", "", ""});
  return rows;
}

}  // namespace

const ReferenceTable& referenceTable(ReferenceTableKind kind) {
  static const ReferenceTable modulus{
      "Picture2", "组合轴压弹性模量 Esc (N/mm2)", {"混凝土", "Q235", "Q345", "Q390"}, classRows()};
  static const ReferenceTable factor{"Picture1", "换算系数 Kh2", {"混凝土", "Q235", "Q345", "Q390"}, classRows()};
  return kind == ReferenceTableKind::CompositeModulus ? modulus : factor;
}

bool hasValues(const ReferenceTable& t) {
  for (const std::vector<std::string>& row : t.rows)
    for (size_t c = 1; c < row.size(); ++c)
      if (!row[c].empty()) return true;
  return false;
}

}  // namespace ostrel::steelconcrete
