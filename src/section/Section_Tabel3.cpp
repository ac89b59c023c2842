#include "section/Section_Tabel3.h"

namespace ostrel::section {

Section_Tabel3::Section_Tabel3(QWidget* parent)
    : OnePageTableWindow({"Section_Tabel3", QStringLiteral("高频H型钢规格表"), SizeTable::WeldedH,
                          size_table_view::Sketch::WeldedH, QString(), false},
                         parent) {}

}  // namespace ostrel::section
