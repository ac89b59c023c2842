/*
 * Checks that printWindowImage, with no printer available, returns false and shows one error
 * message box. The test skips on any machine that lists a printer or has a default one, so that
 * nothing is printed.
 */
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QWidget>

#include "support/fake_dialogs.h"
#include "ui/dialogs.h"

namespace ostrel::ui {
namespace {

// 界面打印 without a printer is told, not left to the console.
TEST(Printing, NoPrinterIsTold) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty() || !QPrinterInfo::defaultPrinterName().isEmpty())
    GTEST_SKIP() << "a printer is installed; this test would print";
  FakeDialogs fake;
  QWidget window;
  window.resize(200, 100);
  EXPECT_FALSE(printWindowImage(window));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("界面打印失败：没有可用的打印机。"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("打印错误"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(fake.lastMessage().buttons, Buttons::Ok);
}

}  // namespace
}  // namespace ostrel::ui
