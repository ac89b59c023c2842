#include "joint/joint_record_calc.h"

#include <array>
#include <cctype>
#include <iterator>
#include <type_traits>

#include "common/numtext.h"

namespace ostrel::joint {
namespace {

// The lists of the window: row counts (two to ten), bolt sizes and slip coefficients.
const char* const kRowEntries[] = {" 二 排", " 三 排", " 四 排", " 五 排", " 六 排",
                                   " 七 排", " 八 排", " 九 排", " 十 排"};
const char* const kSizeEntries[] = {" M16", " M20", " M22", " M24", " M27", " M30"};

// The list position a typed text stands for, blanks removed and letters compared without case.
template <size_t N>
int listedIndex(const char* const (&entries)[N], const std::string& typed) {
  auto key = [](const std::string& t) {
    std::string k;
    for (unsigned char c : t)
      if (!std::isspace(c)) k += static_cast<char>(std::tolower(c));
    return k;
  };
  const std::string wanted = key(typed);
  for (size_t i = 0; i < N; ++i)
    if (key(entries[i]) == wanted) return static_cast<int>(i);
  return -1;
}

// A pair of option buttons stored as one field: any number but 0 picks the second.
bool second(const std::string& text) { return val(text) != 0; }

}  // namespace

std::vector<std::string> taggedJointRecord(std::vector<std::string> fields) {
  fields.push_back(kJointRecordTag);
  return fields;
}

JointRecordReading readJointRecord(const std::vector<std::string>& fields) {
  JointRecordReading out;
  if (!recordHasTag(fields, kJointRecordTagIndex, kJointRecordTag)) {
    out.unreadable = true;
    return out;
  }
  SpliceInput in;
  in.kind = second(recordField(fields, 3)) ? JointKind::BeamToBeam : JointKind::BeamToColumn;
  in.arrangement = second(recordField(fields, 4)) ? Arrangement::Asymmetric : Arrangement::Symmetric;
  in.grade = second(recordField(fields, 29)) ? BoltGrade::G8_8 : BoltGrade::G10_9;
  in.steel = second(recordField(fields, 31)) ? JointSteel::Q345 : JointSteel::Q235;
  const bool symmetric = in.arrangement == Arrangement::Symmetric;

  // The gaps ef1 ... ef13 (fields 6 ... 18) as the record writes them back.
  std::array<std::string, 14> gap;
  for (int k = 1; k <= 13; ++k) gap[static_cast<size_t>(k)] = recordField(fields, k + 5);
  // Opening picks a row count that is one of the list's own texts before the gaps are written back.
  // A count typed otherwise leaves the window at its four rows until "验算" picks it: a count other
  // than four then copies each gap into its mirrored partner (symmetric) and clears the gaps beyond
  // the last row.
  const std::string rowsText = recordField(fields, 5);
  const int rowIndex = listedIndex(kRowEntries, rowsText);
  const bool exactEntry = rowIndex >= 0 && rowsText == kRowEntries[rowIndex];
  int n = exactEntry ? rowIndex + kMinRows : 4;
  std::string shownRows = rowsText;
  if (rowIndex >= 0 && rowIndex != n - kMinRows) {
    n = rowIndex + kMinRows;
    shownRows = kRowEntries[rowIndex];
    if (symmetric) {
      gap[4] = gap[3];
      for (int k = 5, need = 3; k <= 11; k += 2, need += 2)
        if (n >= need) gap[static_cast<size_t>(k + 1)] = gap[static_cast<size_t>(k)];
    }
    for (int k = n + 4; k <= 13; ++k) gap[static_cast<size_t>(k)].clear();
  }
  // The gaps the window judges: symmetric ef3, ef5 and every second one to the last row; otherwise
  // ef3 ... ef(n+3).
  auto gapJudged = [&](int k) {
    if (!symmetric) return k >= 3 && k <= n + 3;
    if (k == 3 || k == 5) return true;
    for (int g = 7, need = 4; g <= 13; g += 2, need += 2)
      if (k == g && n >= need) return true;
    return false;
  };

  bool refused = false;
  auto refuse = [&](int field, const char* caption) {
    if (refused) return;
    refused = true;
    out.field = field;
    out.caption = caption;
  };
  // A bound number: stored as its type holds it; refused, where the field is judged, without a
  // number or with one the joint cannot have.
  auto number = [&](int field, const std::string& text, auto& member, const char* caption, bool judged = true) {
    using T = std::remove_reference_t<decltype(member)>;
    const std::optional<double> x = readNumber(text);
    member = static_cast<T>(x.value_or(0.0));
    if (judged && !(x.has_value() && admissibleValue(static_cast<double>(member)))) refuse(field, caption);
  };
  if (rowIndex < 0) refuse(5, "螺栓排数");
  static const char* const gapCaptions[] = {"",    "",    "",    "ef3",  "ef4",  "ef5",  "ef6",
                                            "ef7", "ef8", "ef9", "ef10", "ef11", "ef12", "ef13"};
  for (int k = 3; k <= 12; ++k)
    number(k + 5, gap[static_cast<size_t>(k)], in.ef[static_cast<size_t>(k)], gapCaptions[k], gapJudged(k));
  number(18, gap[13], in.ef13, gapCaptions[13], gapJudged(13));
  const bool panel = in.kind == JointKind::BeamToColumn;  // db, dc and tc are disabled otherwise
  number(19, recordField(fields, 19), in.b, "端板宽度 b");
  number(20, recordField(fields, 20), in.bs, "加劲肋板宽度 bs");
  number(21, recordField(fields, 21), in.ew, "螺栓中心至腹板距离 ew");
  number(22, recordField(fields, 22), in.efFlange, "螺栓中心至翼缘距离 ef");
  number(23, recordField(fields, 23), in.db, "节点域高度 db", panel);
  number(24, recordField(fields, 24), in.dc, "节点域宽度 dc", panel);
  number(25, recordField(fields, 25), in.tc, "节点域厚度 tc", panel);
  number(26, recordField(fields, 26), in.tw, "梁腹板厚度 tw");
  number(27, recordField(fields, 27), in.a, "螺栓间距 a");
  in.boltSize = listedIndex(kSizeEntries, recordField(fields, 28));
  if (in.boltSize < 0) refuse(28, "螺栓选用");
  number(30, recordField(fields, 30), in.mu, "摩擦面抗滑移系数 μ");
  number(32, recordField(fields, 32), in.M, "弯矩 M");
  number(33, recordField(fields, 33), in.V, "剪力 V");
  if (refused) return out;
  in.ef[1] = val(gap[1]);
  in.ef[2] = val(gap[2]);
  in.n = static_cast<float>(n);
  out.input = in;
  out.texts.projectName = recordField(fields, 1);
  out.texts.nodeNumber = recordField(fields, 2);
  out.texts.rows = shownRows;
  out.texts.boltSize = recordField(fields, 28);
  out.texts.mu = recordField(fields, 30);
  out.texts.kind = in.kind;
  out.texts.grade = in.grade;
  out.texts.steel = in.steel;
  out.texts.n = n;
  return out;
}

RecordCheck checkJointRecord(const std::vector<std::string>& fields, const std::string& clock) {
  RecordCheck c;
  c.member = recordField(fields, 2);
  JointRecordReading reading = readJointRecord(fields);
  if (!reading.input) {
    c.problem = recordReadingProblem("拼接节点设计", reading.unreadable, reading.field, reading.caption);
    return c;
  }
  SpliceInput in = *reading.input;
  const Outcome<SpliceResult> o = CheckSplice(in);
  if (!o.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  const SpliceResult& r = o.result;
  c.verdict = r.passed ? RecordVerdict::Passed : RecordVerdict::Failed;
  c.checks = r.checks;
  // The report prints the inputs as the check left them, zero guards included.
  in.b = r.b;
  in.db = r.db;
  in.dc = r.dc;
  in.tc = r.tc;
  in.ew = r.ew;
  in.tw = r.tw;
  reading.texts.clock = clock;
  c.report = buildSpliceReport(reading.texts, in, r);
  return c;
}

}  // namespace ostrel::joint
