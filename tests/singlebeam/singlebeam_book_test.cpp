// The single-span beam's calculation book (计算书): what it holds after the starting check, and the
// button that writes it.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdlib>

#include "singlebeam/singlebeam_window_fixture.h"
#include "support/book_text.h"
#include "ui/book.h"

namespace ostrel::singlebeam {
namespace {

ui::BookHeader header() {
  return {QStringLiteral("工程一"), QStringLiteral("LL1"),  QStringLiteral("张三"),
          QStringLiteral("李四"),   QStringLiteral("王五"), QDate(2026, 12, 14)};
}

class SingleBeamBook : public SingleBeamWindow {
 protected:
  QString bookText() const { return ui::bookDocument(header(), w->calculationBook())->toPlainText(); }
};

// The starting check: every input shown, every result label, each check with its ratio and verdict,
// the conclusion, the figures and the report as its appendix; the lengths the case does not take
// are left out.
TEST_F(SingleBeamBook, TheStartingCheckIsInTheBookWhole) {
  press("Command1");
  const ui::Book book = w->calculationBook();
  EXPECT_EQ(book.calculator, QStringLiteral("单跨梁设计与计算"));
  ASSERT_EQ(book.basis.size(), 1);
  EXPECT_TRUE(book.basis[0].contains(QStringLiteral("GB 50017-2003")));
  EXPECT_EQ(book.checks, w->lastResult().checks);
  EXPECT_EQ(book.conclusion, QStringLiteral("验算通过！"));
  ASSERT_EQ(book.figures.size(), 4u);  // the case, then shear, moment and deflection

  const QString doc = bookText();
  for (const ui::BookRow& row : book.inputs) {
    EXPECT_TRUE(doc.contains(row.caption)) << row.caption.toStdString();
    EXPECT_TRUE(doc.contains(row.value)) << row.caption.toStdString() << " " << row.value.toStdString();
  }
  for (const char* input : {"跨度 l", "集中力恒载 Pg", "集中力设计值 Pd", "93.6", "惯性矩 Ix", "11221.81", "材质",
                            "Q235", "挠度控制", "L/250", "H型钢：350*200*6*8"})
    EXPECT_TRUE(doc.contains(QString::fromUtf8(input))) << input;
  for (const char* unused : {"长度 a", "长度 b", "长度 c", "均布荷载恒载 qg", "集中弯矩恒载 Mg"})
    EXPECT_FALSE(doc.contains(QString::fromUtf8(unused))) << unused;
  for (const char* labelName : {"Label17", "Label18", "Label19", "Label15", "Label20", "Label21", "Label28", "Label29"})
    EXPECT_TRUE(doc.contains(label(labelName)->text())) << labelName;
  for (const CheckLine& line : book.checks) {
    EXPECT_TRUE(doc.contains(QString::fromStdString(line.name))) << line.name;
    EXPECT_TRUE(doc.contains(QString::fromStdString(ratioText(line.ratio)))) << line.name;
  }
  for (const char* ratio : {"0.97", "0.20", "0.58", "ok!", "验算通过！"})
    EXPECT_TRUE(doc.contains(QString::fromUtf8(ratio))) << ratio;
  // The appendix is the report as "查看计算结果" shows it.
  for (const char* line :
       {"单跨梁设计验算", "一、梁的静力计算概况", "     3、最大弯矩    Mmax = Pd * L / 4 =140.4 KN.M",
        "弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! "})
    EXPECT_TRUE(doc.contains(QString::fromUtf8(line))) << line;
  EXPECT_TRUE(book.appendix.contains(QStringLiteral("kelvra之单跨梁设计")));
}

// A failing check says so in its conclusion and ratios: the cantilever 4-1 fails bending (3.88) and
// deflection (4.67).
TEST_F(SingleBeamBook, AFailingCheckIsConcludedAsTheReportConcludesIt) {
  pick("Combo11", "悬臂梁");
  clickCase(4, "4-1");
  press("Command1");
  const ui::Book book = w->calculationBook();
  EXPECT_EQ(book.conclusion, QStringLiteral("验算未通过！"));
  const QString doc = bookText();
  for (const char* text : {"3.88", "4.67", "false!", "验算未通过！", "-561.59", "1/53.5"})
    EXPECT_TRUE(doc.contains(QString::fromUtf8(text))) << text;
}

// "计算书" before a check, or after a change of an input, is refused as the report is; after the check
// it writes the file named (a PDF, or an editable text for ".odt").
TEST_F(SingleBeamBook, TheButtonWritesTheBookOfTheFieldsCalculated) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("单跨梁.pdf"));
  const QString odt = dir.filePath(QStringLiteral("单跨梁.odt"));
  dialogs.savePaths = {pdf};
  press("Command9");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral(" 单跨梁尚未进行验算！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_FALSE(QFile::exists(pdf));

  dialogs.savePaths.clear();
  press("Command1");
  dialogs.savePaths = {pdf};
  press("Command9");
  ASSERT_TRUE(QFile::exists(pdf));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
  file.close();
  if (const char* png = std::getenv("OSTREL_BOOK_PDF")) QFile::copy(pdf, QString::fromLocal8Bit(png));

  dialogs.savePaths = {odt};
  press("Command9");
  const auto xml = ui::odtContent(odt);
  ASSERT_TRUE(xml.has_value());
  for (const char* text : {"单跨梁设计与计算", "208.52", "应力比", "0.97", "验算通过！"})
    EXPECT_TRUE(xml->contains(QString::fromUtf8(text))) << text;

  type("Text2", "7");
  const size_t before = dialogs.messages.size();
  press("Command9");
  ASSERT_EQ(dialogs.messages.size(), before + 1);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral(" 单跨梁尚未进行验算！"));
}

}  // namespace
}  // namespace ostrel::singlebeam
