// Character input: decoding, record ends, push-back, rollback and contexts.
#include "parser/tests/parserfixture.h"

#include <memory>

#include "base/memory/pvheap.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvxmldecl.h"

namespace {

using InputTest = ParserFixture;

TEST_F(InputTest, RecordEndsReadAsOneLineFeedEach) {
  pushBytes("a\r\nb\rc\nd");
  EXPECT_EQ(readAll(), u"a\nb\nc\nd");
  EXPECT_EQ(sgmlCurrentPosition(), 7);  // CR LF counts once
  EXPECT_EQ(sgmlCurrentLine(), 4);
}

TEST_F(InputTest, SignaturesChooseTheEncoding) {
  struct Case {
    std::string bytes;
    PVInt32 encoding;
    std::u16string text;
  };
  const Case cases[] = {
      {std::string("<\0?\0x\0", 6), kEncodingUtf16LE, u"<?x"},        // not consumed
      {std::string("\0<\0?", 4), kEncodingUtf16BE, u"<?"},
      {std::string("\xFF\xFE" "a\0", 4), kEncodingUtf16LE, u"\uFEFFa"},  // mark read as U+FEFF
      {"\xEF\xBB\xBF\xC3\xA9\xF0\x9F\x98\x80", kEncodingUtf8, u"\uFEFF\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    closeAllInput();
    pushBytes(c.bytes);
    EXPECT_TRUE(detectByteOrderMark());
    EXPECT_EQ(currentEncoding(), c.encoding);
    std::u16string read;
    for (PVInt32 ch = getChar(); ch >= 0 && ch <= 0xFFFF; ch = getChar()) read += static_cast<char16_t>(ch);
    EXPECT_EQ(read, c.text);
  }
}

TEST_F(InputTest, CharactersAboveTheBasicPlaneAndBrokenSequences) {
  pushBytes("\xF0\x9F\x98\x80\xF7\xBF\xBF\xBF\xE2\x82");
  setUtf8Input();
  EXPECT_EQ(getChar(), 0x1F600);
  EXPECT_EQ(getChar(), 0xFFFD);  // beyond U+10FFFF
  EXPECT_GE(getChar(), 0);       // a truncated sequence still gives one character
  EXPECT_EQ(getChar(), kEndOfInput);
}

TEST_F(InputTest, EmptyEntityReturnsItsEndOnce) {
  pushText(u"x");
  pushInput(kInputEntityText, nullptr, 0, false, kEncodingUtf16LE, true);
  EXPECT_EQ(getChar(), kEntityEnd);
  EXPECT_EQ(getChar(), u'x');
  EXPECT_EQ(getChar(), kEndOfInput);
}

TEST_F(InputTest, PushedBackEntityEndIsReturnedAgain) {
  pushText(u"x");
  static const char16_t kText[] = u"ab";
  pushEntityText(kText, 2);
  EXPECT_EQ(getChar(), u'a');
  EXPECT_EQ(getChar(), u'b');
  EXPECT_EQ(getChar(), kEntityEnd);
  unnextChar(kEntityEnd);
  unnextChar(u'b');
  EXPECT_EQ(getChar(), u'b');
  EXPECT_EQ(getChar(), kEntityEnd);
  EXPECT_EQ(getChar(), u'x');
}

TEST_F(InputTest, RollbackAfterPushingBackMoreThanWasRead) {
  pushText(u"xabcdef");
  EXPECT_EQ(getChar(), u'x');
  startRollback();
  EXPECT_EQ(getChar(), u'a');
  EXPECT_EQ(getChar(), u'b');
  EXPECT_EQ(getChar(), u'c');
  unnextChar(u'c');
  unnextChar(u'b');
  unnextChar(u'a');
  unnextChar(u'x');
  EXPECT_EQ(getChar(), u'x');
  EXPECT_EQ(getChar(), u'a');
  rollback();
  EXPECT_EQ(readAll(), u"xabcdef");
}

TEST_F(InputTest, RollbackReturnsTheScannedTextInOrder) {
  pushText(u"name='v' rest");
  startRollback();
  for (int i = 0; i < 8; ++i) getChar();
  peekChar();
  rollback();
  EXPECT_EQ(readAll(), u"name='v' rest");
}

TEST_F(InputTest, PushedBackCharactersFollowANewSource) {
  pushText(u"xyz");
  EXPECT_EQ(getChar(), u'x');
  unnextChar(u'x');
  static const char16_t kLiteral[] = u"ab";
  pushLiteralText(kLiteral, 2, false);
  EXPECT_EQ(readAll(), u"abxyz");
}

TEST_F(InputTest, ControlZEndsTheDocument) {
  pushBytes("ab\x1A" "cd");
  EXPECT_EQ(readAll(), u"ab");
  EXPECT_EQ(getChar(), kEndOfInput);
}

TEST_F(InputTest, TokenCaptureFollowsReadsAndPushBacks) {
  pushText(u"<abc>");
  startTokenCapture(nullptr);
  getChar();
  getChar();
  PVInt32 c = getChar();
  unnextChar(c);
  EXPECT_EQ(std::u16string(capturedToken()), u"<a");
}

// A run of data takes at once what getChar would give one by one, up to the
// first character the caller must look at itself, and leaves the same
// counts behind; it tells whether it stopped before such a character (where
// another run would take nothing) or at the end of its source.
TEST_F(InputTest, DataRunsStopWhereTheCallerMustLook) {
  struct Case {
    const char* text;
    std::u16string_view stops, afterLineFeed;
    std::u16string_view run;
    bool blocked;
  } cases[] = {
      {"plain text<b>", u"", u"", u"plain text", true},
      {"a_b c", u"_", u"", u"a", true},
      {"one\ntwo\n", u"", u"", u"one\ntwo\n", false},
      // After a line feed the next record begins: only its stops end the run.
      {"one\n two", u"", u" ", u"one\n", false},
      {"one two\nthree \n", u"", u" ", u"one two\nthree \n", false},
      {"ab\rcd", u"", u"", u"ab", true},
      {"caf\xE9 au lait", u"", u"", u"caf\u00E9 au lait", false},
      {"a\x01" "b", u"", u"", u"a", true},
      {"ab\x7F", u"", u"", u"ab", true},
  };
  for (const Case& c : cases) {
    closeAllInput();
    PVDataStops stops;
    for (char16_t s : c.stops) stops.ascii.Add(s);
    for (char16_t s : c.afterLineFeed) stops.afterLineFeed.Add(s);
    pushBytes(c.text);
    PVWChar out[64];
    bool blocked = !c.blocked;
    const std::size_t n = readDataRun(out, std::size(out), &stops, &blocked);
    EXPECT_EQ(std::u16string_view(out, n), c.run) << c.text;
    EXPECT_EQ(blocked, c.blocked) << c.text;
    if (blocked) {
      bool again = false;
      EXPECT_EQ(readDataRun(out, std::size(out), &stops, &again), 0u) << c.text;
    }
    const PVInt32 line = sgmlCurrentLine(), column = sgmlCurrentColumn(), position = sgmlCurrentPosition();
    closeAllInput();
    pushBytes(c.text);
    for (std::size_t i = 0; i < n; ++i) getChar();
    EXPECT_EQ(line, sgmlCurrentLine()) << c.text;
    EXPECT_EQ(column, sgmlCurrentColumn()) << c.text;
    EXPECT_EQ(position, sgmlCurrentPosition()) << c.text;
  }
}

// Characters put back as a text are read again in order, by getChar and by
// a run of ASCII characters, with the column counted back and forth.
TEST_F(InputTest, TextPutBackIsReadAgainInOrder) {
  pushText(u" abc;");
  for (int i = 0; i < 4; ++i) getChar();
  const PVInt32 column = sgmlCurrentColumn();
  unnextText(u"&xy");
  EXPECT_EQ(sgmlCurrentColumn(), column - 3);
  EXPECT_EQ(getChar(), u'&');
  PVAsciiSet letters;
  for (char16_t c = u'a'; c <= u'z'; ++c) letters.Add(c);
  PVWChar out[8];
  const std::size_t n = readAsciiRun(out, std::size(out), letters);
  EXPECT_EQ(std::u16string_view(out, n), u"xy");
  EXPECT_EQ(sgmlCurrentColumn(), column);
  EXPECT_EQ(readAll(), u";");
}

// A text held back is read, peeked at, counted, recorded and captured as the
// same text put back would be, by every reader of the input, and taken in one
// step only where it is the text asked for.
TEST_F(InputTest, TextHeldBackReadsAsTextPutBack) {
  using Step = void (*)(std::u16string& seen);
  static const char16_t kLiteral[] = u"<>";
  struct Case {
    const char* name;
    Step step;
  } cases[] = {
      {"getChar", [](std::u16string&) {}},
      {"peekChar", [](std::u16string& seen) { seen += static_cast<char16_t>(peekChar()); }},
      {"peekAhead", [](std::u16string& seen) { seen += static_cast<char16_t>(peekAhead(4)); }},
      {"peekPlainAhead",
       [](std::u16string& seen) {
         PVInt32 ahead[4];
         seen += static_cast<char16_t>(u'0' + peekPlainAhead(ahead, 4));
       }},
      {"takeAsciiText", [](std::u16string& seen) { seen += static_cast<char16_t>(u'1' + takeAsciiText(u"&")); }},
      {"readAsciiRun",
       [](std::u16string& seen) {
         PVAsciiSet any;
         for (char16_t c = u' '; c < 127; ++c) any.Add(c);
         PVWChar out[4];
         seen.append(out, readAsciiRun(out, 3, any));
       }},
      {"readDataRun",
       [](std::u16string& seen) {
         PVWChar out[8];
         seen += static_cast<char16_t>(u'0' + readDataRun(out, 8));
       }},
      {"unnextChar", [](std::u16string&) { unnextChar(u'!'); }},
      {"unnextText", [](std::u16string&) { unnextText(u"!?"); }},
      {"newSource", [](std::u16string&) { pushLiteralText(kLiteral, 2, false); }},
      {"rollback",
       [](std::u16string& seen) {
         startRollback();
         seen += static_cast<char16_t>(getChar());
         seen += static_cast<char16_t>(getChar());
         rollback();
       }},
      {"takeOther", [](std::u16string& seen) { seen += takeHeldBackText(u"&ab;") ? u'+' : u'-'; }},
      {"takeIt", [](std::u16string& seen) { seen += takeHeldBackText(u"&xy;") ? u'+' : u'-'; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each way of putting the reference back, then the step, then all the rest.
    std::u16string outcome[2];
    for (int held = 0; held < 2; ++held) {
      closeAllInput();
      pushText(u"ab_cd e\nf");
      for (int i = 0; i < 3; ++i) getChar();
      startTextCapture();
      std::u16string& seen = outcome[held];
      if (held)
        holdBackText(u"&xy;");
      else
        unnextText(u"&xy;");
      seen += u'|' + std::u16string(1, static_cast<char16_t>(u'0' + sgmlCurrentColumn())) + u'|' +
              static_cast<char16_t>(u'0' + sgmlCurrentPosition());
      c.step(seen);
      seen += u'|' + std::u16string(1, static_cast<char16_t>(u'0' + sgmlCurrentColumn())) + u'|' +
              static_cast<char16_t>(u'0' + sgmlCurrentPosition()) + u'|';
      seen += readAll();
      seen += u'|' + std::u16string(1, static_cast<char16_t>(u'0' + sgmlCurrentLine()));
      const std::unique_ptr<PVWChar, PVFreeDeleter> captured(takeCapturedText());
      seen += u'|' + std::u16string(captured.get());
    }
    EXPECT_EQ(outcome[1], outcome[0]);
  }
}

// A run takes its first character from its own set, and tells whether it
// stopped before a plain ASCII character the set does not take: not before
// CR (read as a line feed), a byte above ASCII, the end of the source or the
// end of its room; counts stay as getChar leaves them.
TEST_F(InputTest, AsciiRunsTellWhereTheyStopped) {
  PVAsciiSet letters, nameChars;
  for (char16_t c = u'a'; c <= u'z'; ++c) letters.Add(c);
  nameChars = letters;
  for (char16_t c = u'0'; c <= u'9'; ++c) nameChars.Add(c);
  struct Case {
    std::string text;
    std::size_t max;
    std::u16string run;
    bool endsBeforeAscii;
  };
  const Case cases[] = {
      {"a1b2 c", 8, u"a1b2", true},
      {"1ab", 8, u"", true},  // the first character is not in the first set
      {"ab\r\nc", 8, u"ab", false},
      {"ab\xC3\xA9", 8, u"ab", false},
      {"ab", 8, u"ab", false},
      {"abcd;", 2, u"ab", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    closeAllInput();
    pushBytes(c.text);
    PVWChar out[8];
    bool endsBeforeAscii = !c.endsBeforeAscii;
    const std::size_t n = readAsciiRun(out, c.max, nameChars, &letters, &endsBeforeAscii);
    EXPECT_EQ(std::u16string_view(out, n), c.run);
    EXPECT_EQ(endsBeforeAscii, c.endsBeforeAscii);
    EXPECT_EQ(sgmlCurrentColumn(), static_cast<PVInt32>(n));
    EXPECT_EQ(sgmlCurrentPosition(), static_cast<PVInt32>(n));
  }
}

// A text compared where it stands is taken only where each of its
// characters is the plain ASCII one standing there; where a character could
// read otherwise (CR, a byte above ASCII in UTF-8, Ctrl-Z, the end of the
// source) the comparison is left to getChar. Taking leaves the counts that
// getChar leaves; anything else takes nothing.
TEST_F(InputTest, TextComparedInPlaceTakesOnlyPlainMatches) {
  struct Case {
    std::string bytes;
    std::u16string_view text;
    PVInt32 result;
  };
  const Case cases[] = {
      {"</a>", u"</", 1},
      {"a\nb;", u"a\nb", 1},
      {"<a>", u"</", 0},
      {"x\xC3\xA9", u"ab", 0},  // the first character differs for certain
      {"\r\n", u"\n", -1},      // CR reads as a line feed
      {"\xC3\xA9", u"e", -1},
      {"a\x1A", u"a\x1A", -1},
      {"ab", u"abc", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    closeAllInput();
    pushBytes(c.bytes);
    setUtf8Input();
    EXPECT_EQ(takeAsciiText(c.text), c.result);
    const PVInt32 line = sgmlCurrentLine(), column = sgmlCurrentColumn(), position = sgmlCurrentPosition();
    closeAllInput();
    pushBytes(c.bytes);
    setUtf8Input();
    for (std::size_t i = 0; c.result == 1 && i < c.text.size(); ++i) getChar();
    EXPECT_EQ(line, sgmlCurrentLine());
    EXPECT_EQ(column, sgmlCurrentColumn());
    EXPECT_EQ(position, sgmlCurrentPosition());
  }
  closeAllInput();
  pushBytes("ab");
  unnextChar(getChar());
  EXPECT_EQ(takeAsciiText(u"a"), -1);  // characters pushed back are no longer bytes
}

// Looking ahead in place gives the characters that stand as single bytes and
// takes none of them.
TEST_F(InputTest, PlainLookAheadStopsAtBytesThatAreNoCharacterOfTheirOwn) {
  struct Case {
    std::string bytes;
    bool utf8;
    std::u16string_view plain;
  };
  const Case cases[] = {
      {"ab\rc", true, u"ab"},
      {"a\x1A" "b", true, u"a"},
      {"a\xC3\xA9", true, u"a"},
      {"a\xE9", false, u"a\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    closeAllInput();
    pushBytes(c.bytes);
    if (c.utf8) setUtf8Input();
    PVInt32 out[8];
    const std::size_t n = peekPlainAhead(out, std::size(out));
    EXPECT_EQ(std::u16string(out, out + n), c.plain);
    EXPECT_EQ(sgmlCurrentPosition(), 0);
  }
}

// Elements nest far deeper than any fixed stack: every context pushed is
// popped back to.
TEST_F(InputTest, DeepContextsPopBackToTheOnesPushed) {
  resetContexts();
  for (int i = 0; i < 100; ++i) pushContext(i % 2 ? kContextTag : kContextLiteral);
  EXPECT_EQ(popContext(), 99);
  EXPECT_EQ(currentContext(), kContextLiteral);
  EXPECT_EQ(popContext(), 98);
  EXPECT_EQ(currentContext(), kContextTag);
  while (popContext() > 0) {
  }
  EXPECT_EQ(currentContext(), kContextContent);
  EXPECT_EQ(popContext(), 0);
}

}  // namespace
