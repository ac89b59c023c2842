/*
 * Maps each Module to a callable that opens its window through ui::openWindow. The first call of
 * moduleOpener also installs, once, the openAbout hooks of four sub-program windows. This lets
 * their about commands open windows their own code does not include. Every enumerator has a case,
 * so none of them gets an empty opener here.
 */
#include "app/modules.h"

#include "anchor/Anchor_Main.h"
#include "app/about_windows.h"
#include "app/collect_frmAbout.h"
#include "beam/beam_Form1.h"
#include "combinbeam/CombinBeam0.h"
#include "evaluation/Evaluation_Main.h"
#include "foundation/Foundation_Main.h"
#include "joint/Joint_Main.h"
#include "section/Section_Main.h"
#include "singlebeam/SingleBeam_main.h"
#include "steelconcrete/Steel_Concrete.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// Windows below the app layer cannot name the about windows; they reach them through these hooks.
void connectAboutHooks() {
  // A function-local static is initialised only once, even across threads, so the hooks are
  // assigned on the first call only.
  static const bool done = [] {
    singlebeam::SingleBeam_main::openAbout = [] { ui::openWindow<SingleBeam_frmAbout>(); };
    anchor::Anchor_Main::openAbout = [] { ui::openWindow<Anchor_frmAbout>(); };
    joint::Joint_Main::openAbout = [] { ui::openWindow<Joint_frmAbout0>(); };
    combinbeam::CombinBeam0::openAbout = [] { ui::openWindow<CombinBeam_frmAbout>(); };
    return true;
  }();
  (void)done;
}

}  // namespace

std::function<void()> moduleOpener(Module m) {
  // Runs before any window can be opened through this function, so such a window already has its
  // hook when its about command is used.
  connectAboutHooks();
  switch (m) {
    case Module::About:
      return [] { ui::openWindow<collect_frmAbout>(); };
    case Module::Beam:
      return [] { ui::openWindow<beam::beam_Form1>(); };
    case Module::Section:
      return [] { ui::openWindow<section::Section_Main>(); };
    case Module::SingleBeam:
      return [] { ui::openWindow<singlebeam::SingleBeam_main>(); };
    case Module::Joint:
      return [] { ui::openWindow<joint::Joint_Main>(); };
    case Module::Anchor:
      return [] { ui::openWindow<anchor::Anchor_Main>(); };
    case Module::Foundation:
      return [] { ui::openWindow<foundation::Foundation_Main>(); };
    case Module::Evaluation:
      return [] { ui::openWindow<evaluation::Evaluation_Main>(); };
    case Module::CombinBeam:
      return [] { ui::openWindow<combinbeam::CombinBeam0>(); };
    case Module::SteelConcrete:
      return [] { ui::openWindow<steelconcrete::Steel_Concrete>(); };
  }
  // Reached only for a value outside the enumerators; the empty function means there is no opener.
  return {};
}

}  // namespace ostrel
