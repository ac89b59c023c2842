#pragma once
// The sub-program windows the launcher can open. A module that is not built yet has no opener, and
// the launcher shows its entries disabled.
#include <functional>

namespace ostrel {

enum class Module {
  Beam,
  Section,
  Joint,
  SingleBeam,
  Anchor,
  Foundation,
  Evaluation,
  CombinBeam,
  SteelConcrete,
  About
};

// Opens (or brings to the front) the module's window; empty when the module is not available.
std::function<void()> moduleOpener(Module m);

}  // namespace ostrel
