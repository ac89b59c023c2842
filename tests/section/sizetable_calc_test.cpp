#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "section/sizetable_data.h"

namespace ostrel::section {
namespace {

// ---- pages and their texts ------------------------------------------------------------------

TEST(SizeTablePagesTest, EachWindowHasItsPagesAndEveryRowFillsItsColumns) {
  const std::pair<SizeTable, std::size_t> tables[] = {
      {SizeTable::RectTube, 1}, {SizeTable::RoundTube, 3}, {SizeTable::WeldedH, 1}, {SizeTable::HotRolledH, 3}};
  for (const auto& [table, pageCount] : tables) {
    const auto pages = sizeTablePages(table);
    ASSERT_EQ(pages.size(), pageCount);
    for (const auto& page : pages) {
      EXPECT_FALSE(page.title.empty());
      EXPECT_GE(page.rows.size(), 20u) << page.title;
      for (const auto& row : page.rows) {
        ASSERT_EQ(row.size(), page.headers.size()) << page.title;
        // A size is always named; only the series and model columns of rolled tables repeat blank.
        const std::size_t sizeColumn = table == SizeTable::HotRolledH ? 2 : 0;
        EXPECT_FALSE(row[sizeColumn].empty()) << page.title;
      }
    }
  }
}

struct KnownRow {
  const char* name;
  SizeTable table;
  std::size_t page;
  std::vector<std::string> cells;
};

class KnownRowTest : public ::testing::TestWithParam<KnownRow> {};

// Rows whose printed values are well known; the computed tables must reproduce them.
TEST_P(KnownRowTest, AppearsWithThePublishedValues) {
  const auto& c = GetParam();
  const auto pages = sizeTablePages(c.table);
  const auto& rows = pages.at(c.page).rows;
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
    return std::equal(c.cells.begin(), c.cells.begin() + 3, row.begin());
  });
  ASSERT_NE(found, rows.end());
  for (std::size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ((*found)[i], c.cells[i]) << "column " << i;
}

INSTANTIATE_TEST_SUITE_P(
    SizeTables, KnownRowTest,
    ::testing::Values(
        // GB/T 11263-1998, the first and the heaviest common wide-flange size.
        KnownRow{"HW100x100",
                 SizeTable::HotRolledH,
                 0,
                 {"HW", "100×100", "100×100×6×8", "10", "21.90", "17.2", "383", "134", "4.18", "2.47", "76.5"}},
        KnownRow{"HW400x400",
                 SizeTable::HotRolledH,
                 0,
                 {"", "", "400×400×13×21", "24", "219.5", "172", "66900", "22400", "17.5", "10.1", "3340", "1120"}},
        KnownRow{"TW100x200", SizeTable::HotRolledH, 2, {"", "100×200", "100×200×8×12", "16", "32.14", "25.2"}},
        // Cold-formed square hollow section of GB/T 6728.
        KnownRow{"Square100x4", SizeTable::RectTube, 0, {"100×100×4", "14.95", "11.73", "226"}},
        // The same tube the section window computes at its defaults (A 6.794, Ix 63.593).
        KnownRow{"Tube89x2_5", SizeTable::RoundTube, 2, {"89×2.5", "6.79", "5.33", "63.6"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SizeTablePagesTest, RolledTablesNameTheSeriesAndModelOnceAndMarkOnlyTheNotedSizes) {
  const auto pages = sizeTablePages(SizeTable::HotRolledH);
  const auto& hw = pages[0].rows;
  EXPECT_EQ(hw[4][1], "200×200");  // HW200×200, the common size
  EXPECT_EQ(hw[5][0], "");
  EXPECT_EQ(hw[5][1], "");
  EXPECT_EQ(hw[5][2], "#200×204×12×12");
  for (const auto& page : pages)
    for (const auto& row : page.rows) {
      const char lead = row[2].front();
      EXPECT_TRUE(lead == '#' || lead == '*' || (lead >= '0' && lead <= '9')) << row[2];
    }
}

// ---- every row against the relations between its columns, on the shown texts ---------------
//
// Each shown value is rounded on its own, so a relation holds within half a unit of the target's
// last figure plus what half a unit in each input's last figure can move the derived value. The
// tables show three significant figures at least, so the last figure of "66900" is the hundreds.

struct Cell {
  double value;
  double half;  // half a unit in the last shown decimal
};

Cell cellOf(const std::string& text) {
  const auto dot = text.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  const double x = val(text);
  const double thirdFigure = x == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::abs(x))) - 2);
  return {x, 0.5 * std::max(std::pow(10.0, -decimals), thirdFigure)};
}

// The dimensions of a size text such as "#200×204×12×12" or "H100×50×2.3×3.2" (exact).
std::vector<double> dimensionsOf(std::string text) {
  while (!text.empty() && !(text.front() >= '0' && text.front() <= '9')) text.erase(0, 1);
  std::vector<double> parts;
  const std::string times = "×";
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(times, start)) != std::string::npos; start = at + times.size())
    parts.push_back(val(text.substr(start, at - start)));
  parts.push_back(val(text.substr(start)));
  return parts;
}

