/*
 * Fixes the clock before loading the main beam form, so anything it stamps with a date or time
 * stays the same from run to run. TearDown deletes the report viewer, the second form and the
 * section window before the main form, then clears the clock. The helpers look controls up by
 * object name on w, dir gives throwaway file paths, and fake records the dialogs.
 */
#pragma once
// A beam window on the offscreen platform with the recording dialogs service and a fixed clock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "beam/beam_Form1.h"
#include "beam/beam_Form2.h"
#include "section/Section_Main.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/windows.h"

namespace ostrel::beam {

class BeamWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setFixedClock(QStringLiteral("2024-01-02"), QStringLiteral("10:11:12"));
    w = ui::loadWindow<beam_Form1>();
  }

  void TearDown() override {
    // Each window type the tests may open is deleted here, and beam_Form1 is deleted last.
    delete ui::findWindow<Cal_file>();
    delete ui::findWindow<beam_Form2>();
    delete ui::findWindow<section::Section_Main>();
    delete ui::findWindow<beam_Form1>();
    ui::setFixedClock(QString(), QString());
  }

  template <class T>
  T* child(const char* name) const {
    return test::control<T>(w, name);
  }
  QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
  QString text(const char* name) const { return test::controlText(w, name); }

  // Picks an item of a list as the user would: selection, then its Click.
  void pickGrade(const QString& grade) {
    QComboBox* c = combo("Combo10");
    // findText gives -1 for a text the list lacks. The selection is then cleared and activated is
    // emitted with -1, and the test does not stop.
    c->setCurrentIndex(c->findText(grade));
    emit c->activated(c->currentIndex());
  }
  void pickSectionType(const QString& type) {
    QComboBox* c = combo("Combo7");
    c->setCurrentIndex(c->findText(type));
    emit c->activated(c->currentIndex());
  }

  QString path(const char* file) const { return dir.filePath(QString::fromLatin1(file)); }

  QTemporaryDir dir;
  ui::FakeDialogs fake;
  beam_Form1* w = nullptr;
};

}  // namespace ostrel::beam
