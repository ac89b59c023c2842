#pragma once
// The read-only catalogue of rolled and cold-formed sections. Each family is an ordered list of rows
// picked by position; the window shows a row's values as they stand (nothing is computed here).
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrel {

enum class SectionFamily { ISteel, USteel, CSteel, ZSteel, LSteelEqual, LSteelUnequal };

struct IBeamRecord {
  double h, b, d, t, R, A, G, Ix, Wx, ix, IxSx, Sx, Iy, Wy;
  float iy;
};

struct ChannelRecord {
  double h, b, d, t, R, A, G, Ix, Wx, Sx, ix, Iy, Wy, iy, Iy1;
  float z0;
};

struct LippedChannelRecord {
  double h, b, c, t, A, G, x0, Ix, ix, Wx, Iy, iy, Wymin, Wymax;
};

struct LippedZRecord {
  double h, b, c, t, A, G, theta, Ix1, ix1, Wx1_x1, Iy1, iy1, Wy1_y1, Ix, ix, Wx1, Wx2, Iy, iy, Wy1;
  float Wy2;
};

struct EqualAngleRecord {
  double R, z0, A, G, Ix, Wxmax, Wxmin, ix, ix0;
  float iy0;
};

struct UnequalAngleRecord {
  double R, zx, zy, A, G, Ix;
  float Iy;
  double ix, iy;
  float iy0;
};

using SectionRecord =
    std::variant<IBeamRecord, ChannelRecord, LippedChannelRecord, LippedZRecord, EqualAngleRecord, UnequalAngleRecord>;

namespace SectionCatalogue {

// The ordered list texts of a family, exactly as the window's list shows them (blanks count).
const std::vector<std::string>& listTexts(SectionFamily family);
// The row at a 0-based position; nothing outside 0 .. rows-1.
std::optional<SectionRecord> recordAt(SectionFamily family, int position);
// The position of the row whose list text equals text exactly, or nothing.
std::optional<int> findRow(SectionFamily family, std::string_view text);
int rowCount(SectionFamily family);

}  // namespace SectionCatalogue
}  // namespace ostrel
