#include "section/sizetable_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/numtext.h"

namespace ostrel::section {
namespace {

// The printed tables' own precision: a fixed number of decimals, or three significant figures
// kept between whole units and two decimals.
std::string fixed(double x, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  return text;
}
std::string figures(double x, int count) {
  const int magnitude = x == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(x))));
  return fixed(x, std::clamp(count - 1 - magnitude, 0, 2));
}
std::string threeFigures(double x) { return figures(x, 3); }

std::string dims(std::initializer_list<double> values, std::string text = {}) {
  const std::size_t start = text.size();
  for (double v : values) {
    if (text.size() > start) text += "×";
    text += plainText(v);
  }
  return text;
}

const std::vector<std::string> kPropertyHeaders = {"截面面积\nA (cm²)", "理论重量\nG (kg/m)", "Ix\n(cm⁴)", "Wx\n(cm³)",
                                                   "ix\n(cm)",          "Iy\n(cm⁴)",          "Wy\n(cm³)", "iy\n(cm)"};

std::vector<std::string> withProperties(std::string first) {
  std::vector<std::string> headers{std::move(first)};
  headers.insert(headers.end(), kPropertyHeaders.begin(), kPropertyHeaders.end());
  return headers;
}

SizeTablePage rectTubePage() {
  SizeTablePage page{"矩形管（含方管）常用规格及截面特性",
                     withProperties("规格\nH×B×t (mm)"),
                     {},
                     "截面特性按外圆角半径2t、内圆角半径t计算；x轴平行于B边，Ix为绕x轴的惯性矩。"};
  for (const auto& s : size_tables::rectTubes())
    page.rows.push_back({dims({s.h, s.b, s.t}), fixed(s.A, 2), fixed(s.G, 2), threeFigures(s.Ix), threeFigures(s.Wx),
                         threeFigures(s.ix), threeFigures(s.Iy), threeFigures(s.Wy), threeFigures(s.iy)});
  return page;
}

SizeTablePage roundTubePage(std::string title, std::span<const RoundTubeSize> sizes) {
  SizeTablePage page{std::move(title),
                     {"尺寸\nD×t (mm)", "截面面积\nA (cm²)", "理论重量\nG (kg/m)", "惯性矩\nI (cm⁴)",
                      "截面模量\nW (cm³)", "回转半径\ni (cm)"},
                     {},
                     {}};
  for (const auto& s : sizes)
    page.rows.push_back(
        {dims({s.D, s.t}), fixed(s.A, 2), fixed(s.G, 2), threeFigures(s.I), threeFigures(s.W), threeFigures(s.i)});
  return page;
}

SizeTablePage weldedHPage() {
  SizeTablePage page{"高频焊接H型钢常用规格及截面特性",
                     withProperties("规格\nH×B×tw×tf (mm)"),
                     {},
                     "截面特性按翼缘和腹板三块钢板计算，未计焊缝。"};
  for (const auto& s : size_tables::weldedH())
    page.rows.push_back({dims({s.H, s.B, s.tw, s.tf}, "H"), fixed(s.A, 2), fixed(s.G, 2), threeFigures(s.Ix),
                         threeFigures(s.Wx), threeFigures(s.ix), threeFigures(s.Iy), threeFigures(s.Wy),
                         threeFigures(s.iy)});
  return page;
}

std::vector<std::string> rolledHeaders(const char* size) {
  return {"类别",      "型号\n(高度×宽度)", size,       "r\n(mm)",  "截面面积\nA (cm²)", "理论重量\nG (kg/m)",
          "Ix\n(cm⁴)", "Iy\n(cm⁴)",         "ix\n(cm)", "iy\n(cm)", "Wx\n(cm³)",         "Wy\n(cm³)"};
}

// Printed tables name the series and the model once, on the first row that has them.
struct Repeats {
  std::string series, model;
  std::pair<std::string, std::string> next(const std::string& s, const std::string& m) {
    std::pair<std::string, std::string> shown{s == series ? "" : s, s == series && m == model ? "" : m};
    series = s;
    model = m;
    return shown;
  }
};

SizeTablePage hotRolledHPage(std::string title, std::initializer_list<std::string_view> series) {
  SizeTablePage page{std::move(title), rolledHeaders("截面尺寸 (mm)\nH×B×t1×t2"), {}, {}};
  Repeats repeats;
  for (const auto& s : size_tables::hotRolledH()) {
    if (std::find(series.begin(), series.end(), s.series) == series.end()) continue;
    auto [shownSeries, shownModel] = repeats.next(s.series, s.model);
    page.rows.push_back({shownSeries, shownModel, dims({s.H, s.B, s.t1, s.t2}, s.mark), plainText(s.r), figures(s.A, 4),
                         threeFigures(s.G), threeFigures(s.Ix), threeFigures(s.Iy), threeFigures(s.ix),
                         threeFigures(s.iy), threeFigures(s.Wx), threeFigures(s.Wy)});
  }
  return page;
}

SizeTablePage splitTPage() {
  SizeTablePage page{"剖分T型钢",
                     rolledHeaders("截面尺寸 (mm)\nh×B×t1×t2"),
                     {},
                     "Cx为重心至翼缘外边缘的距离，Wx为对腹板端部的截面模数。"};
  page.headers.push_back("重心\nCx (cm)");
  page.headers.push_back("对应H型钢\n系列型号");
  Repeats repeats;
  for (const auto& s : size_tables::splitT()) {
    auto [shownSeries, shownModel] = repeats.next(s.series, s.model);
    page.rows.push_back({shownSeries, shownModel, dims({s.h, s.B, s.t1, s.t2}, s.mark), plainText(s.r), figures(s.A, 4),
                         threeFigures(s.G), threeFigures(s.Ix), threeFigures(s.Iy), threeFigures(s.ix),
                         threeFigures(s.iy), threeFigures(s.Wx), threeFigures(s.Wy), fixed(s.Cx, 2), s.hSection});
  }
  return page;
}

}  // namespace

std::vector<SizeTablePage> sizeTablePages(SizeTable table) {
  switch (table) {
    case SizeTable::RectTube:
      return {rectTubePage()};
    case SizeTable::RoundTube:
      return {roundTubePage("热轧无缝钢管（D 32～102）", size_tables::seamlessTubesSmall()),
              roundTubePage("热轧无缝钢管（D 108～426）", size_tables::seamlessTubesLarge()),
              roundTubePage("焊接钢管（D 32～219）", size_tables::weldedTubes())};
    case SizeTable::WeldedH:
      return {weldedHPage()};
    case SizeTable::HotRolledH:
      break;
  }
  return {hotRolledHPage("宽翼缘（HW）和中翼缘（HM）H型钢", {"HW", "HM"}), hotRolledHPage("窄翼缘（HN）H型钢", {"HN"}),
          splitTPage()};
}

}  // namespace ostrel::section
