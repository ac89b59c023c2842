/*
 * Tests render the rectangular tube column's calculation book and compare its text line by line.
 * report runs CheckRectangularColumn on an input and passes the result to buildRectangularReport
 * with fixed project and column labels; lines then splits the text on carriage returns. The tests
 * cover the full default book, the extra lines for small sections and seismic design, the starred
 * text for failed checks, and the short-column stability formula.
 */
#include "steelconcrete/steelconcrete_report_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::steelconcrete {
namespace {

// Splits on '\r' only, so a '\n' stays inside its line. Starting with one empty entry means a
// leading '\r' gives an empty first line, as the expected text begins.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// EXPECT rather than ASSERT is used because the helper returns a value, so the report is still
// built from o.result even when the check fails.
std::string report(const CfstInput& in) {
  const Outcome<CfstResult> o = CheckRectangularColumn(in, {});
  EXPECT_TRUE(o.ok());
  return buildRectangularReport("工程一", "GZ-1", in, o.result);
}

// The full φ formula line; at defaults both axes print .92, so the whole line is kept as a
// constant.
const char* const kPhiXLong =
    "        因 λx＞0.215，所以φx=1/(2*λx^2)*｛(0.965+0.300*λx+λx^2)-√￣[(0.965+0.300*λx+λx^2)^2-4*λx^2]｝=  .92";
const char* const kPhiYLong =
    "        因 λy＞0.215，所以φy=1/(2*λy^2)*｛(0.965+0.300*λy+λy^2)-√￣[(0.965+0.300*λy+λy^2)^2-4*λy^2]｝=  .92";

TEST(RectangularReport, DefaultsLineByLine) {
  const std::vector<std::string> expected = {
      "",
      "  工程名称： 工程一   柱编号： GZ-1  柱截面类型： 矩形钢管混凝土柱",
      "",
      "  一、柱的基本参数",
      "        截面宽度 a=  500 mm   截面高度 b=  500mm   t=  14mm",
      "        钢材牌号： Q345  混凝土强度等级： C30",
      "        计算长度 Lox=  6000 mm  计算长度 Loy=  6000 mm  ",
      "        查规范得： fy=  345 N/mm2  f=  310 N/mm2  fc=  14.3 N/mm2 ",
      "        混凝土弹性模量Ec=  30000 N/mm2  钢材弹性模量Es=  206000 N/mm2",
      "",
      "  二、由基本参数求得：",
      "        钢管截面面积 As= a*b-(a-2*t)(b-2*t)=  27216 mm2  ",
      "        混凝土截面面积 Ac= (a-2*t)(b-2*t)=  222784 mm2  ",
      "        钢管X轴截面惯性矩 Isx=1/12*a*b^3-1/12*(a-2*t)*(b-2*t)^3=  1072274112 mm4",
      "        钢管Y轴截面惯性矩 Isy=1/12*b*a^3-1/12*(b-2*t)*(a-2*t)^3=  1072274112 mm4",
      "        混凝土X轴截面惯性矩 Icx=1/12*(a-2*t)*(b-2*t)^3=  4136059221 mm4",
      "        混凝土Y轴截面惯性矩 Icy=1/12*(b-2*t)*(a-2*t)^3=  4136059221 mm4",
      "        混凝土工作承担系数,αc=Ac*fc/(As*f+Ac*fc)=  .27",
      "                钢管柱轴心受压承载力 Nu=f*As+fc*Ac=  11555936 N",
      "        管内混凝土绕X轴受压区高度 dnx=(As-2*a*t)/[(a-2*t)*fc/f+4*t]=  170.93 mm",
      "        管内混凝土绕Y轴受压区高度 dny=(As-2*b*t)/[(b-2*t)*fc/f+4*t]=  170.93 mm",
      "        绕X轴抗弯承载力设计值 Mux=[0.5*As*(b-2*t-dnx)+a*t*(t+dnx)]*f=  1671355874 N.mm",
      "        绕Y轴抗弯承载力设计值 Muy=[0.5*As*(a-2*t-dny)+b*t*(t+dny)]*f=  1.671356E+09 N.mm",
      "        参数 γx=√￣[(Isx+Icx*Ec/Es)/(As+Ac*fc/f)]=  211.95 mm",
      "        参数 γy=√￣[(Isy+Icy*Ec/Es)/(As+Ac*fc/f)]=  211.95 mm",
      "        X方向长细比 λx=Lox/γx=  28.31",
      "                Y方向长细比 λy=Loy/γy=  28.31",
      "                X方向相对长细比 λox=λx/π*√￣(fy/Es)=  .37",
      "        Y方向相对长细比 λoy=λy/π*√￣(fy/Es)=  .37",
      kPhiXLong,
      kPhiYLong,
      "",
      "  三、承载力验算",
      "        钢管混凝土柱的内力值 N=  300 KN  Mx=  1000 KN.M   My=  500 KN.M ",
      "        平面内、平面外的等效弯矩系数 βx=  1   βy=  1",
      "          1、强度承载力验算",
      "        强度承载力验算公式7.3.13-1: N/Nu+(1-αc)*(Mx/Mux+My/Muy)= .681",
      "               ≤1，强度承载力满足要求！",
      "        强度承载力验算公式7.3.13-2: Mx/Mux+My/Muy=  .897",
      "        ≤1，强度承载力满足要求！",
      "     2、稳定承载力验算",
      "        绕X轴的欧拉临界力 NEx=Nu*π^2*Es/(λx^2*f)=  94565493 N ",
      "                绕Y轴的欧拉临界力 NEy=Nu*π^2*Es/(λy^2*f)=  9.45655E+07 N ",
      "            1)、计算绕X轴的稳定性：",
      "        稳定承载力验算公式7.3.13-5: N/(φx*Nu)+(1-αc)*βx*Mx/[(1-0.8*N/NEx)*Mux]",
      std::string(70, ' ') + "+βyMy/(1.4*Muy)=  .68",
      "             ≤1，X轴稳定承载力满足要求！",
      "        稳定承载力验算公式7.3.13-6: βx*Mx/[(1-0.8*N/NEx)*Mux]+βyMy/(1.4*Muy)=  .814",
      "             ≤1，X轴稳定承载力满足要求！",
      "     2)、计算绕Y轴的稳定性：",
      "        稳定承载力验算公式7.3.13-8: N/(φy*Nu)+(1-αc)*βy*My/[(1-0.8*N/NEy)*Muy]",
      std::string(70, ' ') + "+βxMx/(1.4*Mux)=  .675",
      "             ≤1，Y轴稳定承载力满足要求！",
      "        稳定承载力验算公式7.3.13-9: βy*My/[(1-0.8*N/NEy)*Muy]+βxMx/(1.4*Mux)=  .727",
      "             ≤1，Y轴稳定承载力满足要求！",
      "",
      "        构件承载力满足设计要求!",
      "",
      "                〓〓〓〓〓 Kelvra之钢管混凝土柱 〓〓〓〓〓",
      std::string(25, ' '),
  };
  // report({}) uses CfstInput's defaults. The expected text shows them as a = b = 500, t = 14,
  // Q345, C30, Lox = Loy = 6000, N = 300, Mx = 1000 and My = 500.
  const std::vector<std::string> actual = lines(report({}));
  // The sizes are compared first so the loop can index both vectors.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i;
}

TEST(RectangularReport, SidesUnder300AndSeismicLinesFollowTheStrengths) {
  CfstInput in;
  in.a = 290;
  in.b = 400;
  in.t = 10;
  in.gammaRE = 0.75f;
  const std::vector<std::string> l = lines(report(in));
  EXPECT_EQ(l[7], "        查规范得： fy=  345 N/mm2  f=  310 N/mm2  fc=  14.3 N/mm2 ");
  EXPECT_EQ(l[8], "        因截面边长小于300mm，故混凝土强度应乘于0.8， fc=fc*0.8= 11.44 N/mm2 ");
  EXPECT_EQ(l[9], "        抗震设计时，考虑抗震调整系数γRE，得 f=f/γRE=  413 N/mm2    fc=fc/γRE=  15 N/mm2 ");
  EXPECT_EQ(l[10], "        混凝土弹性模量Ec=  30000 N/mm2  钢材弹性模量Es=  206000 N/mm2");
}

TEST(RectangularReport, FailedChecksAreStarred) {
  CfstInput in;
  in.N = 9000;
  in.Lox = 12000;
  in.Loy = 9000;
  in.betaX = 0.85;
  in.betaY = 0.65f;
  const std::vector<std::string> l = lines(report(in));
  EXPECT_EQ(l[37], "          >1，强度承载力不满足要求！ ★★★★★");  // S1 = 1.434
  EXPECT_EQ(l[39], "        ≤1，强度承载力满足要求！");            // S2 = .897
  EXPECT_EQ(l[45], std::string(70, ' ') + "+βyMy/(1.4*Muy)=  1.7");
  EXPECT_EQ(l[46], "         >1，X轴稳定承载力不满足要求！ ★★★★★");
  // Only the tail is compared, because the long formula text comes before the value.
  EXPECT_EQ(l[47].substr(l[47].size() - 6), "=  .87");
  EXPECT_EQ(l[48], "             ≤1，X轴稳定承载力满足要求！");
  EXPECT_EQ(l[56], "          ★★★  构件承载力不满足设计要求 ★★★");
}

// The short Lox gives the parabola branch. The printed .977 = 1 - 0.65 * λox² puts λox² near
// 0.035.
TEST(RectangularReport, ShortColumnUsesTheParabola) {
  CfstInput in;
  in.grade = "Q235";
  in.concrete = "C40";
  in.t = 16.5f;
  in.a = 400;
  in.b = 600;
  in.N = 2000;
  in.Mx = 300;
  in.My = 100;
  in.Lox = 4000;
  in.Loy = 7000;
  const std::vector<std::string> l = lines(report(in));
  EXPECT_EQ(l[29], "        因 λx≤0.215，所以φx=1-0.65*λox^2=  .977");
  // The longer Loy keeps the Y axis on the full formula.
  EXPECT_TRUE(l[30].starts_with("        因 λy＞0.215，")) << l[30];
}

}  // namespace
}  // namespace ostrel::steelconcrete
