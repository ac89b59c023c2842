#include "steelconcrete/steelconcrete_record_calc.h"

#include <algorithm>

#include "common/numtext.h"
#include "steelconcrete/steelconcrete_report_calc.h"

namespace ostrel::steelconcrete {

std::vector<std::string> gradeEntries() { return {std::begin(kSteelGrades), std::end(kSteelGrades)}; }

std::vector<std::string> concreteEntries() {
  std::vector<std::string> out;
  for (const ConcreteRow& r : concreteTable()) out.emplace_back(r.grade);
  return out;
}

std::vector<std::string> seismicEntries() { return {std::begin(kSeismicChoices), std::end(kSeismicChoices)}; }

namespace {

bool listed(const std::vector<std::string>& entries, const std::string& text) {
  return std::find(entries.begin(), entries.end(), text) != entries.end();
}

// Reads the fields of one page as the window's bound fields store them: a number field without a
// number stores 0 and, on the page shown, stops the reading at that field.
class PageReader {
 public:
  PageReader(const std::vector<std::string>& fields, bool shown, RecordProblem& problem)
      : fields_(fields), shown_(shown), problem_(problem) {}
  void number(int field, double& member, const char* caption) {
    const auto x = readNumber(recordField(fields_, field));
    member = x.value_or(0.0);
    refuseUnless(x.has_value(), field, caption);
  }
  void single(int field, float& member, const char* caption) {
    const auto x = readNumber(recordField(fields_, field));
    member = static_cast<float>(x.value_or(0.0));
    refuseUnless(x.has_value() && isFiniteNumber(static_cast<double>(member)), field, caption);
  }
  bool refused() const { return refused_; }

 private:
  void refuseUnless(bool ok, int field, const char* caption) {
    if (ok || !shown_ || refused_) return;
    refused_ = true;
    problem_.field = field;
    problem_.caption = caption;
  }
  const std::vector<std::string>& fields_;
  bool shown_;
  RecordProblem& problem_;
  bool refused_ = false;
};

}  // namespace

RecordReading readSteelConcreteRecord(const std::vector<std::string>& fields) {
  RecordReading out;
  const std::string page = recordField(fields, kPageRecordField);
  const bool listsOk = listed(gradeEntries(), recordField(fields, 11)) &&
                       listed(concreteEntries(), recordField(fields, 12)) &&
                       listed(seismicEntries(), recordField(fields, 13));
  if (!recordHasTag(fields, kSteelConcreteRecordTagIndex, kSteelConcreteRecordTag) ||
      (page != kCircularPageKey && page != kRectangularPageKey) || !listsOk) {
    out.problem.unreadable = true;
    return out;
  }
  SteelConcreteRecord r;
  r.project = recordField(fields, 1);
  r.column = recordField(fields, 2);
  r.shape = page == kCircularPageKey ? Shape::Circular : Shape::Rectangular;
  const bool circularShown = r.shape == Shape::Circular;
  // The window's reading order: the circular page's rows, then the rectangular page's.
  PageReader circular(fields, circularShown, out.problem);
  circular.single(4, r.circular.d, "柱直径d");
  circular.single(5, r.circular.Esc, "组合轴压弹性模量Esc");
  circular.single(6, r.circular.Kh2, "换算系数 Kh2");
  circular.single(7, r.circular.alphaS, "截面抵抗矩系数 αs");
  if (circular.refused()) return out;
  CfstInput& in = r.rectangular;
  PageReader rect(fields, !circularShown, out.problem);
  rect.number(8, in.a, "a");
  rect.number(9, in.b, "b");
  rect.single(10, in.t, "t");
  in.grade = recordField(fields, 11);
  in.concrete = recordField(fields, 12);
  in.gammaRE = *seismicGammaRE(recordField(fields, 13));
  // The window's rows: N, Mx, My, βx, βy, Lox, Loy.
  rect.number(14, in.N, "N");
  rect.number(15, in.Mx, "Mx");
  rect.single(16, in.My, "My");
  rect.number(19, in.betaX, "βx");
  rect.single(20, in.betaY, "βy");
  rect.number(17, in.Lox, "Lox");
  rect.single(18, in.Loy, "Loy");
  if (rect.refused()) return out;
  out.record = std::move(r);
  return out;
}

RecordCheck checkSteelConcreteRecord(const std::vector<std::string>& fields) {
  RecordCheck c;
  c.member = recordField(fields, 2);
  const RecordReading reading = readSteelConcreteRecord(fields);
  if (!reading.record) {
    c.problem = recordReadingProblem("钢管混凝土柱", reading.problem.unreadable, reading.problem.field,
                                     reading.problem.caption);
    return c;
  }
  const SteelConcreteRecord& r = *reading.record;
  if (r.shape == Shape::Circular) {
    // The circular page computes the stiffness of the section and judges nothing.
    if (!ComputeCircularStiffness(r.circular).ok()) {
      c.problem = kInputErrorText;
      return c;
    }
    c.verdict = RecordVerdict::NoVerdict;
    return c;
  }
  const Outcome<CfstResult> o = CheckRectangularColumn(r.rectangular, SteelStrength{});
  if (!o.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  c.verdict = o.result.passed ? RecordVerdict::Passed : RecordVerdict::Failed;
  c.checks = o.result.checks;
  c.report = buildRectangularReport(r.project, r.column, r.rectangular, o.result);
  return c;
}

}  // namespace ostrel::steelconcrete
