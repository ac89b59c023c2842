#pragma once
// Size tables shown beside the section properties window for reference: rectangular and square
// hollow sections, round steel tubes (seamless and welded), high-frequency welded H-sections, and
// hot-rolled H-sections with their split T-sections (GB/T 11263-1998). The rows are compiled in;
// sizeTablePages() turns them into the pages of text the table windows show. Nothing here is used
// by any computation.
//
// Units: dimensions mm, A cm², G kg/m, I cm⁴, W cm³, i and Cx cm.
#include <span>
#include <string>
#include <vector>

namespace ostrel::section {

struct RectTubeSize {
  double h, b, t, A, G, Ix, Wx, ix, Iy, Wy, iy;
};

struct RoundTubeSize {
  double D, t, A, G, I, W, i;
};

struct WeldedHSize {
  double H, B, tw, tf, A, G, Ix, Wx, ix, Iy, Wy, iy;
};

// mark: "#" a size seldom rolled, "*" a size not yet rolled in China, "" otherwise.
struct HotRolledHSize {
  const char* series;  // "HW", "HM", "HN"
  const char* mark;
  const char* model;  // nominal height × width
  double H, B, t1, t2, r, A, G, Ix, Iy, ix, iy, Wx, Wy;
};

// A split T is the top half of an H-section: Cx is its centroid from the flange's outer face and
// Wx its modulus at the stem tip.
struct SplitTSize {
  const char* series;  // "TW", "TM", "TN"
  const char* mark;
  const char* model;
  double h, B, t1, t2, r, A, G, Ix, Iy, ix, iy, Wx, Wy, Cx;
  const char* hSection;  // the H-section it is cut from
};

namespace size_tables {
std::span<const RectTubeSize> rectTubes();
std::span<const RoundTubeSize> seamlessTubesSmall();  // the first page's diameters
std::span<const RoundTubeSize> seamlessTubesLarge();
std::span<const RoundTubeSize> weldedTubes();
std::span<const WeldedHSize> weldedH();
std::span<const HotRolledHSize> hotRolledH();
std::span<const SplitTSize> splitT();
}  // namespace size_tables

enum class SizeTable { RectTube, RoundTube, WeldedH, HotRolledH };

struct SizeTablePage {
  std::string title;                           // above the table
  std::vector<std::string> headers;            // a column's name, "\n", its unit
  std::vector<std::vector<std::string>> rows;  // cell texts, one per header
  std::string note;                            // under the table; may be empty
};

// The pages of a table window in order: 1 for the rectangular tubes and the welded H-sections,
// 3 for the round tubes and the hot-rolled H-sections.
std::vector<SizeTablePage> sizeTablePages(SizeTable table);

}  // namespace ostrel::section
