#include "ui/Cal_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/fake_dialogs.h"
#include "support/keys.h"
#include "ui/files.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

TEST(ReportViewer, ShowsReportReplacesItAndSavesEditedText) {
  ui::FakeDialogs fake;
  QTemporaryDir dir;
  Cal_file* viewer = Cal_file::showReport("第一份\r第二行");
  ASSERT_NE(viewer, nullptr);
  auto* box = viewer->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), QStringLiteral("第一份\n第二行"));

  // A second report replaces the first one entirely, in the same viewer.
  EXPECT_EQ(Cal_file::showReport("A\rB\rC"), viewer);
  EXPECT_EQ(viewer->reportText(), "A\rB\rC");

  // Text typed before saving is saved; each line ends in CR LF.
  box->appendPlainText(QStringLiteral("备注"));
  const QString path = dir.filePath(QStringLiteral("r.doc"));
  fake.savePaths.push_back(path);
  viewer->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("A\r\nB\r\nC\r\n\xB1\xB8\xD7\xA2\r\n"));

  auto* print = viewer->findChild<QPushButton*>(QStringLiteral("Command2"));
  EXPECT_FALSE(print->isEnabled());
  EXPECT_EQ(print->toolTip(), QStringLiteral("如需打印请在保存后打印文本文件"));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("计算结果"));

  viewer->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<Cal_file>(), nullptr);
}

class ReportViewerKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    viewer = Cal_file::showReport("第一行\r第二行");
    ASSERT_TRUE(test::activate(viewer));
    box = viewer->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
  }
  void TearDown() override {
    if (Cal_file* w = ui::findWindow<Cal_file>()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QPushButton* button(const char* name) const { return viewer->findChild<QPushButton*>(QString::fromLatin1(name)); }

  ui::FakeDialogs fake;
  Cal_file* viewer = nullptr;
  QPlainTextEdit* box = nullptr;
};

TEST_F(ReportViewerKeys, TabLeavesTheReportUntouchedAndMovesTheFocus) {
  test::pressKey(box, Qt::Key_Tab);
  EXPECT_EQ(viewer->reportText(), "第一行\r第二行");
  EXPECT_FALSE(box->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), button("Command1"));
}

TEST_F(ReportViewerKeys, EscapeCloses) {
  test::pressKey(box, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<Cal_file>(), nullptr);
}

TEST_F(ReportViewerKeys, ButtonsHaveAccessKeys) {
  EXPECT_EQ(button("Command1")->text(), QStringLiteral("保 存(&S)"));
  EXPECT_EQ(button("Command2")->text(), QStringLiteral("打  印(&P)"));
  EXPECT_EQ(button("Command3")->text(), QStringLiteral("退出(&X)"));
  test::pressKey(box, Qt::Key_S, Qt::AltModifier);  // asks where to save (cancelled here)
  ASSERT_TRUE(test::waitUntil([&] { return !fake.fileFilters.empty(); }));
  ASSERT_EQ(fake.fileFilters.size(), 1u);
  EXPECT_EQ(fake.fileFilters.back(), ui::kCalcFilter);
  EXPECT_EQ(viewer->reportText(), "第一行\r第二行");
  test::pressKey(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(test::waitUntil([] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ui::findWindow<Cal_file>() == nullptr;
  }));
}

TEST(ReportViewer, SaveIntoAMissingFolderIsToldAndTheTextStays) {
  ui::FakeDialogs fake;
  QTemporaryDir dir;
  Cal_file* viewer = Cal_file::showReport("报告");
  const QString path = dir.filePath(QStringLiteral("missing/r.doc"));
  fake.savePaths.push_back(path);
  viewer->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("文件保存失败：") + path + QStringLiteral("\r所在的文件夹不存在。"));
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(viewer->reportText(), "报告");
  viewer->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Report lines are aligned in columns by blanks: the font must give every Latin character the same
// width and every Chinese character twice that.
TEST(ReportViewer, ReportFontIsFixedWidth) {
  Cal_file viewer;
  const QFont font = viewer.findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->font();
  // "Noto Sans Mono CJK SC" is dual-width (Latin half, Chinese full), which Qt does not call fixed pitch.
  const QString family = QFontInfo(font).family();
  EXPECT_TRUE(QFontInfo(font).fixedPitch() || family == QStringLiteral("宋体") || family == QStringLiteral("SimSun") ||
              family.contains(QStringLiteral("Mono CJK")))
      << family.toStdString();
  EXPECT_EQ(font.pointSizeF(), 9.0);
  const QFontMetricsF m(font);
  const qreal latin = m.horizontalAdvance(QLatin1Char('a'));
  EXPECT_DOUBLE_EQ(m.horizontalAdvance(QStringLiteral("iiii")), m.horizontalAdvance(QStringLiteral("WW=1")));
  EXPECT_NEAR(m.horizontalAdvance(QStringLiteral("挠度 = 5")), m.horizontalAdvance(QStringLiteral("abcd = 5")),
              0.01 * latin);
  EXPECT_EQ(QFontInfo(ui::reportFont()).family(), QFontInfo(font).family());
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST(ReportViewer, SavesTheReportWithItsFiguresAsPdf) {
  ui::FakeDialogs fake;
  QTemporaryDir dir;
  int drawn = 0;
  Cal_file* viewer = Cal_file::showReport(
      "计算书\r第二行", {{QStringLiteral("弯矩图"), [&](QPainter&, const QRectF&) { ++drawn; }, 0.5}});
  if (const char* shots = std::getenv("OSTREL_SCREENSHOT_DIR"))
    viewer->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/Cal_file.png"));
  fake.savePaths.push_back(dir.filePath(QStringLiteral("计算书")));  // typed without its extension
  viewer->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  QFile f(dir.filePath(QStringLiteral("计算书.pdf")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("%PDF"));
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(fake.fileFilters.back(), QStringLiteral("PDF文件 (*.pdf)|*.pdf"));
  EXPECT_TRUE(fake.messages.empty());

  // Over an existing file: the overwrite question; into a missing folder: the failure is told.
  fake.savePaths.push_back(dir.filePath(QStringLiteral("计算书.pdf")));
  fake.answers.push_back(ui::Answer::No);
  viewer->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("覆盖提示"));
  fake.savePaths.push_back(dir.filePath(QStringLiteral("无此文件夹/a.pdf")));
  viewer->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_TRUE(fake.lastMessage().text.startsWith(QStringLiteral("文件保存失败：")));
  viewer->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace ostrel
