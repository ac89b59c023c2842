#include "ui/book.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "ui/Cal_file.h"
#include "ui/dialogs.h"
#include "ui/fields.h"
#include "ui/files.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/pdf_unicode.h"
#include "ui/report_layout.h"
#include "ui/result_properties.h"

namespace ostrel::ui {

namespace {

// The document is laid out in pixels of 1/96 inch on an A4 page; figures are drawn at 300 dots per
// inch into images shown at their size on paper, so they print sharp.
constexpr double kUnitsPerInch = 96.0;
constexpr double kFigureDotsPerInch = 300.0;
constexpr double kPageWidthMm = 210.0;
constexpr double kPageHeightMm = 297.0;
constexpr double kSideMarginMm = 20.0;
constexpr double kTopMarginMm = 25.0;     // the page header line sits in it
constexpr double kBottomMarginMm = 20.0;  // the page number sits in it

double units(double millimetres) { return millimetres * kUnitsPerInch / 25.4; }
double bodyWidth() { return units(kPageWidthMm - 2 * kSideMarginMm); }
double bodyHeight() { return units(kPageHeightMm - kTopMarginMm - kBottomMarginMm); }

const QColor kFailedColour(0xFF, 0, 0);
const QColor kPassedColour(0, 0, 0xFF);

QString bookFamily() {
  static const QString family = [] {
    for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")}) {
      if (isInstalledFamily(name)) return name;
    }
    return reportFont().family();
  }();
  return family;
}

QTextCharFormat textFormat(double points, bool bold = false) {
  QTextCharFormat f;
  f.setFontFamilies({bookFamily()});
  f.setFontPointSize(points);
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return f;
}

class BookWriter {
 public:
  BookWriter(QTextDocument& doc, const BookHeader& header, const Book& book)
      : doc_(doc), cursor_(&doc), header_(header), book_(book) {}

  void write() {
    doc_.setDocumentMargin(0);
    doc_.setPageSize(QSizeF(bodyWidth(), bodyHeight()));
    QFont base(bookFamily());
    base.setPointSizeF(10.5);
    doc_.setDefaultFont(base);
    title();
    headerTable();
    if (!book_.basis.isEmpty()) basis();
    if (!book_.inputs.empty()) rowsTable(QStringLiteral("输入数据"), book_.inputs);
    if (!book_.figures.empty()) figures();
    if (!book_.results.empty()) rowsTable(QStringLiteral("计算结果"), book_.results);
    if (!book_.checks.empty()) checks();
    if (!book_.conclusion.isEmpty()) conclusion();
    if (!book_.appendix.isEmpty()) appendix();
    keepHeadingsWithTheirContent();
  }

 private:
  void paragraph(const QString& text, const QTextCharFormat& format, Qt::Alignment align = Qt::AlignLeft,
                 double topMargin = 0) {
    QTextBlockFormat b;
    b.setAlignment(align);
    b.setTopMargin(topMargin);
    if (first_) {
      cursor_.setBlockFormat(b);
      cursor_.setCharFormat(format);
      first_ = false;
    } else {
      cursor_.movePosition(QTextCursor::End);
      cursor_.insertBlock(b, format);
    }
    cursor_.insertText(text, format);
  }

  void heading(const QString& text) {
    static const QString numbers[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                      QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                      QStringLiteral("七"), QStringLiteral("八")};
    paragraph(numbers[std::min(section_++, 7)] + QStringLiteral("、") + text, textFormat(12, true), Qt::AlignLeft,
              units(4));
    headings_.push_back(cursor_.block().blockNumber());
    paragraph(QString(), textFormat(4));
  }

