#pragma once
// The controls of a window under test, found by their objectNames; a control that is not there
// fails the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace ostrel::test {

template <class T>
T* control(const QWidget* window, const char* name) {
  T* c = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// The text a label, text box or list shows.
inline QString controlText(const QWidget* window, const char* name) {
  const QString n = QString::fromLatin1(name);
  if (auto* l = window->findChild<QLabel*>(n)) return l->text();
  if (auto* e = window->findChild<QLineEdit*>(n)) return e->text();
  if (auto* c = window->findChild<QComboBox*>(n)) return c->currentText();
  ADD_FAILURE() << "no control " << name;
  return {};
}

}  // namespace ostrel::test
