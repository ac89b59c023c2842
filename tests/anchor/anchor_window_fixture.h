#pragma once
// The column-base window on the offscreen platform with the recording dialogs service and a fixed
// clock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "anchor/Anchor_Main.h"
#include "common/encoding.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "ui/clock.h"
#include "ui/windows.h"

namespace ostrel::anchor {

class AnchorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setFixedClock(QStringLiteral("2024-01-02"), QStringLiteral("10:11:12"));
    w = ui::loadWindow<Anchor_Main>();
  }

  void TearDown() override {
    delete ui::findWindow<Anchor_Main>();
    ui::setFixedClock(QString(), QString());
  }

  // Closes the window and opens a fresh one, as the launcher would after a close.
  void reopen() {
    delete ui::findWindow<Anchor_Main>();
    w = ui::loadWindow<Anchor_Main>();
  }

  template <class T>
  T* child(const char* name) const {
    return test::control<T>(w, name);
  }
  QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
  QPushButton* button(const char* name) const { return child<QPushButton>(name); }
  QString text(const char* name) const { return test::controlText(w, name); }
  void type(const char* name, const QString& value) {
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) {
      e->setText(value);
    } else {
      combo(name)->setEditText(value);
    }
  }
  // Picks a listed item as the user would: selection, then its Click.
  void pick(const char* name, int index) {
    QComboBox* c = combo(name);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }

  QString path(const char* file) const { return dir.filePath(QString::fromLatin1(file)); }
  static QByteArray bytesOf(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static std::string utf8Of(const QString& p) {
    const QByteArray b = bytesOf(p);
    return gbkToUtf8(std::string_view(b.constData(), static_cast<size_t>(b.size()))).value_or("<not GBK>");
  }
  static QByteArray gbk(const std::string& utf8) {
    const auto b = utf8ToGbk(utf8);
    return b ? QByteArray(b->data(), static_cast<qsizetype>(b->size())) : QByteArray();
  }

  QTemporaryDir dir;
  ui::FakeDialogs fake;
  Anchor_Main* w = nullptr;
};

}  // namespace ostrel::anchor
