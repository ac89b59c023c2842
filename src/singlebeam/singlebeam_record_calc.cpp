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

struct FieldName {
  const char* caption;
  const char* unit;
};
// In record order.
const FieldName kFieldNames[kSingleBeamTexts] = {
    {"工程名称", ""},
    {"梁编号", ""},
    {"单跨梁形式", ""},
    {"荷载受力形式", ""},
    {"跨度 l", "M"},
    {"长度 a", "M"},
    {"长度 b", "M"},
    {"长度 c", "M"},
    {"集中弯矩恒载 Mg", "KN.M"},
    {"集中弯矩活载 Mq", "KN.M"},
    {"集中弯矩标准值 Mk", "KN.M"},
    {"集中弯矩设计值 Md", "KN.M"},
    {"集中弯矩恒载分项系数 γG", ""},
    {"集中弯矩活载分项系数 γQ", ""},
    {"均布荷载恒载 qg", "KN/M"},
    {"均布荷载活载 qq", "KN/M"},
    {"均布荷载标准值 qk", "KN/M"},
    {"均布荷载设计值 qd", "KN/M"},
    {"均布荷载恒载分项系数 γG", ""},
    {"均布荷载活载分项系数 γQ", ""},
    {"集中力恒载 Pg", "KN"},
    {"集中力活载 Pq", "KN"},
    {"集中力标准值 Pk", "KN"},
    {"集中力设计值 Pd", "KN"},
    {"集中力恒载分项系数 γG", ""},
    {"集中力活载分项系数 γQ", ""},
    {"截面类型", ""},
    {"截面", ""},
    {"惯性矩 Ix", "cm4"},
    {"截面模量 Wx", "cm3"},
    {"面积矩 Sx", "cm3"},
    {"单位长度重量 G", "kg/m"},
    {"翼缘厚度 tf", "mm"},
    {"腹板厚度 tw", "mm"},
    {"材质", ""},
    {"x轴塑性发展系数 γx", ""},
    {"挠度控制", ""},
};

const FieldName& fieldName(SingleBeamField f) { return kFieldNames[recordPosition(f) - 1]; }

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
  void number(SingleBeamField field, const std::string& text, Member& member,
              const std::function<double(double)>& stored, const std::function<bool(double)>& acceptable = {},
              bool judged = true) {
    const std::optional<double> x = readNumber(text);
    member = static_cast<Member>(stored(x.value_or(0.0)));
    const bool ok = x.has_value() && isFiniteNumber(static_cast<double>(member)) && (!acceptable || acceptable(*x));
    if (!ok && judged) refuse(field);
  }
  void refuse(SingleBeamField field) {
    if (refused_) return;
    refused_ = true;
    out_.field = recordPosition(field);
    out_.caption = fieldCaption(field);
  }
  bool refused() const { return refused_; }

 private:
  SingleBeamRecordReading& out_;
  bool refused_ = false;
};

}  // namespace

const char* fieldCaption(SingleBeamField f) { return fieldName(f).caption; }
const char* fieldUnit(SingleBeamField f) { return fieldName(f).unit; }

SingleBeamFields singleBeamFieldTexts(const std::vector<std::string>& texts) {
  using F = SingleBeamField;
  auto t = [&texts](F f) {
    const auto i = static_cast<size_t>(recordPosition(f) - 1);
    return i < texts.size() ? texts[i] : std::string();
  };
  auto load = [&t](F permanent, F variable, F standard, F design, F gammaG, F gammaQ) {
    return LoadTexts{t(permanent), t(variable), t(standard), t(design), t(gammaG), t(gammaQ)};
  };
  SingleBeamFields f;
  f.projectName = t(F::ProjectName);
  f.beamMark = t(F::BeamMark);
  f.supportKind = t(F::SupportKind);
  f.caseKey = t(F::CaseKey);
  f.L = t(F::L);
  f.a = t(F::a);
  f.b = t(F::b);
  f.c = t(F::c);
  f.force = load(F::Pg, F::Pq, F::Pk, F::Pd, F::gammaG_P, F::gammaQ_P);
  f.uniform = load(F::qg, F::qq, F::qk, F::qd, F::gammaG_q, F::gammaQ_q);
  f.moment = load(F::Mg, F::Mq, F::Mk, F::Md, F::gammaG_M, F::gammaQ_M);
  f.sectionType = t(F::SectionType);
  f.sectionDescription = t(F::SectionDescription);
  f.Ix = t(F::Ix);
  f.Wx = t(F::Wx);
  f.Sx = t(F::Sx);
  f.G = t(F::G);
  f.tf = t(F::tf);
  f.tw = t(F::tw);
  f.grade = t(F::Grade);
  f.gammaX = t(F::gammaX);
  f.deflectionLimit = t(F::DeflectionLimit);
  return f;
}

