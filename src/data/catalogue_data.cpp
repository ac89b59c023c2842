#include "data/catalogue.h"
#include "data/catalogue_rows.h"

namespace ostrel::SectionCatalogue {
namespace {

using namespace catalogue_rows;

template <class Record, std::size_t N>
std::vector<std::string> textsOf(const std::array<CatalogueRow<Record>, N>& rows) {
  std::vector<std::string> texts;
  texts.reserve(N);
  for (const auto& row : rows) texts.emplace_back(row.text);
  return texts;
}

// Calls f with the family's row array.
template <class F>
decltype(auto) withRows(SectionFamily family, F&& f) {
  switch (family) {
    case SectionFamily::ISteel:
      return f(kIBeamRows);
    case SectionFamily::USteel:
      return f(kChannelRows);
    case SectionFamily::CSteel:
      return f(kLippedChannelRows);
    case SectionFamily::ZSteel:
      return f(kLippedZRows);
    case SectionFamily::LSteelEqual:
      return f(kEqualAngleRows);
    case SectionFamily::LSteelUnequal:
      break;
  }
  return f(kUnequalAngleRows);
}

}  // namespace

const std::vector<std::string>& listTexts(SectionFamily family) {
  static const std::array<std::vector<std::string>, 6> texts = {
      textsOf(kIBeamRows),   textsOf(kChannelRows),    textsOf(kLippedChannelRows),
      textsOf(kLippedZRows), textsOf(kEqualAngleRows), textsOf(kUnequalAngleRows)};
  return texts[static_cast<std::size_t>(family)];
}

std::optional<SectionRecord> recordAt(SectionFamily family, int position) {
  return withRows(family, [position](const auto& rows) -> std::optional<SectionRecord> {
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size()) return std::nullopt;
    return SectionRecord{rows[static_cast<std::size_t>(position)].record};
  });
}

std::optional<int> findRow(SectionFamily family, std::string_view text) {
  const auto& texts = listTexts(family);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == text) return static_cast<int>(i);
  return std::nullopt;
}

int rowCount(SectionFamily family) {
  return withRows(family, [](const auto& rows) { return static_cast<int>(rows.size()); });
}

}  // namespace ostrel::SectionCatalogue
