/*
 * Exercises the source controller without an editor, checking that text put in through it comes
 * back with the right text, selection and offsets. Each test sets text, moves the selection
 * through the core or an offset, then reads the buffer, the selection or the marker walk back.
 * Lines count from one and columns from zero throughout. Later tests cover snapshots, load
 * messages, settings, nested window holds and a round trip through a file on disk.
 */
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/controller/pvsourcecontroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char16_t kMark = PVSourceController::kMarker;

// Each test gets a fresh controller built on a null pointer, so nothing here may depend on an
// attached editor.
class SourceController : public ::testing::Test {
protected:
  void SetUp() override { controller_.Core().SetClientSize(600, 300); }
  SrcEditRange Selection() { return controller_.Core().GetSelection(); }
  // The walk's pieces, the markers as "|".
  std::vector<std::u16string> Walk() {
    controller_.BeginTextWalk(true);
    std::vector<std::u16string> pieces;
    std::size_t length = 0;
    // A null piece ends the walk; the length is set anew for each piece, so the text is copied out
    // before the next call.
    while (const PVWChar* piece = controller_.NextTextPiece(length)) {
      const std::u16string text(piece, length);
      // Only a piece that is exactly one marker turns into "|". A marker left inside a longer
      // piece would stay raw and fail the comparisons.
      pieces.push_back(text == std::u16string(1, kMark) ? u"|" : text);
    }
    return pieces;
  }
  // Joining lets a test check where the markers fall without fixing where the walk splits the
  // text.
  static std::u16string Joined(const std::vector<std::u16string>& pieces) {
    std::u16string text;
    for (const std::u16string& piece : pieces) text += piece;
    return text;
  }

  PVSourceController controller_{nullptr};
};

TEST_F(SourceController, TheMarkersBecomeTheSelection) {
  const std::u16string both = u"<a>\r\n<b> " + std::u16string(1, kMark) + u"two" + std::u16string(1, kMark) + u"</b>";
  EXPECT_TRUE(controller_.SetSourceText(both));
  EXPECT_EQ(controller_.Buffer().WholeText(), u"<a>\r\n<b> two</b>");
  EXPECT_EQ(Selection(), (SrcEditRange{2, 4, 2, 7}));

  // A single marker makes no selection: it is still removed from the text, but the call returns
  // false and the caret goes to the start.
  const std::u16string one = u"<a>\r\n<b>" + std::u16string(1, kMark) + u"x</b>";
  EXPECT_FALSE(controller_.SetSourceText(one));
  EXPECT_EQ(controller_.Buffer().WholeText(), u"<a>\r\n<b>x</b>");
  EXPECT_EQ(Selection(), (SrcEditRange{1, 0, 1, 0}));
}

TEST_F(SourceController, OffsetsAndPlacesAgreeOnEveryLineEnd) {
  struct Case {
    const char* name;
    PVInt32 lineEnd;
    PVInt32 offset, line, column;
  };
  // The text is the same in every row, but a break counts as one offset for LF and two for CR LF.
  // After the five letters of "abcde" the second line thus starts at 6 or at 7, and offset 8 with
  // CR LF is column 1.
  const Case cases[] = {
      {"start", kLineEndLf, 0, 1, 0},
      {"end of the first line (LF)", kLineEndLf, 5, 1, 5},
      {"second line (LF)", kLineEndLf, 6, 2, 0},
      {"end of the first line (CR LF)", kLineEndCrLf, 5, 1, 5},
      {"second line (CR LF)", kLineEndCrLf, 7, 2, 0},
      {"inside the second line (CR LF)", kLineEndCrLf, 8, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller_.Buffer().SetLineEndType(c.lineEnd);
    controller_.SetSourceText(u"abcde\nfg");
    controller_.GoToOffset(c.offset);
    EXPECT_EQ(Selection(), (SrcEditRange{c.line, c.column, c.line, c.column}));
    EXPECT_EQ(controller_.OffsetOf(c.line, c.column), c.offset) << "an offset taken and given back stays";
  }
  controller_.SetSourceText(u"ab\r\ncd");
  controller_.GoToOffset(100);
  EXPECT_EQ(Selection().startLine, 2) << "past the end: the last line";
}

TEST_F(SourceController, TheWalkPutsTheMarkersAtTheSelection) {
  controller_.SetSourceText(u"0123456789abc");
  // A caret is an empty selection, so both markers come out side by side, between "9" and "a".
  controller_.GoToOffset(10);
  const std::vector<std::u16string> pieces = Walk();
  EXPECT_EQ(Joined(pieces), u"0123456789||abc");

  controller_.SetSourceText(u"ab\r\ncd");
  controller_.Core().SetSelection({1, 1, 2, 1});
  EXPECT_EQ(Joined(Walk()), u"a|b\r\nc|d");

  // Offsets past the text's end: both markers after the last piece.
  controller_.SetSourceText(u"xyz");
  controller_.Core().SetSelection({1, 50, 1, 60});
  const std::vector<std::u16string> past = Walk();
  // Stops the test before the index arithmetic below, which would wrap round on an unsigned size
  // if there were too few pieces.
  ASSERT_GE(past.size(), 3u);
  EXPECT_EQ(past[past.size() - 1], u"|");
  EXPECT_EQ(past[past.size() - 2], u"|");
  EXPECT_EQ(Joined(past), u"xyz||");
}

TEST_F(SourceController, SwappingSnapshotsKeepsTextAndSelection) {
  controller_.SetSourceText(u"one\r\ntwo");
  controller_.Core().SetSelection({2, 0, 2, 2});
  SrcEditSnapshot other;
  other.text = u"three\r\nfour\r\nfive";
  other.startLine = 3, other.startOffset = 1, other.endLine = 3, other.endOffset = 3;
  SrcEditSnapshot saved;
  // The new state goes in and the replaced text and selection come out in the second snapshot;
  // zero means success, and a null first snapshot gives -1.
  EXPECT_EQ(controller_.SwapSnapshot(&other, &saved), 0);
  EXPECT_EQ(controller_.Buffer().WholeText(), u"three\r\nfour\r\nfive");
  EXPECT_EQ(Selection(), (SrcEditRange{3, 1, 3, 3}));
  ASSERT_TRUE(saved.text);
  EXPECT_EQ(*saved.text, u"one\r\ntwo");
  EXPECT_EQ(saved.startLine, 2);
  EXPECT_EQ(saved.endOffset, 2);

  EXPECT_EQ(controller_.RestoreSnapshot(&saved), 0);
  EXPECT_EQ(controller_.Buffer().WholeText(), u"one\r\ntwo");
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 2, 2}));
  EXPECT_EQ(controller_.SwapSnapshot(nullptr, &saved), -1);
}

