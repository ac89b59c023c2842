// The filled-tube column's project record: saved and opened through its two buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/encoding.h"
#include "common/records.h"
#include "steelconcrete/Steel_Concrete.h"
#include "steelconcrete/steelconcrete_record_calc.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"

namespace ostrel::steelconcrete {
namespace {

using test::fileBytes;
using test::writeBytes;

// Every saved control and the page shown, as the window shows them.
std::vector<QString> shownFields(Steel_Concrete* w) {
  // The page tag comes first, then 16 line edits and 3 lists, giving the same 20 values the record
  // holds, so two windows can be compared field by field.
  std::vector<QString> out{w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->currentIndex() == 0
                               ? QStringLiteral("Cir")
                               : QStringLiteral("Rect")};
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                           "Text11", "Text12", "Text13", "Text14", "Text15", "Text16"})
    out.push_back(test::control<QLineEdit>(w, name)->text());
  for (const char* name : {"Combo1", "Combo2", "Combo3"})
    out.push_back(test::control<QComboBox>(w, name)->currentText());
  return out;
}

class SteelConcreteFiles : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp stops the test before any window is made.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    w = std::make_unique<Steel_Concrete>();
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void click(Steel_Concrete* window, const char* name) { test::control<QPushButton>(window, name)->click(); }
  // save and open queue a path in the fake dialogs, then click the window's save or open button,
  // which takes that path.
  void save(const char* name) {
    fake.savePaths.push_back(path(name));
    click(w.get(), "Command10");
  }
  void open(Steel_Concrete* window, const char* name) {
    fake.openPaths.push_back(path(name));
    click(window, "Command11");
  }
  void type(const char* name, const QString& text) {
    // Selecting all and typing key by key replaces the text the way a user would, unlike setText.
    QLineEdit* e = test::control<QLineEdit>(w.get(), name);
    e->selectAll();
    QTest::keyClicks(e, text);
  }

  QTemporaryDir dir;
  ui::FakeDialogs fake;
  std::unique_ptr<Steel_Concrete> w;
};

TEST_F(SteelConcreteFiles, TheDefaultsAreSavedAsTwentyFieldsAndTheTag) {
  save("d.kvr");
  EXPECT_TRUE(fake.messages.empty());
  // Each field ends with \x01: 20 fields, then the SteelConcrete tag, then an empty final field;
  // the bytes are compared after conversion to GBK.
  const std::string expected =
      "工程一\x01GZ-1\x01"
      "Cir\x01"
      "500\x01"
      "50000\x01"
      "1.2\x01"
      "0.12\x01"
      "500\x01"
      "500\x01"
      "14\x01"
      "Q345\x01"
      "C30\x01"
      "不考虑\x01"
      "300\x01"
      "1000\x01"
      "500\x01"
      "6000\x01"
      "6000\x01"
      "1.0\x01"
      "1.0\x01"
      "SteelConcrete\x01\x01";
  EXPECT_EQ(fileBytes(path("d.kvr")), *utf8ToGbk(expected));
  EXPECT_EQ(fake.fileFilters.back(), QStringLiteral("Kelvra_Files(*.kvr)|*.kvr|"));
}

