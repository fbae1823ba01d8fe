// The layout root over a fake line table: defaults without a box tree, the
// typing fast path, edits built into the tree, hit tests and selection
// rectangles, and a patched layout that stays equal to a full one.
#include "layout/tests/boxtestsupport.h"
#include "model/document/pvspan.h"

#include <random>

namespace {

constexpr const char* kDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p|list)*>
<!ELEMENT p (#PCDATA|b|i)*>
<!ELEMENT b (#PCDATA|i)*>
<!ELEMENT i (#PCDATA)>
<!ELEMENT list (p)*>
]>
<doc><p>hello world</p><p>one <b>two <i>three</i></b> four</p><list><p>x</p><p></p></list></doc>)";

constexpr const char* kSheet = R"(
doc, p { display: block }
list { display: block; counter-reset: n }
list p { counter-increment: n }
list p:before { content: counter(n) ". " }
b:after { content: "!" }
)";

std::string fullDump(LaidOutSample& sample) {
  PVDocumentLayoutRoot fresh(sample.document.get(), *sample.display);
  fresh.EnsureLaidOut();
  return pvDumpBoxTree(*fresh.GetRootBox());
}

// A root laid out on the sample's display; the display's line table is the
// root's (the fresh layouts of a comparison make their own and put it back).
struct Laid {
  explicit Laid(LaidOutSample& sample) : sample(sample), root(sample.document.get(), *sample.display) {
    root.EnsureLaidOut();
  }
  FakeLineTable& Lines() { return *static_cast<FakeLineTable*>(root.GetLineTable()); }
  std::string Dump() { return pvDumpBoxTree(*root.GetRootBox()); }
  bool Type(PVNode* node, PVUInt32 offset, PVWChar c) {
    static_cast<PVContentNode*>(node)->InsertText(offset, &c, 1);
    return root.PatchInsertedChar(node, offset, c);
  }
  bool Delete(PVNode* node, PVUInt32 offset) {
    node->DeleteRange(offset, offset + 1);
    return root.PatchDeletedChars(node, offset, 1);
  }
  LaidOutSample& sample;
  PVDocumentLayoutRoot root;
};

TEST(LayoutRoot, WithoutWidthEveryQueryAnswersTheDefaults) {
  LaidOutSample sample(kDoc, kSheet);
  sample.display->width = 0;
  PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
  root.EnsureLaidOut();
  EXPECT_EQ(root.GetRootBox(), nullptr);
  EXPECT_EQ(root.GetTotalHeight(), 0);
  PVNode* p = sample.Element(u"p");
  const PVLayoutPoint point = root.PositionToPoint(p, 1, false, nullptr);
  EXPECT_EQ(point.x, 10);
  EXPECT_EQ(point.y, 0);
  EXPECT_EQ(point.height, 20);
  EXPECT_EQ(root.GetLineStart(p, 1, false).x, 10);
  EXPECT_TRUE(root.GetLineEnd(p, 1, false).atEnd);
  EXPECT_FALSE(root.PatchInsertedChar(p, 0, u'a'));
  const PVLayoutHit& hit = root.HitTest(5, 5, false);
  EXPECT_EQ(hit.node, sample.document->GetRoot());
  EXPECT_EQ(hit.offset, 0u);
  EXPECT_TRUE(hit.belowLastLine);
  EXPECT_EQ(hit.info.kind, 20);
}

TEST(LayoutRoot, TypingInsideAWordRepaintsOnlyItsLine) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  PVNode* p = sample.Element(u"p");
  const int tables = sample.display->lineTablesMade;
  // "hello world" fills two lines of ten; one more character keeps them.
  EXPECT_TRUE(laid.Type(p, 3, u'X'));
  EXPECT_TRUE(laid.root.PatchRepaintedItsLines());
  EXPECT_EQ(sample.display->moves, 0);
  EXPECT_EQ(sample.display->invalidated.size(), 1u);
  EXPECT_EQ(laid.Lines().paints, 1);
  EXPECT_EQ(sample.display->lineTablesMade, tables);
  EXPECT_EQ(laid.Dump(), fullDump(sample));
  // A line feed always invalidates from the line's top down.
  EXPECT_TRUE(laid.Type(p, 5, u'\n'));
  EXPECT_EQ(sample.display->moves, 1);
  EXPECT_EQ(laid.Dump(), fullDump(sample));
  // Typing that wraps onto a new line moves what lies below.
  for (const PVWChar c : std::u16string(u"abcdefghij")) laid.Type(p, 0, c);
  EXPECT_EQ(laid.Dump(), fullDump(sample));
  EXPECT_GE(sample.display->moves, 2);
}

TEST(LayoutRoot, TypingAtTheEdgesOfRunsAndElements) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  PVNode* p = sample.Element(u"p", 1);
  PVNode* b = sample.Element(u"b");
  PVNode* empty = sample.Element(u"p", 3);
  laid.Type(p, 4, u'Y');       // right before <b>
  laid.Type(p, 6, u'Z');       // right after </b>
  laid.Type(b, 0, u'<');       // start of an element with text
  laid.Type(b, b->GetLength(), u'>');  // end, after a child element
  laid.Type(empty, 0, u'e');   // an element without any text yet
  EXPECT_EQ(laid.Dump(), fullDump(sample));
}

