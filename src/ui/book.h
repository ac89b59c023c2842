#pragma once
// A calculation book (计算书): the document a design office hands in for a checker and a reviewer to
// sign. Every calculator builds one from what its window holds:
//
//   ui::Book book;
//   book.calculator = "简支梁设计验算";                       // the window's title
//   book.basis = {"《钢结构设计规范》GB 50017-2003"};          // the codes the calculator follows
//   book.inputs = ui::bookInputs(fields_);                   // caption, value, unit of every input
//   book.figures = {{"截面", [](QPainter& p, const QRectF& r) { ... }, 0.6}};
//   book.results = results_.bookRows<ui::BookRow>();         // the result labels as shown
//   book.checks = outcome.result.checks;                     // check, value, limit, ratio, verdict
//   book.conclusion = "...";                                 // the conclusion line the window gives
//   book.appendix = report;                                  // the calculation file's text, unchanged
//   ui::saveCalculationBook(book);
//
// saveCalculationBook asks for the header names (工程名称, 构件编号, 计算, 校对, 审核; remembered per
// user), then for a file: a name ending in ".odt" is written as an editable OpenDocument text that
// Word and WPS open, any other as a PDF (".pdf" added) with the CJK font embedded and, on every page,
// the project, the calculator and "第 x 页 共 y 页". Both are written atomically through the shared
// save flow (overwrite question, failure message).
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/checks.h"

class QPainter;
class QRectF;
class QTextDocument;
class QWidget;

namespace ostrel::ui {

class FieldTable;

struct BookRow {
  QString caption;
  QString value;
  QString unit;
};

struct BookFigure {
  QString caption;
  std::function<void(QPainter&, const QRectF&)> draw;  // the module's own painter function
  double heightPerWidth = 0.6;
};

struct Book {
  QString calculator;
  QStringList basis;  // empty: no code is named
  std::vector<BookRow> inputs;
  std::vector<BookFigure> figures;
  std::vector<BookRow> results;
  std::vector<CheckLine> checks;
  QString conclusion;
  QString appendixTitle = QStringLiteral("附：计算文件");
  QString appendix;  // carriage returns or line feeds as line breaks; empty: no appendix
};

struct BookHeader {
  QString project;   // 工程名称
  QString member;    // 构件编号
  QString designer;  // 计算
  QString checker;   // 校对
  QString approver;  // 审核
  QDate date;
};

// The inputs of a window as its field table holds them: every captioned row whose control is shown,
// with the text as typed (a listed field: its entry) and its unit.
std::vector<BookRow> bookInputs(const FieldTable& fields);

// The described result labels (ui::describeResult) shown inside an area of a window, in reading order
// (top to bottom, then left to right), each with its caption, text and unit; empty labels left out.
// For windows whose results are labels described one by one rather than a result table.
std::vector<BookRow> describedResults(const QWidget& area);

// The header names last used by this user (QSettings), dated today.
BookHeader rememberedBookHeader();
void rememberBookHeader(const BookHeader& header);

// The book as a text document (tables, figures as images drawn at print resolution); what both files
// are written from.
std::unique_ptr<QTextDocument> bookDocument(const BookHeader& header, const Book& book);
// A4 PDF with the header line and "第 x 页 共 y 页" on every page. False with a reason on failure.
bool writeBookPdf(const QString& path, const BookHeader& header, const Book& book, QString* reason = nullptr);
// OpenDocument text (.odt).
bool writeBookOdt(const QString& path, const BookHeader& header, const Book& book, QString* reason = nullptr);

// The whole flow from a window's "计算书" button. Returns the path written, nothing when cancelled
// or failed (the failure told).
std::optional<QString> saveCalculationBook(const Book& book);

// "请先计算！" (title "注意", exclamation): a book asked for before there are results for the inputs
// shown, in a window that has no refusal message of its own.
void refuseBookBeforeCheck();

}  // namespace ostrel::ui
