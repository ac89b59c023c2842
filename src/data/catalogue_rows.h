#pragma once
// The compiled-in rows behind SectionCatalogue, one array per family in list order. The arrays are
// written by tools/catalogue/generate.py into catalogue_*_data.cpp.
#include <array>

#include "data/catalogue.h"

namespace ostrel::catalogue_rows {

template <class Record>
struct CatalogueRow {
  const char* text;  // the list text, blanks included
  Record record;
};

extern const std::array<CatalogueRow<IBeamRecord>, 34> kIBeamRows;
extern const std::array<CatalogueRow<ChannelRecord>, 30> kChannelRows;
extern const std::array<CatalogueRow<LippedChannelRecord>, 22> kLippedChannelRows;
extern const std::array<CatalogueRow<LippedZRecord>, 18> kLippedZRows;
extern const std::array<CatalogueRow<EqualAngleRecord>, 82> kEqualAngleRows;
extern const std::array<CatalogueRow<UnequalAngleRecord>, 65> kUnequalAngleRows;

}  // namespace ostrel::catalogue_rows
