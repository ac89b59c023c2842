#include "singlebeam/singlebeam_record_calc.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "common/numtext.h"
#include "common/rounding.h"
#include "data/strength.h"

namespace ostrel::singlebeam {
namespace {

const char* const kSupportKinds[] = {"简支梁", "一端简支一端固定梁", "两端固定梁", "悬臂梁"};

bool isRectangularTube(const std::string& sectionType) {
  return sectionType == "等边矩形管" || sectionType == "不等边矩形管";
}

// The window's reading, in its table order: the first judged field without a number, or with a
// size no beam has, stops it; a field not judged (disabled, or in a hidden load frame) is still
// stored.
class Reader {
 public:
  Reader(SingleBeamRecordReading& out) : out_(out) {}
  template <class Member>
  void number(int field, const std::string& text, Member& member, const char* caption,
              const std::function<double(double)>& stored, const std::function<bool(double)>& acceptable = {},
              bool judged = true) {
    const std::optional<double> x = readNumber(text);
    member = static_cast<Member>(stored(x.value_or(0.0)));
    const bool ok = x.has_value() && isFiniteNumber(static_cast<double>(member)) && (!acceptable || acceptable(*x));
    if (!ok && judged) refuse(field, caption);
  }
  void refuse(int field, const char* caption) {
    if (refused_) return;
    refused_ = true;
    out_.field = field;
    out_.caption = caption;
  }
  bool refused() const { return refused_; }

