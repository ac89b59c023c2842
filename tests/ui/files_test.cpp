#include "ui/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "common/records.h"
#include "support/fake_dialogs.h"

namespace ostrel::ui {
namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class FileFlows : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  FakeDialogs fake;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(FileFlows, SaveProjectWritesGbkRecordWithoutBom) {
  fake.savePaths.push_back(path("beam.kvr"));
  EXPECT_TRUE(saveProject(buildRecord({"次梁", " 6", "SB"})));
  EXPECT_EQ(fake.fileFilters.back(), QStringLiteral("Kelvra_Files(*.kvr)|*.kvr|"));
  EXPECT_EQ(readBytes(path("beam.kvr")), QByteArray("\xB4\xCE\xC1\xBA\x01 6\x01SB\x01\x01"));
  EXPECT_TRUE(fake.messages.empty());
}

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

TEST_F(FileFlows, OverwriteQuestionYesReplacesTheFile) {
  writeBytes(path("old.kvr"), "old content that is longer");
  fake.savePaths.push_back(path("old.kvr"));
  fake.answers.push_back(Answer::Yes);
  EXPECT_TRUE(saveProject(buildRecord({"x", "SB"})));
  EXPECT_EQ(readBytes(path("old.kvr")), QByteArray("x\x01SB\x01\x01"));
}

TEST_F(FileFlows, CancelledOrUnwritableSaveEndsSilently) {
  EXPECT_FALSE(saveProject(buildRecord({"x"})));  // no path scripted: cancelled
  fake.savePaths.push_back(dir.filePath(QStringLiteral("missing/folder/x.kvr")));
  EXPECT_FALSE(saveProject(buildRecord({"x"})));
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(FileFlows, OpenProjectIdentifiesByTag) {
  writeBytes(path("ok.kvr"), QByteArray("\xB4\xCE\xC1\xBA\x01SB\x01\x01"));
  fake.openPaths.push_back(path("ok.kvr"));
  const auto fields = openTaggedProject(2, "SB");
  ASSERT_TRUE(fields);
  EXPECT_EQ(recordField(*fields, 1), "次梁");
  EXPECT_TRUE(fake.messages.empty());
}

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

TEST_F(FileFlows, DamagedEmptyOrMissingFilesEndSilently) {
  writeBytes(path("empty.kvr"), "");
  writeBytes(path("binary.kvr"), QByteArray("\x81\x01\xFF\x00\x01", 5));
  writeBytes(path("long.kvr"), QByteArray(45, '\x01'));
  for (const char* name : {"empty.kvr", "binary.kvr", "long.kvr", "absent.kvr"}) {
    fake.openPaths.push_back(path(name));
    EXPECT_FALSE(openTaggedProject(2, "SB")) << name;
  }
  EXPECT_FALSE(openTaggedProject(2, "SB"));  // cancelled dialog
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(FileFlows, HugeFileIsRefusedUnread) {
  QFile f(path("huge.kvr"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(100LL * 1024 * 1024));
  f.close();
  EXPECT_FALSE(readTextFile(path("huge.kvr")));
}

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

TEST(DialogFilters, ClassicFiltersBecomeQtFilters) {
  EXPECT_EQ(qtFilterFromClassic(QStringLiteral("Kelvra_Files(*.kvr)|*.kvr|")), QStringLiteral("Kelvra_Files(*.kvr) (*.kvr)"));
  EXPECT_EQ(qtFilterFromClassic(QStringLiteral("word文档 (*.doc)|*.doc")), QStringLiteral("word文档 (*.doc) (*.doc)"));
}

}  // namespace
}  // namespace ostrel::ui
