/*
 * Drives the save and open flows against a temporary folder. FakeDialogs scripts the chosen paths
 * and the answers to questions, and records each message and file filter. The save tests check the
 * bytes written, the overwrite question and its answers, how the extension is added, and the
 * single error message for places that cannot be written, while existing files stay as they were.
 * The open tests check matching by tag and field count, and the single message for each unreadable
 * file. The last tests cover the size limit, the report file, the print question and filter
 * conversion.
 */
#include "ui/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "common/records.h"
#include "support/fake_dialogs.h"

namespace ostrel::ui {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper ends only this helper on failure; the calling test carries on.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each test gets a fresh temporary folder, which QTemporaryDir removes when the fixture is
// destroyed.
class FileFlows : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  FakeDialogs fake;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// The project is written with no byte order mark. A separator follows each field and one more
// closes the record, so {"x","SB"} saves as x, 01, SB, 01, 01.
TEST_F(FileFlows, SaveProjectWritesGbkRecordWithoutBom) {
  fake.savePaths.push_back(path("beam.kvr"));
  EXPECT_TRUE(saveProject(buildRecord({"次梁", " 6", "SB"})));
  // The filter is kept in pipe-separated form, with a trailing pipe.
  EXPECT_EQ(fake.fileFilters.back(), QStringLiteral("Kelvra_Files(*.kvr)|*.kvr|"));
  EXPECT_EQ(readBytes(path("beam.kvr")), QByteArray("\xB4\xCE\xC1\xBA\x01 6\x01SB\x01\x01"));
  EXPECT_TRUE(fake.messages.empty());
}

// Answering No makes the save return false after only the question. The question defaults to No
// and the old bytes stay.
TEST_F(FileFlows, OverwriteQuestionNoLeavesTheFileUntouched) {
  writeBytes(path("old.kvr"), "old content");
  fake.savePaths.push_back(path("old.kvr"));
  fake.answers.push_back(Answer::No);
  EXPECT_FALSE(saveProject(buildRecord({"x", "SB"})));
  ASSERT_EQ(fake.messages.size(), 1u);
  const auto& m = fake.lastMessage();
  EXPECT_EQ(m.text, path("old.kvr") + QStringLiteral(" 文件已经存在，是否覆盖？"));
  EXPECT_EQ(m.title, QStringLiteral("注意"));
  EXPECT_EQ(m.buttons, Buttons::YesNo);
  EXPECT_EQ(m.icon, Icon::Exclamation);
  EXPECT_EQ(m.defaultButton, Answer::No);
  EXPECT_EQ(readBytes(path("old.kvr")), QByteArray("old content"));
}

// The new record is shorter than the old content, so equality shows the file was truncated and no
// old tail remains.
TEST_F(FileFlows, OverwriteQuestionYesReplacesTheFile) {
  writeBytes(path("old.kvr"), "old content that is longer");
  fake.savePaths.push_back(path("old.kvr"));
  fake.answers.push_back(Answer::Yes);
  EXPECT_TRUE(saveProject(buildRecord({"x", "SB"})));
  EXPECT_EQ(readBytes(path("old.kvr")), QByteArray("x\x01SB\x01\x01"));
}

// With no save path scripted, the dialog counts as cancelled, and both flows return false without
// any message.
TEST_F(FileFlows, CancelledSaveEndsSilently) {
  EXPECT_FALSE(saveProject(buildRecord({"x"})));  // no path scripted: cancelled
  EXPECT_FALSE(saveCalcFile("report"));
  EXPECT_TRUE(fake.messages.empty());
}

// Places a save cannot write to, whoever runs the test (permission bits do not stop root).
struct UnwritablePlace {
  const char* name;
  const char* path;    // inside the test folder
  const char* reason;  // the second line of the message
};

// Builds folder.kvr holding inner/keep.kvr, an empty folder.doc and plain.txt, three entries in
// all. The "folder" case with either extension then names an existing folder.
class UnwritableSave : public FileFlows, public ::testing::WithParamInterface<UnwritablePlace> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.kvr/inner")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.doc")));
    writeBytes(path("folder.kvr/inner/keep.kvr"), "kept");
    writeBytes(path("plain.txt"), "a file, not a folder");
  }
};

