#include "ui/Cal_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/fake_dialogs.h"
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

}  // namespace
}  // namespace ostrel
