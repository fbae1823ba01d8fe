// The forms designer's script-text, number, name and geometry utilities.
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larkcharsets.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/framework/util/larkscripttext.h"
#include "forms/framework/util/larktempnames.h"
#include "forms/framework/viewobs/larkhostapp.h"
#include "forms/framework/variables/larkvaluetext.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(LarkScaleNumbers, StepAlongOneTwoFive) {
  // Each step moves one place along 1, 2, 5, 10. From 10, three steps down pass 5 and 2 and reach
  // 1. A number off the scale is first brought onto it, so 3 with no steps gives 5; the sign is
  // kept, so -3 goes to -5 and then -10. Zero gives 1 whatever the steps.
  const std::tuple<double, int, double> cases[] = {
      {1, 1, 2}, {1, 2, 5}, {1, 3, 10}, {10, -1, 5}, {10, -2, 2}, {10, -3, 1}, {0, 4, 1}, {3, 0, 5}, {-3, 1, -10},
  };
  for (const auto& [from, steps, to] : cases) EXPECT_DOUBLE_EQ(LarkNiceStep(from, steps), to) << from << " by " << steps;

  // Direction -1 does not mean downwards: 3 becomes 5 and 7 becomes 10, while 2, already on the
  // scale, stays.
  const std::tuple<double, int, double> rounded[] = {{7, -1, 10}, {7, 1, 10}, {3, -1, 5}, {0.3, 1, 0.5}, {2, -1, 2}, {120, 1, 200}};
  // Taken by value because LarkNiceNumber changes its argument; before keeps the input for the
  // message.
  for (auto [value, direction, nice] : rounded) {
    const double before = value;
    LarkNiceNumber(value, direction);
    EXPECT_DOUBLE_EQ(value, nice) << before << " rounded " << direction;
  }
}

TEST(LarkNumberTexts, TrailingZerosAndBlanks) {
  // Removed characters are replaced by the fill, so the width stays: "12.500" keeps six
  // characters. A zero fill shortens the text instead. One zero stays behind the point unless
  // dropPoint is set, and "100" has no point, so its zeros are left alone.
  const std::tuple<const char*, char, bool, const char*> cases[] = {
      {"12.500", ' ', false, "12.5  "}, {"12.000", ' ', false, "12.0  "}, {"12.000", ' ', true, "12    "},
      {"125", ' ', true, "125"},        {"12.500", '\0', false, "12.5"},  {"100", ' ', false, "100"},
  };
  for (const auto& [text, fill, dropPoint, trimmed] : cases) {
    std::string value = text;
    EXPECT_EQ(LarkTrimDecimalZeros(value, fill, dropPoint), trimmed) << text;
  }
  // A text of nothing but blanks keeps one of them: three blanks become one, while an empty text
  // stays empty.
  for (const auto& [text, trimmed] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ab \t ", "ab"}, {"   ", " "}, {"", ""}, {"a", "a"}}) {
    std::string value = text;
    LarkTrimTrailingBlanks(value);
    EXPECT_EQ(value, trimmed) << '"' << text << '"';
  }
  EXPECT_TRUE(LarkIsFractionFormat("5.05"));
  // Having decimals is not enough: 5.25 is refused just as 5 is.
  EXPECT_FALSE(LarkIsFractionFormat("5.25"));
  EXPECT_FALSE(LarkIsFractionFormat("5"));
  EXPECT_TRUE(LarkContainsNoneOf("abc", "xyz"));
  EXPECT_FALSE(LarkContainsNoneOf("abz", "xyz"));
  EXPECT_TRUE(LarkCharNotIn('a', "01"));
  EXPECT_FALSE(LarkCharNotIn('1', "01"));
}

