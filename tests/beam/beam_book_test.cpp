// The calculation book (计算书) of the beam window: what it holds for the worked example, and the
// button that writes it.
#include <QFile>
#include <QPushButton>
#include <QTextDocument>
#include <cstdlib>

#include "beam/beam_window_fixture.h"
#include "support/book_text.h"
#include "ui/book.h"

namespace ostrel::beam {
namespace {

class BeamBookTest : public BeamWindowTest {
 protected:
  // Renders the calculation book under a header naming a project and returns its plain text. The
  // result is empty when the window has no book yet.
  QString bookText() {
    const std::optional<ui::Book> book = w->calculationBook();
    if (!book) return {};
    ui::BookHeader header;
    header.project = QStringLiteral("某办公楼");
    return ui::bookDocument(header, *book)->toPlainText();
  }
};

// After the default check the book must name every input, section property and strength, each
// result and ratio, and carry the calculation file's text as an appendix. The ratios follow from
// the results: 131.59/215 ≈ 0.61, 31.34/125 ≈ 0.25 and 250/533.8 ≈ 0.47.
TEST_F(BeamBookTest, WorkedExampleBookHoldsEveryInputResultRatioAndVerdict) {
  child<QPushButton>("Command1")->click();
  const QString text = bookText();
  ASSERT_FALSE(text.isEmpty());
  // Inputs with their captions and units, the section, and the strengths the check used.
  for (const char* s : {"简支梁设计验算", "GB 50017-2003",
                        "简支梁名称",     "工程一之LL1",
                        "简支梁长（l）",  "恒载标准值（g）",
                        "KN/M2",          "1/250",
                        "Q235",           "1.05",
                        "截面",           "H型钢：350*200*6*8",
                        "11221.81",       "641.24",
                        "357.26",         "40.85",
                        "抗弯设计值 f",   "215",
                        "抗剪设计值 fv",  "125"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // Every result the window shows, the three verdicts with their ratios, the conclusion.
  for (const char* s : {"荷载标准值 qk", "19.2", "88.6", "59.07", "131.59", "31.34", "11.24", "533.8", "弯曲正应力",
                        "支座剪应力", "跨中挠度", "0.61", "0.25", "0.47", "1/533.8", "ok!", "验算通过！"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // The calculation file's text, unchanged, as the appendix.
  for (const char* s :
       {"四、验算结果：", "弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 215N/mm2 ok!", "Kelvra之简支梁设计"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // No connection or other code is named: the strengths are the only values taken from a code.
  EXPECT_FALSE(text.contains(QStringLiteral("CECS")));
}

TEST_F(BeamBookTest, FailedCheckBookSaysSo) {
  // This input change makes the bending check fail, so the book carries the failing verdict and a
  // ratio above 1.
  edit("Text20")->setText(QStringLiteral("300"));
  child<QPushButton>("Command1")->click();
  const QString text = bookText();
  EXPECT_TRUE(text.contains(QStringLiteral("验算未通过！")));
  EXPECT_TRUE(text.contains(QStringLiteral("false!")));
  EXPECT_TRUE(text.contains(QStringLiteral("1.31")));  // σ 281.26 over f 215
}

TEST_F(BeamBookTest, ButtonWritesTheBookOnlyForTheInputsChecked) {
  const QString pdf = path("beam.pdf");
  // The fake save dialog is given these paths to return.
  fake.savePaths = {pdf, pdf};
  // Before any check the button only warns that the beam is not yet checked, and it writes no
  // file.
  child<QPushButton>("CommandBook")->click();
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral(" 次梁尚未进行验算！"));
  EXPECT_FALSE(QFile::exists(pdf));

  child<QPushButton>("Command1")->click();
  child<QPushButton>("CommandBook")->click();
  ASSERT_TRUE(QFile::exists(pdf));
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A PDF file begins with the bytes %PDF.
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
  // When the environment variable is set, a copy of the PDF is kept in that directory for
  // inspection by hand.
  if (const char* pngDir = std::getenv("OSTREL_BEAM_PNG_DIR"))
    QFile::copy(pdf, QString::fromLocal8Bit(pngDir) + QStringLiteral("/beam_book.pdf"));

  // An input changed after the check: no book, as no report.
  const qsizetype before = static_cast<qsizetype>(fake.messages.size());
  // Any input edit after the check drops the book: calculationBook turns empty, and the button
  // adds exactly one message, the same warning as before the check.
  edit("Text1")->setText(QStringLiteral("7"));
  child<QPushButton>("CommandBook")->click();
  ASSERT_EQ(static_cast<qsizetype>(fake.messages.size()), before + 1);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral(" 次梁尚未进行验算！"));
  EXPECT_FALSE(w->calculationBook().has_value());
}

TEST_F(BeamBookTest, EditableBookHoldsTheRatios) {
  child<QPushButton>("Command1")->click();
  // Saving to an .odt path gives the editable document, whose content XML must carry the same
  // stress, ratios and conclusion.
  const QString odt = path("beam.odt");
  fake.savePaths = {odt};
  child<QPushButton>("CommandBook")->click();
  const auto xml = ui::odtContent(odt);
  ASSERT_TRUE(xml.has_value());
  for (const char* s : {"简支梁设计验算", "131.59", "0.61", "0.47", "验算通过！"})
    EXPECT_TRUE(xml->contains(QString::fromUtf8(s))) << s;
}

// The connection window keeps its own book. It refuses to write before its first check, holds the
// last check's inputs and results, and drops them once a bolt size or plate thickness changes.
TEST_F(BeamBookTest, ConnectionBookOfItsLastCheck) {
  child<QPushButton>("Command1")->click();
  child<QPushButton>("Command5")->click();
  beam_Form2* c = ui::findWindow<beam_Form2>();
  ASSERT_NE(c, nullptr);
  auto button = [c](const char* name) { return c->findChild<QPushButton*>(QString::fromLatin1(name)); };
  const QString pdf = path("connection.pdf");
  fake.savePaths = {pdf, pdf};
  button("CommandBook")->click();
  // Before a check the connection window's button asks for the calculation first and writes
  // nothing.
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("请先计算！"));
  EXPECT_FALSE(QFile::exists(pdf));

  button("Command1")->click();
  const std::optional<ui::Book> book = c->calculationBook();
  ASSERT_TRUE(book.has_value());
  // The worked numbers agree: 3 bolts at 48.8 each give 146.4, and V 59.07 over 146.4 is the bolt
  // ratio 0.40.
  const QString text = ui::bookDocument(ui::BookHeader{}, *book)->toPlainText();
  for (const char* s : {"连接节点验算",
                        "支座剪力 V",
                        "59.07",
                        "M20",
                        "预拉力 P",
                        "155",
                        "孔径 d0",
                        "22",
                        "0.35",
                        "高强螺栓数量",
                        "颗",
                        "连接板厚度",
                        "10",
                        "连接板宽度L",
                        "290",
                        "Q235",
                        "125",
                        "48.8",
                        "146.4",
                        "螺栓抗剪",
                        "0.40",
                        "连接板抗剪",
                        "0.21",
                        "螺栓抗剪满足要求！",
                        "螺栓、连接板抗剪均满足要求！"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  EXPECT_FALSE(text.contains(QStringLiteral("GB 50017")));  // the connection names no code
  button("CommandBook")->click();
  EXPECT_TRUE(QFile::exists(pdf));

  // Another bolt size picked after the check: the book waits for the next check.
  QComboBox* size = c->findChild<QComboBox*>(QStringLiteral("Combo2"));
  // The index is set and activated is emitted by hand so the window's pick handler runs.
  size->setCurrentIndex(size->findText(QStringLiteral("M24")));
  emit size->activated(size->currentIndex());
  // The new pick drops the book until Command1 checks again, and editing the thickness afterwards
  // drops it once more.
  EXPECT_FALSE(c->calculationBook().has_value());
  button("Command1")->click();
  EXPECT_TRUE(c->calculationBook().has_value());
  c->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("12"));
  EXPECT_FALSE(c->calculationBook().has_value());
}

}  // namespace
}  // namespace ostrel::beam
