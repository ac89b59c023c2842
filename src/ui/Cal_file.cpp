#include "ui/Cal_file.h"

#include <QFontDatabase>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/files.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/report_layout.h"
#include "ui/window_setup.h"
#include "ui/windows.h"

namespace ostrel {
namespace ui {

QFont reportFont(double pointSize) {
  static const QString family = [] {
    for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                                QStringLiteral("新宋体"), QStringLiteral("Noto Sans Mono CJK SC")}) {
      if (isInstalledFamily(name)) return name;
    }
    // Monospaced CJK fonts are dual-width (Latin half, Chinese full) and often not marked fixed pitch.
    for (const QString& name : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
      if (QFontDatabase::isFixedPitch(name) || name.contains(QStringLiteral("Mono"), Qt::CaseInsensitive)) return name;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace ui

Cal_file::Cal_file(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Cal_file"));
  setWindowTitle(QStringLiteral("计算结果"));
  resize(ui::twips(8535), ui::twips(9075));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  RichTextBox1_ = new QPlainTextEdit(central);
  RichTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1_->setFont(ui::reportFont(9));
  new ui::ReportGridHighlighter(RichTextBox1_->document(), RichTextBox1_->font());
  RichTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab leaves the report for the buttons; a report has no use for typed tabs.
  RichTextBox1_->setTabChangesFocus(true);
  RichTextBox1_->setMinimumSize(ui::twips(7935) / 2, ui::twips(7815) / 2);
  layout->addWidget(RichTextBox1_, 1);
  auto* row = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("保 存(&S)"), central);
  save->setObjectName(QStringLiteral("Command1"));
  auto* print = new QPushButton(QStringLiteral("打  印(&P)"), central);
  print->setObjectName(QStringLiteral("Command2"));
  print->setToolTip(QStringLiteral("如需打印请在保存后打印文本文件"));
  print->setEnabled(false);
  auto* pdf = new QPushButton(QStringLiteral("存为PDF(&D)"), central);
  pdf->setObjectName(QStringLiteral("Command4"));
  pdf->setToolTip(QStringLiteral("将计算书连同附图保存为 PDF 文件"));
  auto* exit = new QPushButton(QStringLiteral("退出(&X)"), central);
  exit->setObjectName(QStringLiteral("Command3"));
  row->addStretch(1);
  row->addWidget(save);
  row->addWidget(print);
  row->addWidget(pdf);
  row->addWidget(exit);
  row->addStretch(1);
  layout->addLayout(row);
  connect(save, &QPushButton::clicked, this, &Cal_file::Command1_Click);
  connect(exit, &QPushButton::clicked, this, &Cal_file::Command3_Click);
  connect(pdf, &QPushButton::clicked, this, &Cal_file::Command4_Click);
  ui::setCancelButton(*this, exit);
  // Centred on the screen when first shown.
  ui::centreOnScreen(*this);
}

Cal_file* Cal_file::showReport(const std::string& reportUtf8, std::vector<ui::ReportFigure> figures) {
  Cal_file* viewer = ui::loadWindow<Cal_file>();
  viewer->setReportText(reportUtf8);
  viewer->figures_ = std::move(figures);
  return ui::openWindow<Cal_file>();
}

std::string Cal_file::reportText() const {
  QString text = RichTextBox1_->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return text.toStdString();
}

void Cal_file::setReportText(const std::string& reportUtf8) {
  RichTextBox1_->setPlainText(ui::displayText(reportUtf8));
}

void Cal_file::Command1_Click() {
  // Each line ends in CR LF on disk; the last line gets its CR LF from the save itself.
  std::string text = reportText();
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\r\n";
    else
      out += c;
  }
  ui::saveCalcFile(out);
}

void Cal_file::Command3_Click() { close(); }

void Cal_file::Command4_Click() {
  const std::string text = reportText();
  ui::saveFileAs(
      QStringLiteral("PDF文件 (*.pdf)|*.pdf"), QStringLiteral(".pdf"),
      [&](const QString& path, QString* reason) { return ui::writeReportPdf(path, text, figures_, reason); });
}

}  // namespace ostrel