TEST_F(SteelConcreteFiles, ASavedProjectReopensInAFreshWindowFieldByFieldAndChecksTheSame) {
  // Both pages changed, the rectangular page shown with other picks from the three lists.
  test::control<QLineEdit>(w.get(), "Text15")->setText(QStringLiteral("综合楼"));
  type("Text16", QStringLiteral("KZ-3"));
  type("Text1", QStringLiteral("630"));
  type("Text3", QStringLiteral("1.15"));
  w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
  type("Text5", QStringLiteral("450"));
  type("Text7", QStringLiteral("16"));
  type("Text9", QStringLiteral("820.5"));
  type("Text12", QStringLiteral("4500"));
  type("Text14", QStringLiteral("0.85"));
  // setCurrentIndex alone does not emit activated, so the test emits it to run the window's own
  // handling of the pick.
  for (const auto& [name, item] : {std::pair{"Combo2", 2}, {"Combo1", 5}, {"Combo3", 1}}) {
    QComboBox* c = test::control<QComboBox>(w.get(), name);
    c->setCurrentIndex(item);
    emit c->activated(item);
  }
  save("p.kvr");
  // In the split record the page tag sits at index 3 and the steel, concrete and seismic lists at
  // 11 to 13, in the order of the saved defaults.
  const auto record = splitRecord(*gbkToUtf8(fileBytes(path("p.kvr"))), kMaxRecordFields);
  ASSERT_TRUE(record);
  EXPECT_EQ(recordField(*record, 3), "Rect");
  EXPECT_EQ(recordField(*record, 11), "Q390");
  EXPECT_EQ(recordField(*record, 13), "考虑");

  Steel_Concrete fresh;
  open(&fresh, "p.kvr");
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(shownFields(&fresh), shownFields(w.get()));
  EXPECT_EQ(fresh.grade(), "Q390");
  EXPECT_EQ(fresh.concrete(), "C40");
  // After the picks, the accessors report grade Q390, concrete C40 and gammaRE 0.75.
  EXPECT_EQ(fresh.gammaRE(), 0.75f);
  // The same check in both windows: every result label alike.
  click(w.get(), "Command3");
  click(&fresh, "Command3");
  int compared = 0;
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (!l->property("ostrelResult").toBool()) continue;
    EXPECT_EQ(test::control<QLabel>(&fresh, l->objectName().toLatin1().constData())->text(), l->text())
        << l->objectName().toStdString();
    compared += l->text().isEmpty() ? 0 : 1;
  }
  // More than 20 non-empty labels must match, so windows that both left every result empty cannot
  // pass.
  EXPECT_GT(compared, 20);
}

TEST_F(SteelConcreteFiles, ARecordOfAnotherCalculatorNamesIt) {
  // A record of 23 fields plus another calculator's tag is refused with a message naming that
  // calculator, and the typed Text5 stays unchanged.
  std::vector<std::string> foundation(23, " 1");
  foundation.push_back("Foundation");
  writeBytes(path("f.kvr"), *utf8ToGbk(buildRecord(foundation)));
  type("Text5", QStringLiteral("480"));
  open(w.get(), "f.kvr");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「独立基础设计」的工程文件。"));
  EXPECT_EQ(test::control<QLineEdit>(w.get(), "Text5")->text(), QStringLiteral("480"));
}

TEST_F(SteelConcreteFiles, ARecordWithAPageOrListTextOfNoEntryIsNotOpened) {
  save("d.kvr");
  const std::string good = *gbkToUtf8(fileBytes(path("d.kvr")));
  // Each edit puts a page or list text that matches no entry, including wrong letter case, so the
  // whole record is refused and Text5 keeps its default 500.
  const std::pair<int, const char*> edits[] = {{3, "rect"}, {11, "q345"}, {12, "C90"}, {13, "是"}};
  for (const auto& [field, text] : edits) {
    SCOPED_TRACE(text);
    auto fields = *splitRecord(good, kMaxRecordFields);
    fields[static_cast<size_t>(field)] = text;
    fields[8] = "777";  // a changed field, to see that nothing is written
    fields.erase(fields.begin());
    fields.pop_back();
    writeBytes(path("x.kvr"), *utf8ToGbk(buildRecord(fields)));
    open(w.get(), "x.kvr");
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("无法打开该文件，文件已损坏或不是工程文件。"));
    EXPECT_EQ(test::control<QLineEdit>(w.get(), "Text5")->text(), QStringLiteral("500"));
  }
}

TEST_F(SteelConcreteFiles, AFieldHoldingTheSeparatorIsNamedAndNothingIsWritten) {
  type("Text16", QStringLiteral("KZ"));
  // The separator \x01 inside a field would split the record, so saving is refused with a message
  // naming the field and no file is created.
  test::control<QLineEdit>(w.get(), "Text16")
      ->setText(QStringLiteral("KZ\x01"
                               "1"));
  save("sep.kvr");
  EXPECT_FALSE(QFile::exists(path("sep.kvr")));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("「柱编号」中含有控制字符，无法保存到工程文件，请删除后再保存。"));
}

}  // namespace
}  // namespace ostrel::steelconcrete
