#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ostrel::ui {

bool installChineseTranslations() {
  // Owned by the application: gone with it, so a later application loads it again.
  static QPointer<QTranslator> installed;
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  if (installed) return true;
  auto* translator = new QTranslator(app);
  // Loaded by its full name, not by QLocale::system(), so an English or C locale still gets Chinese.
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder) &&
      !translator->load(QStringLiteral("qtbase_zh_CN"),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace ostrel::ui