// Both flows run for each place. The typed path gets that flow's extension before it appears in
// the message. The message is the failure prefix, the path, a carriage return and the reason.
// Afterwards the existing files are unchanged and no entry is added.
TEST_P(UnwritableSave, ProjectAndReportSayWhyAndLeaveWhatWasThere) {
  const UnwritablePlace& c = GetParam();
  for (const bool report : {false, true}) {
    SCOPED_TRACE(report ? "report" : "project");
    fake.messages.clear();
    fake.savePaths.push_back(path(c.path));
    fake.answers.push_back(Answer::Yes);
    const bool saved = report ? saveCalcFile("报告") : saveProject(buildRecord({"x", "SB"}));
    EXPECT_FALSE(saved);
    ASSERT_EQ(fake.messages.size(), 1u);  // no overwrite question for a folder
    const QString shown = withExtension(path(c.path), report ? kCalcExtension : kProjectExtension);
    EXPECT_EQ(fake.lastMessage().text,
              QStringLiteral("文件保存失败：") + shown + QLatin1Char('\r') + QString::fromUtf8(c.reason));
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件保存错误"));
    EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
    EXPECT_EQ(fake.lastMessage().buttons, Buttons::Ok);
  }
  EXPECT_EQ(readBytes(path("folder.kvr/inner/keep.kvr")), QByteArray("kept"));
  EXPECT_EQ(readBytes(path("plain.txt")), QByteArray("a file, not a folder"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
}

// The cases are a missing parent folder, a parent that is a plain file (which gets the same
// reason) and a name that resolves to a folder. The lambda names each instance by its name field.
INSTANTIATE_TEST_SUITE_P(Files, UnwritableSave,
                         ::testing::Values(UnwritablePlace{"missingFolder", "missing/folder/x", "所在的文件夹不存在。"},
                                           UnwritablePlace{"folderIsAFile", "plain.txt/x", "所在的文件夹不存在。"},
                                           UnwritablePlace{"nameIsAFolder", "folder", "这个名称是一个文件夹。"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// 0xFF is no valid text, so encoding fails after Yes. That failure is a second message, and the
// old file keeps its content.
TEST_F(FileFlows, FailedWriteOverAnExistingFileKeepsItWhole) {
  writeBytes(path("old.kvr"), "old content");
  fake.savePaths.push_back(path("old.kvr"));
  fake.answers.push_back(Answer::Yes);
  EXPECT_FALSE(saveProject(std::string("\xFF\x01SB\x01\x01")));  // bytes that are no text
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.messages[0].text, path("old.kvr") + QStringLiteral(" 文件已经存在，是否覆盖？"));
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("文件保存失败：") + path("old.kvr") + QStringLiteral("\r文本中有无法保存的字符。"));
  EXPECT_EQ(readBytes(path("old.kvr")), QByteArray("old content"));
}

struct TypedName {
  const char* name;
  const char* typed;
  bool report;
  const char* saved;
};

// Parameter cases for the extension rule; each test saves once into an empty folder.
class TypedNames : public FileFlows, public ::testing::WithParamInterface<TypedName> {};

// The file must exist under the expected name, and the folder must hold exactly one file.
TEST_P(TypedNames, GetTheFiltersExtensionUnlessTheyEndInIt) {
  const TypedName& c = GetParam();
  fake.savePaths.push_back(path(c.typed));
  EXPECT_TRUE(c.report ? saveCalcFile("r") : saveProject(buildRecord({"x", "SB"})));
  EXPECT_TRUE(QFileInfo::exists(path(c.saved)));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// "梁L7.5" still gets .kvr, because ".5" is not the filter's extension. "B.KVR" is kept as typed,
// so the ending matches regardless of case.
INSTANTIATE_TEST_SUITE_P(Files, TypedNames,
                         ::testing::Values(TypedName{"projectWithout", "梁1", false, "梁1.kvr"},
                                           TypedName{"projectWithADotInTheName", "梁L7.5", false, "梁L7.5.kvr"},
                                           TypedName{"projectInCapitals", "B.KVR", false, "B.KVR"},
                                           TypedName{"reportWithout", "计算书", true, "计算书.doc"},
                                           TypedName{"reportWithIt", "r.doc", true, "r.doc"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// saveCalcFileAs returns the path it wrote, with the extension added, and appends a CRLF to the
// text. The second path's folder is missing, giving nullopt and one message with the .doc path.
// The third call has no scripted path and counts as cancelled: nullopt and no new message.
TEST_F(FileFlows, CalcFileFlowGivesThePathItWrote) {
  fake.savePaths = {path("计算书"), path("missing/r")};
  EXPECT_EQ(saveCalcFileAs("r"), std::optional<QString>(path("计算书.doc")));
  EXPECT_EQ(readBytes(path("计算书.doc")), QByteArray("r\r\n"));
  EXPECT_EQ(saveCalcFileAs("r"), std::nullopt);  // failed, and told
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_TRUE(fake.lastMessage().text.startsWith(QStringLiteral("文件保存失败：") + path("missing/r.doc")));
  EXPECT_EQ(saveCalcFileAs("r"), std::nullopt);  // cancelled
  EXPECT_EQ(fake.messages.size(), 1u);
}

// The extension is added before the existence check, so typing "old" asks about old.kvr.
TEST_F(FileFlows, OverwriteQuestionNamesThePathWithItsExtension) {
  writeBytes(path("old.kvr"), "old content");
  fake.savePaths.push_back(path("old"));
  fake.answers.push_back(Answer::No);
  EXPECT_FALSE(saveProject(buildRecord({"x", "SB"})));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, path("old.kvr") + QStringLiteral(" 文件已经存在，是否覆盖？"));
  EXPECT_EQ(readBytes(path("old.kvr")), QByteArray("old content"));
}

// The tag is field 2 of a two-field record. recordField numbers fields from 1, and the first field
// comes back decoded from GBK.
TEST_F(FileFlows, OpenProjectIdentifiesByTag) {
  writeBytes(path("ok.kvr"), QByteArray("\xB4\xCE\xC1\xBA\x01SB\x01\x01"));
  fake.openPaths.push_back(path("ok.kvr"));
  const auto fields = openTaggedProject(2, "SB");
  ASSERT_TRUE(fields);
  EXPECT_EQ(recordField(*fields, 1), "次梁");
  EXPECT_TRUE(fake.messages.empty());
}

// A lowercase "sb" does not match the tag "SB", so the file counts as another module's.
TEST_F(FileFlows, OpenProjectOfAnotherModuleShowsTheMismatchMessage) {
  writeBytes(path("other.kvr"), "a\x01sb\x01\x01");
  fake.openPaths.push_back(path("other.kvr"));
  EXPECT_FALSE(openTaggedProject(2, "SB"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("打开的文件与本子程序不匹配！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件打开错误"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(fake.lastMessage().buttons, Buttons::Ok);
}

// 33 separators and "joint" make 34 fields, beyond kMaxAnchorRecordFields but still a whole
// record. The message gains a second line naming the module the file belongs to.
TEST_F(FileFlows, ARecordWithMoreFieldsThanTheAnchorKeepsIsAnotherModulesFile) {
  // A 34-field "joint" record in the anchor window: too many fields for it, but a whole record.
  writeBytes(path("joint.kvr"), QByteArray(33, '\x01') + "joint\x01\x01");
  fake.openPaths.push_back(path("joint.kvr"));
  EXPECT_FALSE(openProject(isAnchorRecord, kMaxAnchorRecordFields));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「拼接节点设计」的工程文件。"));
  // Past what any module keeps, it is no record at all.
  writeBytes(path("long.kvr"), QByteArray(40, '\x01'));
  fake.openPaths.push_back(path("long.kvr"));
  EXPECT_FALSE(openProject(isAnchorRecord, kMaxAnchorRecordFields));
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("无法打开该文件，文件已损坏或不是工程文件。"));
}

// An empty QByteArray("") still writes an empty file; only a null array leaves the path missing.
struct Unreadable {
  const char* name;
  QByteArray content;  // nothing written when null
};

class UnreadableProject : public FileFlows, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableProject, IsToldAndReturnsNothing) {
  const Unreadable& c = GetParam();
  if (!c.content.isNull()) writeBytes(path("x.kvr"), c.content);
  fake.openPaths.push_back(path("x.kvr"));
  EXPECT_FALSE(openTaggedProject(2, "SB"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("无法打开该文件，文件已损坏或不是工程文件。"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件打开错误"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(fake.lastMessage().buttons, Buttons::Ok);
}

// The cases are an empty file, bytes that are not valid GBK, an embedded NUL, forty separators, no
// separator at all and a missing file. Each gets the same corrupt-file message.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableProject,
                         ::testing::Values(Unreadable{"empty", QByteArray("")},
                                           Unreadable{"notGbk", QByteArray("\x81\x01\xFF\x01\x01", 5)},
                                           Unreadable{"holdsNul", QByteArray("a\x01\x00SB\x01\x01", 7)},
                                           Unreadable{"fortySeparators", QByteArray(40, '\x01')},
                                           Unreadable{"noSeparator", QByteArray("plain text SB")},
                                           Unreadable{"missing", QByteArray()}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// 38 separators give 38 empty fields, then "SB" ends as field 39 with a single closing separator.
// Asking for tag field 39 therefore succeeds. Both this and the cancelled open show no message.
TEST_F(FileFlows, CancelledOpenAndThirtyNineSeparatorsAreSilent) {
  EXPECT_FALSE(openTaggedProject(2, "SB"));  // cancelled dialog
  writeBytes(path("full.kvr"), QByteArray(38, '\x01') + "SB\x01");
  fake.openPaths.push_back(path("full.kvr"));
  EXPECT_TRUE(openTaggedProject(39, "SB"));
  EXPECT_TRUE(fake.messages.empty());
}

// resize grows the file to 100 MiB without writing data, and readTextFile refuses it by returning
// an empty result.
TEST_F(FileFlows, HugeFileIsRefusedUnread) {
  QFile f(path("huge.kvr"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(100LL * 1024 * 1024));
  f.close();
  EXPECT_FALSE(readTextFile(path("huge.kvr")));
}

// A report is saved in GBK with one CRLF appended, and its inner CRLF is kept. Unlike the project
// question, the report's overwrite question uses the Information icon and defaults to Yes.
// Answering No keeps the first report's leading bytes.
TEST_F(FileFlows, CalcFileAddsLineEndAndAsksBeforeOverwriting) {
  fake.savePaths.push_back(path("r.doc"));
  EXPECT_TRUE(saveCalcFile("第一行\r\n二"));
  EXPECT_EQ(fake.fileFilters.back(), QStringLiteral("word文档 (*.doc)|*.doc"));
  EXPECT_EQ(readBytes(path("r.doc")), QByteArray("\xB5\xDA\xD2\xBB\xD0\xD0\r\n\xB6\xFE\r\n"));

  fake.savePaths.push_back(path("r.doc"));
  fake.answers.push_back(Answer::No);
  EXPECT_FALSE(saveCalcFile("new"));
  const auto& m = fake.lastMessage();
  EXPECT_EQ(m.text, path("r.doc") + QStringLiteral(" 已经存在。\r是否覆盖?"));
  EXPECT_EQ(m.title, QStringLiteral("覆盖提示"));
  EXPECT_EQ(m.icon, Icon::Information);
  EXPECT_EQ(m.defaultButton, Answer::Yes);
  EXPECT_EQ(readBytes(path("r.doc")).left(6), QByteArray("\xB5\xDA\xD2\xBB\xD0\xD0"));

  fake.savePaths.push_back(path("r.doc"));
  fake.answers.push_back(Answer::Yes);
  EXPECT_TRUE(saveCalcFile("new"));
  EXPECT_EQ(readBytes(path("r.doc")), QByteArray("new\r\n"));
}

// The scripted answers are used in order. The first question gets No, so nothing prints; the
// second gets Yes and prints once. Each wording has its own question text, and both default to No.
TEST_F(FileFlows, PrintAsksWithEachWordingAndPrintsOnlyOnYes) {
  QWidget w;
  fake.answers = {Answer::No, Answer::Yes};
  printWindowFlow(w, PrintWording::A);
  EXPECT_EQ(fake.prints, 0);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("你确定要打印此界面吗？"));
  printWindowFlow(w, PrintWording::B);
  EXPECT_EQ(fake.prints, 1);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("确定要打印此界面吗？"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Question);
  EXPECT_EQ(fake.lastMessage().defaultButton, Answer::No);
}

// qtFilterFromPattern turns each name and pattern pair into "name (pattern)" and joins the pairs
// with ";;". A name that already ends in its pattern is kept as it is. defaultSuffixOf takes the
// extension from the pattern and gives an empty string for *.*.
TEST(DialogFilters, FiltersNameTheirPatternOnce) {
  EXPECT_EQ(qtFilterFromPattern(kProjectFilter), QStringLiteral("Kelvra_Files(*.kvr)"));
  EXPECT_EQ(qtFilterFromPattern(kCalcFilter), QStringLiteral("word文档 (*.doc)"));
  EXPECT_EQ(qtFilterFromPattern(QStringLiteral("文本|*.txt|全部 (*.*)|*.*")),
            QStringLiteral("文本 (*.txt);;全部 (*.*)"));
  EXPECT_EQ(defaultSuffixOf(QStringLiteral("Kelvra_Files(*.kvr)")), QStringLiteral("kvr"));
  EXPECT_EQ(defaultSuffixOf(QStringLiteral("word文档 (*.doc)")), QStringLiteral("doc"));
  EXPECT_EQ(defaultSuffixOf(QStringLiteral("全部 (*.*)")), QString());
}

}  // namespace
}  // namespace ostrel::ui
