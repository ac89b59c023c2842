#pragma once
// The calculation report of the rectangular check: the inputs as checked and the results of that
// check, lines separated by carriage returns, for the report viewer.
#include <string>

#include "steelconcrete/steelconcrete_calc.h"

namespace ostrel::steelconcrete {

std::string buildRectangularReport(const std::string& project, const std::string& column, const CfstInput& in,
                                   const CfstResult& r);

}  // namespace ostrel::steelconcrete
