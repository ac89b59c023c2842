#include "section/Section_Tabel.h"

namespace ostrel::section {

Section_Tabel::Section_Tabel(QWidget* parent)
    : OnePageTableWindow({"Section_Tabel", QStringLiteral("矩形管规格表"), SizeTable::RectTube,
                          size_table_view::Sketch::RectTube, QStringLiteral("退出"), true},
                         parent) {}

}  // namespace ostrel::section
