#include "ui/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/dialogs.h"
#include "ui/files.h"

namespace ostrel::ui {
namespace {

TEST(ChineseDialogs, MessageBoxButtonsSpeakChinese) {
  ASSERT_TRUE(installChineseTranslations());
  EXPECT_TRUE(installChineseTranslations());  // a second call changes nothing
  QMessageBox box(QMessageBox::Warning, QStringLiteral("注意"), QStringLiteral("是否覆盖？"),
                  QMessageBox::Yes | QMessageBox::No);
  box.addButton(QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
}

// The real save dialog, looked at while it is open and then cancelled.
TEST(ChineseDialogs, SaveDialogIsQtsOwnInChineseWithOneFilterAndTheExtension) {
  ASSERT_TRUE(installChineseTranslations());
  setDialogs(nullptr);
  QStringList filters;
  QStringList shownTypes;
  QString suffix;
  QStringList buttonTexts;
  bool native = true;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dlg = qobject_cast<QFileDialog*>(modal);
    if (!dlg) {
      if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
      return;
    }
    filters = dlg->nameFilters();
    // What the user reads in the file-type box, not only what was handed to the dialog.
    if (auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
      for (int i = 0; i < types->count(); ++i) shownTypes << types->itemText(i);
    suffix = dlg->defaultSuffix();
    native = !dlg->testOption(QFileDialog::DontUseNativeDialog);
    for (auto* b : dlg->findChildren<QDialogButtonBox*>().value(0)->buttons()) buttonTexts << b->text();
    dlg->reject();
  });
  EXPECT_EQ(dialogs().saveFileName(kProjectFilter, 1), QString());
  EXPECT_EQ(filters, QStringList{QStringLiteral("Kelvra_Files(*.kvr)")});
  EXPECT_EQ(shownTypes, QStringList{QStringLiteral("Kelvra_Files(*.kvr)")});
  EXPECT_EQ(suffix, QStringLiteral("kvr"));
  EXPECT_FALSE(native);
  EXPECT_TRUE(buttonTexts.contains(QStringLiteral("取消"))) << buttonTexts.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(buttonTexts.contains(QStringLiteral("Cancel")));
}

}  // namespace
}  // namespace ostrel::ui
