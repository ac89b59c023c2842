#include "app/startup.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/collect_Form1.h"
#include "ui/translations.h"

namespace ostrel {

collect_Form1* startLauncher() {
  auto* launcher = new collect_Form1();
  launcher->show();
  // A zero timer runs as soon as the event loop does, before a click can open any dialog.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { ui::installChineseTranslations(); });
  return launcher;
}

}  // namespace ostrel
