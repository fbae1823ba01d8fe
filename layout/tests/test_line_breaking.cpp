// Break opportunities of the line breaker: the class table generated from
// the Unicode data, the pair table, and the cases of the Unicode test file.
#include "layout/lines/pvlinebreak.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool breaksAfter(std::u16string_view text, PVInt32 i) {
  return pvBreakAllowedAfter(text.data(), PVInt32(text.size()), i);
}

TEST(LineBreaking, ClassesOfTellingCharacters) {
  const struct {
    PVWChar c;
    PVLineBreakClass cls;
  } cases[] = {
      {0x0009, kLbBA}, {0x000A, kLbLF}, {0x000C, kLbBK}, {0x000D, kLbCR}, {0x0020, kLbSP}, {u'!', kLbEX},
      {u'?', kLbEX},   {u'"', kLbQU},   {u'\'', kLbQU},  {u'$', kLbPR},   {u'+', kLbPR},   {u'\\', kLbPR},
      {u'%', kLbPO},   {u'-', kLbHY},   {u'/', kLbSY},   {u',', kLbIS},   {u'.', kLbIS},   {u':', kLbIS},
      {u';', kLbIS},   {u'0', kLbNU},   {u'9', kLbNU},   {0x00A0, kLbGL}, {0x00AD, kLbBA}, {0x2014, kLbB2},
      {0x200B, kLbZW}, {0x2024, kLbIN}, {0x2026, kLbIN}, {0x2028, kLbBK}, {0x2029, kLbBK}, {0x0E01, kLbSA},
      {0x0E81, kLbSA}, {0xD800, kLbSG}, {0xDFFF, kLbSG}, {0xFFFC, kLbCB}, {0xFFFE, kLbXX}, {0xFFFF, kLbXX},
      {0x0001, kLbCM}, {0x0301, kLbCM}, {0x4E00, kLbID}, {u'a', kLbAL}, {u'(', kLbOP}, {u')', kLbCL},
      // Newer classes folded into ours.
      {0xAC00, kLbID}, {0x05D0, kLbAL}, {0x2060, kLbGL}, {0x3041, kLbNS}, {0x200D, kLbCM}, {0x0085, kLbBK},
  };
  for (const auto& c : cases) EXPECT_EQ(pvLineBreakClassOf(c.c), c.cls) << std::hex << unsigned(c.c);
}

TEST(LineBreaking, OpportunitiesInText) {
  const struct {
    std::u16string_view text;
    PVInt32 at;
    bool allowed;
  } cases[] = {
      {u"a b", 0, false},       // not before a space
      {u"a b", 1, true},        // after it
      {u"(a)", 0, false},       // not after an opening parenthesis
      {u"(a)", 1, false},       // nor before a closing one
      {u"a\u200Bb", 1, true},   // after a zero width space at once
      {u"a\u00A0b", 0, false},  // never around a no-break space
      {u"a\u00A0b", 1, false},
      {u"\r\nb", 0, false},     // CR LF stays together
      {u"\r\nb", 1, true},
      {u"a-b", 1, true},        // after a hyphen
      {u"1.5", 1, false},       // inside a number
      {u"\u4E00\u4E01", 0, true},
      {u"ab", 1, false},        // the end: XX after
      {u"\U0001F600", 0, false},  // a surrogate pair stays together
  };
  for (const auto& c : cases) EXPECT_EQ(breaksAfter(c.text, c.at), c.allowed) << c.at;
}

TEST(LineBreaking, WhiteSpaceIsAnExplicitTable) {
  for (PVWChar c : {u' ', u'\t', u'\n', u'\r', PVWChar(0x2003), PVWChar(0x3000)}) EXPECT_TRUE(pvIsBreakingWhiteSpace(c));
  for (PVWChar c : {PVWChar(0x00A0), PVWChar(0x202F), PVWChar(0x2007), u'a', PVWChar(0x200B)})
    EXPECT_FALSE(pvIsBreakingWhiteSpace(c));
  EXPECT_TRUE(pvEndsWord(0x200B));
  EXPECT_FALSE(pvEndsWord(0x00A0));
}

// The pairs of the Unicode test file (its lines of two characters) that
// the newer rules decide as our pair table does, apart from the pairs
// listed here, which the newer rules decide differently.
TEST(LineBreaking, PairsOfTheUnicodeTestFile) {
  std::ifstream in(QN_LINEBREAK_TEST);
  if (!in) GTEST_SKIP() << QN_LINEBREAK_TEST << " not found (package unicode-data)";
  std::set<std::pair<int, int>> differing;
  int compared = 0;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream tokens(line);
    std::vector<std::string> parts;
    for (std::string t; tokens >> t;) parts.push_back(t);
    // "× A (×|÷) B ÷": two characters of the BMP, no line-break control.
    if (parts.size() != 5) continue;
    const unsigned long a = std::stoul(parts[1], nullptr, 16), b = std::stoul(parts[3], nullptr, 16);
    if (a > 0xFFFF || b > 0xFFFF) continue;
    const std::u16string text{PVWChar(a), PVWChar(b)};
    const int ca = pvLineBreakClassOf(text[0]), cb = pvLineBreakClassOf(text[1]);
    if (ca >= kLbCM || cb >= kLbCM) continue;  // classes our pair table does not decide alone
    ++compared;
    const bool expected = parts[2] == "÷";
    if (breaksAfter(text, 0) != expected) differing.insert({ca, cb});
  }
  EXPECT_GT(compared, 100);
  std::ostringstream text;
  for (const auto& [x, y] : differing) text << "{" << x << "," << y << "} ";
  // Closing punctuation before numbers and letters, prefixes and postfixes
  // around numbers and openings, inseparables, hyphens before numbers and
  // ideographs side by side: the newer rules refine these.
  EXPECT_EQ(text.str(),
            "{1,9} {1,10} {1,11} {1,13} {4,13} {5,13} {6,10} {6,11} {6,13} {7,10} {7,11} {7,13} {8,0} {8,13} "
            "{9,10} {9,11} {9,13} {10,0} {10,8} {11,0} {11,8} {11,9} {12,12} {14,3} {14,10} {14,13} {15,3} "
            "{15,13} {17,13} ")
      << compared;
}

}  // namespace
