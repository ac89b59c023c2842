// The section window's project files: the tab shown and its inputs, saved and opened again.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/encoding.h"
#include "common/records.h"
#include "section/Section_Main.h"
#include "support/book_text.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"

namespace ostrel::section {
namespace {

using namespace Qt::StringLiterals;
using test::fileBytes;
using test::writeBytes;

class SectionFiles : public ::testing::Test {
 public:
  void SetUp() override { w = std::make_unique<Section_Main>(); }

  template <class T = QWidget>
  T* find(const char* name) const {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void type(const char* name, const char* text) { find<QLineEdit>(name)->setText(QString::fromUtf8(text)); }
  void selectTab(const char* key) {
    auto* tabs = find<QTabBar>("TabStrip1");
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabData(i).toString() == QLatin1String(key)) tabs->setCurrentIndex(i);
  }
  QString path(const char* file) const { return dir.filePath(QString::fromLatin1(file)); }
  void save(const QString& p) {
    dialogs.savePaths.push_back(p);
    find<QPushButton>("Command5")->click();
  }
  void open(const QString& p) {
    dialogs.openPaths.push_back(p);
    find<QPushButton>("Command6")->click();
  }
  // The texts of every label of a tab's frame: inputs' captions and the results shown.
  std::vector<std::string> frameLabels(const char* frame) const {
    std::vector<std::string> texts;
    for (const QLabel* l : find<QWidget>(frame)->findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
    return texts;
  }

  QTemporaryDir dir;
  ui::FakeDialogs dialogs;
  std::unique_ptr<Section_Main> w;
};

TEST_F(SectionFiles, TheLoadStateIsSavedAsTheHTabAndItsFields) {
  save(path("s"));
  const std::vector<std::string> fields = {"HSteel", "Symmetry", "300", "200", "6", "8", "200", "8", "", "Section"};
  const std::string bytes = fileBytes(path("s.kvr"));
  EXPECT_EQ(bytes, *utf8ToGbk(buildRecord(fields)));
  EXPECT_EQ(bytes.substr(0, 16), std::string("HSteel\x01Symmetry\x01", 16));
  EXPECT_EQ(bytes.substr(bytes.size() - 10), std::string("\x01Section\x01\x01", 10));
  EXPECT_TRUE(dialogs.messages.empty());
  if (const char* snapshots = std::getenv("OSTREL_SNAPSHOT_DIR"))
    w->grab().save(QString::fromLocal8Bit(snapshots) + QStringLiteral("/Section_Main.png"));
}

struct TabCase {
  const char* key;
  const char* frame;
  std::function<void(SectionFiles&)> change;  // inputs changed, a row picked
  bool calculates;                            // the calculate button applies after reopening
};

class SectionTabFiles : public SectionFiles, public ::testing::WithParamInterface<int> {};

const std::vector<TabCase>& tabCases() {
  static const std::vector<TabCase> cases = {
      {"HSteel", "Frame1",
       [](SectionFiles& t) {
         t.find<QTabBar>("TabStrip2")->setCurrentIndex(1);
         t.type("Text1", "450");
         t.type("Text2", "220");
         t.type("Text3", "10");
         t.type("Text4", "14");
         t.type("Text7", "280");
         t.type("Text8", "16");
       },
       true},
      {"CSteel", "Frame10",
       [](SectionFiles& t) {
         t.type("Text12", "180");
         t.type("Text13", "70");
         t.type("Text14", "20");
         t.type("Text15", "2.2");
       },
       true},
      {"ZSteel", "Frame22", [](SectionFiles& t) { t.find<QListWidget>("List6")->setCurrentRow(3); }, false},
      {"ISteel", "Frame5", [](SectionFiles& t) { t.find<QListWidget>("List1")->setCurrentRow(7); }, false},
      {"USteel", "Frame18", [](SectionFiles& t) { t.find<QListWidget>("List5")->setCurrentRow(5); }, false},
      {"LSteel", "Frame12",
       [](SectionFiles& t) {
         t.find<QRadioButton>("Option2")->click();
         t.find<QListWidget>("List4")->setCurrentRow(4);
       },
       false},
      {"OSteel", "Frame15",
       [](SectionFiles& t) {
         t.find<QRadioButton>("Option4")->click();
         t.type("Text5", "60");
       },
       false},
      {"JSteel", "Frame19",
       [](SectionFiles& t) {
         t.type("Text9", "200");
         t.type("Text10", "100");
         t.type("Text11", "5");
       },
       true},
  };
  return cases;
}

TEST_P(SectionTabFiles, ReopensTheTabItsInputsAndItsResults) {
  const TabCase& c = tabCases()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(c.key);
  selectTab(c.key);
  c.change(*this);
  if (c.calculates) find<QPushButton>("Command1")->click();
  const std::vector<std::string> saved = w->projectRecordFields();
  const std::vector<std::string> shown = frameLabels(c.frame);
  save(path("tab.kvr"));
  EXPECT_EQ(saved.front(), c.key);
  EXPECT_EQ(saved.back(), "Section");

  w = std::make_unique<Section_Main>();
  open(path("tab.kvr"));
  EXPECT_EQ(w->shownTabKey(), QString::fromLatin1(c.key));
  EXPECT_TRUE(find<QWidget>(c.frame)->isVisibleTo(w.get()));
  EXPECT_EQ(w->projectRecordFields(), saved);
  if (c.calculates) find<QPushButton>("Command1")->click();
  EXPECT_EQ(frameLabels(c.frame), shown);
  EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryTab, SectionTabFiles, ::testing::Range(0, 8));

TEST_F(SectionFiles, RecordsOfAnotherCalculatorOrAnUnknownTabAreRefused) {
  std::vector<std::string> foundation(23, "2");
  foundation.push_back("Foundation");
  const std::vector<std::string> unknownTab = {"XSteel", "1", "", "", "", "", "", "", "", "Section"};
  // Another calculator's record is named; a section record of an unknown tab belongs to none.
  for (const auto& [fields, message] :
       {std::pair{foundation, u"打开的文件与本子程序不匹配！\r该文件是「独立基础设计」的工程文件。"_s},
        {unknownTab, u"打开的文件与本子程序不匹配！"_s}}) {
    writeBytes(path("other.kvr"), *utf8ToGbk(buildRecord(fields)));
    type("Text1", "333");
    open(path("other.kvr"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastMessage().text, message);
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), u"333"_s);
  }
}

TEST_F(SectionFiles, APickerHasNoProjectButtons) {
  QPushButton* save = find<QPushButton>("Command5");
  QPushButton* open = find<QPushButton>("Command6");
  EXPECT_TRUE(save->isVisibleTo(w.get()));
  EXPECT_TRUE(open->isVisibleTo(w.get()));
  w->startPicking(PickerCaller::SimplySupportedBeam, PickedKind::RectTube);
  EXPECT_FALSE(save->isVisibleTo(w.get()));
  EXPECT_FALSE(open->isVisibleTo(w.get()));
  if (const char* snapshots = std::getenv("OSTREL_SNAPSHOT_DIR")) {
    find<QLabel>("Label106")->show();  // as the beam windows show it
    w->grab().save(QString::fromLocal8Bit(snapshots) + QStringLiteral("/Section_Main_picking.png"));
  }
  // A notice of one's own leaves the window in free use, with its project buttons.
  w->setNotice(u"说明"_s);
  EXPECT_TRUE(save->isVisibleTo(w.get()));
  EXPECT_TRUE(open->isVisibleTo(w.get()));
}

TEST_F(SectionFiles, ADamagedFileIsUnreadable) {
  const std::string damaged[] = {std::string("\xFF\xFE\x81", 3), std::string("HSteel\0\x01\x01", 9), "HSteel",
                                 std::string(40, '\x01')};
  for (const std::string& bytes : damaged) {
    writeBytes(path("bad.kvr"), bytes);
    open(path("bad.kvr"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastMessage().text, u"无法打开该文件，文件已损坏或不是工程文件。"_s);
    EXPECT_EQ(w->shownTabKey(), u"HSteel"_s);
  }
}

TEST_F(SectionFiles, AControlCharacterInAFieldIsNotSaved) {
  type("Text3", "6\x01");
  save(path("c.kvr"));
  EXPECT_FALSE(QFile::exists(path("c.kvr")));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.lastMessage().text.contains(u"腹板厚 tw"_s));
}

// The calculation book holds the tab's kind, dimensions, picture and properties as shown; a tab that
// calculates gives it only for the dimensions it has calculated, a picked catalogue row at once.
TEST_F(SectionFiles, CalculationBookOfTheShownSection) {
  const QString book = path("h.odt");
  dialogs.savePaths = {book};
  find<QPushButton>("CommandBook")->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, u"请先计算！"_s);
  find<QPushButton>("Command1")->click();
  find<QPushButton>("CommandBook")->click();
  auto xml = ui::odtContent(book);
  ASSERT_TRUE(xml.has_value());
  const QString ix = find<QLabel>("Label3")->text().trimmed();
  ASSERT_FALSE(ix.isEmpty());
  for (const QString& expected : {u"截面特性"_s, u"截面类型"_s, u"截面高 h"_s, u"300"_s, ix})
    EXPECT_TRUE(xml->contains(expected)) << expected.toStdString();
  EXPECT_TRUE(xml->contains(u"draw:image"_s) || xml->contains(u"draw:frame"_s));
  if (const char* shots = std::getenv("OSTREL_SNAPSHOT_DIR")) {
    dialogs.savePaths = {QString::fromLocal8Bit(shots) + u"/Section-book.pdf"_s};
    find<QPushButton>("CommandBook")->click();
  }

  // A rolled section from its list needs no calculation.
  selectTab("ISteel");
  const QString rolled = path("i.odt");
  dialogs.savePaths = {rolled};
  const size_t before = dialogs.messages.size();
  find<QPushButton>("CommandBook")->click();
  EXPECT_EQ(dialogs.messages.size(), before);
  xml = ui::odtContent(rolled);
  ASSERT_TRUE(xml.has_value());
  EXPECT_FALSE(xml->contains(u"截面高 h"_s));
}

}  // namespace
}  // namespace ostrel::section