// A relation between shown columns: the derived value of `target` from the row's cells and the
// size's exact dimensions.
struct Relation {
  const char* name;
  int target;
  std::vector<int> inputs;
  std::function<double(const std::vector<double>& cells, const std::vector<double>& dims)> derive;
};

void checkRows(const SizeTablePage& page, std::size_t sizeColumn, const std::vector<Relation>& relations) {
  for (const auto& row : page.rows) {
    std::vector<Cell> cells;
    std::vector<double> values;
    for (const auto& text : row) {
      cells.push_back(cellOf(text));
      values.push_back(cells.back().value);
    }
    const auto dims = dimensionsOf(row[sizeColumn]);
    for (const auto& rel : relations) {
      const double derived = rel.derive(values, dims);
      double tolerance = cells[static_cast<std::size_t>(rel.target)].half + 1e-9;
      for (int i : rel.inputs) {
        auto up = values, down = values;
        const auto k = static_cast<std::size_t>(i);
        up[k] += cells[k].half;
        down[k] -= cells[k].half;
        tolerance += std::max(std::abs(rel.derive(up, dims) - derived), std::abs(rel.derive(down, dims) - derived));
      }
      EXPECT_NEAR(values[static_cast<std::size_t>(rel.target)], derived, tolerance)
          << page.title << " " << row[sizeColumn] << ": " << rel.name;
    }
  }
}

using Cells = std::vector<double>;
using Dims = std::vector<double>;
const double kFillet = 1 - std::numbers::pi / 4;  // area of a square corner's fillet, per r²

Relation weight(int G, int A) {
  return {"G = 0.785 A", G, {A}, [=](const Cells& v, const Dims&) { return 0.785 * v[A]; }};
}
Relation radius(const char* name, int i, int I, int A) {
  return {name, i, {I, A}, [=](const Cells& v, const Dims&) { return std::sqrt(v[I] / v[A]); }};
}
Relation modulus(const char* name, int W, int I, int dim) {
  return {name, W, {I}, [=](const Cells& v, const Dims& d) { return v[I] / (d[dim] / 20); }};
}

// Columns after the size: A, G, Ix, Wx, ix, Iy, Wy, iy.
std::vector<Relation> plateRelations(std::function<double(const Dims&)> area) {
  return {weight(2, 1),           radius("ix", 5, 3, 1),
          radius("iy", 8, 6, 1),  modulus("Wx", 4, 3, 0),
          modulus("Wy", 7, 6, 1), {"A from the size", 1, {}, [=](const Cells&, const Dims& d) { return area(d); }}};
}

TEST(SizeTableConsistencyTest, RectangularTubesHoldTheirRelations) {
  checkRows(sizeTablePages(SizeTable::RectTube)[0], 0, plateRelations([](const Dims& d) {
              const double h = d[0], b = d[1], t = d[2];
              // Outer corners of radius 2t around inner corners of radius t.
              return (h * b - (h - 2 * t) * (b - 2 * t) - 4 * kFillet * (4 * t * t - t * t)) / 100;
            }));
}

TEST(SizeTableConsistencyTest, WeldedHSectionsHoldTheirRelations) {
  auto relations = plateRelations([](const Dims& d) { return (2 * d[1] * d[3] + (d[0] - 2 * d[3]) * d[2]) / 100; });
  relations.push_back({"Ix of three plates", 3, {}, [](const Cells&, const Dims& d) {
                         const double H = d[0], B = d[1], tw = d[2], hw = H - 2 * d[3];
                         return (B * H * H * H - (B - tw) * hw * hw * hw) / 12 / 10000;
                       }});
  checkRows(sizeTablePages(SizeTable::WeldedH)[0], 0, relations);
}

