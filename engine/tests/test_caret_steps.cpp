// Caret steps through DocBook and XHTML documents, by position and
// following the screen, over deletion marks, by words, and the arrow,
// word, Home and End commands that use them.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// A display that lays every text node out on one line of its own, ten
// units a position, so that tests can say which positions show at the
// same place: a node given an x origin starts there.
class GeometryDisplay : public edtest::RecordingDisplay {
public:
  explicit GeometryDisplay(std::vector<std::string>& log) : RecordingDisplay(log) {}

  bool GetCaretPoint(PVNode* node, PVUInt32 offset, bool, const PVCaretGoal*, PVCaretPoint* point) override {
    const auto line = lines.find(node);
    if (line == lines.end()) return false;
    *point = {line->second.x + PVInt32(offset) * 10, line->second.y, 10};
    return true;
  }
  bool HitPosition(PVInt32 x, PVInt32 y, PVNode** node, PVUInt32* offset) override {
    for (const auto& [n, line] : lines) {
      if (y < line.y || y >= line.y + 10 || x < line.x) continue;
      const PVUInt32 at = PVUInt32((x - line.x + 5) / 10);
      if (at > n->GetLength()) continue;
      *node = n;
      *offset = at;
      return true;
    }
    return false;
  }

  // Elements named in blocks are laid out as blocks, the rest inline.
  PVInt32 GetDisplayValue(const PVNode* node) override {
    if (!node->IsElement() || !editor_) return -1;
    const PVWChar* name = editor_->GetElementTypeName(node);
    return name && blocks.count(name) ? 0 : 1;
  }

  struct Line {
    PVInt32 x;
    PVInt32 y;
  };
  std::map<PVNode*, Line> lines;
  std::set<std::u16string> blocks;
};

class TextClipboard : public PVEditorClipboard {
public:
  bool HasText() const override { return !text.empty(); }
  std::u16string GetUnicodeText() const override {
    if (throws) pvThrowFailure(&gDefaultFailure);
    return text;
  }
  std::u16string text;
  bool throws = false;
};

struct Place {
  const char16_t* element;  // null: the document element's parent (the root)
  int skip;                 // which element of that name
  PVUInt32 offset;
};

class CaretStepTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    auto owned = std::make_unique<GeometryDisplay>(log);
    display = owned.get();
    editor.SetMainDisplay(std::move(owned));
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVNode* Node(const Place& place) {
    return place.element ? edtest::find(*editor.GetDocument(), place.element, place.skip)
                         : editor.GetDocument()->GetRoot();
  }
  PVCaretPos At(const Place& place) {
    PVNode* node = Node(place);
    EXPECT_NE(node, nullptr);
    return PVCaretPos(PVSpan(node, place.offset, place.offset), &editor, false);
  }
  std::string Describe(const PVSpan& span) {
    PVWChar* name = editor.GetDocument()->GetElementName(span.GetContainer());
    std::string text = name ? pvToUtf8(name) : "root";
    pvFree(name);
    const PVNode* node = span.GetContainer();
    int skip = 0;
    if (node->IsElement())
      while (edtest::find(*editor.GetDocument(), pvFromUtf8(text).c_str(), skip) != node) ++skip;
    text += "[" + std::to_string(skip) + "]:" + std::to_string(span.GetStart());
    if (!span.IsCollapsed()) text += "-" + std::to_string(span.GetEnd());
    return text;
  }
  std::string Run(PVInt32 command) {
    PVCommand message(command, nullptr);
    pvDispatchCommand(editor, message);
    return Describe(*editor.GetSelection());
  }
  void Select(const Place& place) { editor.SetSelection(At(place)); }

  PVHeadlessUserInterface ui{false};
  std::vector<std::string> log;
  PVDocEditor editor;
  GeometryDisplay* display = nullptr;
};

