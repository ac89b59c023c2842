/*
 * Drives the connection window the way a user would. The fixture checks the beam on the main
 * window, opens the connection window from it, then types into its line edits, picks list items
 * and presses its buttons. It reads back the parsed input through input() and the message boxes
 * the fake records. Typing alone fires the window's validation, so some messages arrive before any
 * check, and tests that count messages clear the list first.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "beam/beam_window_fixture.h"

namespace ostrel::beam {
namespace {

using ui::Icon;

// The connection window opened from a checked beam with its defaults (V 59.07, H 350 high).
class ConnectionWindowTest : public BeamWindowTest {
 protected:
  // The beam is checked first so the connection window opens with its support shear V of 59.07.
  // The message that check raises is cleared below, so each test sees only the connection window's
  // messages.
  void SetUp() override {
    BeamWindowTest::SetUp();
    child<QPushButton>("Command1")->click();
    child<QPushButton>("Command5")->click();
    c = ui::findWindow<beam_Form2>();
    ASSERT_NE(c, nullptr);
    fake.messages.clear();
  }
  template <class T>
  T* part(const char* name) const {
    // Looks the widget up by object name. A missing one records a non-fatal failure naming it and
    // returns null.
    T* p = c->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  void type(const char* name, const char* value) { part<QLineEdit>(name)->setText(QString::fromUtf8(value)); }
  // In Qt, setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
  // window's pick handler as a real choice would.
  void pick(const char* comboName, const char* item) {
    QComboBox* combo = part<QComboBox>(comboName);
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(item)));
    emit combo->activated(combo->currentIndex());
  }
  // The returned reference points into the fake's message list, so it is read before that list is
  // cleared or grown.
  const ui::RecordedMessage& check() {
    part<QPushButton>("Command1")->click();
    return fake.lastMessage();
  }

  beam_Form2* c = nullptr;
};

TEST_F(ConnectionWindowTest, DefaultsFromTheBeamPass) {
  EXPECT_EQ(part<QLineEdit>("Text1")->text(), QStringLiteral("3"));
  EXPECT_EQ(part<QLineEdit>("Text2")->text(), QStringLiteral("10"));
  EXPECT_EQ(part<QLineEdit>("Text3")->text(), QStringLiteral("290"));
  EXPECT_EQ(part<QComboBox>("Combo2")->currentText(), QStringLiteral("M20"));
  EXPECT_EQ(part<QComboBox>("Combo1")->currentText(), QStringLiteral("0.35"));
  EXPECT_TRUE(part<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(c->input().V, 59.07f);
  const ui::RecordedMessage& m = check();
  EXPECT_EQ(m.text, QStringLiteral("螺栓、连接板抗剪均满足要求！"));
  EXPECT_EQ(m.title, QStringLiteral("验算结果"));
  EXPECT_EQ(m.icon, Icon::Exclamation);
}

// With 0 bolts only the bolt check fails. Any failing check turns the icon to Stop, and the two
// verdicts are joined by a carriage return.
TEST_F(ConnectionWindowTest, NoBoltsFailTheBoltCheck) {
  type("Text1", "0");
  const ui::RecordedMessage& m = check();
  EXPECT_EQ(m.text, QStringLiteral("螺栓抗剪不满足要求！\r连接板抗剪满足要求！"));
  EXPECT_EQ(m.icon, Icon::Stop);
}

// 40000 is beyond 32767, the largest signed 16-bit value. Typing it raises the limit message at
// once, disables the check button and keeps the previous count of 3.
TEST_F(ConnectionWindowTest, BoltCountBeyondSixteenBitsBlocksTheCheck) {
  auto* button = part<QPushButton>("Command1");
  type("Text1", "40000");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("数据超出界限！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意！"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Stop);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(c->input().n, 3);
  // A text that is no number at all counts no bolts and allows the check again.
  type("Text1", "abc");
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(c->input().n, 0);
  // 4.5 is stored as the count 4.
  type("Text1", "4.5");
  EXPECT_EQ(c->input().n, 4);
}

// Thicker plate lowers the strength: 30 mm gives 115 and 170 against 125 and 185 at 16 mm.
// Switching the radio button changes it without a check.
TEST_F(ConnectionWindowTest, PlateStrengthFollowsThicknessAndGrade) {
  type("Text2", "30");
  EXPECT_EQ(c->input().fvp, 115);
  part<QRadioButton>("Option2")->setChecked(true);
  EXPECT_EQ(c->input().fvp, 170);
  type("Text2", "16");
  EXPECT_EQ(c->input().fvp, 185);
  part<QRadioButton>("Option1")->setChecked(true);
  EXPECT_EQ(c->input().fvp, 125);
  type("Text2", "");
  EXPECT_EQ(c->input().t, 0.0001);
}

// Enter in an editable combo presses the check button (two results) instead of adding the typed
// text. The item counts stay 6 and 5, and P and μ keep their M20 and 0.35 values until a listed
// item is picked.
TEST_F(ConnectionWindowTest, BoltsAndSlipOnlyFromTheLists) {
  part<QComboBox>("Combo2")->setEditText(QStringLiteral("M30"));
  part<QComboBox>("Combo1")->setEditText(QStringLiteral("0.55"));
  // Enter on the typed text presses the check button and picks nothing.
  for (const char* name : {"Combo1", "Combo2"}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(part<QComboBox>(name), &key);
  }
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("验算结果"));
  EXPECT_EQ(part<QComboBox>("Combo2")->count(), 6);
  EXPECT_EQ(part<QComboBox>("Combo1")->count(), 5);
  EXPECT_EQ(c->input().P, 155);
  EXPECT_EQ(c->input().mu, 0.35f);
  pick("Combo2", "M24");
  pick("Combo1", "0.45");
  EXPECT_EQ(c->input().P, 225);
  EXPECT_EQ(c->input().d0, 26);
  EXPECT_EQ(c->input().mu, 0.45f);
}

// Three 22 mm holes take all 66 mm, leaving no net width. The error title here differs from the
// limit message's title typed into Text1.
TEST_F(ConnectionWindowTest, PlateWithoutNetWidthIsAnInputError) {
  type("Text3", "66");  // three 22 mm holes
  const ui::RecordedMessage& m = check();
  EXPECT_EQ(m.text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(m.title, QStringLiteral("注意"));
}

TEST_F(ConnectionWindowTest, FieldsWithoutAUsableValueAreRefused) {
  const std::pair<const char*, const char*> refused[] = {
      {"Text1", ""}, {"Text1", "abc"}, {"Text1", "3颗"}, {"Text1", "-1"},
      {"Text2", ""}, {"Text2", "-10"}, {"Text3", "x"},   {"Text3", "-290"},
  };
  // All three fields are reset before one bad value is typed, so only that field is wrong. The
  // list is cleared after typing because typing can raise its own message, and the check must add
  // exactly one.
  for (const auto& [field, typed] : refused) {
    type("Text1", "3");
    type("Text2", "10");
    type("Text3", "290");
    type(field, typed);
    fake.messages.clear();
    const ui::RecordedMessage& m = check();
    EXPECT_EQ(fake.messages.size(), 1u) << field << " '" << typed << "'";
    EXPECT_EQ(m.text, QStringLiteral("输入数据有误！")) << field << " '" << typed << "'";
    EXPECT_EQ(m.title, QStringLiteral("注意"));
  }
  // Corrected, the same window checks again; a 0 plate thickness meets its guard of 0.0001 mm.
  type("Text1", "3");
  type("Text2", "0");
  type("Text3", "290");
  // With that guard only the plate verdict fails.
  EXPECT_EQ(check().text, QStringLiteral("螺栓抗剪满足要求！\r连接板抗剪不满足要求！"));
}

TEST_F(ConnectionWindowTest, PlateNarrowerThanItsHolesIsRefused) {
  type("Text3", "60");  // three 22 mm holes take 66 mm
  EXPECT_EQ(check().text, QStringLiteral("输入数据有误！"));
}

// Both the return button and Escape close the newly opened connection window while the main window
// stays open.
TEST_F(ConnectionWindowTest, ReturnOrEscapeClosesOnlyThisWindow) {
  for (bool escape : {false, true}) {
    beam_Form2* window = ui::openWindow<beam_Form2>();
    if (escape) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &key);
    } else {
      window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    }
    // Flushes deferred deletions so a window whose deletion was posted is gone before the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::findWindow<beam_Form2>(), nullptr) << (escape ? "Esc" : "返回");
    EXPECT_NE(ui::findWindow<beam_Form1>(), nullptr);
  }
}

}  // namespace
}  // namespace ostrel::beam
