#pragma once
// The composite beam windows on the offscreen platform with the recording dialogs service.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "combinbeam/CombinBeam0.h"
#include "combinbeam/CombinBeam_be.h"
#include "support/fake_dialogs.h"
#include "ui/windows.h"

namespace ostrel::combinbeam {

class CombinBeamWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { w = ui::openWindow<CombinBeam0>(); }

  void TearDown() override {
    delete ui::findWindow<CombinBeam_be>();
    delete ui::findWindow<CombinBeam0>();
    CombinBeam0::openAbout = nullptr;
  }

  template <class T>
  static T* childOf(QWidget* parent, const char* name) {
    T* c = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QLineEdit* edit(const char* name) const { return childOf<QLineEdit>(w, name); }
  QLabel* label(const char* name) const { return childOf<QLabel>(w, name); }
  QString text(const char* name) const { return label(name)->text(); }
  void click(const char* name) const { childOf<QPushButton>(w, name)->click(); }
  void choose(const char* option) const { childOf<QRadioButton>(w, option)->click(); }
  // Picks a grade from the list as the user does: the list opened, the grade clicked.
  void pickGrade(const QString& grade) const {
    QComboBox* c = childOf<QComboBox>(w, "Combo1");
    const int i = c->findText(grade);
    ASSERT_GE(i, 0);
    c->showPopup();
    QAbstractItemView* view = c->view();
    const QRect cell = view->visualRect(view->model()->index(i, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_EQ(c->currentIndex(), i);
  }

  // The effective-width window, opened by the composite window's "<< 计算求得".
  CombinBeam_be* openWidthWindow() const {
    click("Command5");
    return ui::findWindow<CombinBeam_be>();
  }

  ui::FakeDialogs dialogs;
  CombinBeam0* w = nullptr;
};

}  // namespace ostrel::combinbeam