TEST_F(SourceController, LoadProblemsAreReported) {
  // Counts line feeds plus one, which equals the number of lines only because the message has no
  // trailing feed.
  const auto lines = [](const std::u16string& text) { return 1 + std::count(text.begin(), text.end(), u'\n'); };
  const std::u16string unnamed = PVSourceController::LoadProblemText(25084, nullptr);
  const std::u16string named = PVSourceController::LoadProblemText(25083, u"book.xml");
  EXPECT_EQ(lines(unnamed), 8);
  EXPECT_EQ(lines(named), 4);
  EXPECT_EQ(named.substr(0, named.find(u'\n')), u"book.xml:");
  EXPECT_EQ(unnamed.back(), u'.') << "no line feed after the last line";
  EXPECT_EQ(PVSourceController::LoadProblemText(25999, nullptr), u"Undefined error 25999");

  // This fixture installs no user interface, so a local one records the message. It is uninstalled
  // before the checks, so a failing assertion cannot leave the global pointer to a destroyed
  // object.
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  controller_.ReportLoadProblem(25084, nullptr);
  pvSetUserInterface(nullptr);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, unnamed);
}

}  // namespace

namespace {

TEST_F(SourceController, SettingsAppliedLayTheTextOutAgainAndKeepTheSelection) {
  controller_.SetSourceText(u"\tab\ncd");
  // Column 1 is just after the tab: columns count characters, not display cells, so a wider tab
  // must leave this selection unchanged.
  controller_.Core().SetSelection({1, 1, 2, 1});
  int fontChanges = 0;
  controller_.SetFontHandler([&] { ++fontChanges; });
  SrcEditSettings settings = controller_.Settings();
  settings.tabSize = 8;
  settings.autoIndent = false;
  controller_.ApplySettings(settings);
  EXPECT_EQ(controller_.Buffer().GetTabSize(), 8);
  EXPECT_FALSE(controller_.Buffer().GetAutoIndent());
  EXPECT_EQ(fontChanges, 0);
  EXPECT_EQ(controller_.Core().GetSelection(), (SrcEditRange{1, 1, 2, 1}));
  settings.fontSize = 14;
  controller_.ApplySettings(settings);
  EXPECT_EQ(fontChanges, 1);

  // Holds nest: false adds one, true releases one, and the count left is returned, here 1, 2, 1,
  // 0. A surplus release stays at 0.
  EXPECT_EQ(controller_.HoldWindow(false), 1);
  EXPECT_FALSE(controller_.Core().GetRedraw());
  EXPECT_TRUE(controller_.Core().IsHeld()) << "the window paints nothing while held";
  EXPECT_EQ(controller_.HoldWindow(false), 2);
  EXPECT_EQ(controller_.HoldWindow(true), 1);
  EXPECT_EQ(controller_.HoldWindow(true), 0);
  EXPECT_TRUE(controller_.Core().GetRedraw());
  EXPECT_FALSE(controller_.Core().IsHeld());
  EXPECT_EQ(controller_.HoldWindow(true), 0) << "never below none";
}

TEST_F(SourceController, FilesLoadReloadAndSaveWithTabsExpandedWhenAsked) {
  const std::string path = ::testing::TempDir() + "/qn_source_controller.txt";
  // Widens byte by byte, which gives the right path only while it is plain ASCII.
  const std::u16string path16(path.begin(), path.end());
  // The last character lies beyond the single-byte range, so it sets the wide-character answer and
  // must survive the UTF-8 round trip.
  controller_.SetSourceText(u"\tone\r\ntwo\u0101");
  EXPECT_TRUE(controller_.HasWideCharacters());
  SrcEditSettings settings = controller_.Settings();
  settings.expandTabsOnSave = true;
  // With a tab size of 4, the tab at the line's start is written as four spaces, which the load
  // below reads back.
  settings.tabSize = 4;
  controller_.ApplySettings(settings);
  ASSERT_TRUE(controller_.SaveFile(path16.c_str(), PVFileEncoding::Utf8, false));

  PVFileEncoding encoding = PVFileEncoding::SingleByte;
  // Starts as true so that the false expected after loading shows that the call wrote it.
  bool mark = true;
  EXPECT_EQ(controller_.LoadFile(path16.c_str(), &encoding, &mark), 0);
  EXPECT_EQ(controller_.Buffer().WholeText(), u"    one\r\ntwo\u0101");
  EXPECT_FALSE(mark);
  EXPECT_EQ(controller_.ReloadFile(path16.c_str(), &encoding, &mark), 0);
  EXPECT_EQ(controller_.Core().GetSelection(), (SrcEditRange{2, 0, 2, 0})) << "the last line's start";
  EXPECT_NE(controller_.LoadFile(u"/no/such/file", &encoding, &mark), 0);
  std::remove(path.c_str());
}

}  // namespace
