// The first screen of a large document laid out before the rest: what it
// holds agrees with the whole layout, questions and paints below it and
// edits make way for the whole layout, and a small document is laid out
// whole at once.
#include "layout/tests/boxtestsupport.h"

#include <functional>
#include <string>

namespace {

constexpr const char* kParagraphSheet = "doc, p { display: block }";

// Paragraphs of 40 characters: four lines of the fake line table each.
std::string paragraphsOf(int paragraphs) {
  std::string markup = "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [\n<!ELEMENT doc (p)*>\n<!ELEMENT p (#PCDATA)>\n]>\n<doc>";
  for (int i = 0; i < paragraphs; ++i) markup += "<p>paragraph " + std::to_string(100000 + i) + " holds forty chars.</p>";
  return markup + "</doc>";
}

constexpr int kParagraphCount = 3000;
constexpr PVInt32 kParagraphHeight = 4 * FakeLineTable::kLineHeight;
constexpr PVInt32 kWindowHeight = 400;

PVInt32 wholeHeightOf(LaidOutSample& sample) {
  PVDocumentLayoutRoot whole(sample.document.get(), *sample.display);
  whole.EnsureLaidOut();
  return whole.GetTotalHeight();
}

TEST(FirstScreen, HoldsTheDocumentsFirstPartAsTheWholeLayoutDoes) {
  LaidOutSample sample(paragraphsOf(kParagraphCount), kParagraphSheet);
  PVDocumentLayoutRoot first(sample.document.get(), *sample.display);
  first.EnsureFirstScreen(kWindowHeight);
  ASSERT_TRUE(first.IsFirstScreenOnly());
  const PVInt32 laid = sample.display->lines->GetTotalHeight();
  EXPECT_GE(laid, 2 * kWindowHeight);
  EXPECT_LT(laid, kParagraphCount * kParagraphHeight / 2);
  // The scroll bar's estimate of the whole is near the whole.
  const PVInt32 whole = wholeHeightOf(sample);
  EXPECT_GT(first.GetTotalHeight(), whole * 3 / 4);
  EXPECT_LT(first.GetTotalHeight(), whole * 5 / 4);
  // A place on the first screen is answered from it, where the whole layout has it.
  PVLayoutPoint point;
  ASSERT_TRUE(first.FindPositionPoint(sample.Element(u"p", 3), 12, false, &point));
  EXPECT_TRUE(first.IsFirstScreenOnly());
  first.ForwardPaintRequest({0, 0, 600, kWindowHeight});
  EXPECT_TRUE(first.IsFirstScreenOnly());

  PVDocumentLayoutRoot wholeLayout(sample.document.get(), *sample.display);
  wholeLayout.EnsureLaidOut();
  PVLayoutPoint wholePoint;
  ASSERT_TRUE(wholeLayout.FindPositionPoint(sample.Element(u"p", 3), 12, false, &wholePoint));
  EXPECT_EQ(point.y, wholePoint.y);
  EXPECT_EQ(point.x, wholePoint.x);
}

TEST(FirstScreen, QuestionsPaintsAndEditsBelowItLayOutTheWhole) {
  LaidOutSample sample(paragraphsOf(kParagraphCount), kParagraphSheet);
  const PVInt32 whole = wholeHeightOf(sample);
  PVNode* last = sample.Element(u"p", kParagraphCount - 1);
  const struct {
    const char* what;
    std::function<void(PVDocumentLayoutRoot&)> ask;
  } cases[] = {
      {"a place near the end",
       [&](PVDocumentLayoutRoot& root) {
         PVLayoutPoint point;
         EXPECT_TRUE(root.FindPositionPoint(last, 0, false, &point));
         EXPECT_GT(point.y, whole - 2 * kParagraphHeight);
       }},
      {"the start of a line near the end", [&](PVDocumentLayoutRoot& root) { root.GetLineStart(last, 5, false); }},
      {"a hit below it", [&](PVDocumentLayoutRoot& root) { root.HitTest(10, whole / 2, false); }},
      {"a paint below it", [&](PVDocumentLayoutRoot& root) { root.ForwardPaintRequest({0, whole / 2, 600, kWindowHeight}); }},
      {"a selection to the end",
       [&](PVDocumentLayoutRoot& root) {
         PVLayoutSelection selection;
         selection.start = {sample.Element(u"p"), 0, {}};
         selection.end = {last, 3, {}};
         root.GetSelectionRects(selection);
       }},
      {"the whole layout asked for", [&](PVDocumentLayoutRoot& root) { root.EnsureLaidOut(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
    root.EnsureFirstScreen(kWindowHeight);
    ASSERT_TRUE(root.IsFirstScreenOnly());
    c.ask(root);
    EXPECT_FALSE(root.IsFirstScreenOnly());
    EXPECT_EQ(root.GetTotalHeight(), whole);
  }

  // A character typed where the first screen shows it is patched into it;
  // one typed past it drops the first screen, and the next layout begins
  // from the top again.
  PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
  root.EnsureFirstScreen(kWindowHeight);
  const PVWChar c = u'x';
  PVNode* first = sample.Element(u"p");
  static_cast<PVContentNode*>(first)->InsertText(0, &c, 1);
  root.PatchInsertedChar(first, 0, c);
  EXPECT_TRUE(root.HasBoxTree());
  EXPECT_TRUE(root.IsFirstScreenOnly());
  PVLayoutPoint patched, laidOut;
  ASSERT_TRUE(root.FindPositionPoint(first, 1, false, &patched));
  PVDocumentLayoutRoot wholeLayout(sample.document.get(), *sample.display);
  wholeLayout.EnsureLaidOut();
  ASSERT_TRUE(wholeLayout.FindPositionPoint(first, 1, false, &laidOut));
  EXPECT_EQ(patched.x, laidOut.x);
  EXPECT_EQ(patched.y, laidOut.y);
  static_cast<PVContentNode*>(last)->InsertText(0, &c, 1);
  EXPECT_TRUE(root.PatchInsertedChar(last, 0, c));
  EXPECT_FALSE(root.HasBoxTree());
  EXPECT_FALSE(root.IsFirstScreenOnly());
  root.EnsureFirstScreen(kWindowHeight);
  EXPECT_TRUE(root.IsFirstScreenOnly());
}

TEST(FirstScreen, ASmallDocumentIsLaidOutWhole) {
  LaidOutSample sample(paragraphsOf(40), kParagraphSheet);
  PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
  root.EnsureFirstScreen(kWindowHeight);
  EXPECT_FALSE(root.IsFirstScreenOnly());
  EXPECT_EQ(root.GetTotalHeight(), wholeHeightOf(sample));
}

TEST(FirstScreen, TheStructureViewLaysOutItsFirstScreenToo) {
  LaidOutSample sample(paragraphsOf(kParagraphCount), kParagraphSheet);
  PVStructureLayoutRoot root(sample.document.get(), *sample.display);
  root.EnsureFirstScreen(kWindowHeight);
  EXPECT_TRUE(root.IsFirstScreenOnly());
  root.EnsureLaidOut();
  EXPECT_FALSE(root.IsFirstScreenOnly());
}

}  // namespace
