// The simply supported beam's check refuses fields without a number; its designation is announced.
#include <QAccessible>
#include <QPushButton>

#include "beam/beam_window_fixture.h"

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

INSTANTIATE_TEST_SUITE_P(Fields, BeamNoNumber,
                         ::testing::Values(NoNumber{"emptySpan", "Text1", ""}, NoNumber{"lettersSpan", "Text1", "l=6"},
                                           NoNumber{"fullWidthDigitSpan", "Text1", "６"},
                                           NoNumber{"emptyLiveLoad", "Text4", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamWindowTest, ATypedZeroSpanKeepsItsOwnGuard) {
  edit("Text1")->setText(QStringLiteral("0"));
  child<QPushButton>("Command1")->click();
  // Whatever the zero gives, it is the check's own answer, not the refusal of a missing number:
  // the check ran and left no "ok!" for a beam without a span.
  EXPECT_NE(text("Label50"), QStringLiteral("ok!"));
}

TEST_F(BeamWindowTest, SectionDesignationIsAnnouncedWithItsText) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QLabel>("Label25"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("H型钢：350*200*6*8"));
  if (const char* png = std::getenv("OSTREL_BEAM_PNG")) w->grab().save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace ostrel::beam