// <para>See <xref linkend="s2"/> and <ulink url="...">the site</ulink>.</para>
// See: 0-3, xref at 4, " and " 5-9, ulink at 10, "." at 11, length 12.
TEST_F(CaretStepTest, StepsByPositionThroughDocBookInlineMarkup) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  struct Case {
    Place from;
    bool forward;
    const char* after;
  };
  const Case cases[] = {
      {{u"para", 0, 3}, true, "para[0]:4"},
      {{u"para", 0, 4}, true, "xref[0]:0"},  // an element with tags is entered
      {{u"xref", 0, 0}, true, "para[0]:5"},
      {{u"para", 0, 10}, true, "ulink[0]:0"},
      {{u"ulink", 0, 8}, true, "para[0]:11"},
      {{u"para", 0, 5}, false, "xref[0]:0"},
      {{u"ulink", 0, 0}, false, "para[0]:10"},
      {{u"para", 0, 0}, false, "section[0]:"},  // before the para in its section
  };
  for (const Case& c : cases) {
    PVCaretPos pos = At(c.from);
    if (c.forward)
      pos.MoveForward(false, true);
    else
      pos.MoveBackward(false, true);
    const std::string got = Describe(pos);
    EXPECT_EQ(got.rfind(c.after, 0), 0u) << got << " from " << c.from.offset;
    if (c.forward) {
      EXPECT_TRUE(pos.GetLineStartAffinity());
    }
  }
}

TEST_F(CaretStepTest, AtTheEndOfTheRootTheCaretStaysAndTakesTheLineStart) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  PVNode* root = editor.GetDocument()->GetRoot();
  PVCaretPos pos(PVSpan(root, root->GetLength(), root->GetLength()), &editor, false);
  pos.MoveForward(false, true);
  EXPECT_EQ(pos.GetContainer(), root);
  EXPECT_EQ(pos.GetStart(), root->GetLength());
  EXPECT_TRUE(pos.GetLineStartAffinity());
  // Without a display nothing moves.
  PVDocEditor bare;
  edtest::open(bare, edtest::testData("valid/docbook.xml"));
  PVCaretPos still(PVSpan(edtest::find(*bare.GetDocument(), u"para"), 3, 3), &bare, false);
  still.MoveForward(false, true);
  EXPECT_EQ(still.GetStart(), 3u);
}

TEST_F(CaretStepTest, AVisualStepPassesPositionsThatShowAtTheSamePlace) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  PVNode* para = edtest::find(*editor.GetDocument(), u"para");
  PVNode* ulink = edtest::find(*editor.GetDocument(), u"ulink");
  // The link's text goes on where the paragraph's text is before it.
  display->lines[para] = {0, 0};
  display->lines[ulink] = {100, 0};
  PVCaretPos pos = At({u"para", 0, 10});
  pos.MoveForward(true, true);
  EXPECT_EQ(Describe(pos), "ulink[0]:1");  // (ulink, 0) shows where (para, 10) does
  pos.MoveBackward(true, true);
  EXPECT_EQ(Describe(pos), "ulink[0]:0");
  pos.MoveBackward(true, true);
  EXPECT_EQ(Describe(pos), "para[0]:9");  // (para, 10) shows where the caret is
  // Without geometry for the position the step is by position.
  PVCaretPos plain = At({u"para", 0, 10});
  display->lines.clear();
  plain.MoveForward(true, true);
  EXPECT_EQ(Describe(plain), "ulink[0]:0");
}