SingleBeamRecordReading readSingleBeamRecord(const std::vector<std::string>& fields) {
  SingleBeamRecordReading out;
  if (!recordHasTag(fields, kSingleBeamRecordFields, kSingleBeamTag)) {
    out.unreadable = true;
    return out;
  }
  using F = SingleBeamField;
  auto field = [&fields](F f) { return recordField(fields, recordPosition(f)); };
  BeamInput in;
  // The support kind: the list's own text picks it; a known case brings its own kind along.
  const std::string kindText = field(F::SupportKind);
  for (int i = 0; i < 4; ++i)
    if (kindText == kSupportKinds[i]) in.kind = i + 1;
  const BeamCase* bc = findBeamCase(field(F::CaseKey));
  if (bc) in.kind = static_cast<int>(bc->kind);
  // An unknown key leaves the window on the case it opened with.
  const std::string shownCase = bc ? bc->key : std::string("1-1");
  const LengthsUsed used = caseLengthsUsed(shownCase);
  const LoadKind shownLoad = caseLoadKind(shownCase);

  // The loads and factors as their change handlers take them (the leading-number reading); the
  // factors of the force, written last, make every total box show the totals of these loads (a
  // total typed into the record does not survive the writing back).
  LoadInputs handled;
  handled.Mg = val(field(F::Mg));
  handled.Mq = static_cast<float>(val(field(F::Mq)));
  handled.gammaG_M = val(field(F::gammaG_M));
  handled.gammaQ_M = static_cast<float>(val(field(F::gammaQ_M)));
  handled.qg = val(field(F::qg));
  handled.qq = static_cast<float>(val(field(F::qq)));
  handled.gammaG_q = val(field(F::gammaG_q));
  handled.gammaQ_q = val(field(F::gammaQ_q));
  handled.Pg = val(field(F::Pg));
  handled.Pq = static_cast<float>(val(field(F::Pq)));
  handled.gammaG_P = val(field(F::gammaG_P));
  handled.gammaQ_P = val(field(F::gammaQ_P));
  const LoadTotals totals = Total_Load(handled);

  // The strengths as they are looked up while the record is written back: the section type first
  // (a tube's wall counts twice, from the thickness box's 6 it still holds), then tf and tw under the
  // grade the window holds (Q235), then the grade when it is one of the list's own. A thickness
  // beyond the tables keeps the strength looked up before.
  const std::string sectionType = field(F::SectionType);
  const bool tube = isRectangularTube(sectionType);
  const std::string grade =
      std::ranges::find(steelGrades(), field(F::Grade)) != steelGrades().end() ? field(F::Grade) : "Q235";
  int f = 215;
  int fv = 125;
  if (tube) applyStrength(Material_ShearStress("Q235", 12.0), fv);
  const float tfHandled = static_cast<float>(val(field(F::tf)));
  const double twHandled = tube ? 2 * val(field(F::tw)) : val(field(F::tw));
  applyStrength(Material_PullStress("Q235", tfHandled), f);
  applyStrength(Material_ShearStress("Q235", twHandled), fv);
  if (grade == field(F::Grade)) {
    applyStrength(Material_PullStress(grade, tfHandled), f);
    applyStrength(Material_ShearStress(grade, twHandled), fv);
  }

  Reader r(out);
  const auto asTyped = [](double x) { return x; };
  const auto positive = [](double x) { return x > 0.0; };
  const auto notNegative = [](double x) { return x >= 0.0; };
  const auto length = [](double x) { return nonZero(x); };
  in.key = bc ? bc->key : field(F::CaseKey);
  r.number(F::L, field(F::L), in.lengths.L, length, positive);
  r.number(F::a, field(F::a), in.lengths.a, length, notNegative, used.a);
  r.number(F::b, field(F::b), in.lengths.b, length, notNegative, used.b);
  r.number(F::c, field(F::c), in.lengths.c, length, notNegative, used.c);
  // The total boxes show the totals; a box keeps its value while it shows it.
  auto total = [&](F position, double value, double& member, bool judged) {
    member = value;
    r.number(
        position, plainText(value), member, [&member](double x) { return x == member ? x : round2(x); }, {}, judged);
  };
  LoadInputs& ld = in.loads;
  LoadTotals& tot = in.totals;
  const bool moment = shownLoad == LoadKind::Moment;
  const bool uniform = shownLoad == LoadKind::Uniform;
  const bool force = shownLoad == LoadKind::Force;
  r.number(F::Mg, field(F::Mg), ld.Mg, asTyped, {}, moment);
  r.number(F::Mq, field(F::Mq), ld.Mq, asTyped, {}, moment);
  total(F::Mk, totals.Mk, tot.Mk, moment);
  total(F::Md, totals.Md, tot.Md, moment);
  r.number(F::gammaG_M, field(F::gammaG_M), ld.gammaG_M, asTyped, {}, moment);
  r.number(F::gammaQ_M, field(F::gammaQ_M), ld.gammaQ_M, asTyped, {}, moment);
  r.number(F::qg, field(F::qg), ld.qg, asTyped, {}, uniform);
  r.number(F::qq, field(F::qq), ld.qq, asTyped, {}, uniform);
  total(F::qk, totals.qk, tot.qk, uniform);
  total(F::qd, totals.qd, tot.qd, uniform);
  r.number(F::gammaG_q, field(F::gammaG_q), ld.gammaG_q, asTyped, {}, uniform);
  r.number(F::gammaQ_q, field(F::gammaQ_q), ld.gammaQ_q, asTyped, {}, uniform);
  r.number(F::Pg, field(F::Pg), ld.Pg, asTyped, {}, force);
  r.number(F::Pq, field(F::Pq), ld.Pq, asTyped, {}, force);
  total(F::Pk, totals.Pk, tot.Pk, force);
  total(F::Pd, totals.Pd, tot.Pd, force);
  r.number(F::gammaG_P, field(F::gammaG_P), ld.gammaG_P, asTyped, {}, force);
  r.number(F::gammaQ_P, field(F::gammaQ_P), ld.gammaQ_P, asTyped, {}, force);
  r.number(F::Ix, field(F::Ix), in.Ix, length, notNegative);
  r.number(F::Wx, field(F::Wx), in.Wx, asTyped, notNegative);
  r.number(F::Sx, field(F::Sx), in.Sx, asTyped, positive);
  r.number(F::tf, field(F::tf), in.tf, asTyped, positive);
  r.number(
      F::tw, field(F::tw), in.tw, [tube](double x) { return tube ? 2 * x : x; }, notNegative);
  r.number(F::gammaX, field(F::gammaX), in.gammaX, asTyped, notNegative);
  if (r.refused()) return out;
  in.grade = grade;
  in.f = f;
  in.fv = fv;
  in.n = deflectionLimit(field(F::DeflectionLimit));
  out.input = in;

  // The texts the window then shows: the record's own, but for the kind, case and grade it settled
  // on and the totals it wrote.
  std::vector<std::string> shown(static_cast<size_t>(kSingleBeamTexts));
  for (int position = 1; position <= kSingleBeamTexts; ++position)
    shown[static_cast<size_t>(position - 1)] = recordField(fields, position);
  auto set = [&shown](F which, std::string text) {
    shown[static_cast<size_t>(recordPosition(which) - 1)] = std::move(text);
  };
  set(F::SupportKind, kSupportKinds[std::clamp(in.kind, 1, 4) - 1]);
  set(F::CaseKey, in.key);
  set(F::Pk, plainText(totals.Pk));
  set(F::Pd, plainText(totals.Pd));
  set(F::qk, plainText(totals.qk));
  set(F::qd, plainText(totals.qd));
  set(F::Mk, plainText(totals.Mk));
  set(F::Md, plainText(totals.Md));
  set(F::Grade, grade);
  out.texts = singleBeamFieldTexts(shown);
  out.texts.aUsed = used.a;
  out.texts.bUsed = used.b;
  out.texts.cUsed = used.c;
  out.texts.shownLoad = shownLoad;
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
