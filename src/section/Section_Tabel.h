#pragma once
// "矩形管规格表": the rectangular and square tube sizes, shown beside the section window's
// rectangular tube tab; opened modeless with ui::openWindow<Section_Tabel>().
#include "section/sizetable_window.h"

namespace ostrel::section {

class Section_Tabel final : public OnePageTableWindow {
  Q_OBJECT
 public:
  explicit Section_Tabel(QWidget* parent = nullptr);
};

}  // namespace ostrel::section
