// A case key of another support kind brings its kind along; the shear verdicts stand beside their
// own stresses.
#include <QPushButton>

#include "singlebeam/singlebeam_window_fixture.h"
#include "ui/form.h"

namespace ostrel::singlebeam {
namespace {

class SingleBeamKinds : public SingleBeamWindow {
 protected:
  void calculate() { w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }
  static int selectedRow(QListWidget* l) {
    return l->selectedItems().isEmpty() ? -1 : l->row(l->selectedItems().front());
  }
};

TEST_F(SingleBeamKinds, ATypedKeyOfAnotherKindSwitchesTheKindAndItsWording) {
  clickCase(1, "1-2");
  ASSERT_EQ(selectedRow(list(1)), 1);
  type("Text1", "4-3");
  type("Text5", "1");
  EXPECT_EQ(text("Combo11"), "悬臂梁");
  EXPECT_EQ(w->input().kind, 4);
  EXPECT_FALSE(list(4)->isHidden());
  EXPECT_TRUE(list(1)->isHidden());
  EXPECT_EQ(selectedRow(list(4)), 2);
  EXPECT_EQ(selectedRow(list(1)), -1);  // no stale highlight left in the simply supported gallery

  calculate();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("v=2L/"))) << dialogs.lastMessage().text.toStdString();

  // And back: a simply supported key under the cantilever kind gives "L/" again.
  type("Text1", "1-1");
  EXPECT_EQ(text("Combo11"), "简支梁");
  dialogs.messages.clear();
  calculate();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("v=L/"))) << dialogs.lastMessage().text.toStdString();
}

TEST_F(SingleBeamKinds, TheFreeEndOfACantileverIsNotMarkedFalse) {
  type("Text1", "4-3");
  type("Text2", "3");
  type("Text5", "1");
  type("Text15", "0.3");  // a web so thin that the fixed end fails in shear
  calculate();
  EXPECT_EQ(text("Label20"), "0");
  EXPECT_EQ(text("Label31"), " ok! ");
  EXPECT_EQ(text("Label32"), " false!");
  EXPECT_EQ(ui::textColour(label("Label20")), ui::kPassColour);
  EXPECT_EQ(ui::textColour(label("Label21")), ui::kFailColour);
  // The shear check as a whole fails, as its message line says.
  EXPECT_TRUE(w->lastResult().shear.failed);
}

}  // namespace
}  // namespace ostrel::singlebeam
