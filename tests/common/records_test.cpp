#include "common/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/encoding.h"

namespace ostrel {
namespace {

std::vector<std::string> numbered(int n) {
  std::vector<std::string> f;
  for (int i = 1; i <= n; ++i) {
    std::string field = "f";
    field += std::to_string(i);
    f.push_back(field);
  }
  return f;
}

TEST(Records, BuildEndsWithTwoSeparators) {
  EXPECT_EQ(buildRecord({"6", " 3", "SB"}), std::string("6\x01 3\x01SB\x01\x01"));
  const std::string twenty = buildRecord(numbered(20));
  EXPECT_EQ(std::count(twenty.begin(), twenty.end(), '\x01'), 21);
}

TEST(Records, SplitNumbersFieldsFromOneWithTrailingEmptyField) {
  const auto fields = splitRecord(buildRecord({"a", "", "SB"}), kMaxRecordFields);
  ASSERT_TRUE(fields);
  // [0] unused; a, "", SB; the empty field closed by the last separator; the empty rest after it.
  ASSERT_EQ(fields->size(), 6u);
  EXPECT_EQ(recordField(*fields, 1), "a");
  EXPECT_EQ(recordField(*fields, 2), "");
  EXPECT_EQ(recordField(*fields, 3), "SB");
  EXPECT_EQ(recordField(*fields, 4), "");
  EXPECT_EQ(recordField(*fields, 99), "");
}

TEST(Records, TextAfterLastSeparatorIsTheFinalField) {
  const auto fields = splitRecord("x\x01y", kMaxRecordFields);
  ASSERT_TRUE(fields);
  EXPECT_EQ(recordField(*fields, 2), "y");
  const auto noSeparator = splitRecord("plain text", kMaxRecordFields);
  ASSERT_TRUE(noSeparator);
  EXPECT_EQ(recordField(*noSeparator, 1), "plain text");
}

TEST(Records, SeparatorLimitRejectsLongRecords) {
  // 38 fields write 39 separators: accepted; 39 fields write 40: rejected.
  EXPECT_TRUE(splitRecord(buildRecord(numbered(38)), kMaxRecordFields));
  EXPECT_FALSE(splitRecord(buildRecord(numbered(39)), kMaxRecordFields));
  // The anchor module keeps at most 15.
  EXPECT_TRUE(splitRecord(buildRecord(numbered(13)), kMaxAnchorRecordFields));
  EXPECT_FALSE(splitRecord(buildRecord(numbered(14)), kMaxAnchorRecordFields));
}

TEST(Records, TagsCompareExactly) {
  auto fields = *splitRecord(buildRecord({"6", "SB"}), kMaxRecordFields);
  EXPECT_TRUE(recordHasTag(fields, 2, "SB"));
  auto lower = *splitRecord(buildRecord({"6", "sb"}), kMaxRecordFields);
  EXPECT_FALSE(recordHasTag(lower, 2, "SB"));
  auto shortRecord = *splitRecord(buildRecord({"6"}), kMaxRecordFields);
  EXPECT_FALSE(recordHasTag(shortRecord, 20, "SB"));
}

TEST(Records, AnchorRecordsAreKnownByBoltsAndGrade) {
  auto make = [](const std::string& bolts, const std::string& grade) {
    std::vector<std::string> f(9, " 1");
    f.push_back(bolts);
    f.push_back(grade);
    return *splitRecord(buildRecord(f), kMaxAnchorRecordFields);
  };
  EXPECT_TRUE(isAnchorRecord(make(" 3 颗 ", "Q235")));
  EXPECT_TRUE(isAnchorRecord(make(" 2 颗", "Q345")));
  EXPECT_FALSE(isAnchorRecord(make(" 3 颗", "Q235")));
  EXPECT_FALSE(isAnchorRecord(make(" 4 颗 ", "Q390")));
}

// A record of `count` fields: "x" texts (field 1 `first`) with the tag as the last field.
std::vector<std::string> taggedRecord(int count, const std::string& tag, const std::string& first = "x") {
  std::vector<std::string> f(static_cast<size_t>(count - 1), "x");
  f[0] = first;
  f.push_back(tag);
  return *splitRecord(buildRecord(f), kMaxRecordFields);
}

TEST(Records, CalculatorNamedByTheTagWhereItsWindowReadsIt) {
  struct Case {
    int count;
    const char* tag;
    const char* name;
    const char* first = "x";
  };
  // Each tagged calculator at the length its window saves (a section record names its tab first).
  const Case cases[] = {
      {20, "SB", "简支梁设计验算"},          {38, "SingleBeam", "单跨梁设计与计算"},
      {34, "joint", "拼接节点设计"},         {24, "Foundation", "独立基础设计"},
      {21, "CombinBeam", "组合梁截面特性"},  {10, "Section", "截面特性", "OSteel"},
      {21, "SteelConcrete", "钢管混凝土柱"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(recordCalculatorName(taggedRecord(c.count, c.tag, c.first)), std::optional<std::string>(c.name));
  }
  EXPECT_EQ(recordCalculator(taggedRecord(21, "SteelConcrete")), Calculator::SteelConcrete);
}

TEST(Records, CalculatorOfTheUntaggedAnchorRecord) {
  std::vector<std::string> f(9, " 1");
  f.push_back(" 3 颗 ");
  f.push_back("Q235");
  f.push_back("C20");
  EXPECT_EQ(recordCalculatorName(*splitRecord(buildRecord(f), kMaxAnchorRecordFields)),
            std::optional<std::string>("柱脚锚栓设计"));
  // The anchor window reads at most 15 fields: a longer text of the same shape is none of its records.
  f.resize(15, "");
  EXPECT_EQ(recordCalculator(*splitRecord(buildRecord(f), kMaxRecordFields)), std::nullopt);
}

TEST(Records, NoCalculatorForAnUnknownOrMisplacedTag) {
  // Tags compare exactly and only where their window reads them; a tag elsewhere is a user's text
  // (a name "SB") or a damaged record that its own window refuses too.
  std::vector<std::string> namedSB = {"SB", "2", "3"};
  const std::vector<std::vector<std::string>> records = {
      taggedRecord(20, "sb"),
      taggedRecord(24, "Foundation "),
      taggedRecord(5, ""),
      taggedRecord(37, "SingleBeam"),
      taggedRecord(12, "SteelConcrete"),
      taggedRecord(10, "Section", "XSteel"),
      *splitRecord(buildRecord(namedSB), kMaxRecordFields),
      *splitRecord("", kMaxRecordFields),
      {},
  };
  for (const auto& r : records) EXPECT_EQ(recordCalculatorName(r), std::nullopt);
}

TEST(Encoding, GbkBytesAndLosslessRoundTrip) {
  // "梁" is B1 BA in GBK.
  EXPECT_EQ(*utf8ToGbk("梁"), std::string("\xC1\xBA"));
  EXPECT_EQ(*utf8ToGbk("SB\x01"), std::string("SB\x01"));
  // Characters outside GBK survive a round trip (GB18030 four-byte forms).
  const std::string rare = "𠀀 € ☃ 次梁";
  const auto bytes = utf8ToGbk(rare);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*gbkToUtf8(*bytes), rare);
  const auto record = buildRecord({rare, "SB"});
  EXPECT_EQ(recordField(*splitRecord(*gbkToUtf8(*utf8ToGbk(record)), kMaxRecordFields), 1), rare);
}

TEST(Encoding, InvalidBytesAreRefused) {
  EXPECT_FALSE(utf8ToGbk("\xFF\xFE"));
  EXPECT_FALSE(gbkToUtf8("\x81"));  // a lead byte without its trail
}

}  // namespace
}  // namespace ostrel
