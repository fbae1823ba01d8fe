/*
 * Checks how the source buffer reads its colour profile and keyword list, and how it finds
 * keywords and numbers in a text. A profile held in maps stands in for the stored settings, and
 * the keyword file is written to a temporary folder. The keyword tests go through a fixture that
 * writes the file, builds a buffer on it and searches, and the order of these steps decides what
 * the search can find.
 */
#include "base/tests/temp_folder.h"
#include "sourceview/buffer/srceditbuffer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Looks values up by key alone and ignores the section. A key that was not set gives the caller's
// fallback, so a test sets only what it wants to differ from the defaults.
class FakeProfile : public SrcEditProfileReader {
public:
  std::map<std::u16string, std::u16string> strings;
  std::map<std::u16string, PVInt32> numbers;
  std::u16string GetString(std::u16string_view, std::u16string_view key, std::u16string_view fallback) const override {
    const auto found = strings.find(std::u16string(key));
    return found == strings.end() ? std::u16string(fallback) : found->second;
  }
  PVInt32 GetInt(std::u16string_view, std::u16string_view key, PVInt32 fallback) const override {
    const auto found = numbers.find(std::u16string(key));
    return found == numbers.end() ? fallback : found->second;
  }
};

// The kind found (0 none, 1 keyword, 3 number) and the word, from the start.
std::pair<int, std::u16string> firstFound(SrcEditBuffer& buffer, std::u16string_view text) {
  std::size_t cursor = 0, start = 0, end = 0;
  // The start and end are read only when something was found; the word is then the half-open range
  // between them.
  const int kind = buffer.FindNextKeyword(text, cursor, start, end);
  return {kind, kind ? std::u16string(text.substr(start, end - start)) : u""};
}

// The three numbers go into the low, middle and high byte, so "1,2,3" is 0x030201. A missing or
// empty number counts as 0. Only the low 8 bits of a number are kept: 256, 257 and 300 become
// 0x00, 0x01 and 0x2C.
TEST(SrcEditColourProfile, ReadsColourTexts) {
  struct Case {
    std::u16string text;
    SrcEditColour colour;
  } cases[] = {
      {u"255,255,255", 0xFFFFFF},
      {u"1,2,3", 0x030201},
      {u"10", 10},
      {u"10,,7", 0x07000A},
      {u"", 0},
      {u"256,257,300", 0x2C0100},
      {u"000200,5", 20 | 5 << 8},  // "00020": five characters of a number at most
  };
  for (const Case& c : cases) EXPECT_EQ(pvParseProfileColour(c.text), c.colour) << std::string(c.text.begin(), c.text.end());
}

// Without a profile reader the built-in defaults hold. With one, the keys it has replace them:
// "0,0,128" puts 128 in the high byte, giving 0x800000, and line-end kind 2 is LF.
TEST(SrcEditColourProfile, TakesTheProfileOrItsDefaults) {
  SrcEditBuffer plain;
  const SrcEditColourProfile& defaults = plain.GetColourProfile();
  EXPECT_EQ(defaults.commentStart1, u"/*");
  EXPECT_EQ(defaults.commentEnd1, u"*/");
  EXPECT_EQ(defaults.commentStart2, u"//");
  EXPECT_EQ(defaults.commentEnd2, u"");
  EXPECT_EQ(defaults.defaultText, 0u);
  EXPECT_EQ(defaults.background, 0xFFFFFFu);
  EXPECT_TRUE(defaults.KeepsCase());

  FakeProfile profile;
  profile.strings[u"Comment Start 1"] = u"(*";
  profile.strings[u"Background"] = u"0,0,128";
  profile.numbers[u"Case"] = 0;
  profile.numbers[u"Source Line Ends"] = 2;
  SrcEditBuffer buffer(nullptr, {}, &profile);
  EXPECT_EQ(buffer.GetColourProfile().commentStart1, u"(*");
  EXPECT_EQ(buffer.GetColourProfile().background, 0x800000u);
  EXPECT_FALSE(buffer.GetColourProfile().KeepsCase());
  EXPECT_EQ(buffer.GetLineEndType(), kLineEndLf);
}

// Each call of Buffer replaces the buffer before it, so a reference from an earlier call must not
// be used again. The buffer is declared last and so is destroyed before the profile it was given.
class Keywords : public ::testing::Test {
protected:
  void Write(const std::string& text) { folder_.Write("Keywords.ini", text); }
  SrcEditBuffer& Buffer(PVInt32 caseFlag) {
    profile_.numbers[u"Case"] = caseFlag;
    SrcEditSettings settings;
    settings.keywordsPath = folder_.Wide("Keywords.ini");
    buffer_ = std::make_unique<SrcEditBuffer>(nullptr, settings, &profile_);
    return *buffer_;
  }
  TempFolder folder_;
  FakeProfile profile_;
  std::unique_ptr<SrcEditBuffer> buffer_;
};