TEST(LarkScriptTexts, IdentifiersEscapesAndEmptyScripts) {
  EXPECT_EQ(LarkMakeScriptIdentifier("1a--b"), "ab");
  EXPECT_EQ(LarkMakeScriptIdentifier("x y"), "xy");
  EXPECT_EQ(LarkMakeScriptIdentifier("12_3x"), "_3x") << "digits only after the first place";
  EXPECT_EQ(LarkMakeScriptIdentifier("--"), "");

  EXPECT_EQ(LarkEscapeLineBreaks("one\r\n\r\nthree"), "one\\r\\n\\r\\nthree");
  // A pair, a lone CR and a lone LF all become the same escape, so unescaping gives CR LF pairs
  // and not the lone breaks that went in.
  EXPECT_EQ(LarkEscapeLineBreaks("a\rb\nc"), "a\\r\\nb\\r\\nc");
  EXPECT_EQ(LarkUnescapeLineBreaks("\\r\\n\\r\\n"), "\r\n\r\n");
  EXPECT_EQ(LarkUnescapeLineBreaks("\\r\\"), "\\r\\") << "a cut escape stays";

  // Blank lines and lines holding just a comment count as empty; a comment behind code does not
  // hide the code.
  EXPECT_TRUE(LarkIsScriptTextEmpty(" \t\r\n' a comment\r\n   'another\n\n"));
  EXPECT_FALSE(LarkIsScriptTextEmpty("' comment\r\nx = 1"));
  EXPECT_FALSE(LarkIsScriptTextEmpty("  a ' trailing comment"));

  // Counts breaks, not lines: three lines have two, and CR LF counts once.
  EXPECT_EQ(LarkCountLines("a\nb\r\nc"), 2);
  std::string text = "End Sub\r\n\n\r";
  // The result tells whether anything was removed, so the second call on the trimmed text returns
  // false.
  EXPECT_TRUE(LarkTrimTrailingLineBreaks(text));
  EXPECT_EQ(text, "End Sub");
  EXPECT_FALSE(LarkTrimTrailingLineBreaks(text));

  EXPECT_EQ(LarkScriptKeyword(0), "Boolean");
  EXPECT_EQ(LarkScriptKeyword(13), " As Object");
  EXPECT_EQ(LarkScriptKeyword(kLarkKeywordComment), "'");
  EXPECT_EQ(LarkScriptKeyword(19), "_");
  // Indexes past either end of the table give an empty text.
  EXPECT_EQ(LarkScriptKeyword(20), "");
  EXPECT_EQ(LarkScriptKeyword(-1), "");
}

TEST(LarkGeometryMath, AnglesGridAndZoom) {
  // The range excludes -180 and includes 180. One turn is added or taken off, so 190 becomes -170;
  // an angle as far out as 600 gives 0.
  const std::pair<double, double> degrees[] = {{190, -170}, {-180, 180}, {600, 0}, {180, 180}, {-190, 170}, {45, 45}};
  for (auto [x, normal] : degrees) EXPECT_DOUBLE_EQ(LarkNormalizeDegrees(x), normal) << x;
  EXPECT_NEAR(LarkNormalizeRadians(-3.5), -3.5 + 2 * 3.14159265358979, 1e-12);
  EXPECT_NEAR(LarkRadToDeg(3.14159265358979 / 2), 90, 1e-9);
  EXPECT_NEAR(LarkDegToRad(270), -3.14159265358979 / 2, 1e-12);

  // Half a grid step is added before dividing: (14 + 5) / 10 is 1 and (15 + 5) / 10 is 2. For -14
  // the quotient -9 / 10 is cut to 0.
  EXPECT_EQ(LarkSnapToGrid(14, 10), 10);
  EXPECT_EQ(LarkSnapToGrid(15, 10), 20);
  EXPECT_EQ(LarkSnapToGrid(-14, 10), 0) << "integer division truncates toward zero";

  // The centre is zoomed and the size kept: at 200 percent the centre 20, 15 moves to 40, 30, and
  // the 20 x 10 rectangle is laid around it.
  EXPECT_EQ(LarkZoomRectPosition({10, 10, 30, 20}, 200), (LarkRect{30, 25, 50, 35}));
  // The window is 210 x 230. The 10 extra pixels in width make a border of 5 on each side and at
  // the bottom; the rest of the height goes on top, so the client starts at 330 - 5 - 200 = 125.
  EXPECT_EQ(LarkGetWindowClientRect({100, 100, 310, 330}, {200, 200}), (LarkRect{105, 125, 305, 325}));

  // The width is padded from 33 to 64; at three bytes a pixel a row takes 192 bytes, and ten rows
  // take 1920.
  const LarkDibLayout dib = LarkDibSectionLayout({0, 0, 33, 10});
  EXPECT_EQ(dib.width, 64);
  EXPECT_EQ(dib.rowBytes, 192);
  EXPECT_EQ(dib.imageBytes, 1920);
}

