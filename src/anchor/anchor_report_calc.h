#pragma once
// The calculation report of the column-base window: the stored inputs beside the last checks, in
// eight blocks, lines separated by single carriage returns.
#include <optional>
#include <string>

#include "anchor/anchor_calc.h"
#include "common/outcome.h"

namespace ostrel::anchor {

struct AnchorReportContext {
  std::string projectName;  // Text5
  std::string boltMark;     // Text7
  std::string clock;        // the window clock: date, a blank, time
  AnchorInput input;        // the stored values, the entries of the three lists, the steel
  // The three lists' texts as the window shows them (a typed " m24" stands for "M24"), printed in the
  // report; an empty text prints the input's entry.
  std::string shownClass;
  std::string shownSize;
  std::string shownCount;
};

// The report of an anchor-bolt check and, when it was made on the same plate, loads and class, of
// the concrete check. Without a concrete check for these inputs the concrete line is empty and the
// overall verdict judges σmax against the fcc of the class the report names; a class outside the
// list then leaves the verdict undefined (InputError).
// The report's closing line without its indent, "满足要求！" or "不满足要求！": the bolts and σmax against the
// concrete strength, as above. Nothing when the class of the reported input has no strength.
std::optional<std::string> anchorConclusion(const AnchorInput& reported, const AnchorResult& bolts,
                                            const std::optional<ConcreteResult>& concrete);

Outcome<std::string> buildAnchorReport(const AnchorReportContext& context, const AnchorResult& bolts,
                                       const std::optional<ConcreteResult>& concrete);

}  // namespace ostrel::anchor
