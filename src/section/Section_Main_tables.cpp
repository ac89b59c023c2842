// The size-table windows that the section properties window opens beside itself.
#include "section/Section_HotRolledH.h"
#include "section/Section_Main_parts.h"
#include "section/Section_Tabel.h"
#include "section/Section_Tabel2.h"
#include "section/Section_Tabel3.h"
#include "ui/windows.h"

namespace ostrel::section::section_form {

void openRectTubeTable() { ui::openWindow<Section_Tabel>(); }
void openRoundTubeTable() { ui::openWindow<Section_Tabel2>(); }
void openWeldedHTable() { ui::openWindow<Section_Tabel3>(); }
void openHotRolledHTable() { ui::openWindow<Section_HotRolledH>(); }

void hideRectTubeTable() {
  if (Section_Tabel* table = ui::findWindow<Section_Tabel>()) table->hide();
}

}  // namespace ostrel::section::section_form