TEST(LayoutRoot, DeletingTheLastCharacterOfARunRemovesTheBox) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  PVNode* x = sample.Element(u"p", 2);
  EXPECT_NE(laid.Dump().find("1 text p 0+1 \"x\""), std::string::npos);
  EXPECT_TRUE(laid.Delete(x, 0));
  EXPECT_EQ(laid.Dump().find("\"x\""), std::string::npos);
  EXPECT_EQ(laid.Dump(), fullDump(sample));
  // Emptying a whole run at once removes it too.
  PVNode* p = sample.Element(u"p");
  static_cast<PVContentNode*>(p)->ReplaceText(0, p->GetLength(), nullptr, 0);
  const int tables = sample.display->lineTablesMade;
  EXPECT_TRUE(laid.root.PatchDeletedChars(p, 0, 11));
  EXPECT_GT(sample.display->lineTablesMade, tables);
  EXPECT_EQ(laid.Dump(), fullDump(sample));
}

TEST(LayoutRoot, TextChangedAndContentInsertedPatchARange) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  PVNode* p = sample.Element(u"p", 1);
  // "one " becomes "1 ", then " four" gets "and ".
  laid.root.OnTextChanged(PVSpan(p, 0, 3), PVSpan(p, 0, 1));
  static_cast<PVContentNode*>(p)->ReplaceText(0, 3, u"1", 1);
  laid.root.OnContentInserted(PVSpan(p, 0, 1), PVSpan(p, 0, 1));
  laid.root.OnNodeChanged(PVSpan(p, 0, p->GetLength()));
  EXPECT_EQ(laid.Dump(), fullDump(sample));
  const PVUInt32 at = p->GetLength() - 4;
  laid.root.OnTextChanged(PVSpan(p, at, at), PVSpan(p, at, at + 4));
  static_cast<PVContentNode*>(p)->InsertText(at, u"and ", 4);
  laid.root.OnContentInserted(PVSpan(p, at, at + 4), PVSpan(p, at, at + 4));
  EXPECT_EQ(laid.Dump(), fullDump(sample));
  EXPECT_GE(laid.Lines().forgets, 2);
  EXPECT_GE(laid.Lines().replaces, 1);
}

TEST(LayoutRoot, InsertingInsideACollapsedElementChangesNothing) {
  LaidOutSample sample(kDoc, kSheet);
  PVNode* b = sample.Element(u"b");
  b->ClearFlags(kNodeShown);
  Laid laid(sample);
  const std::string before = laid.Dump();
  EXPECT_EQ(before.find("inline b"), std::string::npos);
  static_cast<PVContentNode*>(b)->InsertText(0, u"new", 3);
  laid.root.OnContentInserted(PVSpan(b, 0, 3), PVSpan(b, 0, 3));
  EXPECT_EQ(laid.Dump(), before);
}

TEST(LayoutRoot, HitTests) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  // Below the last line: the root node at offset 0, kind 20.
  const PVLayoutHit& below = laid.root.HitTest(0, 10000, false);
  EXPECT_EQ(below.node, sample.document->GetRoot());
  EXPECT_TRUE(below.belowLastLine);
  EXPECT_EQ(below.info.kind, 20);
  // A hit in a run answers its node and offset.
  PVNode* p = sample.Element(u"p", 1);
  PVLayoutCursor at = laid.root.Locate(p, 10);
  laid.Lines().nextCursor = at;
  laid.Lines().nextHit.kind = 19;
  const PVLayoutHit& inText = laid.root.HitTest(1, 1, false);
  EXPECT_EQ(inText.node, p);
  EXPECT_EQ(inText.offset, 10u);
  EXPECT_FALSE(inText.belowLastLine);
}

TEST(LayoutRoot, SelectionRectangles) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  PVNode* p = sample.Element(u"p");
  PVLayoutSelection caret;
  caret.start = {p, 2, {}};
  caret.end = {p, 2, {}};
  laid.root.GetSelectionRects(caret);
  ASSERT_EQ(sample.display->selection.size(), 1u);
  EXPECT_EQ(sample.display->selection[0].width, 5);  // an empty selection is widened
  sample.display->selection.clear();
  PVNode* second = sample.Element(u"p", 1);
  PVLayoutSelection across;
  across.start = {p, 2, {}};
  across.end = {second, 3, {}};
  laid.root.GetSelectionRects(across);
  ASSERT_EQ(sample.display->selection.size(), 3u);
  EXPECT_EQ(sample.display->selection[0].left, 12);
  EXPECT_EQ(sample.display->selection[2].width, 18);
}

// Random typing and deleting patched in place, with now and then an edit
// that only a rebuild follows: after every edit the patched tree equals a
// full layout of the edited document.
TEST(LayoutRoot, PatchedLayoutEqualsAFullLayoutAfterRandomEdits) {
  LaidOutSample sample(kDoc, kSheet);
  Laid laid(sample);
  std::mt19937 random(22);
  std::vector<PVNode*> holders;
  for (PVNode* node = sample.document->GetRoot(); node; node = node->NextInDocOrder())
    if (node->IsElement() && node->CanTakeText() && (node->GetKind() != kKindElement || node->GetParent()->IsElement()))
      holders.push_back(node);
  const std::u16string alphabet = u"ab \n";
  for (int edit = 0; edit < 300; ++edit) {
    PVNode* node = holders[random() % holders.size()];
    const PVWChar* text = static_cast<PVContentNode*>(node)->GetText();
    const PVUInt32 length = node->GetLength();
    const unsigned what = random() % 10;
    if (what < 6 && sample.Element(u"doc") != node) {
      laid.Type(node, PVUInt32(random() % (length + 1)), alphabet[random() % alphabet.size()]);
    } else if (what < 9 && length > 0) {
      const PVUInt32 at = PVUInt32(random() % length);
      if (text[at] == 0) continue;  // a child's place: not a typed character
      laid.Delete(node, at);
    } else {
      laid.root.Rebuild();
      laid.root.EnsureLaidOut();
    }
    ASSERT_EQ(laid.Dump(), fullDump(sample)) << "after edit " << edit;
  }
}

}  // namespace
