#pragma once
// The report viewer: shows a calculation report, lets the user edit it and saves it as a calculation
// file. One viewer in the program; a new report replaces the text it held.
#include <QFont>
#include <QMainWindow>
#include <string>
#include <vector>

#include "ui/report_pdf.h"

class QPlainTextEdit;

namespace ostrel {
namespace ui {
// The font of reports on screen and on paper: fixed-width, so that column-aligned lines stay
// aligned, each Chinese character two Latin ones wide. "宋体" where installed, otherwise the
// installed monospaced CJK font ("Noto Sans Mono CJK SC"), otherwise any fixed-width font that has
// Chinese, otherwise the system's fixed-width font.
QFont reportFont(double pointSize = 9);
}  // namespace ui

class Cal_file final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Cal_file(QWidget* parent = nullptr);
  Cal_file(const Cal_file&) = delete;
  Cal_file& operator=(const Cal_file&) = delete;

  // The callers' side: put the report (lines separated by carriage returns) into the viewer, then
  // open it. The figures (pictures of the case, diagrams) follow the text when it is saved as PDF.
  static Cal_file* showReport(const std::string& reportUtf8, std::vector<ui::ReportFigure> figures = {});

  // The report as it stands now, with its carriage-return line breaks.
  std::string reportText() const;
  void setReportText(const std::string& reportUtf8);

  void Command1_Click();  // 保 存
  void Command3_Click();  // 退出
  void Command4_Click();  // 存为PDF

 private:
  QPlainTextEdit* RichTextBox1_ = nullptr;
  std::vector<ui::ReportFigure> figures_;
};

}  // namespace ostrel
