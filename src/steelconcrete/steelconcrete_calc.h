#pragma once
// The concrete-filled steel tube column, computed without a window:
//
//   circular page   CircularInput  -> ComputeCircularStiffness -> Asc, EA, EI
//   rectangular     CfstInput (+ f, fy of the previous check) -> CheckRectangularColumn
//                   -> CfstResult: section, strengths, capacities, six check values, verdicts,
//                      the message box "验算结果", and the texts of every result label
//   either shape    EA, EI last computed -> FindReplacementTube -> the equivalent plain steel tube
//   report          steelconcrete_report_calc.h
//
// Values held in single precision are float (rounded at each store); everything else is double.
#include <optional>
#include <string>
#include <vector>

#include "common/checks.h"
#include "common/outcome.h"

namespace ostrel::steelconcrete {

inline constexpr double kEs = 206000;

inline constexpr const char* kCheckTitle = "验算结果";
inline constexpr const char* kWarningTitle = "注意";
inline constexpr const char* kNotComputedText = "组合截面尚未进行计算！";
// The report refused because the inputs on screen are no longer those of the last check.
inline constexpr const char* kChangedSinceText = " 组合截面尚未进行计算！";
inline constexpr const char* kNotFoundText = "无法找到符合条件的截面！";
inline constexpr const char* kImaginaryTubeText = "找到的截面实际不存在！";
inline constexpr const char* kThicknessText = "厚度超出规范要求！";
// The six checks as the report names them.
inline constexpr const char* kS1Check = "强度承载力验算公式7.3.13-1";
inline constexpr const char* kS2Check = "强度承载力验算公式7.3.13-2";
inline constexpr const char* kX1Check = "稳定承载力验算公式7.3.13-5";
inline constexpr const char* kX2Check = "稳定承载力验算公式7.3.13-6";
inline constexpr const char* kY1Check = "稳定承载力验算公式7.3.13-8";
inline constexpr const char* kY2Check = "稳定承载力验算公式7.3.13-9";
inline constexpr const char* kCircularTitle = "圆形钢管混凝土柱";
inline constexpr const char* kRectangularTitle = "矩形钢管混凝土柱";

enum class Shape { Circular, Rectangular };

// Rounding half up to k decimals for positive x: Fix(x·10^k + 0.5)/10^k.
double R(double x, int k);

// ---- tables ----

struct ConcreteRow {
  const char* grade;
  float fc;
  float Ec;
};
// C15 ... C80, in the order of the window's list.
const std::vector<ConcreteRow>& concreteTable();
std::optional<ConcreteRow> concreteByGrade(const std::string& grade);

inline constexpr const char* kSteelGrades[] = {"Q235", "Q345", "Q390", "Q420"};

struct SteelStrength {
  double f = 310;
  double fy = 345;
  bool operator==(const SteelStrength&) const = default;
};
// f and fy by grade and wall thickness; nothing for t > 100 or a grade outside the table.
std::optional<SteelStrength> steelStrength(const std::string& grade, double t);
// A wall the steel table does not cover (t > 100): the window warns "厚度超出规范要求！" as it is
// typed, and the check keeps the strengths of the previous one.
bool beyondSteelTable(double t);

// The seismic list of the rectangular page and its adjustment factor γRE: not considered 1.0,
// considered 0.75. A text off the list has no factor.
inline constexpr const char* kSeismicChoices[] = {"不考虑", "考虑"};
std::optional<float> seismicGammaRE(const std::string& choice);

// ---- circular tube ----

struct CircularInput {
  float d = 500;
  float Esc = 50000;
  float Kh2 = 1.2f;
  float alphaS = 0.12f;
};

// Texts of results as their labels show them.
struct CircularTexts {
  std::string Asc, EA, EI;  // plain number text
};

struct CircularResult {
  float Asc = 0;
  float EA = 0;
  float EI = 0;
  CircularTexts texts;
};

// The inputs a circular check is defined for: a positive diameter, modulus, conversion factor and
// coefficient αs (each a property of a real section; none of them can be 0 or negative).
bool admissible(const CircularInput& in);

// An input outside admissible() is an input error.
Outcome<CircularResult> ComputeCircularStiffness(const CircularInput& in);

// ---- rectangular tube ----

struct CfstInput {
  double a = 500;
  double b = 500;
  float t = 14;
  std::string grade = "Q345";
  std::string concrete = "C30";
  float gammaRE = 1.0f;
  double N = 300;
  double Mx = 1000;
  float My = 500;
  double Lox = 6000;
  float Loy = 6000;
  double betaX = 1.0;
  float betaY = 1.0f;
};

// A result as its label shows it: the text and, where the label has one, the tooltip.
struct ResultText {
  std::string text;
  std::string toolTip;  // empty: none
  bool operator==(const ResultText&) const = default;
};

// Every result of the rectangular check as shown: counts of mm2 and N with digit grouping, EA
// without grouping and a negative in parentheses, factors and lengths to fixed decimals, the large
// section values in plain number text; tooltips give the plain number text of the large values.
struct CfstTexts {
  ResultText As, Ac, EA, EI, Nu, alphaC, dnx, dny, Mux, Muy, Isx, Isy, Icx, Icy, phiX, phiY, ix, iy, lambdaX, lambdaY,
      NEx, NEy, S1, S2, X1, X2, Y1, Y2;
};

struct CfstResult {
  // section
  double As = 0, Ac = 0, Isx = 0, Isy = 0, Icx = 0, Icy = 0, EA = 0;
  float EI = 0;
  // strengths; F and G are the f and fc of every capacity formula
  SteelStrength steel;
  float fc = 0, Ec = 0, fcPrime = 0;
  bool sideUnder300 = false;
  double F = 0, G = 0;
  // capacities
  double dnx = 0;
  float dny = 0;
  double Mux = 0;
  float Muy = 0;
  float alphaC = 0;
  double Nu = 0;
  double S1 = 0;
  float S2 = 0;
  // stability
  double ix = 0;
  float iy = 0;
  double lambdaX = 0, lambdaY = 0, lambdaNX = 0;
  float lambdaNY = 0;
  bool phiXShort = false, phiYShort = false;  // λn ≤ 0.215: φ = 1 - 0.65·λn²
  double phiX = 0;
  float phiY = 0;
  double NEx = 0;
  float NEy = 0;
  double X1 = 0;
  float X2 = 0;
  double Y1 = 0;
  float Y2 = 0;
  Verdict strength, stabilityX, stabilityY;
  // The six check values against 1, each with the verdict its formula gets in the report (a value
  // above 1 fails): S1, S2, X1, X2, Y1, Y2. A check value is itself the utilisation.
  std::vector<CheckLine> checks;
  std::string message;  // the three verdicts, CR between
  bool passed = false;
  CfstTexts texts;
};

// The inputs a rectangular check is defined for:
//   a tube with concrete inside       a > 0, b > 0, t > 0, 2t < a and 2t < b
//   loads                             N ≥ 0 (compression; a tension member is outside these
//                                     formulas), Mx ≥ 0 and My ≥ 0 (magnitudes: a negative moment
//                                     would lower the check values)
//   effective lengths                 Lox > 0, Loy > 0
//   equivalent moment factors         0 < βx ≤ 1, 0 < βy ≤ 1 (the equivalent uniform moment is never
//                                     larger than the largest moment, nor nothing)
//   seismic adjustment factor         0 < γRE ≤ 1
bool admissible(const CfstInput& in);

// The stability factor of a relative slenderness (before rounding).
double stabilityFactor(double lambdaN);

// previous: f and fy of the previous check, kept for a thickness the table does not cover. An input
// outside admissible(), a class off the concrete table, or a value that would not be a finite number
// is an input error.
Outcome<CfstResult> CheckRectangularColumn(const CfstInput& in, const SteelStrength& previous);

// The texts of the results of a check (CheckRectangularColumn fills them in).
CfstTexts resultTexts(const CfstResult& r);

// Label formats: 0 decimals with digit grouping ("1,234"); 0 decimals, a negative in parentheses
// ("(1234)"); k decimals ("0.400").
std::string groupedInteger(double x);
std::string parenthesizedInteger(double x);
std::string fixedDecimals(double x, int k);

// ---- replacement tube ----

struct Replacement {
  bool found = false;
  float size = 0;  // D (circular) or B (square), to 0.1 mm, held in single precision
  double t = 0;
  double tol = 0;
  std::string sizeLabel;   // "φ 325.4* 8" or " 400.2* 400.2* 12"
  std::string ratioLabel;  // "误差率：1/ 100000"
};

// EA and EI last computed for the shape (EI of 0: not computed). The outcome's messages are the
// warnings to show before the labels are written (none, "找到的截面实际不存在！", or the failure).
Outcome<Replacement> FindReplacementTube(Shape shape, double EA, double EI);

// A warning box: title "注意", exclamation.
Message warning(const std::string& text);

}  // namespace ostrel::steelconcrete
