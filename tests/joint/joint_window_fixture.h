#pragma once
// The splice joint window on the offscreen platform with the recording dialogs service and a fixed
// clock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/encoding.h"
#include "joint/Joint_Main.h"
#include "joint/Joint_Standard0.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "ui/clock.h"
#include "ui/windows.h"

namespace ostrel::joint {

class JointWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setFixedClock(QStringLiteral("2024-01-02"), QStringLiteral("10:11:12"));
    w = ui::loadWindow<Joint_Main>();
  }

  void TearDown() override {
    delete ui::findWindow<Joint_Standard0>();
    delete ui::findWindow<Joint_Main>();
    ui::setFixedClock(QString(), QString());
    Joint_Main::openAbout = nullptr;
  }

  // A fresh window, as after closing and opening again.
  void reopen() {
    delete ui::findWindow<Joint_Main>();
    w = ui::loadWindow<Joint_Main>();
  }

  template <class T>
  T* child(const char* name) const {
    return test::control<T>(w, name);
  }
  QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
  QRadioButton* option(const char* name) const { return child<QRadioButton>(name); }
  void click(const char* button) const { child<QPushButton>(button)->click(); }
  QString text(const char* name) const { return test::controlText(w, name); }
  void type(const char* name, const QString& t) const { edit(name)->setText(t); }
  // Picks a list item as the user does: the selection, then the list's activation.
  void pick(const char* name, int index) const {
    QComboBox* c = combo(name);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  bool white(const char* name) const { return edit(name)->palette().color(QPalette::Base) == QColor(255, 255, 255); }

  QString path(const char* file) const { return dir.filePath(QString::fromLatin1(file)); }
  std::string fileBytes(const QString& p) const {
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  std::string gbk(const std::string& utf8) const { return *utf8ToGbk(utf8); }
  void writeFile(const QString& p, const std::string& utf8) const {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string bytes = gbk(utf8);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  QTemporaryDir dir;
  ui::FakeDialogs fake;
  Joint_Main* w = nullptr;
};

}  // namespace ostrel::joint
