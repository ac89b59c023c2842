#include "steelconcrete/steelconcrete_report_calc.h"

#include "common/numtext.h"
#include "common/report_text.h"

namespace ostrel::steelconcrete {
namespace {

using report::blanks;
using report::CR;

template <class T>
std::string S(T x) {
  return signedText(x);
}

const char* const kPhiXShort = "因 λx≤0.215，所以φx=1-0.65*λox^2= ";
const char* const kPhiXLong =
    "因 λx＞0.215，所以φx=1/(2*λx^2)*｛(0.965+0.300*λx+λx^2)-√￣[(0.965+0.300*λx+λx^2)^2-4*λx^2]｝= ";
const char* const kPhiYShort = "因 λy≤0.215，所以φy=1-0.65*λoy^2= ";
const char* const kPhiYLong =
    "因 λy＞0.215，所以φy=1/(2*λy^2)*｛(0.965+0.300*λy+λy^2)-√￣[(0.965+0.300*λy+λy^2)^2-4*λy^2]｝= ";

}  // namespace

std::string buildRectangularReport(const std::string& project, const std::string& column, const CfstInput& in,
                                   const CfstResult& r) {
  std::string s;
  s += CR;
  s += blanks(2) + "工程名称： " + project + "   柱编号： " + column + "  柱截面类型： " + kRectangularTitle + CR + CR;
  s += blanks(2) + "一、柱的基本参数" + CR;
  s += blanks(8) + "截面宽度 a= " + S(in.a) + " mm   截面高度 b= " + S(in.b) + "mm   t= " + S(in.t) + "mm" + CR;
  s += blanks(8) + "钢材牌号： " + in.grade + "  混凝土强度等级： " + in.concrete + CR;
  s += blanks(8) + "计算长度 Lox= " + S(in.Lox) + " mm  " + "计算长度 Loy= " + S(in.Loy) + " mm  " + CR;
  s += blanks(8) + "查规范得： fy= " + S(r.steel.fy) + " N/mm2 " + " f= " + S(r.steel.f) + " N/mm2 " +
       " fc= " + S(r.fc) + " N/mm2 " + CR;
  if (r.sideUnder300)
    s += blanks(8) + "因截面边长小于300mm，故混凝土强度应乘于0.8， fc=fc*0.8=" + S(r.fcPrime) + " N/mm2 " + CR;
  if (in.gammaRE == 0.75f)
    s += blanks(8) + "抗震设计时，考虑抗震调整系数γRE，得 f=f/γRE= " + S(r.F) + " N/mm2 " + "   fc=fc/γRE= " + S(r.G) +
         " N/mm2 " + CR;
  s += blanks(8) + "混凝土弹性模量Ec= " + S(r.Ec) + " N/mm2" + "  钢材弹性模量Es= " + S(kEs) + " N/mm2" + CR + CR;
  s += blanks(2) + "二、由基本参数求得：" + CR;
  auto line = [&](const std::string& label, const std::string& value, const std::string& unit = std::string()) {
    s += blanks(8) + label + value + unit + CR;
  };
  line("钢管截面面积 As= a*b-(a-2*t)(b-2*t)= ", S(r.As), " mm2  ");
  line("混凝土截面面积 Ac= (a-2*t)(b-2*t)= ", S(r.Ac), " mm2  ");
  line("钢管X轴截面惯性矩 Isx=1/12*a*b^3-1/12*(a-2*t)*(b-2*t)^3= ", S(r.Isx), " mm4");
  line("钢管Y轴截面惯性矩 Isy=1/12*b*a^3-1/12*(b-2*t)*(a-2*t)^3= ", S(r.Isy), " mm4");
  line("混凝土X轴截面惯性矩 Icx=1/12*(a-2*t)*(b-2*t)^3= ", S(r.Icx), " mm4");
  line("混凝土Y轴截面惯性矩 Icy=1/12*(b-2*t)*(a-2*t)^3= ", S(r.Icy), " mm4");
  line("混凝土工作承担系数,αc=Ac*fc/(As*f+Ac*fc)= ", S(r.alphaC));
  line("        钢管柱轴心受压承载力 Nu=f*As+fc*Ac= ", S(r.Nu), " N");
  line("管内混凝土绕X轴受压区高度 dnx=(As-2*a*t)/[(a-2*t)*fc/f+4*t]= ", S(r.dnx), " mm");
  line("管内混凝土绕Y轴受压区高度 dny=(As-2*b*t)/[(b-2*t)*fc/f+4*t]= ", S(r.dny), " mm");
  line("绕X轴抗弯承载力设计值 Mux=[0.5*As*(b-2*t-dnx)+a*t*(t+dnx)]*f= ", S(r.Mux), " N.mm");
  line("绕Y轴抗弯承载力设计值 Muy=[0.5*As*(a-2*t-dny)+b*t*(t+dny)]*f= ", S(r.Muy), " N.mm");
  line("参数 γx=√￣[(Isx+Icx*Ec/Es)/(As+Ac*fc/f)]= ", S(r.ix), " mm");
  line("参数 γy=√￣[(Isy+Icy*Ec/Es)/(As+Ac*fc/f)]= ", S(r.iy), " mm");
  line("X方向长细比 λx=Lox/γx= ", S(r.lambdaX));
  line("        Y方向长细比 λy=Loy/γy= ", S(r.lambdaY));
  line("        X方向相对长细比 λox=λx/π*√￣(fy/Es)= ", S(r.lambdaNX));
  line("Y方向相对长细比 λoy=λy/π*√￣(fy/Es)= ", S(r.lambdaNY));
  line(r.phiXShort ? kPhiXShort : kPhiXLong, S(r.phiX));
  line(r.phiYShort ? kPhiYShort : kPhiYLong, S(r.phiY));
  s += CR;
  s += blanks(2) + "三、承载力验算" + CR;
  s += blanks(8) + "钢管混凝土柱的内力值 N= " + S(in.N) + " KN" + "  Mx= " + S(in.Mx) + " KN.M " + "  My= " + S(in.My) +
       " KN.M " + CR;
  s += blanks(8) + "平面内、平面外的等效弯矩系数 βx= " + S(in.betaX) + "   βy= " + S(in.betaY) + CR;
  s += blanks(10) + "1、强度承载力验算" + CR;
  auto strengthVerdict = [&](double value, int passIndent) {
    s +=
        value > 1 ? blanks(8) + "  >1，强度承载力不满足要求！ ★★★★★" : blanks(passIndent) + " ≤1，强度承载力满足要求！";
    s += CR;
  };
  s += blanks(8) + "强度承载力验算公式7.3.13-1: N/Nu+(1-αc)*(Mx/Mux+My/Muy)=" + S(r.S1) + CR;
  strengthVerdict(r.S1, 14);
  s += blanks(8) + "强度承载力验算公式7.3.13-2: Mx/Mux+My/Muy= " + S(r.S2) + CR;
  strengthVerdict(r.S2, 7);
  s += blanks(5) + "2、稳定承载力验算" + CR;
  s += blanks(8) + "绕X轴的欧拉临界力 NEx=Nu*π^2*Es/(λx^2*f)= " + S(r.NEx) + " N " + CR;
  s += blanks(16) + "绕Y轴的欧拉临界力 NEy=Nu*π^2*Es/(λy^2*f)= " + S(r.NEy) + " N " + CR;
  auto stabilityVerdict = [&](double value, const char* axis) {
    s += value > 1 ? blanks(8) + " >1，" + axis + "轴稳定承载力不满足要求！ ★★★★★"
                   : blanks(12) + " ≤1，" + axis + "轴稳定承载力满足要求！";
    s += CR;
  };
  s += blanks(12) + "1)、计算绕X轴的稳定性：" + CR;
  s += blanks(8) + "稳定承载力验算公式7.3.13-5: N/(φx*Nu)+(1-αc)*βx*Mx/[(1-0.8*N/NEx)*Mux]" + CR + blanks(70) +
       "+βyMy/(1.4*Muy)= " + S(r.X1) + CR;
  stabilityVerdict(r.X1, "X");
  s += blanks(8) + "稳定承载力验算公式7.3.13-6: βx*Mx/[(1-0.8*N/NEx)*Mux]+βyMy/(1.4*Muy)= " + S(r.X2) + CR;
  stabilityVerdict(r.X2, "X");
  s += blanks(5) + "2)、计算绕Y轴的稳定性：" + CR;
  s += blanks(8) + "稳定承载力验算公式7.3.13-8: N/(φy*Nu)+(1-αc)*βy*My/[(1-0.8*N/NEy)*Muy]" + CR + blanks(70) +
       "+βxMx/(1.4*Mux)= " + S(r.Y1) + CR;
  stabilityVerdict(r.Y1, "Y");
  s += blanks(8) + "稳定承载力验算公式7.3.13-9: βy*My/[(1-0.8*N/NEy)*Muy]+βxMx/(1.4*Mux)= " + S(r.Y2) + CR;
  stabilityVerdict(r.Y2, "Y");
  s += CR;
  s += blanks(8) + (r.passed ? "构件承载力满足设计要求!" : "  ★★★  构件承载力不满足设计要求 ★★★");
  s += std::string(2, CR) + blanks(16) + "〓〓〓〓〓 Kelvra之钢管混凝土柱 〓〓〓〓〓" + CR + blanks(25);
  return s;
}

}  // namespace ostrel::steelconcrete