TEST(LarkTempNames, PrivateUnguessableFilesWithThePrefix) {
  // The prefix is looked for in the last part of the path, in either case and after either kind of
  // slash. A folder of that name does not count, nor does the bare prefix.
  EXPECT_TRUE(LarkIsTempDocName("/tmp/forms/~dsl12.tmp"));
  EXPECT_TRUE(LarkIsTempDocName("C:\\x\\~DSLab.qft"));
  EXPECT_FALSE(LarkIsTempDocName("/home/u/~DSL/a.qft"));
  EXPECT_FALSE(LarkIsTempDocName("~DS"));

  const std::string first = LarkMakeTempName(".qft");
  const std::string second = LarkMakeTempName(".qft");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(LarkIsTempDocName(first));
  EXPECT_TRUE(first.ends_with(".qft"));
  struct stat file {}, dir {};
  // The call creates the file as well as naming it, which is why both files are removed at the
  // end.
  ASSERT_EQ(stat(first.c_str(), &file), 0);
  ASSERT_EQ(stat(std::filesystem::path(first).parent_path().c_str(), &dir), 0);
  EXPECT_EQ(dir.st_mode & 077, 0u) << "the folder is the user's alone";
  EXPECT_EQ(file.st_mode & 077, 0u);
  EXPECT_NE(std::filesystem::path(first).parent_path(), std::filesystem::current_path());
  std::filesystem::remove(first);
  std::filesystem::remove(second);
}

TEST(LarkTempNames, MakeDirCreatesAndEntersFolders) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The process id keeps parallel runs apart, and the extra level makes the call create a parent
  // folder too.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lark-mkdir-" + std::to_string(getpid())) / "a";
  EXPECT_TRUE(LarkMakeDir(dir.string(), false));
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(LarkMakeDir(dir.string(), true)) << "an existing folder is no error";
  EXPECT_EQ(std::filesystem::current_path(), dir);
  // The working directory belongs to the whole process, so it is put back before the folder is
  // deleted and other tests run.
  std::filesystem::current_path(before);
  EXPECT_TRUE(LarkMakeDir("", true));
  std::filesystem::remove_all(dir.parent_path());
}

TEST(LarkArchiveMarkers, ReadOnlyAWholeMatchingMarker) {
  CSLArchiveWriter writer;
  writer.WriteUInt32(kLarkArchiveMarker);
  writer.WriteUInt32(7);
  writer.WriteUInt8(1);
  const std::vector<PVUInt8> bytes = writer.Bytes();
  // Nine bytes: the marker, a number that is not one, and a single byte. Just a match moves the
  // reader, so the 7 can still be read after the failed try.
  CSLArchiveReader reader(bytes);
  CLarkArchiveMarker marker(reader);
  EXPECT_TRUE(marker.ReadMatch());
  EXPECT_FALSE(marker.ReadMatch());
  EXPECT_EQ(reader.ReadUInt32(), 7u) << "a value that is no marker stays to be read";
  EXPECT_FALSE(marker.ReadMatch()) << "fewer than four bytes left";
  EXPECT_EQ(reader.Remaining(), 1u);
}

}  // namespace

namespace {

class HostFrame : public ILarkHostFrame {
public:
  HostFrame(int answer, bool mdi) : m_answer(answer), m_mdi(mdi) {}
  int AnswerDocumentFrameQuery() const override { return m_answer; }
  bool IsMultiDocumentFrame() const override { return m_mdi; }
  int m_answer;
  bool m_mdi;
};

TEST(LarkHostApp, TheMainWindowsAnswerElseItsKind) {
  LarkSetHostFrame(nullptr);
  EXPECT_FALSE(LarkIsMDIApp());
  EXPECT_FALSE(LarkIsSDIApp()) << "no main window: neither";
  // An answer of -1 leaves the decision to the frame's kind. Any other answer overrides it: 0
  // means no even for a multi-document frame, 1 and 2 mean yes even for a plain one.
  const std::tuple<int, bool, bool> cases[] = {{-1, true, true}, {-1, false, false}, {0, true, false}, {1, false, true}, {2, false, true}};
  for (const auto& [answer, mdi, expected] : cases) {
    HostFrame frame(answer, mdi);
    LarkSetHostFrame(&frame);
    EXPECT_EQ(LarkIsMDIApp(), expected) << answer << " " << mdi;
    EXPECT_EQ(LarkIsSDIApp(), !expected);
  }
  // The host holds a pointer to a frame local to the loop, so it must be cleared before anything
  // asks again.
  LarkSetHostFrame(nullptr);
}

}  // namespace
