/*
 * Checks that the composite-beam window saves its inputs as a record file and reads them back.
 * Paths are queued in dialogs before the save button (Command6) or the open button (Command7) is
 * pressed. A default save is compared byte for byte with buildRecord. A round trip compares the
 * record fields, the kept effective-width inputs and the result labels from before the save with
 * those in a fresh window that opened the file. Refused saves must write no file, and refused
 * opens must leave the inputs as they were.
 */
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "combinbeam/combinbeam_window_fixture.h"
#include "common/encoding.h"
#include "common/records.h"
#include "support/file_bytes.h"

namespace ostrel::combinbeam {
namespace {

using namespace Qt::StringLiterals;
using test::fileBytes;
using test::writeBytes;

// These are the result labels, in the order that results() compares them.
const char* const kResults[] = {"Label7",  "Label9",  "Label10", "Label11", "Label12", "Label13",
                                "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};

class CombinBeamFiles : public CombinBeamWindowTest {
 protected:
  QString path(const char* file) const { return dir.filePath(QString::fromLatin1(file)); }
  // The queued path is what the save dialog gives back when Command6 asks for one.
  void save(const QString& p) {
    dialogs.savePaths.push_back(p);
    click("Command6");
  }
  // The queued path is what the open dialog gives back when Command7 asks for one.
  void open(const QString& p) {
    dialogs.openPaths.push_back(p);
    click("Command7");
  }
  // A fresh composite window, as after the program was started again.
  void reopenWindow() {
    // The width window is deleted first and then the composite window. The new window is stored in
    // w, so every helper then reads the fresh one.
    delete ui::findWindow<CombinBeam_be>();
    delete ui::findWindow<CombinBeam0>();
    w = ui::openWindow<CombinBeam0>();
  }
  std::vector<std::string> results() const {
    std::vector<std::string> r;
    for (const char* n : kResults) r.push_back(text(n).toStdString());
    return r;
  }
  // Holds each test's files; QTemporaryDir removes the directory with its files when the fixture
  // is destroyed.
  QTemporaryDir dir;
};

// The save to "c" writes "c.kvr". The 21 fields, ending with the width window's defaults and the
// calculator name, are each followed by \x01. The last 12 bytes are therefore the ten letters of
// "CombinBeam" and two separators.
TEST_F(CombinBeamFiles, DefaultsAreSavedAsTheirRecordInGbk) {
  save(path("c"));
  const std::vector<std::string> fields = {"250", "200",  "100",  "6",   "10",   "10",    "1500",
                                           "100", "150",  "1300", "30",  "C20",  "False", "False",
                                           "300", "6000", "600",  "600", "True", "True",  "CombinBeam"};
  const std::string bytes = fileBytes(path("c.kvr"));
  EXPECT_EQ(bytes, buildRecord(fields));  // all ASCII: the GB18030 bytes are the same
  EXPECT_EQ(bytes.substr(0, 8), std::string("250\x01"
                                            "200\x01",
                                            8));
  EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("CombinBeam\x01\x01"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CombinBeamFiles, ChangedInputsReopenAndCalculateTheSame) {
  const std::pair<const char*, const char*> typed[] = {{"Text1", "300"},  {"Text2", "220"}, {"Text4", "8"},
                                                       {"Text5", "12"},   {"Text8", "120"}, {"Text9", "80"},
                                                       {"Text10", "900"}, {"Text11", "25"}};
  for (const auto& [name, t] : typed) edit(name)->setText(QString::fromLatin1(t));
  pickGrade(u"C30"_s);
  choose("Option1");
  choose("Option4");
  // The effective width worked out with unequal overhangs and a direct input, then returned.
  CombinBeam_be* width = openWidthWindow();
  ASSERT_NE(width, nullptr);
  childOf<QRadioButton>(width, "Option2")->click();
  childOf<QRadioButton>(width, "Option4")->click();
  childOf<QLineEdit>(width, "Text1")->setText(u"250"_s);
  childOf<QLineEdit>(width, "Text3")->setText(u"500"_s);
  childOf<QLineEdit>(width, "Text4")->setText(u"700"_s);
  childOf<QPushButton>(width, "Command1")->click();
  childOf<QPushButton>(width, "Command3")->click();
  EXPECT_EQ(edit("Text7")->text(), u"1450"_s);
  click("Command1");
  const std::vector<std::string> calculated = results();
  const std::vector<std::string> saved = w->fieldTable().recordFields();
  const EffectiveWidthTexts kept = w->effectiveWidthInputs();
  save(path("c.kvr"));

  // The file is opened in a fresh window, so every value compared comes from the file and not from
  // the widgets left behind.
  reopenWindow();
  open(path("c.kvr"));
  EXPECT_EQ(w->fieldTable().recordFields(), saved);
  EXPECT_TRUE(childOf<QRadioButton>(w, "Option1")->isChecked());
  EXPECT_TRUE(childOf<QRadioButton>(w, "Option4")->isChecked());
  EXPECT_EQ(w->effectiveWidthInputs(), kept);
  click("Command1");
  EXPECT_EQ(results(), calculated);

  // The effective-width window opens with the inputs of the record.
  CombinBeam_be* reopened = openWidthWindow();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->inputTexts(), kept);
  EXPECT_TRUE(childOf<QRadioButton>(reopened, "Option2")->isChecked());
  EXPECT_FALSE(childOf<QLineEdit>(reopened, "Text2")->isEnabled());
  EXPECT_EQ(childOf<QLineEdit>(reopened, "Text4")->text(), u"700"_s);
}

TEST_F(CombinBeamFiles, CancelledWidthWindowKeepsNoInputs) {
  CombinBeam_be* width = openWidthWindow();
  ASSERT_NE(width, nullptr);
  childOf<QLineEdit>(width, "Text1")->setText(u"999"_s);
  childOf<QPushButton>(width, "Command2")->click();
  // A cancel leaves the kept inputs default-constructed, so the cancelled 999 does not go into a
  // later save.
  EXPECT_EQ(w->effectiveWidthInputs(), EffectiveWidthTexts{});
}

TEST_F(CombinBeamFiles, AControlCharacterInAnyInputIsNotSaved) {
  // In a field of the window, and in an input of the effective-width window kept on return.
  edit("Text2")->setText(QString::fromUtf8("200\x01"));
  save(path("a.kvr"));
  EXPECT_FALSE(QFile::exists(path("a.kvr")));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.lastMessage().text.contains(u"下翼缘宽度 b1"_s));

  edit("Text2")->setText(u"200"_s);
  CombinBeam_be* width = openWidthWindow();
  ASSERT_NE(width, nullptr);
  childOf<QLineEdit>(width, "Text1")->setText(QString::fromUtf8("300\x01"));
  // Returning keeps the width window's inputs with the control character in them. The next save is
  // refused by naming that window.
  childOf<QPushButton>(width, "Command3")->click();
  dialogs.messages.clear();
  save(path("b.kvr"));
  EXPECT_FALSE(QFile::exists(path("b.kvr")));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.lastMessage().text.contains(u"计算宽度be"_s));
}

TEST_F(CombinBeamFiles, ARecordOfAnotherCalculatorIsRefused) {
  // Records whose last field names another calculator, with 24 or 34 fields, are written as GBK.
  // Text1 is set to 333 so that a partial load would show.
  std::vector<std::string> foundation(23, "2");
  foundation.push_back("Foundation");
  std::vector<std::string> joint(33, "");
  joint.push_back("joint");
  // Each is named as the calculator whose window opens it.
  for (const auto& [fields, name] : {std::pair{foundation, u"独立基础设计"_s}, {joint, u"拼接节点设计"_s}}) {
    writeBytes(path("other.kvr"), *utf8ToGbk(buildRecord(fields)));
    edit("Text1")->setText(u"333"_s);
    open(path("other.kvr"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastMessage().text, u"打开的文件与本子程序不匹配！\r该文件是「"_s + name + u"」的工程文件。"_s);
    EXPECT_EQ(edit("Text1")->text(), u"333"_s);
  }
}

TEST_F(CombinBeamFiles, ADamagedFileIsUnreadable) {
  // The bytes are garbage, a NUL inside a field, text without separators, and separators only.
  // Each is refused and Text1 keeps its default 250.
  const std::string damaged[] = {std::string("\xFF\xFE\x81", 3), std::string("250\0\x01\x01", 6), "250 200 100",
                                 std::string(41, '\x01')};
  for (const std::string& bytes : damaged) {
    writeBytes(path("bad.kvr"), bytes);
    open(path("bad.kvr"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastMessage().text, u"无法打开该文件，文件已损坏或不是工程文件。"_s);
    EXPECT_EQ(edit("Text1")->text(), u"250"_s);
  }
}

}  // namespace
}  // namespace ostrel::combinbeam