TEST(SizeTableConsistencyTest, RoundTubesHoldTheirRelations) {
  const std::vector<Relation> relations = {
      weight(2, 1),
      radius("i", 5, 3, 1),
      {"A of the ring",
       1,
       {},
       [](const Cells&, const Dims& d) {
         const double inner = d[0] - 2 * d[1];
         return std::numbers::pi / 4 * (d[0] * d[0] - inner * inner) / 100;
       }},
      {"W = I / (D/2)", 4, {3}, [](const Cells& v, const Dims& d) { return v[3] / (d[0] / 20); }},
      {"i of the ring", 5, {}, [](const Cells&, const Dims& d) {
         const double inner = d[0] - 2 * d[1];
         return std::sqrt(d[0] * d[0] + inner * inner) / 4 / 10;
       }}};
  for (const auto& page : sizeTablePages(SizeTable::RoundTube)) checkRows(page, 0, relations);
}

// Columns: series, model, size, r, A, G, Ix, Iy, ix, iy, Wx, Wy (then Cx and the H-section).
TEST(SizeTableConsistencyTest, HotRolledHAndSplitTHoldTheirRelations) {
  const auto pages = sizeTablePages(SizeTable::HotRolledH);
  const std::vector<Relation> common = {weight(5, 4), radius("ix", 8, 6, 4), radius("iy", 9, 7, 4),
                                        modulus("Wy", 11, 7, 1)};
  auto hRelations = common;
  hRelations.push_back(modulus("Wx", 10, 6, 0));
  hRelations.push_back({"A with four root fillets", 4, {3}, [](const Cells& v, const Dims& d) {
                          const double H = d[0], B = d[1], t1 = d[2], t2 = d[3], r = v[3];
                          return (2 * B * t2 + (H - 2 * t2) * t1 + 4 * kFillet * r * r) / 100;
                        }});
  checkRows(pages[0], 2, hRelations);
  checkRows(pages[1], 2, hRelations);

  auto tRelations = common;
  tRelations.push_back(
      {"Wx at the stem tip", 10, {6, 12}, [](const Cells& v, const Dims& d) { return v[6] / (d[0] / 10 - v[12]); }});
  tRelations.push_back({"A with two root fillets", 4, {3}, [](const Cells& v, const Dims& d) {
                          const double h = d[0], B = d[1], t1 = d[2], t2 = d[3], r = v[3];
                          return (B * t2 + (h - t2) * t1 + 2 * kFillet * r * r) / 100;
                        }});
  checkRows(pages[2], 2, tRelations);
}

TEST(SizeTableConsistencyTest, SplitTIsHalfOfItsHSection) {
  std::map<std::string, const HotRolledHSize*> hByName;
  for (const auto& h : size_tables::hotRolledH())
    hByName[std::string(h.series) + plainText(h.H) + "×" + plainText(h.B)] = &h;
  for (const auto& t : size_tables::splitT()) {
    const auto it = hByName.find(t.hSection);
    ASSERT_NE(it, hByName.end()) << t.hSection;
    const HotRolledHSize& h = *it->second;
    EXPECT_EQ(std::string(t.series).substr(1), std::string(h.series).substr(1)) << t.hSection;
    EXPECT_EQ(std::string(t.mark), std::string(h.mark)) << t.hSection;
    EXPECT_EQ(t.h, h.H / 2);
    EXPECT_EQ((std::vector<double>{t.B, t.t1, t.t2, t.r}), (std::vector<double>{h.B, h.t1, h.t2, h.r}));
    // Areas are shown to four significant figures.
    auto half = [](double a) { return 0.5 * std::pow(10.0, std::floor(std::log10(a)) - 3); };
    EXPECT_NEAR(2 * t.A, h.A, 2 * half(t.A) + half(h.A)) << t.hSection;
    EXPECT_NEAR(2 * t.Iy, h.Iy, 0.006 * h.Iy) << t.hSection;  // both rounded to three figures
  }
}

}  // namespace
}  // namespace ostrel::section
