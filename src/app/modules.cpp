#include "app/modules.h"

#include "app/collect_frmAbout.h"
#include "ui/windows.h"

namespace ostrel {

std::function<void()> moduleOpener(Module m) {
  switch (m) {
    case Module::About: return [] { ui::openWindow<collect_frmAbout>(); };
    default: return {};
  }
}

}  // namespace ostrel
