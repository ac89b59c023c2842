#include "anchor/anchor_record_calc.h"

#include <cctype>
#include <iterator>

#include "common/numtext.h"

namespace ostrel::anchor {
namespace {

// The entry a typed text stands for, blanks removed and letters compared without case (the window's
// reading of its lists).
template <size_t N>
std::optional<std::string> listedEntry(const char* const (&entries)[N], const std::string& typed) {
  auto key = [](const std::string& t) {
    std::string k;
    for (unsigned char c : t)
      if (!std::isspace(c)) k += static_cast<char>(std::tolower(c));
    return k;
  };
  const std::string wanted = key(typed);
  for (const char* e : entries)
    if (key(e) == wanted) return std::string(e);
  return std::nullopt;
}

}  // namespace

AnchorRecordReading readAnchorRecord(const std::vector<std::string>& fields) {
  AnchorRecordReading out;
  if (fields.size() > static_cast<size_t>(kMaxAnchorRecordFields) || !isAnchorRecord(fields)) {
    out.unreadable = true;
    return out;
  }
  AnchorInput in;
  bool refused = false;
  auto refuse = [&](int field, const char* caption) {
    if (refused) return;
    refused = true;
    out.field = field;
    out.caption = caption;
  };
  // The window writes back the plain text of a field's number (or the field as it stands when it
  // holds none), then reads it: no number, or a negative one, is refused.
  const struct {
    int field;
    double AnchorInput::*member;
    const char* caption;
  } numbers[] = {{3, &AnchorInput::M, "弯矩 M"},
                 {4, &AnchorInput::N, "轴力 N"},
                 {5, &AnchorInput::L, "底板长 L"},
                 {6, &AnchorInput::B, "底板宽 B"},
                 {7, &AnchorInput::d, "锚栓至边距离 d"}};
  for (const auto& n : numbers) {
    const auto x = readNumber(recordField(fields, n.field));
    in.*n.member = x ? readNumber(plainText(*x)).value_or(0.0) : 0.0;
    if (!x || !admissibleValue(in.*n.member)) refuse(n.field, n.caption);
  }
  const auto concrete = listedEntry(kConcreteClasses, recordField(fields, 8));
  const auto size = listedEntry(kBoltSizes, recordField(fields, 9));
  const auto count = listedEntry(kBoltCounts, recordField(fields, 10));
  if (!concrete) refuse(8, "混凝土等级");
  if (!size) refuse(9, "锚栓大小");
  if (!count) refuse(10, "单侧锚栓颗数");
  if (refused) return out;
  in.concreteClass = *concrete;
  in.boltSize = *size;
  in.boltsPerSide = *count;
  in.steel = recordField(fields, 11) == kSteelQ345 ? kSteelQ345 : kSteelQ235;
  out.input = in;
  out.context.projectName = recordField(fields, 1);
  out.context.boltMark = recordField(fields, 2);
  out.context.shownClass = recordField(fields, 8);
  out.context.shownSize = recordField(fields, 9);
  out.context.shownCount = recordField(fields, 10);
  return out;
}

RecordCheck checkAnchorRecord(const std::vector<std::string>& fields, const std::string& clock) {
  RecordCheck c;
  c.member = recordField(fields, 2);
  AnchorRecordReading reading = readAnchorRecord(fields);
  if (!reading.input) {
    c.problem = recordReadingProblem("柱脚锚栓设计", reading.unreadable, reading.field, reading.caption);
    return c;
  }
  AnchorInput in = *reading.input;
  const Outcome<AnchorResult> bolts = CheckAnchorBolts(in);
  if (!bolts.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  // The window keeps the plate as the bolt check guarded it, and the concrete check reads that.
  in.B = bolts.result.input.B;
  in.L = bolts.result.input.L;
  const Outcome<ConcreteResult> concrete = CheckBaseConcrete(in);
  if (!concrete.ok()) {
    c.problem = kInputErrorText;
    return c;
  }
  const bool passed = bolts.result.passed && concrete.result.passed;
  c.verdict = passed ? RecordVerdict::Passed : RecordVerdict::Failed;
  c.checks = {bolts.result.check, concrete.result.check};
  reading.context.clock = clock;
  reading.context.input = in;
  const Outcome<std::string> report = buildAnchorReport(reading.context, bolts.result, concrete.result);
  if (report.ok()) c.report = report.result;
  return c;
}

}  // namespace ostrel::anchor
