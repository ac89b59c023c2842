// Starts a Qt program, shows its first window and ends when the first frame has been painted.
// Built twice: with the launcher, and with a bare window of ten buttons for comparison (Chinese
// captions in both, so both pay for loading the CJK font).
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#ifdef OSTREL_PROBE_LAUNCHER
#include "app/collect_Form1.h"
#include "app/startup.h"
#endif

namespace {
class FirstPaint final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FirstPaint probe;
#ifdef OSTREL_PROBE_LAUNCHER
  // The program's own start (src/app/main.cpp), ended at the launcher's first frame.
  QWidget* window = ostrel::startLauncher();
#else
  auto* window = new QWidget();
  auto* grid = new QGridLayout(window);
  for (int i = 0; i < 10; ++i) grid->addWidget(new QPushButton(QStringLiteral("按钮%1").arg(i)), i / 3, i % 3);
#endif
  window->installEventFilter(&probe);
  window->show();
  return QApplication::exec();
}