TEST_F(CaretStepTest, VisualStepsWalkTheStopsOfThreeDeletionMarks) {
  PVRevisionMark::SetUserName(u"alice");
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  PVNode* title = edtest::find(*editor.GetDocument(), u"title", 1);  // "First"
  display->lines[title] = {0, 0};
  PVRevisionMark* marks[3];
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<PVDocument> held = pvCopySpanToNewDocument(PVSpan(title, 0, PVUInt32(i + 1)));
    PVMarkAdjuster adjuster(title, nullptr, true);
    marks[i] = PVRevisionMarks::CreateDeletionMark(adjuster, PVSpan(title, 2, 2), std::move(held), u"bob", 1000);
  }
  const PVRevisionMarks list(title);
  PVRevisionMark* m1 = list.FirstDeletionAt(2);
  PVRevisionMark* m2 = PVRevisionMarks::NextStartingAt(m1);
  PVRevisionMark* m3 = PVRevisionMarks::NextStartingAt(m2);
  ASSERT_TRUE(m1 && m2 && m3);
  const std::pair<PVRevisionMark*, PVInt32> forward[] = {{m1, 1}, {m1, 2}, {m2, 1}, {m2, 2},
                                                          {m3, 1}, {m3, 2}, {m3, 3}};
  PVCaretPos pos = At({u"title", 1, 1});
  for (const auto& [mark, side] : forward) {
    pos.MoveForward(true, true);
    ASSERT_NE(pos.GetGoal(), nullptr);
    EXPECT_EQ(pos.GetGoal()->mark, mark);
    EXPECT_EQ(pos.GetGoal()->side, side);
    EXPECT_EQ(pos.GetStart(), 2u);
  }
  pos.MoveForward(true, true);
  EXPECT_EQ(pos.GetGoal(), nullptr);
  EXPECT_EQ(pos.GetStart(), 3u);
  // Back: (m3, 3) first, down to (m1, 1), then off the offset.
  const std::pair<PVRevisionMark*, PVInt32> backward[] = {{m3, 3}, {m3, 2}, {m3, 1}, {m2, 2},
                                                           {m2, 1}, {m1, 2}, {m1, 1}};
  for (const auto& [mark, side] : backward) {
    pos.MoveBackward(true, true);
    ASSERT_NE(pos.GetGoal(), nullptr);
    EXPECT_EQ(pos.GetGoal()->mark, mark);
    EXPECT_EQ(pos.GetGoal()->side, side);
  }
  pos.MoveBackward(true, true);
  EXPECT_EQ(pos.GetGoal(), nullptr);
  EXPECT_EQ(pos.GetStart(), 1u);
  (void)marks;
  PVRevisionMark::SetUserName(nullptr);
}

TEST_F(CaretStepTest, ArrowKeysCorrectTheCaretToPlacesWhereTextMayBeTyped) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  struct Case {
    Place from;
    PVInt32 command;
    const char* after;
  };
  const Case cases[] = {
      {{u"para", 0, 3}, 279, "para[0]:4"},
      {{u"para", 0, 4}, 279, "para[0]:5"},    // the empty xref takes no caret
      {{u"para", 0, 5}, 278, "para[0]:4"},
      {{u"para", 0, 12}, 279, "para[1]:0"},   // over the list's markup into its paragraph
      {{u"para", 1, 0}, 278, "para[0]:12"},
      {{u"title", 0, 0}, 278, "title[0]:0"},  // nothing before the first text
  };
  for (const Case& c : cases) {
    Select(c.from);
    EXPECT_EQ(Run(c.command), c.after) << "from offset " << c.from.offset << " by " << c.command;
  }
}

TEST_F(CaretStepTest, ShiftArrowsExtendFromAFixedAnchorAndAPlainArrowCollapses) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  Select({u"para", 0, 0});
  Run(118);
  Run(118);
  EXPECT_EQ(Run(118), "para[0]:0-3");
  EXPECT_EQ(Run(117), "para[0]:0-2");
  EXPECT_EQ(Run(279), "para[0]:2");
  // Shift+Left at the start of the document leaves the selection.
  PVNode* root = editor.GetDocument()->GetRoot();
  editor.SetSelection(PVCaretPos(PVSpan(root, 0, 0), &editor, false));
  Run(117);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), root);
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
}