  // A heading never stands alone at the foot of a page: where what it introduces begins on the next
  // page, the heading starts that page too. Done once the book is laid out (a layout asked for while
  // the book is still being written would be redone at every later insertion).
  void keepHeadingsWithTheirContent() {
    auto pageOf = [&](const QTextBlock& block) {
      return std::floor(doc_.documentLayout()->blockBoundingRect(block).top() / bodyHeight());
    };
    for (int number : headings_) {
      QTextBlock heading = doc_.findBlockByNumber(number);
      const QTextBlock content = heading.next().next();  // after the spacer line
      if (!heading.isValid() || !content.isValid() || pageOf(heading) == pageOf(content)) continue;
      QTextCursor c(heading);
      QTextBlockFormat b = c.blockFormat();
      b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      c.setBlockFormat(b);
    }
  }

  QTextTable* table(int rows, const std::vector<double>& widthPercent) {
    cursor_.movePosition(QTextCursor::End);
    QTextTableFormat f;
    // One thin line between cells: collapsed borders, each cell drawing its own.
    f.setBorder(0.75);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(Qt::black);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(3);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (double w : widthPercent) widths.append(QTextLength(QTextLength::PercentageLength, w));
    f.setColumnWidthConstraints(widths);
    f.setHeaderRowCount(1);
    return cursor_.insertTable(rows, static_cast<int>(widthPercent.size()), f);
  }

  static void cell(QTextTable* t, int row, int column, const QString& text, QTextCharFormat format,
                   Qt::Alignment align = Qt::AlignLeft) {
    QTextTableCell tableCell = t->cellAt(row, column);
    QTextTableCellFormat cf = tableCell.format().toTableCellFormat();
    cf.setBorder(0.75);
    cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cf.setBorderBrush(Qt::black);
    tableCell.setFormat(cf);
    QTextCursor c = tableCell.firstCursorPosition();
    QTextBlockFormat b = c.blockFormat();
    b.setAlignment(align);
    c.setBlockFormat(b);
    c.insertText(text, format);
  }

  void title() {
    paragraph(QStringLiteral("计 算 书"), textFormat(20, true), Qt::AlignHCenter);
    paragraph(book_.calculator, textFormat(14, true), Qt::AlignHCenter, units(2));
    paragraph(QString(), textFormat(6));
  }

  void headerTable() {
    const QString date = header_.date.isValid() ? header_.date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    const QString cells[3][4] = {
        {QStringLiteral("工程名称"), header_.project, QStringLiteral("构件编号"), header_.member},
        {QStringLiteral("计算"), header_.designer, QStringLiteral("校对"), header_.checker},
        {QStringLiteral("审核"), header_.approver, QStringLiteral("日期"), date}};
    QTextTable* t = table(3, {15, 35, 15, 35});
    QTextTableFormat f = t->format();
    f.setHeaderRowCount(0);
    t->setFormat(f);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) cell(t, r, c, cells[r][c], textFormat(10.5, c % 2 == 0));
    cursor_.movePosition(QTextCursor::End);
  }

  void basis() {
    heading(QStringLiteral("计算依据"));
    for (const QString& code : book_.basis) paragraph(code, textFormat(10.5));
  }

