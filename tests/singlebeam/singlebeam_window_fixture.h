#pragma once
// A loaded single-span beam window with the recording dialogs service, driven by objectName.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "singlebeam/SingleBeam_main.h"
#include "support/fake_dialogs.h"
#include "ui/windows.h"

namespace ostrel::singlebeam {

class SingleBeamWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    closeAll();  // every test starts from a window in its load state
    w = ui::openWindow<SingleBeam_main>();
  }

  void TearDown() override { closeAll(); }

  static void closeAll() {
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A fresh window, as the next opening after closing this one gives.
  void reopen() {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ui::findWindow<SingleBeam_main>(), nullptr);
    w = ui::openWindow<SingleBeam_main>();
  }

  QLineEdit* edit(const char* name) const { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QComboBox* combo(const char* name) const { return w->findChild<QComboBox*>(QString::fromLatin1(name)); }
  QLabel* label(const char* name) const { return w->findChild<QLabel*>(QString::fromLatin1(name)); }
  QWidget* widget(const char* name) const { return w->findChild<QWidget*>(QString::fromLatin1(name)); }
  QListWidget* list(int i) const { return w->findChild<QListWidget*>(QStringLiteral("ListView%1").arg(i)); }

  std::string text(const char* name) const {
    if (QLineEdit* e = edit(name)) return e->text().toStdString();
    if (QComboBox* c = combo(name)) return c->currentText().toStdString();
    if (QLabel* l = label(name)) return l->text().toStdString();
    ADD_FAILURE() << "no control " << name;
    return {};
  }

  // A click on the window's button of that objectName, as the user gives it.
  void press(const char* name) {
    QPushButton* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }

  void type(const char* name, const char* utf8) { edit(name)->setText(QString::fromUtf8(utf8)); }

  // A user's pick in a drop-down list or an editable combo.
  void pick(const char* name, const char* item) {
    QComboBox* c = combo(name);
    const int index = c->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    c->setCurrentIndex(index);
    emit c->activated(index);
  }

  // Typing into an editable combo.
  void typeCombo(const char* name, const char* utf8) {
    QComboBox* c = combo(name);
    c->setEditText(QString::fromUtf8(utf8));
    emit c->lineEdit()->textEdited(c->currentText());
  }

  // A click on the case of `key` in the list of its support kind.
  void clickCase(int kind, const char* key) {
    QListWidget* l = list(kind);
    for (int i = 0; i < l->count(); ++i) {
      if (l->item(i)->data(Qt::UserRole).toString() == QString::fromLatin1(key)) {
        l->setCurrentItem(l->item(i));
        emit l->itemClicked(l->item(i));
        return;
      }
    }
    ADD_FAILURE() << "no case " << key << " in ListView" << kind;
  }

  // The load frame shown: 3 forces, 4 uniform, 5 moments; 0 when not exactly one is shown.
  int shownLoadFrame() const {
    int shown = 0;
    int count = 0;
    for (int f : {3, 4, 5}) {
      if (!w->findChild<QGroupBox*>(QStringLiteral("Frame%1").arg(f))->isHidden()) {
        shown = f;
        ++count;
      }
    }
    return count == 1 ? shown : 0;
  }

  ui::FakeDialogs dialogs;
  SingleBeam_main* w = nullptr;
};

}  // namespace ostrel::singlebeam
