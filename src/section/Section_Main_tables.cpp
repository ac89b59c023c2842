// The size-table windows that the section properties window opens beside itself.
#include "section/Section_Main_parts.h"

namespace ostrel::section_form {

// The table windows are being built alongside; until they are in, their links open nothing.
void openRectTubeTable() {}
void openRoundTubeTable() {}
void openWeldedHTable() {}
void openHotRolledHTable() {}
void hideRectTubeTable() {}

}  // namespace ostrel::section_form