TEST_F(CaretStepTest, WordMovesGoFromWordStartToWordStartAcrossMarkup) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  Select({u"para", 0, 0});
  EXPECT_EQ(Run(165), "para[0]:6");   // "and": the empty xref holds no word
  EXPECT_EQ(Run(165), "ulink[0]:0");  // "the"
  EXPECT_EQ(Run(165), "ulink[0]:4");  // "site"
  EXPECT_EQ(Run(169), "ulink[0]:0");
  EXPECT_EQ(Run(169), "para[0]:6");
  EXPECT_EQ(Run(169), "para[0]:0");
  EXPECT_EQ(Run(169), "title[1]:0");  // the section's title "First"
  // Extending by words keeps the anchor.
  Select({u"para", 0, 0});
  EXPECT_EQ(Run(127), "para[0]:0-6");
}

TEST_F(CaretStepTest, XhtmlStepsNeverStopBetweenTableRowsOrCells) {
  edtest::open(editor, edtest::testData("valid/xhtml.xml"));
  PVNode* tr = edtest::find(*editor.GetDocument(), u"tr");
  ASSERT_NE(tr, nullptr);
  for (PVUInt32 k = 0; k <= tr->GetLength(); ++k) EXPECT_FALSE(pvIsCaretStop(tr, editor, k)) << k;
  EXPECT_TRUE(pvIsCaretStop(edtest::find(*editor.GetDocument(), u"td"), editor, 0));
  // From the end of the first cell one step reaches the second cell.
  PVCaretPos pos = At({u"td", 0, 1});
  pos.MoveForward(false, true);
  EXPECT_EQ(Describe(pos), "td[1]:0");
  pos.MoveBackward(false, true);
  EXPECT_EQ(Describe(pos), "td[0]:1");
}

// <section>: "\n    " 0-4, title at 5, "\n    " 6-10, para at 11, "\n    "
// 12-16, orderedlist at 17, "\n  " 18-20, length 21.
TEST_F(CaretStepTest, ShiftArrowsSelectBlockContainersWholeAndPassTrailingBlanks) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  display->blocks = {u"article", u"section", u"title", u"para", u"orderedlist", u"listitem"};
  PVNode* section = Node({u"section", 0, 0});
  ASSERT_EQ(section->GetLength(), 21u);
  struct Case {
    Place from;
    std::vector<PVInt32> keys;
    const char* after;
  };
  const Case cases[] = {
      // At the end of a paragraph Shift+Right takes the paragraph whole;
      // Shift+Left gives it back.
      {{u"para", 0, 12}, {118}, "section[0]:11-12"},
      {{u"para", 0, 12}, {118, 117}, "para[0]:12"},
      {{u"para", 0, 12}, {118, 118}, "section[0]:11-13"},  // the paragraph stays in
      {{u"para", 0, 12}, {118, 118, 117}, "section[0]:11-12"},
      // Back to a paragraph's start and once more: the paragraph whole;
      // Shift+Right shrinks it to the part up to the anchor.
      {{u"para", 0, 3}, {117, 117, 117}, "para[0]:0-3"},
      {{u"para", 0, 3}, {117, 117, 117, 117}, "section[0]:11-12"},
      {{u"para", 0, 3}, {117, 117, 117, 117, 118}, "para[0]:0-3"},
      // Blank text after the last child: Shift+Left passes it and takes the
      // list; Shift+Right passes it to the section's end and takes the section.
      {{u"section", 0, 21}, {117}, "section[0]:17-18"},
      {{u"section", 0, 18}, {118}, "article[0]:7-8"},
      // Inline markup is simply extended over.
      {{u"para", 0, 3}, {118, 118}, "para[0]:3-5"},
  };
  for (const Case& c : cases) {
    Select(c.from);
    std::string after;
    for (PVInt32 key : c.keys) after = Run(key);
    EXPECT_EQ(after, c.after) << "from offset " << c.from.offset << " with " << c.keys.size() << " keys";
  }
}

