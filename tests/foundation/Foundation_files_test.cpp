/*
 * Checks saving and opening project files from the footing window through Command5 and Command6,
 * with FakeDialogs supplying the chosen paths and recording messages. save and open queue a path
 * in the fake and then click the button, so each file operation needs its path queued before the
 * click. Saved bytes are compared with the record that buildRecord and utf8ToGbk make from known
 * fields. Reopened windows are compared through fieldTable().recordFields(), the stored input and
 * a fresh calculation. Damaged files, records of another calculator and list texts that are not on
 * their lists must leave the window's fields as they were.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/encoding.h"
#include "common/records.h"
#include "foundation/Foundation_Main.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "ui/windows.h"

namespace ostrel::foundation {
namespace {

using namespace Qt::StringLiterals;
using test::fileBytes;
using test::writeBytes;

// The same nine result labels, in the same order, as in the window tests.
const char* const kResultLabels[] = {"Label25", "Label27", "Label29", "Label13", "Label31",
                                     "Label33", "Label39", "Label43", "Label45"};

// The record of the window's defaults, field by field.
const std::vector<std::string> kDefaultFields = {"工程一", "ZJ-1",  "700", "500", "1.2", "2",   "2",     "",
                                                 "1.5",    "False", "120", "70",  "0",   "1.0", "20",    "20",
                                                 "100",    "50",    "10",  "0",   "0",   "C20", " I 级", "Foundation"};

class FoundationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    closeAll();
    w = ui::openWindow<Foundation_Main>();
  }
  void TearDown() override { closeAll(); }
  static void closeAll() {
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class T = QWidget>
  static T* find(QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Paths live in a QTemporaryDir that is removed with the fixture.
  QString path(const char* file) const { return dir.filePath(QString::fromLatin1(file)); }
  // The fake hands out the queued path when the window asks for a save name, so the path must be
  // queued before the click.
  void save(const QString& p) {
    fake.savePaths.push_back(p);
    find<QPushButton>(w, "Command5")->click();
  }
  void open(Foundation_Main* window, const QString& p) {
    fake.openPaths.push_back(p);
    find<QPushButton>(window, "Command6")->click();
  }
  static std::vector<std::string> results(QWidget* window) {
    std::vector<std::string> texts;
    for (const char* n : kResultLabels) texts.push_back(find<QLabel>(window, n)->text().toStdString());
    return texts;
  }
  // The window's current record fields, without the tag.
  static std::vector<std::string> fieldTexts(const Foundation_Main* window) {
    return window->fieldTable().recordFields();
  }

  QTemporaryDir dir;
  ui::FakeDialogs fake;
  Foundation_Main* w = nullptr;
};

TEST_F(FoundationFiles, DefaultsAreSavedAsTheirRecordInGbk) {
  // Saved without an extension; the window adds .kvr, and that file is the one read back.
  save(path("f"));
  const std::string bytes = fileBytes(path("f.kvr"));
  // "工程一" in GB18030, then the code-1 separator.
  ASSERT_GE(bytes.size(), 7u);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\xB9\xA4\xB3\xCC\xD2\xBB\x01"));
  EXPECT_EQ(bytes, *utf8ToGbk(buildRecord(kDefaultFields)));
  // The record ends with the tag and two separators: the ten bytes of Foundation plus two code-1
  // bytes make the last twelve.
  EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("Foundation\x01\x01"));
  // The filter string last passed to a file dialog.
  EXPECT_EQ(fake.fileFilters.back(), u"Kelvra_Files(*.kvr)|*.kvr|"_s);
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(FoundationFiles, ChangedInputsReopenInAFreshWindowAndCalculateTheSame) {
  const std::pair<const char*, const char*> typed[] = {
      {"Text1", "仓库"}, {"Text2", "ZJ-7"}, {"Text3", "600"}, {"Text8", "2.6"}, {"Text9", "2.2"}, {"Text15", "450"},
      {"Text10", "820"}, {"Text13", "35"},  {"Text11", "12"}, {"Text7", "150"}, {"Text16", "18"}, {"Text6", "180"}};
  for (const auto& [name, text] : typed) find<QLineEdit>(w, name)->setText(QString::fromUtf8(text));
  // setCurrentIndex does not emit activated, which Qt sends only for user picks, so the signal is
  // emitted by hand as a user's choice would emit it.
  auto pickIndex = [](QComboBox* c, const char* item) {
    c->setCurrentIndex(c->findText(QString::fromUtf8(item)));
    emit c->activated(c->currentIndex());
  };
  pickIndex(find<QComboBox>(w, "Combo1"), "0.3");
  pickIndex(find<QComboBox>(w, "Combo2"), "1.6");
  pickIndex(find<QComboBox>(w, "Combo3"), "C30");
  pickIndex(find<QComboBox>(w, "Combo4"), " II级");
  find<QPushButton>(w, "Command1")->click();
  const std::vector<std::string> calculated = results(w);
  const FootingInput stored = w->storedInput();
  save(path("f.kvr"));
  // Taken after saving, so it is exactly what was written.
  const std::vector<std::string> saved = fieldTexts(w);
  // closeAll destroys the first window, so the fresh window's values can only come from the file.
  closeAll();

  auto* fresh = ui::openWindow<Foundation_Main>();
  open(fresh, path("f.kvr"));
  EXPECT_EQ(fieldTexts(fresh), saved);
  // Text6 was typed, but Option2 stays chosen and comes back chosen.
  EXPECT_TRUE(find<QRadioButton>(fresh, "Option2")->isChecked());
  // The lists' values come back with them, not only their texts.
  EXPECT_EQ(fresh->storedInput().etaB, stored.etaB);
  EXPECT_EQ(fresh->storedInput().etaD, stored.etaD);
  EXPECT_EQ(fresh->storedInput().ft, stored.ft);
  EXPECT_EQ(fresh->storedInput().fy, stored.fy);
  find<QPushButton>(fresh, "Command1")->click();
  EXPECT_EQ(results(fresh), calculated);
  // Guards against an empty match: the first calculation must have filled at least one label.
  EXPECT_NE(calculated, std::vector<std::string>(std::size(kResultLabels)));
}

TEST_F(FoundationFiles, ATypedCapacityReopensWithItsChoice) {
  find<QRadioButton>(w, "Option1")->click();
  find<QLineEdit>(w, "Text6")->setText(u"95"_s);
  save(path("direct.kvr"));
  closeAll();
  auto* fresh = ui::openWindow<Foundation_Main>();
  open(fresh, path("direct.kvr"));
  EXPECT_TRUE(find<QRadioButton>(fresh, "Option1")->isChecked());
  EXPECT_TRUE(find<QLineEdit>(fresh, "Text6")->isEnabled());
  EXPECT_FALSE(find<QLineEdit>(fresh, "Text7")->isEnabled());
  find<QPushButton>(fresh, "Command1")->click();
  // Label13 shows the typed 95 instead of a worked-out f.
  EXPECT_EQ(find<QLabel>(fresh, "Label13")->text(), u" 95"_s);
}

TEST_F(FoundationFiles, ARecordOfAnotherCalculatorIsRefused) {
  // Twenty fields ending in the tag SB; the section record has ten, ending in Section.
  std::vector<std::string> beam(19, " 1");
  beam.push_back("SB");
  std::vector<std::string> section(9, "");
  section.push_back("Section");
  // The beam's record is named; the section record without a tab key belongs to no calculator.
  for (const auto& [fields, message] :
       {std::pair{beam, u"打开的文件与本子程序不匹配！\r该文件是「简支梁设计验算」的工程文件。"_s},
        {section, u"打开的文件与本子程序不匹配！"_s}}) {
    writeBytes(path("other.kvr"), *utf8ToGbk(buildRecord(fields)));
    // A field is changed before each open, to show that the refusal writes nothing back.
    find<QLineEdit>(w, "Text3")->setText(u"650"_s);
    open(w, path("other.kvr"));
    EXPECT_EQ(fake.lastMessage().text, message);
    EXPECT_EQ(find<QLineEdit>(w, "Text3")->text(), u"650"_s);
  }
}

TEST_F(FoundationFiles, ADamagedFileIsUnreadable) {
  const std::string damaged[] = {
      std::string("\xFF\xFE\x81", 3),  // not GB18030
      std::string("700\0"
                  "500\x01\x01",
                  9),                                  // a NUL
      "no separator at all", std::string(45, '\x01'),  // more fields than any record
  };
  for (const std::string& bytes : damaged) {
    writeBytes(path("bad.kvr"), bytes);
    open(w, path("bad.kvr"));
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.lastMessage().text, u"无法打开该文件，文件已损坏或不是工程文件。"_s);
    // Every bad file leaves the fields at the defaults, which are kDefaultFields without its tag.
    EXPECT_EQ(fieldTexts(w), std::vector<std::string>(kDefaultFields.begin(), kDefaultFields.end() - 1));
  }
}

TEST_F(FoundationFiles, ARecordWithAListTextOffItsListIsUnreadable) {
  // Fields 13, 14, 22 and 23 are the lists ηb, ηd, the concrete and the reinforcement grade.
  const std::pair<size_t, const char*> offList[] = {{13, "0.4"}, {14, "1.1"}, {22, "C35"}, {23, "III级"}};
  for (const auto& [field, text] : offList) {
    // Field numbers are 1-based, hence field − 1; index 8 is the ninth field, Text18, whose
    // default 1.5 must survive.
    std::vector<std::string> fields = kDefaultFields;
    fields[8] = "1";  // a changed field, to see that nothing is written
    fields[field - 1] = text;
    writeBytes(path("list.kvr"), *utf8ToGbk(buildRecord(fields)));
    open(w, path("list.kvr"));
    ASSERT_FALSE(fake.messages.empty()) << field;
    EXPECT_EQ(fake.lastMessage().text, u"无法打开该文件，文件已损坏或不是工程文件。"_s) << field;
    EXPECT_EQ(find<QLineEdit>(w, "Text18")->text(), u"1.5"_s) << field;
  }
}

TEST_F(FoundationFiles, AControlCharacterInAFieldIsNotSaved) {
  // Code 1 is the record separator, so the save is refused: no file is written, and the message
  // names the field by its caption.
  find<QLineEdit>(w, "Text2")
      ->setText(QString::fromUtf8("ZJ\x01"
                                  "1"));
  save(path("c.kvr"));
  EXPECT_FALSE(QFile::exists(path("c.kvr")));
  EXPECT_TRUE(fake.lastMessage().text.contains(u"基础编号"_s));
}

}  // namespace
}  // namespace ostrel::foundation