TEST_F(Keywords, FindsListedWordsAndNumbers) {
  const std::string longWord(60, 'q');
  const std::string longer(600, 'r');
  // Words before the [Keywords] header are outside the list, and a later header does not end it.
  // The two long words lie on either side of the length at which a word is cut.
  Write("; words\n[Other]\nnotakeyword\n[Keywords]\nif else, While\nfunction 123\n" + longWord + " " + longer +
        "\n[Later]\nlatecomer\n_under 9lives\n");
  struct Case {
    const char* what;
    PVInt32 caseFlag;
    std::u16string text;
    int kind;
    std::u16string word;
  } cases[] = {
      {"a keyword", 1, u"  if (x)", 1, u"if"},
      {"a number before a keyword", 1, u"x = 42; if", 3, u"42"},
      {"a listed number is a number", 1, u"123", 3, u"123"},
      {"12a is neither", 1, u"12a", 0, u""},
      {"case kept: the word's own bucket", 1, u"While", 1, u"While"},
      {"case kept: another bucket", 1, u"while", 0, u""},
      {"case folded: both match", 0, u"WHILE", 1, u"WHILE"},
      {"case folded: listed in capitals", 0, u"while", 1, u"while"},
      {"a second section's words count", 1, u"latecomer", 1, u"latecomer"},
      {"a section header is read as a word", 1, u"Later", 1, u"Later"},
      {"before the header nothing counts", 1, u"notakeyword", 0, u""},
      {"words not starting with a letter are skipped", 1, u"_under", 0, u""},
      {"a word of 60 characters from the section", 1, std::u16string(longWord.begin(), longWord.end()), 1,
       std::u16string(longWord.begin(), longWord.end())},
      {"a word of 519 characters and more is cut", 1, std::u16string(longer.begin(), longer.end()), 0, u""},
      {"a long word that is not listed does not end the search", 1, std::u16string(70, u'z') + u" else", 1, u"else"},
      {"one character holds no word", 1, u"x", 0, u""},
  };
  for (const Case& c : cases) {
    // The case flag comes from the profile, so a new buffer is built for each case.
    SrcEditBuffer& buffer = Buffer(c.caseFlag);
    EXPECT_EQ(firstFound(buffer, c.text), std::make_pair(c.kind, c.word)) << c.what;
  }
}

// The text "if 7" tells both outcomes apart: with "if" listed the search stops there with kind 1,
// otherwise it goes on to the number with kind 3.
TEST_F(Keywords, FileWithoutTheHeaderGivesAnEmptyTable) {
  Write("if else while\n");
  SrcEditBuffer& buffer = Buffer(1);
  EXPECT_EQ(firstFound(buffer, u"if 7"), std::make_pair(3, std::u16string(u"7")));
}

TEST_F(Keywords, AMissingFileIsTriedOnceUntilTheProfileIsLoadedAgain) {
  SrcEditBuffer& buffer = Buffer(1);
  EXPECT_EQ(firstFound(buffer, u"if 7"), std::make_pair(3, std::u16string(u"7")));
  // The file now exists, but the failed attempt is remembered, so the next search still knows no
  // keywords. Loading the profile again lifts that.
  Write("[Keywords]\nif\n");
  EXPECT_EQ(firstFound(buffer, u"if 7"), std::make_pair(3, std::u16string(u"7")));
  buffer.LoadColourProfile();
  EXPECT_EQ(firstFound(buffer, u"if 7"), std::make_pair(1, std::u16string(u"if")));
}

TEST_F(Keywords, TheSectionIsReadWordByWord) {
  Write("[Keywords]\nalpha, beta\n");
  SrcEditBuffer& buffer = Buffer(1);
  std::u16string out;
  // An empty key asks for the whole section, in which a NUL follows each word and one more ends
  // the list: 6 + 5 + 1 = 12. The expected string needs its length given because of these NULs.
  EXPECT_EQ(buffer.GetColourProfile().ReadProfileSection(u"Keywords", u"", u"", out), 12u);
  EXPECT_EQ(out, std::u16string(u"alpha\0beta\0\0", 12));
  EXPECT_EQ(buffer.GetColourProfile().ReadProfileSection(u"Keywords", u"beta", u"", out), 4u);
  // The fallback is put into the output, yet the result is 0, so the count tells a found key from
  // a missing one.
  EXPECT_EQ(buffer.GetColourProfile().ReadProfileSection(u"Missing", u"beta", u"none", out), 0u);
  EXPECT_EQ(out, u"none");
}

TEST(SrcEditKeywordBucket, HashesIn16Bits) {
  // The hash starts at 0, and each character multiplies it by 33 and is added. For "if" that is
  // 105 * 33 + 102 = 3567, and 3567 % 2048 = 1519.
  EXPECT_EQ(pvKeywordBucket(u""), 0);
  EXPECT_EQ(pvKeywordBucket(u"a"), 97);
  EXPECT_EQ(pvKeywordBucket(u"if"), (105 * 33 + 102) % 2048);
  // 16-bit overflow: ((97*33+98)*33+99)*33+100 = 3595978, kept to 16 bits.
  EXPECT_EQ(pvKeywordBucket(u"abcd"), (3595978 % 65536) % 2048);
}

}  // namespace
