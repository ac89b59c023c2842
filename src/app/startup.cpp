#include "app/startup.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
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

// The platform's style, with the two arrows a menu bar or toolbar shows when its items do not fit
// drawn here: the style's own are image files, and reading the first image loads the image-format
// plugins, which the launcher's first frame would otherwise wait for.
class ProgramStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(icon, option, widget);
    // A double chevron pointing to where the hidden items are: right, or down.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    if (icon == SP_ToolBarVerticalExtensionButton) {
      p.translate(16, 0);
      p.rotate(90);
    }
    for (const qreal x : {4.0, 9.0}) p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
    p.end();
    return QIcon(pm);
  }
};

}  // namespace

collect_Form1* startLauncher() {
  // Once, before the first window: later starts (a launcher shown again) keep the style set.
  static const bool styled = [] {
    QApplication::setStyle(new ProgramStyle);
    return true;
  }();
  (void)styled;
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
