// The simply supported beam's check refuses fields without a number; its designation is announced.
#include <QAccessible>
#include <QPushButton>

#include "beam/beam_window_fixture.h"
#include "common/numtext.h"
#include "ui/form.h"

namespace ostrel::beam {
namespace {

struct NoNumber {
  const char* name;
  const char* field;
  const char* typed;
};

class BeamNoNumber : public BeamWindowTest, public ::testing::WithParamInterface<NoNumber> {};

TEST_P(BeamNoNumber, GivesTheInputErrorAndNoVerdict) {
  edit(GetParam().field)->setText(QString::fromUtf8(GetParam().typed));
  child<QPushButton>("Command1")->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  for (const char* l : {"Label23", "Label50", "Label51", "Label52", "Label27"}) EXPECT_EQ(text(l), QString()) << l;
  EXPECT_FALSE(w->lastCheck().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BeamNoNumber,
    ::testing::Values(NoNumber{"emptySpan", "Text1", ""}, NoNumber{"lettersSpan", "Text1", "l=6"},
                      NoNumber{"fullWidthDigitSpan", "Text1", "６"}, NoNumber{"emptyLiveLoad", "Text4", ""},
                      // Numbers, but sizes no beam can have.
                      NoNumber{"negativeSpan", "Text1", "-6"}, NoNumber{"zeroSpacing", "Text2", "0"},
                      NoNumber{"negativeIx", "Text19", "-11221.81"}, NoNumber{"negativeWx", "Text20", "-1"},
                      NoNumber{"zeroSx", "Text21", "0"}, NoNumber{"negativeSelfWeight", "Text22", "-40.85"},
                      NoNumber{"zeroFlange", "Text23", "0"}, NoNumber{"negativeWeb", "Text15", "-6"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BeamWindowTest, ATypedZeroSpanKeepsItsOwnGuard) {
  edit("Text1")->setText(QStringLiteral("0"));
  child<QPushButton>("Command1")->click();
  // A typed 0 is a number: the check runs with its guards instead of refusing. No load gives no
  // stress, and the deflection of 0 is replaced by 0.0001, so r = 0 and the deflection check fails.
  ASSERT_EQ(fake.messages.size(), 1u);
  const ui::RecordedMessage& m = fake.lastMessage();
  EXPECT_EQ(m.title, QStringLiteral("校核结果"));
  EXPECT_EQ(m.icon, ui::Icon::Stop);
  EXPECT_EQ(text("Label19"), QStringLiteral("0"));  // Mmax
  EXPECT_EQ(text("Label27"), QString::fromStdString(plainText(0.0001)));
  EXPECT_EQ(text("Label29"), QStringLiteral("0"));
  EXPECT_EQ(text("Label50"), QStringLiteral(" ok! "));
  EXPECT_EQ(text("Label51"), QStringLiteral(" ok! "));
  EXPECT_EQ(text("Label52"), QStringLiteral(" false! "));
  EXPECT_TRUE(m.text.endsWith(QStringLiteral("跨中挠度相对值 1/［］= 1/ 0 >  挠度控制值 1/［］:1/ 250 false! ")))
      << m.text.toStdString();
  EXPECT_TRUE(w->lastCheck().has_value());
}

TEST_F(BeamWindowTest, EveryBoundFieldHasACaption) {
  int bound = 0;
  for (const ui::FieldSpec& spec : w->fieldTable().specs()) {
    if (!spec.options.store) continue;
    ++bound;
    EXPECT_FALSE(spec.options.caption.isEmpty()) << spec.objectName;
  }
  EXPECT_EQ(bound, 14);  // every input of the check
}

TEST_F(BeamWindowTest, ResultsAreAnnouncedWithCaptionValueAndUnit) {
  edit("Text20")->setText(QStringLiteral("0"));  // Wx 0: the bending check fails
  child<QPushButton>("Command1")->click();
  auto spoken = [this](const char* name) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QLabel>(name));
    return a ? a->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(spoken("Label21"), QStringLiteral("支座剪力 V max 59.07 KN"));
  EXPECT_EQ(spoken("Label11"), QStringLiteral("支座剪应力 τ 31.34 N/mm2"));
  EXPECT_EQ(spoken("Label50"), QStringLiteral("弯曲正应力验算  false! "));
  EXPECT_EQ(spoken("Label29"), QStringLiteral("相对挠度 L/ 533.8"));
  EXPECT_EQ(ui::textColour(child<QLabel>("Label23")), ui::kFailColour);
  EXPECT_EQ(ui::textColour(child<QLabel>("Label11")), ui::kPassColour);
  // Every result label is in the table once.
  EXPECT_EQ(w->resultTable().specs().size(), 13u);
}

TEST_F(BeamWindowTest, SectionDesignationIsAnnouncedWithItsText) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QLabel>("Label25"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("H型钢：350*200*6*8"));
  if (const char* png = std::getenv("OSTREL_BEAM_PNG")) w->grab().save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace ostrel::beam
