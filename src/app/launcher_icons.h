#pragma once
#include <QIcon>

namespace ostrel {
// Small drawn icons for the launcher's toolbar keys and the window icon.
QIcon launcherIcon(const char16_t* key);
}  // namespace ostrel
