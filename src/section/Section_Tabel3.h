#pragma once
// "高频H型钢规格表": the high-frequency welded H sizes, opened from the section window's H tab;
// opened modeless with ui::openWindow<Section_Tabel3>().
#include "section/sizetable_window.h"

namespace ostrel::section {

class Section_Tabel3 final : public OnePageTableWindow {
  Q_OBJECT
 public:
  explicit Section_Tabel3(QWidget* parent = nullptr);
};

}  // namespace ostrel::section
