#include "foundation/foundation_record_calc.h"

#include <algorithm>
#include <iterator>

#include "common/numtext.h"

namespace ostrel::foundation {
namespace {

template <size_t N>
bool listed(const char* const (&entries)[N], const std::string& text) {
  return std::find_if(std::begin(entries), std::end(entries), [&](const char* e) { return text == e; }) !=
         std::end(entries);
}

// The window's reading of its bound fields, in its table order: a number field without a number is
// stored as 0 and, while the field is enabled, stops the reading there.
class Reader {
 public:
  Reader(const std::vector<std::string>& fields, FoundationRecordProblem& problem)
      : fields_(fields), problem_(problem) {}
  void number(int field, double& member, const char* caption, bool enabled = true) {
    const auto x = readNumber(recordField(fields_, field));
    member = x.value_or(0.0);
    refuseUnless(x.has_value() || !enabled, field, caption);
  }
  void single(int field, float& member, const char* caption, bool enabled = true) {
    const auto x = readNumber(recordField(fields_, field));
    member = static_cast<float>(x.value_or(0.0));
    refuseUnless((x.has_value() && isFiniteNumber(static_cast<double>(member))) || !enabled, field, caption);
  }
  bool refused() const { return refused_; }

 private:
  void refuseUnless(bool ok, int field, const char* caption) {
    if (ok || refused_) return;
    refused_ = true;
    problem_.field = field;
    problem_.caption = caption;
  }
  const std::vector<std::string>& fields_;
  FoundationRecordProblem& problem_;
  bool refused_ = false;
};

}  // namespace

FoundationRecordReading readFoundationRecord(const std::vector<std::string>& fields) {
  FoundationRecordReading out;
  if (!recordHasTag(fields, 24, kFoundationRecordTag) || !listed(kWidthFactors, recordField(fields, 13)) ||
      !listed(kDepthFactors, recordField(fields, 14)) || !listed(kConcreteGrades, recordField(fields, 22)) ||
      !listed(kReinforcementGrades, recordField(fields, 23))) {
    out.problem.unreadable = true;
    return out;
  }
  FootingInput in;
  // "True": the capacity is typed (its field enabled, the soil fields disabled); anything else the
  // window reads as "计算确定".
  in.direct = recordField(fields, 10) == "True";
  // The lists as their picks set them.
  in.etaB = val(recordField(fields, 13));
  in.etaD = static_cast<float>(val(recordField(fields, 14)));
  in.ft = *concreteTensileStrength(recordField(fields, 22));
  in.fy = *reinforcementStrength(recordField(fields, 23));
  Reader r(fields, out.problem);
  r.number(3, in.ac, "砼柱截面长 ac");
  r.number(4, in.bc, "砼柱截面宽 bc");
  r.single(5, in.d, "基础埋置深度 d");
  r.number(6, in.L, "基础底面长 L");
  r.number(7, in.B, "基础底面宽 B");
  // The effective height may be empty (worked out by the check).
  if (recordField(fields, 8).find_first_not_of(" \t\r\n") == std::string::npos) {
    in.h0in = 0;
  } else {
    r.single(8, in.h0in, "基础有效高度 h0");
  }
  r.number(11, in.fdirect, "承载力设计值 f", in.direct);
  r.single(12, in.fk, "承载力标准值 fk", !in.direct);
  r.number(15, in.gamma, "基础底面以下土的重度 γ", !in.direct);
  r.single(16, in.gammaM, "基础底面以上土的加权平均重度 γm", !in.direct);
  r.number(17, in.N, "轴力 N");
  r.number(18, in.Mx, "弯矩 Mx");
  r.number(19, in.Vx, "剪力 Vx");
  // My and Vy stay disabled in the window: read, never refused.
  r.single(20, in.My, "弯矩 My", false);
  r.number(21, in.Vy, "剪力 Vy", false);
  if (r.refused()) return out;
  out.input = in;
  return out;
}

RecordCheck checkFoundationRecord(const std::vector<std::string>& fields) {
  RecordCheck c;
  c.member = recordField(fields, 2);
  const FoundationRecordReading reading = readFoundationRecord(fields);
  if (!reading.input) {
    c.problem = recordReadingProblem("独立基础设计", reading.problem.unreadable, reading.problem.field,
                                     reading.problem.caption);
    return c;
  }
  const Outcome<FootingResult> o = checkFooting(*reading.input);
  if (!o.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  const FootingResult& r = o.result;
  const bool heightTooSmall = std::any_of(o.messages.begin(), o.messages.end(),
                                          [](const Message& m) { return m.text == kTypedHeightTooSmallMessage; });
  const bool passed = r.reinforcement && !r.pressureFailed && !r.pmaxFailed && !heightTooSmall;
  c.verdict = passed ? RecordVerdict::Passed : RecordVerdict::Failed;
  // The reason a check failed, where the verdict alone does not say it.
  if (!passed) {
    for (const Message& m : o.messages)
      if (m.text != kAllPassedMessage) c.problem += (c.problem.empty() ? "" : "；") + m.text;
  }
  c.checks = r.checks;
  return c;
}

}  // namespace ostrel::foundation
