#include "beam/beam_record_calc.h"

#include "common/numtext.h"
#include "data/strength.h"

namespace ostrel::beam {
namespace {

// The window's reading, in its table order: the first field without a number, or with a size no
// beam can have, stops it.
class Reader {
 public:
  Reader(const std::vector<std::string>& fields, BeamRecordReading& out) : fields_(fields), out_(out) {}
  void number(int field, double& member, const char* caption, int sign = -2) {
    const auto x = readNumber(recordField(fields_, field));
    member = x.value_or(0.0);
    check(x.has_value() && inRange(member, sign), field, caption);
  }
  void single(int field, float& member, const char* caption, int sign = -2) {
    const auto x = readNumber(recordField(fields_, field));
    member = static_cast<float>(x.value_or(0.0));
    check(x.has_value() && isFiniteNumber(static_cast<double>(member)) && inRange(member, sign), field, caption);
  }
  void check(bool ok, int field, const char* caption) {
    if (ok || refused_) return;
    refused_ = true;
    out_.field = field;
    out_.caption = caption;
  }
  bool refused() const { return refused_; }

 private:
  // sign 0: at least 0; 1: above 0; otherwise any value.
  static bool inRange(double x, int sign) { return sign == 0 ? x >= 0 : sign == 1 ? x > 0 : true; }
  const std::vector<std::string>& fields_;
  BeamRecordReading& out_;
  bool refused_ = false;
};

}  // namespace

BeamRecordReading readBeamRecord(const std::vector<std::string>& fields) {
  BeamRecordReading out;
  if (!recordHasTag(fields, kBeamRecordTagIndex, kBeamRecordTag) || !beamRecordFields(fields)) {
    out.unreadable = true;
    return out;
  }
  // The strengths as the fresh window derives them while the record is written back: its defaults
  // (Q235, f 215, fv 125 for tf 8 and tw 6); the flange thickness and the web thickness change under
  // the default grade as they are written (when their text differs), then the grade is picked and
  // both follow it. A thickness beyond the tables keeps the strength of the step before.
  int f = 215;
  int fv = 125;
  const std::string tfText = recordField(fields, 13);
  const std::string twText = recordField(fields, 14);
  const std::string grade = recordField(fields, kBeamRecordGradeField);
  float tf = 8;
  double tw = 6;
  if (tfText != "8") {
    tf = static_cast<float>(val(tfText));
    applyStrength(Material_PullStress("Q235", tf), f);
  }
  if (twText != "6") {
    tw = val(twText);
    applyStrength(Material_ShearStress("Q235", tw), fv);
  }
  applyStrength(Material_PullStress(grade, tf), f);
  applyStrength(Material_ShearStress(grade, tw), fv);

  SimpleBeamInput in;
  Reader r(fields, out);
  r.number(2, in.L, "简支梁长（l）", 0);
  r.single(3, in.B, "简支梁间距（b）", 1);
  r.number(4, in.g, "恒载标准值（g）");
  r.number(5, in.q, "活载标准值（q）");
  r.number(6, in.gammaG, "恒载分项系数(γG)");
  r.number(7, in.gammaQ, "活载分项系数(γQ)");
  r.check(readDeflectionLimit(recordField(fields, 8), in.n), 8, "挠度控制");
  r.number(9, in.Ix, "Ix", 0);
  r.number(10, in.Wx, "Wx", 0);
  r.single(11, in.Sx, "Sx", 1);
  r.number(12, in.G, "单位自重 G", 0);
  r.single(13, in.tf, "翼缘厚度", 1);
  r.number(14, in.tw, "腹板厚度", 0);
  r.single(16, in.gammaX, "x轴塑性发展系数");
  if (r.refused()) return out;
  in.f = f;
  in.fv = fv;
  out.input = in;
  out.context.beamName = recordField(fields, 1);
  out.context.grade = grade;
  out.context.designation = recordField(fields, 18);
  out.context.flangeThickness = tf;
  out.context.webThickness = tw;
  return out;
}

RecordCheck checkBeamRecord(const std::vector<std::string>& fields, const std::string& dateTime) {
  RecordCheck c;
  c.member = recordField(fields, 1);
  BeamRecordReading reading = readBeamRecord(fields);
  if (!reading.input) {
    c.problem = recordReadingProblem("简支梁设计验算", reading.unreadable, reading.field, reading.caption);
    return c;
  }
  const Outcome<BeamResult> o = checkBeam(*reading.input);
  if (!o.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  c.verdict = o.result.allPassed() ? RecordVerdict::Passed : RecordVerdict::Failed;
  c.checks = o.result.checks;
  reading.context.dateTime = dateTime;
  c.report = buildBeamReport(reading.context, o.result.input, o.result);
  return c;
}

}  // namespace ostrel::beam