  void rowsTable(const QString& title, const std::vector<BookRow>& rows) {
    heading(title);
    QTextTable* t = table(static_cast<int>(rows.size()) + 1, {50, 30, 20});
    const QString head[] = {QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位")};
    for (int c = 0; c < 3; ++c) cell(t, 0, c, head[c], textFormat(10.5, true), Qt::AlignHCenter);
    for (size_t i = 0; i < rows.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      // A window's caption label ends in a colon; the table's column says what follows.
      QString caption = rows[i].caption.trimmed();
      while (caption.endsWith(QStringLiteral("：")) || caption.endsWith(QLatin1Char(':'))) caption.chop(1);
      cell(t, r, 0, caption, textFormat(10.5));
      cell(t, r, 1, rows[i].value, textFormat(10.5), Qt::AlignRight);
      cell(t, r, 2, rows[i].unit, textFormat(10.5));
    }
    cursor_.movePosition(QTextCursor::End);
  }

  void figures() {
    heading(QStringLiteral("计算简图"));
    int n = 0;
    for (const BookFigure& figure : book_.figures) {
      const double width = bodyWidth();
      const double height = std::min(width * std::max(figure.heightPerWidth, 0.05), bodyHeight() * 0.8);
      const double scale = kFigureDotsPerInch / kUnitsPerInch;
      QImage image(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)),
                   QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        // A figure that sets no font of its own writes in the picture boxes' 9-point text.
        QFont f;
        f.setPointSizeF(9);
        p.setFont(f);
        if (figure.draw) figure.draw(p, QRectF(0, 0, width, height));
      }
      const QString name = QStringLiteral("book-figure-%1.png").arg(++n);
      doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
      QTextImageFormat img;
      img.setName(name);
      img.setWidth(width);
      img.setHeight(height);
      QTextBlockFormat b;
      b.setAlignment(Qt::AlignHCenter);
      b.setTopMargin(units(2));
      cursor_.movePosition(QTextCursor::End);
      cursor_.insertBlock(b);
      cursor_.insertImage(img);
      paragraph(QStringLiteral("图%1  ").arg(n) + figure.caption, textFormat(10), Qt::AlignHCenter);
    }
  }

  void checks() {
    heading(QStringLiteral("验算"));
    QTextTable* t = table(static_cast<int>(book_.checks.size()) + 1, {30, 15, 15, 12, 12, 16});
    const QString head[] = {QStringLiteral("验算项目"), QStringLiteral("计算值"), QStringLiteral("限值"),
                            QStringLiteral("单位"),     QStringLiteral("应力比"), QStringLiteral("结论")};
    for (int c = 0; c < 6; ++c) cell(t, 0, c, head[c], textFormat(10.5, true), Qt::AlignHCenter);
    for (size_t i = 0; i < book_.checks.size(); ++i) {
      const CheckLine& line = book_.checks[i];
      const int r = static_cast<int>(i) + 1;
      QTextCharFormat verdict = textFormat(10.5);
      verdict.setForeground(line.failed ? kFailedColour : kPassedColour);
      cell(t, r, 0, QString::fromStdString(line.name), textFormat(10.5));
      cell(t, r, 1, QString::fromStdString(line.value), textFormat(10.5), Qt::AlignRight);
      cell(t, r, 2, QString::fromStdString(line.limit), textFormat(10.5), Qt::AlignRight);
      cell(t, r, 3, QString::fromStdString(line.unit), textFormat(10.5));
      cell(t, r, 4, QString::fromStdString(ratioText(line.ratio)), verdict, Qt::AlignRight);
      cell(t, r, 5, QString::fromStdString(line.verdict), verdict, Qt::AlignHCenter);
    }
    cursor_.movePosition(QTextCursor::End);
  }

  void conclusion() {
    heading(QStringLiteral("结论"));
    bool failed = false;
    for (const CheckLine& line : book_.checks) failed = failed || line.failed;
    QTextCharFormat f = textFormat(11, true);
    if (!book_.checks.empty()) f.setForeground(failed ? kFailedColour : kPassedColour);
    QString text = book_.conclusion;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n'))) paragraph(line, f);
  }

  // The calculation file's text, line for line, in the report font: each character in its cells as on
  // screen and in the report's own PDF, long lines wrapped with their continuation indented.
  void appendix() {
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.movePosition(QTextCursor::End);
    cursor_.insertBlock(pageBreak, textFormat(12, true));
    cursor_.insertText(book_.appendixTitle, textFormat(12, true));
    paragraph(QString(), textFormat(4));
    const QFont font = reportFont(9);
    const QFontMetricsF fm(font);
    const double cellWidth = fm.horizontalAdvance(QLatin1Char('0'));
    const int widthCells = std::max(8, static_cast<int>(std::floor(bodyWidth() / cellWidth)) - 1);
    QTextCharFormat plain;
    plain.setFont(font);
    QString text = book_.appendix;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      for (const ReportPiece& piece : wrapReportLine(line, widthCells)) {
        QTextBlockFormat b;
        b.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        cursor_.movePosition(QTextCursor::End);
        cursor_.insertBlock(b, plain);
        cursor_.insertText(QString(piece.startCell, QLatin1Char(' ')), plain);
        for (qsizetype i = 0; i < piece.text.size();) {
          const bool pair = piece.text.at(i).isHighSurrogate() && i + 1 < piece.text.size();
          const QString glyph = piece.text.mid(i, pair ? 2 : 1);
          QTextCharFormat f = plain;
          const double extra = reportCells(glyph) * cellWidth - fm.horizontalAdvance(glyph);
          if (std::abs(extra) > 0.25) {
            f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            f.setFontLetterSpacing(extra);
          }
          cursor_.insertText(glyph, f);
          i += glyph.size();
        }
      }
    }
  }

  QTextDocument& doc_;
  QTextCursor cursor_;
  const BookHeader& header_;
  const Book& book_;
  bool first_ = true;
  int section_ = 0;
  std::vector<int> headings_;  // block numbers of the section headings
};

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* reason) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    if (reason) *reason = writeFailureReason(path, bytes.size());
    return false;
  }
  if (!file.commit()) {
    if (reason) *reason = writeFailureReason(path, bytes.size());
    return false;
  }
  return true;
}

