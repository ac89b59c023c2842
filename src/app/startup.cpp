#include "app/startup.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "app/collect_Form1.h"
#include "app/project_files.h"
#include "app/single_instance.h"
#include "ui/translations.h"

namespace ostrel {
namespace {

QPointer<collect_Form1>& launcherSlot() {
  static QPointer<collect_Form1> launcher;
  return launcher;
}

// The launcher, shown again when it was closed while calculators stayed open, and the files in front.
void openHandedFiles(const QStringList& files) {
  collect_Form1* launcher = launcherSlot();
  if (!launcher) launcher = startLauncher();
  launcher->show();
  if (launcher->isMinimized()) launcher->showNormal();
  launcher->raise();
  launcher->activateWindow();
  for (const QString& file : files) openProjectFile(file);
}

}  // namespace

collect_Form1* startLauncher() {
  auto* launcher = new collect_Form1();
  launcherSlot() = launcher;
  launcher->show();
  // A zero timer runs as soon as the event loop does, before a click can open any dialog.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { ui::installChineseTranslations(); });
  return launcher;
}

bool startProgram(const QStringList& files, SingleInstance& instance) {
  if (instance.handOver(files)) return true;
  instance.listen();
  QObject::connect(&instance, &SingleInstance::filesReceived, &instance, &openHandedFiles);
  startLauncher();
  // After the translation (timers run in order), so the messages of an unreadable file have Qt's
  // Chinese buttons.
  if (!files.isEmpty())
    QTimer::singleShot(0, &instance, [files] {
      for (const QString& file : files) openProjectFile(file);
    });
  return false;
}

}  // namespace ostrel
