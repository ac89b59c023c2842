// Every calculator window refuses a check field that holds no number, the same way: the input error,
// nothing computed, the results left as they were. And no window saves a project that could not be
// opened again. Each window's field table says which fields feed its check; the tests go over all of
// them with the odd texts a user really types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "anchor/Anchor_Main.h"
#include "beam/beam_Form1.h"
#include "beam/beam_Form2.h"
#include "combinbeam/CombinBeam0.h"
#include "combinbeam/CombinBeam_be.h"
#include "evaluation/Evaluation_Main.h"
#include "foundation/Foundation_Main.h"
#include "joint/Joint_Main.h"
#include "section/Section_Main.h"
#include "singlebeam/SingleBeam_main.h"
#include "steelconcrete/Steel_Concrete.h"
#include "support/book_text.h"
#include "support/fake_dialogs.h"
#include "ui/fields.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

void press(QWidget* window, const char* button) {
  auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

// Every label's text: what the window shows as results (and captions, which never change).
QStringList labelTexts(const QWidget* window) {
  QStringList texts;
  for (const QLabel* l : window->findChildren<QLabel*>()) texts << l->objectName() + QLatin1Char('=') + l->text();
  return texts;
}

struct Calculator {
  const char* name;
  std::function<QWidget*()> open;  // opens the window (and what it needs first); returns it
  std::function<const ui::FieldTable&(QWidget*)> fields;
  const char* calculate;       // the button that runs the check
  const char* save = nullptr;  // the button that saves the project, where the window has one
};

template <class W>
std::function<const ui::FieldTable&(QWidget*)> tableOf() {
  return [](QWidget* w) -> const ui::FieldTable& { return static_cast<W*>(w)->fieldTable(); };
}

template <class W>
std::function<QWidget*()> opener() {
  return [] { return static_cast<QWidget*>(ui::openWindow<W>()); };
}

std::vector<Calculator> calculators() {
  return {
      {"SimplySupportedBeam", opener<beam::beam_Form1>(), tableOf<beam::beam_Form1>(), "Command1", "Command6"},
      {"BeamConnection",
       [] {
         auto* beam = ui::openWindow<beam::beam_Form1>();
         beam->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
         beam->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
         return static_cast<QWidget*>(ui::findWindow<beam::beam_Form2>());
       },
       tableOf<beam::beam_Form2>(), "Command1"},
      {"SingleSpanBeam", opener<singlebeam::SingleBeam_main>(), tableOf<singlebeam::SingleBeam_main>(), "Command1",
       "Command5"},
      {"SectionProperties", opener<section::Section_Main>(), tableOf<section::Section_Main>(), "Command1", "Command5"},
      {"SpliceJoint", opener<joint::Joint_Main>(), tableOf<joint::Joint_Main>(), "Command2", "Command5"},
      {"AnchorBolts", opener<anchor::Anchor_Main>(), tableOf<anchor::Anchor_Main>(), "Command1", "Command6"},
      {"BaseConcrete", opener<anchor::Anchor_Main>(), tableOf<anchor::Anchor_Main>(), "Command2"},
      {"IsolatedFooting", opener<foundation::Foundation_Main>(), tableOf<foundation::Foundation_Main>(), "Command1",
       "Command5"},
      {"CompositeBeam", opener<combinbeam::CombinBeam0>(), tableOf<combinbeam::CombinBeam0>(), "Command1", "Command6"},
      {"EffectiveWidth",
       [] {
         auto* beam = ui::openWindow<combinbeam::CombinBeam0>();
         beam->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
         return static_cast<QWidget*>(ui::findWindow<combinbeam::CombinBeam_be>());
       },
       tableOf<combinbeam::CombinBeam_be>(), "Command1"},
      {"FilledTubeColumn", opener<steelconcrete::Steel_Concrete>(), tableOf<steelconcrete::Steel_Concrete>(),
       "Command3", "Command10"},
      {"FilledTubeRectangular",
       [] {
         auto* tube = ui::openWindow<steelconcrete::Steel_Concrete>();
         tube->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
         return static_cast<QWidget*>(tube);
       },
       tableOf<steelconcrete::Steel_Concrete>(), "Command3", "Command10"},
      {"Interpolation", opener<evaluation::Evaluation_Main>(), tableOf<evaluation::Evaluation_Main>(), "Command1"},
  };
}

// A bound field the user types into, as the window shows it now.
bool typedField(QWidget* w) {
  if (!w->isEnabled() || !w->isVisibleTo(w->window())) return false;
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
  return false;
}

QString fieldText(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  return static_cast<QComboBox*>(w)->currentText();
}

void type(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else {
    auto* c = static_cast<QComboBox*>(w);
    c->setEditText(text);
    emit c->lineEdit()->textEdited(text);
  }
}

class EveryCalculator : public ::testing::TestWithParam<Calculator> {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ui::FakeDialogs fake;
};

TEST_P(EveryCalculator, RefusesEveryCheckFieldWithoutANumber) {
  const Calculator& c = GetParam();
  fake.answers.assign(200, ui::Answer::Yes);
  QWidget* window = c.open();
  ASSERT_NE(window, nullptr);
  press(window, c.calculate);  // results of the defaults on screen
  int fieldsTried = 0;
  for (const ui::FieldSpec& spec : c.fields(window).specs()) {
    if (!spec.options.store) continue;
    QWidget* w = c.fields(window).widget(spec.objectName);
    if (!typedField(w)) continue;
    const QString kept = fieldText(w);
    // A text field (a name, a case key, a limit read by its characters) takes letters as they are.
    if (spec.options.store(QStringLiteral("abc"))) continue;
    ++fieldsTried;
    for (const char* odd : {"", "abc", "１２", "1e400"}) {
      // A field whose empty text has a meaning of its own (worked out by the check) takes it.
      if (*odd == '\0' && spec.options.store(QString())) continue;
      fake.messages.clear();
      type(w, QString::fromUtf8(odd));
      auto* button = window->findChild<QPushButton*>(QString::fromLatin1(c.calculate));
      if (!button->isEnabled()) {
        // Refused as it was typed: the window said so and its check cannot be pressed.
        EXPECT_FALSE(fake.messages.empty()) << spec.objectName << " = \"" << odd << "\"";
        type(w, kept);
        ASSERT_TRUE(button->isEnabled());
        continue;
      }
      const QStringList shown = labelTexts(window);
      fake.messages.clear();
      press(window, c.calculate);
      ASSERT_FALSE(fake.messages.empty()) << spec.objectName << " = \"" << odd << "\"";
      EXPECT_EQ(fake.messages.front().text, QStringLiteral("输入数据有误！"))
          << spec.objectName << " = \"" << odd << "\"";
      EXPECT_EQ(fake.messages.front().title, QStringLiteral("注意"));
      EXPECT_EQ(fake.messages.size(), 1u) << spec.objectName << " = \"" << odd << "\"";
      EXPECT_EQ(labelTexts(window), shown) << spec.objectName << " = \"" << odd << "\": results changed";
    }
    type(w, kept);
  }
  EXPECT_GT(fieldsTried, 0) << "no check field found";
  // With every field back as it was, the check runs again.
  fake.messages.clear();
  press(window, c.calculate);
  for (const auto& m : fake.messages) EXPECT_NE(m.text, QStringLiteral("输入数据有误！"));
}

TEST_P(EveryCalculator, NeverSavesAProjectThatCannotBeOpenedAgain) {
  const Calculator& c = GetParam();
  if (!c.save) GTEST_SKIP() << "no project file";
  QWidget* window = c.open();
  ASSERT_NE(window, nullptr);
  for (const ui::FieldSpec& spec : c.fields(window).specs()) {
    QWidget* w = c.fields(window).widget(spec.objectName);
    if (spec.recordPosition <= 0 || !qobject_cast<QLineEdit*>(w) || !w->isEnabled()) continue;
    const QString kept = fieldText(w);
    type(w, kept + QChar(1));  // the record separator, pasted into a box
    fake.messages.clear();
    fake.fileFilters.clear();
    press(window, c.save);
    ASSERT_EQ(fake.messages.size(), 1u) << spec.objectName;
    EXPECT_TRUE(fake.messages.front().text.contains(QStringLiteral("控制字符"))) << spec.objectName;
    EXPECT_TRUE(fake.fileFilters.empty()) << spec.objectName << ": a file dialog was opened";
    type(w, kept);
  }
}

// The calculation book button of a calculator; nothing where the book is that of the window it
// belongs to (the base concrete check is in the anchor bolts' book, the effective width in the
// composite beam's).
const char* bookButton(std::string_view calculator) {
  if (calculator == "BaseConcrete" || calculator == "EffectiveWidth") return nullptr;
  if (calculator == "SingleSpanBeam") return "Command9";
  return "CommandBook";
}

// Every calculator writes a calculation book of the check it shows, and the book carries every
// utilisation the window shows beside a verdict: the window and its book never disagree.
TEST_P(EveryCalculator, WritesACalculationBookWithTheRatiosItShows) {
  const Calculator& c = GetParam();
  const char* book = bookButton(c.name);
  if (!book) GTEST_SKIP() << "its book is that of the window it belongs to";
  fake.answers.assign(50, ui::Answer::Yes);
  QWidget* window = c.open();
  ASSERT_NE(window, nullptr);
  press(window, c.calculate);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.odt"));
  fake.savePaths = {path};
  fake.messages.clear();
  press(window, book);
  for (const auto& m : fake.messages) ADD_FAILURE() << "message: " << m.text.toStdString();
  const auto xml = ui::odtContent(path);
  ASSERT_TRUE(xml.has_value()) << "no book written";
  EXPECT_TRUE(xml->contains(window->windowTitle())) << window->windowTitle().toStdString();
  int ratios = 0;
  for (const QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->objectName().endsWith(QStringLiteral("_ratio")) || !l->isVisibleTo(window) || l->text().isEmpty()) continue;
    ++ratios;
    const QString shown = l->text().section(QLatin1Char(' '), -1);  // "应力比 0.83" -> "0.83"
    EXPECT_TRUE(xml->contains(shown.toHtmlEscaped())) << l->objectName().toStdString() << " " << shown.toStdString();
  }
  const std::string_view name = c.name;
  // Section properties, the composite section, the circular tube page and interpolation make no check.
  const bool checks =
      name != "SectionProperties" && name != "CompositeBeam" && name != "Interpolation" && name != "FilledTubeColumn";
  if (checks) {
    EXPECT_GT(ratios, 0) << "no utilisation beside any verdict";
  }
}