QSettings bookSettings() { return QSettings(QSettings::UserScope, QStringLiteral("Ostrel"), QStringLiteral("Ostrel")); }

}  // namespace

std::vector<BookRow> bookInputs(const FieldTable& fields) {
  std::vector<BookRow> rows;
  for (const FieldSpec& spec : fields.specs()) {
    if (spec.options.caption.isEmpty()) continue;
    QWidget* w = fields.widget(spec.objectName);
    if (!w->isVisibleTo(w->window())) continue;
    QString value = fields.text(spec.objectName);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
      value = b->isChecked() ? QStringLiteral("是") : QStringLiteral("否");
    if (!spec.options.entries.isEmpty())
      if (const auto entry = listedEntry(spec.options.entries, value)) value = *entry;
    rows.push_back({spec.options.caption, value.trimmed(), spec.options.unit});
  }
  return rows;
}

std::vector<BookRow> describedResults(const QWidget& area) {
  struct Found {
    QPoint at;
    BookRow row;
  };
  std::vector<Found> found;
  for (QLabel* label : area.findChildren<QLabel*>()) {
    const QVariant caption = label->property(kResultCaptionProperty);
    if (!caption.isValid() || !label->isVisibleTo(&area) || label->text().trimmed().isEmpty()) continue;
    found.push_back({label->mapTo(&area, QPoint(0, 0)),
                     {caption.toString().trimmed(), label->text().trimmed(),
                      label->property(kResultUnitProperty).toString().trimmed()}});
  }
  // Reading order; labels of one row may stand a pixel or two apart in height.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::pair(a.at.y() / 6, a.at.x()) < std::pair(b.at.y() / 6, b.at.x());
  });
  std::vector<BookRow> rows;
  for (auto& f : found) rows.push_back(std::move(f.row));
  return rows;
}

BookHeader rememberedBookHeader() {
  QSettings s = bookSettings();
  s.beginGroup(QStringLiteral("book"));
  BookHeader h;
  h.project = s.value(QStringLiteral("project")).toString();
  h.member = s.value(QStringLiteral("member")).toString();
  h.designer = s.value(QStringLiteral("designer")).toString();
  h.checker = s.value(QStringLiteral("checker")).toString();
  h.approver = s.value(QStringLiteral("approver")).toString();
  h.date = QDate::currentDate();
  return h;
}