TEST_F(CaretStepTest, ThePasteSearchFindsTheNearestPlaceThatTakesTheClipboardText) {
  struct Case {
    const char* fixture;
    Place from;
    bool forward;
    const char* found;
  };
  const Case cases[] = {
      {"valid/docbook.xml", {u"para", 0, 3}, true, "para[0]:3"},          // text goes where the caret is
      {"valid/docbook.xml", {u"section", 0, 6}, true, "para[0]:0"},       // between title and para
      {"valid/docbook.xml", {u"section", 0, 21}, false, "para[1]:11"},    // back into the list's paragraph
      {"valid/docbook.xml", {u"orderedlist", 0, 0}, true, "para[1]:0"},
      {"valid/xhtml.xml", {u"body", 0, 0}, true, "h1[0]:0"},
      {"valid/xhtml.xml", {u"tr", 0, 0}, true, "td[0]:0"},
      {"valid/xhtml.xml", {u"table", 0, 0}, false, "p[0]:13"},
      {"valid/xhtml.xml", {u"tr", 0, 0}, false, "p[0]:13"},
  };
  TextClipboard clipboard;
  clipboard.text = u"pasted";
  for (const Case& c : cases) {
    edtest::open(editor, edtest::testData(c.fixture));
    PVCaretPos pos = At(c.from);
    const std::string before = Describe(pos);
    EXPECT_TRUE(pos.FindPasteLocation(&clipboard, c.forward)) << c.fixture << " " << before;
    EXPECT_EQ(Describe(pos), c.found) << c.fixture << " " << before;
  }
}

// Debian's own DocBook sample: "<chapter><title>bar</title>\n\n<para>\nfoo\n</para>
// \n\n<informaltable>...". The chapter holds only white space around its children.
TEST_F(CaretStepTest, TheDebianDocBookSampleTakesPastesAndShiftArrowsAsExpected) {
  const std::string sample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "docbook-xml's examples are not installed";
  edtest::open(editor, sample);
  display->blocks = {u"book", u"chapter", u"title", u"para", u"informaltable"};
  PVNode* para = Node({u"para", 0, 0});
  PVNode* chapter = para->GetParent();
  // Between the title and the paragraph text may not go; the paragraph takes it.
  TextClipboard clipboard;
  clipboard.text = u"pasted";
  PVCaretPos pos = At({u"chapter", 0, para->GetAnchor()});
  ASSERT_TRUE(pos.FindPasteLocation(&clipboard, true));
  EXPECT_EQ(pos.GetContainer(), para);
  EXPECT_EQ(pos.GetStart(), 0u);
  // Shift+Right at the paragraph's end takes it whole.
  Select({u"para", 0, para->GetLength()});
  Run(118);
  const PVCaretPos& selection = *editor.GetSelection();
  EXPECT_EQ(selection.GetContainer(), chapter);
  EXPECT_EQ(selection.GetStart(), para->GetAnchor());
  EXPECT_EQ(selection.GetEnd(), para->GetAnchor() + 1);
}

TEST_F(CaretStepTest, APasteThatCannotBeBuiltFindsNoPlace) {
  edtest::open(editor, edtest::testData("valid/docbook.xml"));
  PVCaretPos pos = At({u"section", 0, 6});
  TextClipboard empty;
  EXPECT_FALSE(pos.FindPasteLocation(&empty, true));
  // White space may go between elements.
  TextClipboard blank;
  blank.text = u"  ";
  EXPECT_TRUE(pos.FindPasteLocation(&blank, true));
  EXPECT_EQ(Describe(pos), "section[0]:6");
  EXPECT_FALSE(pos.FindPasteLocation(nullptr, true));
  TextClipboard failing;
  failing.text = u"x";
  failing.throws = true;
  EXPECT_FALSE(pos.FindPasteLocation(&failing, true));
  EXPECT_EQ(Describe(pos), "section[0]:6");
}

}  // namespace