// A utilisation label stands clear of every other control of the window (a label's text is drawn
// over whatever lies under it). With OSTREL_SNAPSHOT_DIR set, the checked window is saved as a picture.
TEST_P(EveryCalculator, RatioLabelsStandClearOfOtherControls) {
  const Calculator& c = GetParam();
  fake.answers.assign(50, ui::Answer::Yes);
  QWidget* window = c.open();
  ASSERT_NE(window, nullptr);
  window->show();
  press(window, c.calculate);
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    window->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(c.name) +
                        QStringLiteral(".png"));
  const QList<QWidget*> all = window->findChildren<QWidget*>();
  for (const QLabel* ratio : window->findChildren<QLabel*>()) {
    if (!ratio->objectName().endsWith(QStringLiteral("_ratio")) || !ratio->isVisibleTo(window)) continue;
    const QRect at(ratio->mapTo(window, QPoint(0, 0)), ratio->size());
    EXPECT_TRUE(window->rect().contains(at)) << ratio->objectName().toStdString() << " outside the window";
    for (const QWidget* other : all) {
      if (other == ratio || !other->isVisibleTo(window) || other->isAncestorOf(ratio) ||
          (qobject_cast<const QLabel*>(other) == nullptr && !qobject_cast<const QLineEdit*>(other) &&
           !qobject_cast<const QPushButton*>(other) && !qobject_cast<const QComboBox*>(other)))
        continue;
      const QRect there(other->mapTo(window, QPoint(0, 0)), other->size());
      // Empty captionless labels take no room on screen.
      if (const auto* l = qobject_cast<const QLabel*>(other); l && l->text().isEmpty() && l->pixmap().isNull())
        continue;
      EXPECT_FALSE(at.intersects(there)) << ratio->objectName().toStdString() << " over "
                                         << other->objectName().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryCalculator, ::testing::ValuesIn(calculators()),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ostrel
