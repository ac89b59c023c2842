#pragma once
// Font look-ups that stay cheap at start-up.
#include <QString>

namespace ostrel::ui {

// Whether a font family of that name is installed. Unlike QFontDatabase::hasFamily it does not ask
// fontconfig to resolve a missing name as an alias, which costs milliseconds per name at start-up.
bool isInstalledFamily(const QString& family);

}  // namespace ostrel::ui
