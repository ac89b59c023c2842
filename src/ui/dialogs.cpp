#include "ui/dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/book.h"
#include "ui/files.h"

namespace ostrel::ui {
namespace {

QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

class RealDialogs final : public Dialogs {
 public:
  Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon, Answer defaultButton) override {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(toQt(icon), title.isEmpty() ? QStringLiteral("Ostrel") : title, shown);
    // Every line of a message stays whole (a verdict line ending in "125N/mm2 OK！" is not broken):
    // the box is at least as wide as its widest line beside the icon, up to Qt's own limit.
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
      widest = std::max(widest, box.fontMetrics().horizontalAdvance(line));
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
      grid->addItem(new QSpacerItem(widest + static_cast<int>(box.iconPixmap().deviceIndependentSize().width()) + 30, 0,
                                    QSizePolicy::Fixed, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
    if (buttons == Buttons::YesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
  }

  QString openFileName(const QString& filter, int index) override {
    return runFileDialog(QFileDialog::AcceptOpen, filter, index);
  }
  QString saveFileName(const QString& filter, int index) override {
    return runFileDialog(QFileDialog::AcceptSave, filter, index);
  }

  void printWindow(QWidget& window) override { printWindowImage(window); }

  void openExternally(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }

  bool editBookHeader(BookHeader& header) override {
    QDialog dlg;
    dlg.setWindowTitle(QStringLiteral("计算书"));
    auto* form = new QFormLayout(&dlg);
    struct Row {
      const char* name;
      QString label;
      QString* value;
    };
    const Row rows[] = {{"bookProject", QStringLiteral("工程名称(&P)："), &header.project},
                        {"bookMember", QStringLiteral("构件编号(&M)："), &header.member},
                        {"bookDesigner", QStringLiteral("计算(&D)："), &header.designer},
                        {"bookChecker", QStringLiteral("校对(&C)："), &header.checker},
                        {"bookApprover", QStringLiteral("审核(&A)："), &header.approver}};
    std::vector<QLineEdit*> edits;
    for (const Row& r : rows) {
      auto* edit = new QLineEdit(*r.value, &dlg);
      edit->setObjectName(QString::fromLatin1(r.name));
      edit->setMinimumWidth(260);
      form->addRow(r.label, edit);
      edits.push_back(edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);
    if (dlg.exec() != QDialog::Accepted) return false;
    for (size_t i = 0; i < edits.size(); ++i) *rows[i].value = edits[i]->text().trimmed();
    return true;
  }

 private:
  static QString runFileDialog(QFileDialog::AcceptMode mode, const QString& filter, int index) {
    QFileDialog dlg;
    // Qt's own dialog speaks the loaded Chinese translation whatever the desktop's language.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The overwrite question is the flow's own (ui/files.h).
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = qtFilterFromPattern(filter).split(QStringLiteral(";;"));
    dlg.setNameFilters(filters);
    const int chosen = index >= 1 && index <= filters.size() ? index - 1 : 0;
    dlg.selectNameFilter(filters.at(chosen));
    // A name typed without an extension gets the filter's, so the file shows in the open dialog.
    if (mode == QFileDialog::AcceptSave) {
      dlg.setDefaultSuffix(defaultSuffixOf(filters.at(chosen)));
      QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                       [&dlg](const QString& f) { dlg.setDefaultSuffix(defaultSuffixOf(f)); });
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().constFirst();
  }
};

Dialogs* g_replacement = nullptr;

}  // namespace

Dialogs& dialogs() {
  static RealDialogs real;
  return g_replacement ? *g_replacement : real;
}

void setDialogs(Dialogs* replacement) { g_replacement = replacement; }

bool printWindowImage(QWidget& window) {
  if (QPrinterInfo::availablePrinterNames().isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty()) {
    showPrintFailure(QStringLiteral("没有可用的打印机。"));
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  const QPixmap image = window.grab();
  QPainter painter;
  if (!painter.begin(&printer)) {
    showPrintFailure(QStringLiteral("打印机“") + printer.printerName() + QStringLiteral("”无法开始打印。"));
    return false;
  }
  const QRect page = painter.viewport();
  QSize size = image.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  if (!painter.end()) {
    showPrintFailure(QStringLiteral("打印机“") + printer.printerName() + QStringLiteral("”无法完成打印。"));
    return false;
  }
  return true;
}

QString qtFilterFromPattern(const QString& pattern) {
  const QStringList parts = pattern.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts.at(i);
    QString patterns = parts.at(i + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // A description that already names its pattern in brackets is shown once, as it is written.
    if (description.trimmed().endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
      out << description.trimmed();
    else
      out << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

QString defaultSuffixOf(const QString& qtFilter) {
  const qsizetype open = qtFilter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = qtFilter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close <= open) return QString();
  const QString first = qtFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
  if (!first.startsWith(QStringLiteral("*.")) || first.size() < 3) return QString();
  const QString suffix = first.mid(2);
  for (const QChar c : suffix)
    if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('.')) return QString();
  return suffix;
}

Answer showMessage(const Message& m) {
  Icon icon = Icon::None;
  switch (m.icon) {
    case MessageIcon::None:
      icon = Icon::None;
      break;
    case MessageIcon::Information:
      icon = Icon::Information;
      break;
    case MessageIcon::Exclamation:
      icon = Icon::Exclamation;
      break;
    case MessageIcon::Stop:
      icon = Icon::Stop;
      break;
    case MessageIcon::Question:
      icon = Icon::Question;
      break;
  }
  return dialogs().message(QString::fromStdString(m.text), QString::fromStdString(m.title), Buttons::Ok, icon);
}

void showInputError() {
  dialogs().message(QString::fromUtf8(kInputErrorText), QString::fromUtf8(kInputErrorTitle), Buttons::Ok,
                    Icon::Exclamation);
}

}  // namespace ostrel::ui