 private:
  SingleBeamRecordReading& out_;
  bool refused_ = false;
};

}  // namespace

SingleBeamRecordReading readSingleBeamRecord(const std::vector<std::string>& fields) {
  SingleBeamRecordReading out;
  if (!recordHasTag(fields, kSingleBeamRecordFields, kSingleBeamTag)) {
    out.unreadable = true;
    return out;
  }
  auto field = [&fields](int position) { return recordField(fields, position); };
  BeamInput in;
  // The support kind: the list's own text picks it; a known case brings its own kind along.
  const std::string kindText = field(3);
  for (int i = 0; i < 4; ++i)
    if (kindText == kSupportKinds[i]) in.kind = i + 1;
  const BeamCase* bc = findBeamCase(field(4));
  if (bc) in.kind = static_cast<int>(bc->kind);
  // An unknown key leaves the window on the case it opened with.
  const std::string shownCase = bc ? bc->key : std::string("1-1");
  const LengthsUsed used = caseLengthsUsed(shownCase);
  const LoadKind shownLoad = caseLoadKind(shownCase);

  // The loads and factors as their change handlers take them (the leading-number reading); the
  // factors of the force, written last, make every total box show the totals of these loads (a
  // total typed into the record does not survive the writing back).
  LoadInputs handled;
  handled.Mg = val(field(9));
  handled.Mq = static_cast<float>(val(field(10)));
  handled.gammaG_M = val(field(13));
  handled.gammaQ_M = static_cast<float>(val(field(14)));
  handled.qg = val(field(15));
  handled.qq = static_cast<float>(val(field(16)));
  handled.gammaG_q = val(field(19));
  handled.gammaQ_q = val(field(20));
  handled.Pg = val(field(21));
  handled.Pq = static_cast<float>(val(field(22)));
  handled.gammaG_P = val(field(25));
  handled.gammaQ_P = val(field(26));
  const LoadTotals totals = Total_Load(handled);

  // The strengths as they are looked up while the record is written back: the section type first
  // (a tube's wall counts twice, from the thickness box's 6 it still holds), then tf and tw under the
  // grade the window holds (Q235), then the grade when it is one of the list's own. A thickness
  // beyond the tables keeps the strength looked up before.
  const std::string sectionType = field(27);
  const bool tube = isRectangularTube(sectionType);
  const std::string grade = std::ranges::find(steelGrades(), field(35)) != steelGrades().end() ? field(35) : "Q235";
  int f = 215;
  int fv = 125;
  if (tube) applyStrength(Material_ShearStress("Q235", 12.0), fv);
  const float tfHandled = static_cast<float>(val(field(33)));
  const double twHandled = tube ? 2 * val(field(34)) : val(field(34));
  applyStrength(Material_PullStress("Q235", tfHandled), f);
  applyStrength(Material_ShearStress("Q235", twHandled), fv);
  if (grade == field(35)) {
    applyStrength(Material_PullStress(grade, tfHandled), f);
    applyStrength(Material_ShearStress(grade, twHandled), fv);
  }

  Reader r(out);
  const auto asTyped = [](double x) { return x; };
  const auto positive = [](double x) { return x > 0.0; };
  const auto notNegative = [](double x) { return x >= 0.0; };
  const auto length = [](double x) { return nonZero(x); };
  in.key = bc ? bc->key : field(4);
  r.number(5, field(5), in.lengths.L, "跨度 l", length, positive);
  r.number(6, field(6), in.lengths.a, "长度 a", length, notNegative, used.a);
  r.number(7, field(7), in.lengths.b, "长度 b", length, notNegative, used.b);
  r.number(8, field(8), in.lengths.c, "长度 c", length, notNegative, used.c);
  // The total boxes show the totals; a box keeps its value while it shows it.
  auto total = [&](int position, double value, double& member, const char* caption, bool judged) {
    member = value;
    r.number(position, plainText(value), member, caption,
             [&member](double x) { return x == member ? x : round2(x); }, {}, judged);
  };
  LoadInputs& ld = in.loads;
  LoadTotals& tot = in.totals;
  const bool moment = shownLoad == LoadKind::Moment;
  const bool uniform = shownLoad == LoadKind::Uniform;
  const bool force = shownLoad == LoadKind::Force;
  r.number(9, field(9), ld.Mg, "集中弯矩恒载 Mg", asTyped, {}, moment);
  r.number(10, field(10), ld.Mq, "集中弯矩活载 Mq", asTyped, {}, moment);
  total(11, totals.Mk, tot.Mk, "集中弯矩标准值 Mk", moment);
  total(12, totals.Md, tot.Md, "集中弯矩设计值 Md", moment);
  r.number(13, field(13), ld.gammaG_M, "集中弯矩恒载分项系数 γG", asTyped, {}, moment);
  r.number(14, field(14), ld.gammaQ_M, "集中弯矩活载分项系数 γQ", asTyped, {}, moment);
  r.number(15, field(15), ld.qg, "均布荷载恒载 qg", asTyped, {}, uniform);
  r.number(16, field(16), ld.qq, "均布荷载活载 qq", asTyped, {}, uniform);
  total(17, totals.qk, tot.qk, "均布荷载标准值 qk", uniform);
  total(18, totals.qd, tot.qd, "均布荷载设计值 qd", uniform);
  r.number(19, field(19), ld.gammaG_q, "均布荷载恒载分项系数 γG", asTyped, {}, uniform);
  r.number(20, field(20), ld.gammaQ_q, "均布荷载活载分项系数 γQ", asTyped, {}, uniform);
  r.number(21, field(21), ld.Pg, "集中力恒载 Pg", asTyped, {}, force);
  r.number(22, field(22), ld.Pq, "集中力活载 Pq", asTyped, {}, force);
  total(23, totals.Pk, tot.Pk, "集中力标准值 Pk", force);
  total(24, totals.Pd, tot.Pd, "集中力设计值 Pd", force);
  r.number(25, field(25), ld.gammaG_P, "集中力恒载分项系数 γG", asTyped, {}, force);
  r.number(26, field(26), ld.gammaQ_P, "集中力活载分项系数 γQ", asTyped, {}, force);
  r.number(29, field(29), in.Ix, "惯性矩 Ix", length, notNegative);
  r.number(30, field(30), in.Wx, "截面模量 Wx", asTyped, notNegative);
  r.number(31, field(31), in.Sx, "面积矩 Sx", asTyped, positive);
  r.number(33, field(33), in.tf, "翼缘厚度 tf", asTyped, positive);
  r.number(34, field(34), in.tw, "腹板厚度 tw", [tube](double x) { return tube ? 2 * x : x; }, notNegative);
  r.number(36, field(36), in.gammaX, "x轴塑性发展系数 γx", asTyped, notNegative);
  if (r.refused()) return out;
  in.grade = grade;
  in.f = f;
  in.fv = fv;
  in.n = deflectionLimit(field(37));
  out.input = in;

  SingleBeamFields& t = out.texts;
  t.projectName = field(1);
  t.beamMark = field(2);
  t.supportKind = kSupportKinds[std::clamp(in.kind, 1, 4) - 1];
  t.caseKey = in.key;
  t.L = field(5);
  t.a = field(6);
  t.b = field(7);
  t.c = field(8);
  t.aUsed = used.a;
  t.bUsed = used.b;
  t.cUsed = used.c;
  t.shownLoad = shownLoad;
  t.force = {field(21), field(22), plainText(totals.Pk), plainText(totals.Pd), field(25), field(26)};
  t.uniform = {field(15), field(16), plainText(totals.qk), plainText(totals.qd), field(19), field(20)};
  t.moment = {field(9), field(10), plainText(totals.Mk), plainText(totals.Md), field(13), field(14)};
  t.sectionType = sectionType;
  t.sectionDescription = field(28);
  t.Ix = field(29);
  t.Wx = field(30);
  t.Sx = field(31);
  t.G = field(32);
  t.tf = field(33);
  t.tw = field(34);
  t.grade = grade;
  t.gammaX = field(36);
  t.deflectionLimit = field(37);
  return out;
}

RecordCheck checkSingleBeamRecord(const std::vector<std::string>& fields, const std::string& dateTime) {
  RecordCheck c;
  c.member = recordField(fields, 2);
  SingleBeamRecordReading reading = readSingleBeamRecord(fields);
  if (!reading.input) {
    c.problem = recordReadingProblem("单跨梁设计与计算", reading.unreadable, reading.field, reading.caption);
    return c;
  }
  BeamInput in = *reading.input;
  const Outcome<BeamCheckResult> o = Calculate(in, BeamCheckResult{});
  if (!o.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  const BeamCheckResult& r = o.result;
  c.verdict = singleBeamConclusion(r) == "验算通过！" ? RecordVerdict::Passed : RecordVerdict::Failed;
  c.checks = r.checks;
  const size_t blank = dateTime.find(' ');
  const std::string date = dateTime.substr(0, blank);
  const std::string time = blank == std::string::npos ? std::string() : dateTime.substr(blank + 1);
  c.report = buildSingleBeamReport(reading.texts, r, date, time);
  return c;
}

}  // namespace ostrel::singlebeam