void rememberBookHeader(const BookHeader& header) {
  QSettings s = bookSettings();
  s.beginGroup(QStringLiteral("book"));
  s.setValue(QStringLiteral("project"), header.project);
  s.setValue(QStringLiteral("member"), header.member);
  s.setValue(QStringLiteral("designer"), header.designer);
  s.setValue(QStringLiteral("checker"), header.checker);
  s.setValue(QStringLiteral("approver"), header.approver);
}

std::unique_ptr<QTextDocument> bookDocument(const BookHeader& header, const Book& book) {
  auto doc = std::make_unique<QTextDocument>();
  BookWriter(*doc, header, book).write();
  return doc;
}

bool writeBookPdf(const QString& path, const BookHeader& header, const Book& book, QString* reason) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(static_cast<int>(kUnitsPerInch));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setCreator(QStringLiteral("Ostrel"));
    pdf.setTitle(book.calculator + QStringLiteral(" 计算书"));
    auto doc = bookDocument(header, book);
    doc->documentLayout()->setPaintDevice(&pdf);
    doc->setPageSize(QSizeF(bodyWidth(), bodyHeight()));
    const int pages = std::max(1, doc->pageCount());
    QPainter p;
    if (!p.begin(&pdf)) {
      if (reason) *reason = QStringLiteral("无法生成 PDF。");
      return false;
    }
    QFont small(bookFamily());
    small.setPointSizeF(9);
    const double left = units(kSideMarginMm);
    const double top = units(kTopMarginMm);
    const double pageWidth = units(kPageWidthMm);
    const double pageHeight = units(kPageHeightMm);
    for (int i = 0; i < pages; ++i) {
      if (i > 0) pdf.newPage();
      p.setFont(small);
      p.setPen(Qt::black);
      const QRectF headLine(left, top - units(9), bodyWidth(), units(6));
      const QString project = header.project.isEmpty() ? QString() : QStringLiteral("工程名称：") + header.project;
      p.drawText(headLine, Qt::AlignLeft | Qt::AlignBottom, project);
      p.drawText(headLine, Qt::AlignRight | Qt::AlignBottom, book.calculator + QStringLiteral(" 计算书"));
      p.drawLine(QPointF(left, top - units(2.5)), QPointF(left + bodyWidth(), top - units(2.5)));
      p.drawText(QRectF(0, pageHeight - units(kBottomMarginMm) + units(5), pageWidth, units(6)), Qt::AlignHCenter,
                 QStringLiteral("第 %1 页 共 %2 页").arg(i + 1).arg(pages));
      p.save();
      p.translate(left, top - i * bodyHeight());
      doc->drawContents(&p, QRectF(0, i * bodyHeight(), bodyWidth(), bodyHeight()));
      p.restore();
    }
    p.end();
  }
  repairToUnicodeMaps(bytes);
  return writeAtomically(path, bytes, reason);
}

bool writeBookOdt(const QString& path, const BookHeader& header, const Book& book, QString* reason) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto doc = bookDocument(header, book);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(doc.get())) {
      if (reason) *reason = QStringLiteral("无法生成文档。");
      return false;
    }
  }
  return writeAtomically(path, bytes, reason);
}

std::optional<QString> saveCalculationBook(const Book& book) {
  BookHeader header = rememberedBookHeader();
  if (!dialogs().editBookHeader(header)) return std::nullopt;
  rememberBookHeader(header);
  const QString filter = QStringLiteral("PDF 文件 (*.pdf)|*.pdf|OpenDocument 文本 (*.odt)|*.odt|");
  return saveFileAs(filter, QStringLiteral(".pdf"), [&](const QString& path, QString* reason) {
    return path.endsWith(QStringLiteral(".odt"), Qt::CaseInsensitive) ? writeBookOdt(path, header, book, reason)
                                                                      : writeBookPdf(path, header, book, reason);
  });
}

void refuseBookBeforeCheck() {
  dialogs().message(QStringLiteral("请先计算！"), QStringLiteral("注意"), Buttons::Ok, Icon::Exclamation);
}

}  // namespace ostrel::ui
