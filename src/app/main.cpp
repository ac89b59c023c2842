#include <QApplication>

#include "app/collect_Form1.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ostrel"));
  ostrel::ui::installChineseTranslations();
  auto* launcher = new ostrel::collect_Form1();
  launcher->show();
  return QApplication::exec();
}
