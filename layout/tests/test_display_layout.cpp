// The display layout under the layout root: full layout, positions and
// hits on real lines, painting inside a clip, pagination, and re-flow
// after random edits that paints the same as a full layout.
#include "layout/root/pvdisplaylayout.h"
#include "layout/boxes/pvboxdump.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvboxbuilder.h"
#include "layout/flow/pvfloatedcontent.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/display/pvpagelist.h"
#include "layout/flow/pvpositions.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tests/boxtestsupport.h"
#include "layout/tests/layouttestsupport.h"
#include "layout/tests/tabletestsupport.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "model/document/pvspan.h"
#include "style/pvcssscan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <utility>

namespace {

constexpr const char* kDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p|list|note)*>
<!ELEMENT p (#PCDATA|b)*>
<!ELEMENT b (#PCDATA)>
<!ELEMENT note (#PCDATA)>
<!ELEMENT list (p)*>
]>
<doc><p>hello world and some more words to wrap</p><note>aside</note><p>one <b>two three</b> four five six seven</p><list><p>x</p><p>y</p></list><p>last paragraph</p></doc>)";

constexpr const char* kSheet = R"(
doc, p { display: block; margin-top: 4px; margin-bottom: 6px }
list { display: block; margin-left: 20px }
note { display: block; float: left; width: 40px }
b { font-weight: bold }
)";

// A test display whose line tables are display layouts measured and
// painted on a recording display.
class LinesView : public TestLayoutDisplay {
public:
  using TestLayoutDisplay::TestLayoutDisplay;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override {
    auto table = std::make_unique<PVDisplayLayout>(root, paint, *this, document);
    layout = table.get();
    return table;
  }
  bool GetKeptLinesArea(PVInt32* top, PVInt32* bottom) const override {
    if (!kept) return false;
    *top = kept->first;
    *bottom = kept->second;
    return true;
  }
  RecordingDisplay paint;
  PVDisplayLayout* layout = nullptr;
  // The part whose lines stay laid out; none: every line stays.
  std::optional<std::pair<PVInt32, PVInt32>> kept;
};

// Sections, lists and mixed content without floats: the re-flow starts at
// paragraphs inside them.
constexpr const char* kNestedDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (sect|p)*>
<!ELEMENT sect (title, (p|list|sect|box)*)>
<!ELEMENT box (p)*>
<!ELEMENT title (#PCDATA)>
<!ELEMENT p (#PCDATA|b|list)*>
<!ELEMENT b (#PCDATA)>
<!ELEMENT list (item)*>
<!ELEMENT item (p)*>
]>
<doc><sect><title>One</title><p>first words in here</p><p>second <b>bold words</b> para</p><list><item><p>item one</p></item><item><p>item two text</p></item></list><box><p>boxed words here</p><p>and more</p></box><sect><title>Inner</title><p>inner para text</p><p>mixed text<list><item><p>nested</p></item></list>tail text</p></sect><p>after inner</p></sect><p>last words</p></doc>)";

constexpr const char* kNestedSheet = R"(
doc, sect, p, title, list { display: block }
sect { margin-left: 10px; margin-top: 8px; margin-bottom: 8px }
title { font-weight: bold; margin-bottom: 4px }
p { margin-top: 4px; margin-bottom: 6px }
list { margin-left: 20px }
item { display: list-item; margin-bottom: 3px }
b { font-weight: bold }
box { display: block; border: 1px solid black; margin-top: 5px; margin-bottom: 5px }
)";

// Boxes inside boxes (a bordered one, a plain one with a background whose
// margins collapse through it), a list inside a box, and a table whose cells
// hold text and paragraphs: the re-flow starts inside boxes and lays out
// one cell.
constexpr const char* kBoxedDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (sect|p)*>
<!ELEMENT sect (title, (p|box|t)*)>
<!ELEMENT box (p|box|list)*>
<!ELEMENT title (#PCDATA)>
<!ELEMENT p (#PCDATA|b)*>
<!ELEMENT b (#PCDATA)>
<!ELEMENT list (item)*>
<!ELEMENT item (p)*>
<!ELEMENT t (r)*>
<!ELEMENT r (c)*>
<!ELEMENT c (#PCDATA|p|b)*>
]>
<doc><p>top words</p><sect><title>One</title><p>first para</p><box><p>outer box words that wrap here</p><box><p>inner one</p><p>inner two words</p><list><item><p>boxed item</p></item></list><p>inner last</p></box><p>between boxes</p><box><p>second inner</p></box><p>outer last</p></box><t><r><c>cell one</c><c><p>cell para</p><p>cell second</p></c></r><r><c>row two <b>bold</b></c><c>x</c></r></t><p>after table</p></sect><p>last words</p></doc>)";

constexpr const char* kBoxedSheet = R"(
doc, sect, p, title, list { display: block }
sect { margin-left: 10px; margin-top: 8px; margin-bottom: 8px }
title { font-weight: bold; margin-bottom: 4px }
p { margin-top: 4px; margin-bottom: 6px }
list { margin-left: 20px }
item { display: list-item; margin-bottom: 3px }
b { font-weight: bold }
box { display: block; background-color: yellow; margin-top: 7px; margin-bottom: 5px; margin-left: 6px }
sect > box { border: 1px solid black }
t { display: table }
r { display: table-row }
c { display: table-cell }
)";

// The two samples numbered by counters: paragraphs and the floated note
// count one counter through the whole document; sections number
// themselves and their paragraphs within them.
const std::string kCountedSheet = std::string(kSheet) + R"css(
doc { counter-reset: n }
p, note { counter-increment: n }
p:before { content: counter(n) ". " }
note:after { content: " (" counter(n, lower-roman) ")" }
)css";
const std::string kCountedNestedSheet = std::string(kNestedSheet) + R"css(
doc { counter-reset: sect }
sect { counter-increment: sect; counter-reset: para }
p, item { counter-increment: para }
title:before { content: counters(sect, ".") " " }
p:before { content: counter(para) ") " }
)css";

// With dropsLines the view keeps no part laid out: every paragraph that
// can let its lines go does, and lays them out again when asked.
struct Sample {
  explicit Sample(const char* doc = kDoc, const char* sheet = kSheet, bool tagsOn = false, bool dropsLines = false)
      : sample(doc, sheet), view(*sample.engine, sample.document.get()), root(sample.document.get(), view) {
    view.width = 200;
    view.paint.tagsOn = tagsOn;
    if (dropsLines) view.kept.emplace(0, 0);
    root.EnsureLaidOut();
    if (dropsLines) view.layout->LetFarContentGo();
  }
  // Every drawing call of a paint of the whole document.
  static std::vector<std::string> PaintAll(LinesView& on) {
    on.paint.calls.clear();
    on.layout->Paint(PVDocRect{0, 0, 1000, on.layout->GetTotalHeight()});
    return on.paint.calls;
  }
  std::vector<std::string> PaintAll() { return PaintAll(view); }
  // Lets the lines outside the part kept go, and the records of the
  // content of their paragraphs, as a paint after a drop does.
  static void DropAgain(PVDisplayLayout& layout) {
    layout.DropFarLines();
    layout.LetFarContentGo();
  }
  // Lays the document out again, which lays every line out, and lets them
  // go again with the records.
  void LayOutAndDropAgain() {
    view.layout->LayOut();
    view.layout->LetFarContentGo();
  }
  PVInt32 FreshHeight() {
    LinesView fresh(*sample.engine, sample.document.get());
    fresh.width = view.width;
    fresh.paint.tagsOn = view.paint.tagsOn;
    PVDocumentLayoutRoot other(sample.document.get(), fresh);
    other.EnsureLaidOut();
    return other.GetTotalHeight();
  }
  std::vector<std::string> FreshPaint() {
    LinesView fresh(*sample.engine, sample.document.get());
    fresh.width = view.width;
    fresh.paint.tagsOn = view.paint.tagsOn;
    PVDocumentLayoutRoot other(sample.document.get(), fresh);
    other.EnsureLaidOut();
    return PaintAll(fresh);
  }
  LaidOutSample sample;
  LinesView view;
  PVDocumentLayoutRoot root;
};

// A layout that keeps every line of a sample's document, beside the
// sample's own, at its width and with its tags.
struct KeepingLayout {
  explicit KeepingLayout(const Sample& beside) : KeepingLayout(beside.sample, beside.view) {}
  KeepingLayout(const LaidOutSample& sample, const LinesView& beside)
      : view(*sample.engine, sample.document.get()), root(sample.document.get(), view) {
    view.width = beside.width;
    view.paint.tagsOn = beside.paint.tagsOn;
    root.EnsureLaidOut();
  }
  LinesView view;
  PVDocumentLayoutRoot root;
};

// The blocks of a container that take room, nested boxes in brackets.
std::string blockDump(const PVContainerBlock& container) {
  std::string text;
  for (const PVLayoutBlock* b = container.FirstChild(); b; b = b->next) {
    if (b->IsSpacer() && b->GetHeight() == 0) continue;
    if (const auto* box = dynamic_cast<const PVContainerBlock*>(b))
      text += "[" + blockDump(*box) + "] ";
    else
      text += (b->IsSpacer() ? "S" : "L") + std::to_string(b->GetHeight()) + " ";
  }
  return text;
}

// End tags after a nested block and start tags before one take no line in
// the normal view, so only the margins stand between the paragraphs; the
// tags-on view keeps a line for each of those labels.
TEST(DisplayLayout, HiddenTagsAroundNestedBlocksTakeNoLines) {
  const std::string doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (list|p)*>
<!ELEMENT list (item)*>
<!ELEMENT item (p)*>
<!ELEMENT p (#PCDATA)>
]>
<doc><list>
  <item><p>one</p></item>
  <item><p>two</p></item>
</list><p>after</p><p></p></doc>)";
  const std::string sheet = R"(
doc, list { display: block }
item { display: list-item; margin-bottom: 3px }
p { display: block; margin-top: 4px; margin-bottom: 6px }
)";
  const struct {
    bool tagsOn;
    std::string dump;
  } cases[] = {
      {false, "L14 S6 L14 S6 L14 S6 L14 "},
      {true, "L16 S4 L16 S6 L16 S4 L16 S6 L16 S3 L16 S4 L16 S6 L16 S6 L16 "},
  };
  for (const auto& c : cases) {
    LaidOutSample sample(doc, sheet);
    LinesView view(*sample.engine, sample.document.get());
    view.width = 300;
    view.paint.tagsOn = c.tagsOn;
    PVDocumentLayoutRoot root(sample.document.get(), view);
    root.EnsureLaidOut();
    ASSERT_NE(view.layout, nullptr);
    EXPECT_EQ(blockDump(view.layout->GetRootBlock()), c.dump) << "tags on: " << c.tagsOn;
  }
}

TEST(DisplayLayout, LaysOutPositionsAndHits) {
  Sample s;
  ASSERT_NE(s.view.layout, nullptr);
  PVDisplayLayout& layout = *s.view.layout;
  EXPECT_TRUE(layout.HasLayout());
  const PVInt32 total = s.root.GetTotalHeight();
  EXPECT_GT(total, 0);
  EXPECT_EQ(total, layout.GetRootBlock().GetHeight());

  // The first paragraph wraps at the root width: its end lies lower than its start.
  PVNode* first = s.sample.Element(u"p");
  const PVLayoutPoint start = s.root.PositionToPoint(first, 0, false, nullptr);
  const PVLayoutPoint end = s.root.PositionToPoint(first, first->GetLength(), false, nullptr);
  EXPECT_GE(start.x, 8);  // the root block's inset
  EXPECT_GT(end.y, start.y);
  EXPECT_GT(start.height, 0);

  // A hit at a position's point gives the position back.
  const PVLayoutPoint third = s.root.PositionToPoint(first, 3, false, nullptr);
  const PVLayoutHit& hit = s.root.HitTest(third.x + 1, third.y + 1, false);
  EXPECT_EQ(hit.node, first);
  EXPECT_EQ(hit.offset, 3u);
  EXPECT_FALSE(hit.belowLastLine);
  EXPECT_TRUE(s.root.HitTest(5, total + 50, false).belowLastLine);

  // The line extent covers the line's content.
  PVLineExtent extent;
  ASSERT_TRUE(layout.GetLineExtent(s.root.Locate(first, 0), &extent));
  EXPECT_LE(extent.top, start.y);
  EXPECT_GT(extent.xEnd, extent.xStart);
  EXPECT_LE(extent.xEnd, 200);

  // Line start and end, and the line below the first.
  const PVLayoutRoot::LineBoundary lineEnd = s.root.GetLineEnd(first, 0, false);
  EXPECT_EQ(lineEnd.node, first);
  EXPECT_GT(lineEnd.offset, 0u);
  EXPECT_LT(lineEnd.offset, first->GetLength());
  PVNode* below = nullptr;
  PVUInt32 belowOffset = 0;
  ASSERT_TRUE(s.root.GetNeighbourLinePosition(start.x, first, 0, false, &below, &belowOffset));
  EXPECT_EQ(below, first);
  EXPECT_GE(belowOffset, lineEnd.offset);
}

// A line down or up from a block's last or first line crosses the margin
// between blocks to the next block's line, wherever the margin's nearer half
// would hand a hit back to the block the caret is in.
TEST(DisplayLayout, NeighbourLinesAcrossTheMarginsBetweenBlocks) {
  Sample s(kNestedDoc, kNestedSheet);
  PVNode* sect = s.sample.document->GetRoot()->LastChild()->GetFirstChild();
  PVNode* title = sect->GetFirstChild();
  PVNode* first = title->GetNext();
  PVNode* second = first->GetNext();
  const struct {
    PVNode* from;
    PVUInt32 offset;
    bool up;
    PVNode* to;
  } cases[] = {
      {title, 0, false, first},
      {first, 0, true, title},
      {first, first->GetLength(), false, second},
      {second, 0, true, first},
  };
  for (const auto& c : cases) {
    const PVLayoutPoint from = s.root.PositionToPoint(c.from, c.offset, false, nullptr);
    PVNode* node = nullptr;
    PVUInt32 offset = 0;
    ASSERT_TRUE(s.root.GetNeighbourLinePosition(from.x, c.from, c.offset, c.up, &node, &offset));
    EXPECT_EQ(node, c.to) << (c.up ? "up" : "down") << " from offset " << c.offset;
    const PVLayoutPoint to = s.root.PositionToPoint(node, offset, false, nullptr);
    EXPECT_TRUE(c.up ? to.y < from.y : to.y > from.y);
  }
}

// Positions in the document root around the document element: before it
// the first line answers, after it the last.
TEST(DisplayLayout, LineBoundsInTheRootAroundTheDocumentElement) {
  Sample s;
  PVNode* docRoot = s.sample.document->GetRoot();
  PVNode* element = docRoot->LastChild();
  ASSERT_TRUE(element && element->IsElement());
  PVNode* first = element->GetFirstChild();
  PVNode* last = element->LastChild();
  const PVUInt32 before = element->GetAnchor();
  const PVLayoutRoot::LineBoundary firstStart = s.root.GetLineStart(first, 0, false);
  const PVLayoutRoot::LineBoundary firstEnd = s.root.GetLineEnd(first, 0, false);
  const PVLayoutRoot::LineBoundary lastEnd = s.root.GetLineEnd(last, last->GetLength(), false);
  const PVLayoutPoint firstPoint = s.root.PositionToPoint(first, 0, false, nullptr);
  const PVLayoutPoint lastPoint = s.root.PositionToPoint(last, last->GetLength(), false, nullptr);

  const PVLayoutPoint beforePoint = s.root.PositionToPoint(docRoot, before, false, nullptr);
  EXPECT_EQ(beforePoint.y, firstPoint.y);
  const PVLayoutRoot::LineBoundary start = s.root.GetLineStart(docRoot, before, false);
  const PVLayoutRoot::LineBoundary end = s.root.GetLineEnd(docRoot, before, false);
  EXPECT_EQ(start.x, firstStart.x);
  EXPECT_EQ(end.x, firstEnd.x);
  EXPECT_FALSE(end.atEnd);

  const PVLayoutPoint afterPoint = s.root.PositionToPoint(docRoot, before + 1, false, nullptr);
  EXPECT_EQ(afterPoint.y, lastPoint.y);
  EXPECT_EQ(s.root.GetLineEnd(docRoot, before + 1, false).x, lastEnd.x);
}

TEST(DisplayLayout, PaintsOnlyTheLinesInsideTheClip) {
  Sample s;
  PVDisplayLayout& layout = *s.view.layout;
  const std::vector<std::string> all = s.PaintAll();
  const auto texts = [](const std::vector<std::string>& calls) {
    return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("text "); });
  };
  ASSERT_GT(texts(all), 4);
  s.view.paint.calls.clear();
  const PVLayoutPoint last = s.root.PositionToPoint(s.sample.Element(u"p", 4), 0, false, nullptr);
  layout.Paint(PVDocRect{0, last.y, 1000, last.height});
  const std::vector<std::string> part = s.view.paint.calls;
  EXPECT_GE(texts(part), 1);
  EXPECT_LT(texts(part), texts(all));
  const auto painted = [&](const std::string& word) {
    return std::any_of(part.begin(), part.end(), [&](const std::string& c) { return c.ends_with(word); });
  };
  EXPECT_TRUE(painted("\"paragraph\"")) << ::testing::PrintToString(part);
  EXPECT_FALSE(painted("\"hello\""));
}

TEST(DisplayLayout, PaginatesAndRefusesEmptyPages) {
  Sample s;
  PVDisplayLayout& layout = *s.view.layout;
  PVPageList pages(30);
  ASSERT_TRUE(layout.Paginate(pages));
  ASSERT_GT(pages.Ranges().size(), 1u);
  EXPECT_EQ(pages.Ranges().front().first, 0);
  // Each page starts where the last ended, or below space dropped at its foot.
  for (std::size_t i = 1; i < pages.Ranges().size(); ++i)
    EXPECT_GE(pages.Ranges()[i].first, pages.Ranges()[i - 1].second);
  PVPageList none(0);
  EXPECT_FALSE(layout.Paginate(none));
  EXPECT_TRUE(none.Ranges().empty());
}

// The lines blocks under a block, those in table cells too (each cell
// once, at its first row and column).
void collectLinesBlocks(const PVLayoutBlock& block, std::vector<const PVLinesBlock*>& out) {
  if (const auto* lines = dynamic_cast<const PVLinesBlock*>(&block)) out.push_back(lines);
  if (const auto* container = dynamic_cast<const PVContainerBlock*>(&block))
    for (const PVLayoutBlock* b = container->FirstChild(); b; b = b->next) collectLinesBlocks(*b, out);
  if (const auto* table = dynamic_cast<const PVTableBlock*>(&block))
    table->ForEachCellBlock([&](const PVTableCellBlock& cell) {
      collectLinesBlocks(cell, out);
      return true;
    });
}

std::vector<const PVLinesBlock*> linesBlocksOf(PVDisplayLayout& layout) {
  std::vector<const PVLinesBlock*> blocks;
  collectLinesBlocks(layout.GetRootBlock(), blocks);
  return blocks;
}

std::size_t droppedCount(PVDisplayLayout& layout) {
  const std::vector<const PVLinesBlock*> blocks = linesBlocksOf(layout);
  return std::size_t(std::count_if(blocks.begin(), blocks.end(), [](auto* b) { return b->LinesDropped(); }));
}

// The nested sample's prolog, before another body.
std::string nestedProlog() {
  const std::string doc = kNestedDoc;
  return doc.substr(0, doc.find("<doc>"));
}

// Blocks between lines of white space and indentation: a paragraph begins
// with the collapsed space before it waiting.
const std::string kIndentedDoc = nestedProlog() + R"(<doc>
  <sect>
    <title>One</title>
    <p>first words in here</p>
    <p>second <b>bold words</b> para</p>
    <list>
      <item><p>item one</p></item>
      <item>
        <p>item two text</p>
      </item>
    </list>
    <box>
      <p>boxed words here</p>
      <p>and more</p>
    </box>
    <p>mixed text<list><item><p>nested</p></item></list> tail text</p>
    <p>after the list</p>
  </sect>
  <p>last words</p>
</doc>
)";

// Paragraphs with backgrounds: each one's lines stand in a box of its own,
// which laying the paragraph out again makes anew around them.
const std::string kBoxedParagraphSheet = std::string(kSheet) + "p { background-color: yellow }";

// Lists whose items begin with paragraphs (the item's marker and start tag
// wait before the paragraph's text, and the paragraph's top margin is met
// inside the item's run), items of two paragraphs and of a nested list,
// sections whose runs go on into their titles (nested sections' start tags
// among them) and make the blocks after them too, numbered markers.
const std::string kWaitingDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (sect|list|p)*>
<!ELEMENT sect (title?, (p|list|sect)*)>
<!ELEMENT title (#PCDATA|b)*>
<!ELEMENT p (#PCDATA|b)*>
<!ELEMENT b (#PCDATA)>
<!ELEMENT list (item)*>
<!ELEMENT item (p|list)*>
]>
<doc><list><item><p>first item words that wrap onto a line more</p></item><item><p>two</p><p>second para of the item</p></item><item><list><item><p>nested item</p></item><item><p><b>bold</b> start</p></item></list></item></list><sect><title>Section <b>one</b></title><p>para text</p><sect><sect><title>Deep</title><p><b>bold</b> first</p></sect></sect><list><item><p>x</p></item></list></sect><p>last</p></doc>)";

const std::string kNumberedSheet = std::string(kNestedSheet) + R"css(
title { margin-top: 5px }
list { counter-reset: n }
item { list-style-type: decimal }
)css";
// An item's first paragraph meets no margin above it inside the item's run.
const std::string kWaitingSheet = kNumberedSheet + "item > p:first-child { margin-top: 0 }";

// The structure view of the nested sample: every container's line, its
// icons and label, stands above the lines of its children.
constexpr const char* kStructureSheet = R"(
@pv-structure-view-icons;
@pv-start-only-tags;
@pv-plus-minus;
doc, sect, title, p, list, item, box { display: block; white-space: nowrap }
sect, list, item, box { margin-left: 12px }
b { display: inline; font-weight: bold }
)";

// Two layouts of one document, one that keeps no part laid out and one
// that keeps every line, paint, hit and answer every position alike: each
// question meets dropped lines (they are dropped again before it), which
// are laid out again as the whole layout made them.
void expectAnswersAsKeptLines(PVLayoutRoot& dropping, LinesView& droppingView, PVLayoutRoot& keeping,
                              LinesView& keepingView, PVDocument& document, const std::string& where) {
  EXPECT_EQ(dropping.GetTotalHeight(), keeping.GetTotalHeight()) << where;
  EXPECT_EQ(Sample::PaintAll(droppingView), Sample::PaintAll(keepingView)) << where;
  const auto dropAgain = [&] { Sample::DropAgain(*droppingView.layout); };
  dropAgain();
  for (PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder()) {
    for (PVUInt32 offset = 0; offset <= node->GetLength(); ++offset) {
      for (const bool after : {false, true}) {
        const PVLayoutPoint a = dropping.PositionToPoint(node, offset, after, nullptr);
        dropAgain();
        const PVLayoutPoint b = keeping.PositionToPoint(node, offset, after, nullptr);
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.height == b.height) << where << " at " << offset;
        const PVLayoutRoot::LineBoundary start = dropping.GetLineStart(node, offset, after);
        dropAgain();
        const PVLayoutRoot::LineBoundary end = dropping.GetLineEnd(node, offset, after);
        dropAgain();
        const PVLayoutRoot::LineBoundary keptStart = keeping.GetLineStart(node, offset, after);
        const PVLayoutRoot::LineBoundary keptEnd = keeping.GetLineEnd(node, offset, after);
        ASSERT_TRUE(start.x == keptStart.x && start.node == keptStart.node && start.offset == keptStart.offset &&
                    end.x == keptEnd.x && end.node == keptEnd.node && end.offset == keptEnd.offset)
            << where << " at " << offset;
      }
    }
  }
  for (PVInt32 y = 0; y < keeping.GetTotalHeight() + 10; y += 3) {
    for (const PVInt32 x : {0, 12, 40, 90, 190}) {
      const PVLayoutHit a = dropping.HitTest(x, y, false);
      dropAgain();
      const PVLayoutHit& b = keeping.HitTest(x, y, false);
      ASSERT_TRUE(a.node == b.node && a.offset == b.offset && a.belowLastLine == b.belowLastLine &&
                  a.info.kind == b.info.kind)
          << where << " at " << x << "," << y;
    }
  }
}

// The lines blocks standing in table cells that dropped their lines, and
// all such blocks (the cells of tables that let theirs go come back).
std::pair<int, int> droppedInCells(PVDisplayLayout& layout) {
  std::pair<int, int> counts;
  for (const PVLinesBlock* block : linesBlocksOf(layout)) {
    if (!dynamic_cast<const PVTableCellBlock*>(block->parent)) continue;
    counts.first += block->LinesDropped();
    ++counts.second;
  }
  return counts;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The CALS tables of testdata/layout under the program's DocBook sheet:
// entries of text and of paragraphs, a head row, a caption, entries
// spanning rows and columns.
const std::string kCalsTablesDoc = fileText(std::string(QN_TESTDATA) + "/layout/cals-tables.xml");
const std::string kCalsSpansDoc = fileText(std::string(QN_TESTDATA) + "/layout/cals-spans.xml");
const std::string kDocBookSheet = fileText(std::string(QN_DATA_DIR) + "/Display/docbookx.css");
// Listings, notes (one with a footnote) and a warning of two paragraphs,
// which the program's DocBook sheet draws in boxes of their own.
const std::string kBoxedBlocksDoc = fileText(std::string(QN_TESTDATA) + "/layout/boxed-blocks.xml");

// The lines blocks whose runs begin at an element of a name that dropped
// their lines, and all such blocks.
std::pair<int, int> droppedOfRunsAt(PVDisplayLayout& layout, const LaidOutSample& sample, const std::u16string& name) {
  std::pair<int, int> counts;
  for (const PVLinesBlock* block : linesBlocksOf(layout)) {
    const PVNode* node = block->runStart.box ? block->runStart.box->GetNode() : nullptr;
    if (!node || block->runStart.box->GetKind() == kBoxListHead || sample.Name(node) != name) continue;
    counts.first += block->LinesDropped();
    ++counts.second;
  }
  return counts;
}

// The lines blocks standing in boxes (a background or a border) that
// dropped their lines, and all such blocks; a box begun beside a float, or
// with content carried into it, keeps them.
std::pair<int, int> droppedInBoxes(PVDisplayLayout& layout) {
  std::pair<int, int> counts;
  for (const PVLinesBlock* block : linesBlocksOf(layout)) {
    const auto* box = dynamic_cast<const PVBoxBlock*>(block->parent);
    if (!box || !box->cleanStart || block->HasFloatSets()) continue;
    counts.first += block->LinesDropped();
    ++counts.second;
  }
  return counts;
}

// A layout whose paragraphs dropped their lines answers as one that kept
// them; list items and sections, whose runs begin with their markers and
// start tags waiting and go on into the blocks inside, let them go too, and
// so does every table, which lets its cells go and keeps its height, and every block in
// a box, bordered or not, nested or not, its run begun at the box's record
// or inside it after a block in an inline element (a footnote's paragraph
// and the text after it).
TEST(DisplayLayout, DroppedLinesAnswerAsLaidOutLines) {
  const struct {
    const char* doc;
    const char* sheet;
    bool boxed;  // lines blocks stand in boxes
  } samples[] = {{kDoc, kSheet, false},
                 {kNestedDoc, kNestedSheet, true},
                 {kIndentedDoc.c_str(), kNestedSheet, true},
                 {kBoxedDoc, kBoxedSheet, true},
                 {kDoc, kCountedSheet.c_str(), false},
                 {kWaitingDoc.c_str(), kWaitingSheet.c_str(), false},
                 {kDoc, kBoxedParagraphSheet.c_str(), true},
                 {kCalsTablesDoc.c_str(), kDocBookSheet.c_str(), false},
                 {kCalsSpansDoc.c_str(), kDocBookSheet.c_str(), false},
                 {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str(), true}};
  for (const auto& c : samples) {
    for (const bool tagsOn : {false, true}) {
      Sample dropping(c.doc, c.sheet, tagsOn, true);
      KeepingLayout keeping(dropping);
      PVDisplayLayout& layout = *dropping.view.layout;
      const std::string where = std::string(c.sheet).substr(0, 30) + (tagsOn ? ", tags on" : "");
      // Counted first: looking at the lines in cells brings the cells back.
      const auto [tablesGone, allTables] = tablesLetGo(layout.GetRootBlock());
      EXPECT_EQ(tablesGone, allTables) << where;
      if (c.doc == kCalsTablesDoc.c_str() || c.doc == kCalsSpansDoc.c_str()) {
        EXPECT_GT(allTables, 0) << where;
      }
      ASSERT_GT(droppedCount(layout), 0u) << where;
      // Boxes and blocks that went with gone runs let go of more than their lines.
      const auto [droppedBoxed, allBoxed] = droppedInBoxes(layout);
      EXPECT_TRUE(droppedBoxed == allBoxed && (allBoxed > 0 || layout.CountGoneRuns() > 0 || !c.boxed) &&
                  (allBoxed == 0 || c.boxed))
          << where << ": " << droppedBoxed << " of " << allBoxed;
      if (c.doc == kWaitingDoc.c_str())
        for (const std::u16string name : {u"item", u"sect"}) {
          const auto [dropped, all] = droppedOfRunsAt(layout, dropping.sample, name);
          EXPECT_TRUE((all > 0 || layout.CountGoneRuns() > 0) && dropped == all)
              << where << ": " << dropped << " of " << all;
        }
      expectAnswersAsKeptLines(dropping.root, dropping.view, keeping.root, keeping.view, *dropping.sample.document,
                               where);
    }
  }
}

// Runs of blocks far from the view let them go (PVGoneRunBlock), between
// tables and boxes too: the layout answers as one that keeps every block,
// its heights, pages, paint, positions, line ends, neighbour lines and hits;
// every question meets the runs gone (they go again before it), and
// painting or splitting everything into pages brings them all back.
TEST(DisplayLayout, GoneRunsAnswerAsKeptBlocks) {
  const struct {
    const char* doc;
    const char* sheet;
  } samples[] = {{kDoc, kSheet},
                 {kNestedDoc, kNestedSheet},
                 {kWaitingDoc.c_str(), kWaitingSheet.c_str()},
                 {kCalsTablesDoc.c_str(), kDocBookSheet.c_str()},
                 {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str()}};
  for (const auto& c : samples) {
    for (const bool tagsOn : {false, true}) {
      Sample dropping(c.doc, c.sheet, tagsOn, true);
      KeepingLayout keeping(dropping);
      PVDisplayLayout& layout = *dropping.view.layout;
      const std::string where = std::string(c.sheet).substr(0, 30) + (tagsOn ? ", tags on" : "");
      // In the tags-on view of the small sample the float stands beside
      // every block that could end a run.
      const auto runsWent = [&] { return layout.CountGoneRuns() > 0 || (tagsOn && c.doc == kDoc); };
      EXPECT_TRUE(runsWent()) << where;
      EXPECT_EQ(dropping.root.GetTotalHeight(), keeping.root.GetTotalHeight()) << where;
      for (const PVInt32 pageHeight : {40, 90}) {
        PVPageList pages(pageHeight), kept(pageHeight);
        ASSERT_TRUE(layout.Paginate(pages));
        ASSERT_TRUE(keeping.view.layout->Paginate(kept));
        EXPECT_EQ(pages.Ranges(), kept.Ranges()) << where << ", pages of " << pageHeight;
        EXPECT_EQ(layout.CountGoneRuns(), 0u) << where;
        Sample::DropAgain(layout);
        EXPECT_TRUE(runsWent()) << where;
      }
      EXPECT_EQ(Sample::PaintAll(dropping.view), Sample::PaintAll(keeping.view)) << where;
      EXPECT_EQ(layout.CountGoneRuns(), 0u) << where;
      for (PVNode* node = dropping.sample.document->GetRoot(); node; node = node->NextInDocOrder()) {
        for (PVUInt32 offset = 0; offset <= node->GetLength(); ++offset) {
          for (const bool up : {false, true}) {
            Sample::DropAgain(layout);
            const PVLayoutPoint from = keeping.root.PositionToPoint(node, offset, false, nullptr);
            PVNode* found = nullptr;
            PVNode* keptFound = nullptr;
            PVUInt32 at = 0, keptAt = 0;
            const bool moved = dropping.root.GetNeighbourLinePosition(from.x, node, offset, up, &found, &at);
            const bool keptMoved = keeping.root.GetNeighbourLinePosition(from.x, node, offset, up, &keptFound, &keptAt);
            ASSERT_TRUE(moved == keptMoved && found == keptFound && at == keptAt)
                << where << (up ? ": up" : ": down") << " from " << offset;
          }
        }
      }
      expectAnswersAsKeptLines(dropping.root, dropping.view, keeping.root, keeping.view, *dropping.sample.document,
                               where);
    }
  }
}

// The records of a kind under a record, in document order.
void collectRecords(PVLayoutBox& record, PVLayoutBoxKind kind, std::vector<PVLayoutBox*>& out) {
  if (record.GetKind() == kind) out.push_back(&record);
  if (PVBoxListHead* children = record.GetChildList())
    for (PVLayoutBox* child = children->First(); child != children; child = child->GetNext())
      collectRecords(*child, kind, out);
}

std::vector<PVLayoutBox*> recordsOf(PVLayoutRoot& root, PVLayoutBoxKind kind) {
  std::vector<PVLayoutBox*> records;
  collectRecords(*root.GetRootBox(), kind, records);
  return records;
}

// Tables far from the view let their cells go and keep their heights: the
// pages split where a layout keeping everything splits them, and the
// table blocks found for the tables' nodes answer the columns' and rows'
// geometry as its blocks do, with the cells still gone; the rectangles of
// their cells and a paint bring them back laid out as that layout lays
// them out.
TEST(DisplayLayout, TablesThatLetTheirCellsGoAnswerAsKeptOnes) {
  for (const std::string* doc : {&kCalsTablesDoc, &kCalsSpansDoc}) {
    for (const bool tagsOn : {false, true}) {
      Sample dropping(doc->c_str(), kDocBookSheet.c_str(), tagsOn, true);
      KeepingLayout keeping(dropping);
      PVDisplayLayout& layout = *dropping.view.layout;
      const std::string where = (doc == &kCalsTablesDoc ? "cals-tables" : "cals-spans") +
                                std::string(tagsOn ? ", tags on" : "");
      const auto allGone = [&] {
        const auto [gone, all] = tablesLetGo(layout.GetRootBlock());
        return all > 0 && gone == all;
      };
      ASSERT_TRUE(allGone()) << where;
      EXPECT_EQ(dropping.root.GetTotalHeight(), keeping.root.GetTotalHeight()) << where;
      for (const PVInt32 pageHeight : {40, 90}) {
        PVPageList pages(pageHeight), kept(pageHeight);
        ASSERT_TRUE(layout.Paginate(pages));
        ASSERT_TRUE(keeping.view.layout->Paginate(kept));
        EXPECT_EQ(pages.Ranges(), kept.Ranges()) << where << ", pages of " << pageHeight;
      }
      EXPECT_TRUE(allGone()) << where << ": pagination brought cells back";
      for (PVLayoutBox* table : recordsOf(dropping.root, kBoxTable)) {
        PVInt32 x = 0, y = 0, keptX = 0, keptY = 0;
        const PVTableBlock* found = layout.FindTableBlock(table->GetNode(), &x, &y);
        const PVTableBlock* keptFound = keeping.view.layout->FindTableBlock(table->GetNode(), &keptX, &keptY);
        ASSERT_TRUE(found && keptFound) << where;
        EXPECT_TRUE(x == keptX && y == keptY && found->GetHeight() == keptFound->GetHeight()) << where;
        // What the resize handles and the table commands read.
        ASSERT_EQ(found->ColumnCount(), keptFound->ColumnCount()) << where;
        for (PVInt32 c = 0; c < found->ColumnCount(); ++c) {
          PVTableGeometry geometry, keptGeometry;
          ASSERT_TRUE(found->GetTableGeometry(c, &geometry) && keptFound->GetTableGeometry(c, &keptGeometry));
          EXPECT_TRUE(geometry.columnWidths == keptGeometry.columnWidths &&
                      geometry.columnRight == keptGeometry.columnRight && geometry.gridTop == keptGeometry.gridTop &&
                      geometry.gridHeight == keptGeometry.gridHeight)
              << where << ", column " << c;
        }
        ASSERT_EQ(found->RowCount(), keptFound->RowCount()) << where;
        for (PVInt32 r = 0; r < found->RowCount(); ++r) {
          PVRowGeometry row, keptRow;
          ASSERT_TRUE(found->GetRowGeometry(r, &row) && keptFound->GetRowGeometry(r, &keptRow));
          EXPECT_TRUE(row.left == keptRow.left && row.right == keptRow.right && row.rowTop == keptRow.rowTop &&
                      row.followingTop == keptRow.followingTop)
              << where << ", row " << r;
        }
      }
      EXPECT_TRUE(allGone()) << where << ": the tables' geometry brought cells back";
      const std::size_t cells = recordsOf(dropping.root, kBoxTableCell).size();
      for (std::size_t index = 0; index < cells; ++index) {
        Sample::DropAgain(layout);
        ASSERT_TRUE(allGone()) << where;
        // The records of the cells went with the cells: asked for, they are built again.
        PVLayoutBox& cell = *recordsOf(dropping.root, kBoxTableCell)[index];
        PVLayoutBox& keptCell = *recordsOf(keeping.root, kBoxTableCell)[index];
        ASSERT_EQ(cell.GetNode(), keptCell.GetNode()) << where;
        PVDocRect rect, keptRect;
        ASSERT_TRUE(layout.GetCellRect(cell, &rect)) << where;
        ASSERT_TRUE(keeping.view.layout->GetCellRect(keptCell, &keptRect)) << where;
        EXPECT_TRUE(rect.left == keptRect.left && rect.top == keptRect.top && rect.width == keptRect.width &&
                    rect.height == keptRect.height)
            << where;
      }
      Sample::DropAgain(layout);
      ASSERT_TRUE(allGone()) << where;
      EXPECT_EQ(Sample::PaintAll(dropping.view), Sample::PaintAll(keeping.view)) << where;
    }
  }
}

// A table whose layout could come out otherwise keeps its cells: one
// beside a float (whose place the flow gives it) and one holding a table;
// the table inside a cell keeps its cells too, and lets its lines go.
TEST(DisplayLayout, TablesBesideFloatsOrHoldingTablesKeepTheirCells) {
  const std::string doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p|note|t)*>
<!ELEMENT p (#PCDATA)>
<!ELEMENT note (#PCDATA)>
<!ELEMENT t (r)*>
<!ELEMENT r (c)*>
<!ELEMENT c (#PCDATA|t)*>
]>
<doc><p>top</p><note>a float tall enough to stand beside the table below it</note><t><r><c>beside</c><c>float</c></r></t><p>between the tables with words that wrap</p><p>more words</p><t><r><c>outer</c><c>before<t><r><c>inner one</c><c>inner two</c></r></t></c></r></t><p>last</p></doc>)";
  const std::string sheet = std::string(kSheet) + R"css(
t { display: table }
r { display: table-row }
c { display: table-cell }
)css";
  for (const bool tagsOn : {false, true}) {
    Sample dropping(doc.c_str(), sheet.c_str(), tagsOn, true);
    KeepingLayout keeping(dropping);
    PVDisplayLayout& layout = *dropping.view.layout;
    const std::string where = tagsOn ? "tags on" : "tags off";
    const auto [gone, all] = tablesLetGo(layout.GetRootBlock());
    EXPECT_TRUE(all == 2 && gone == 0) << where << ": " << gone << " of " << all;
    const auto [dropped, cellLines] = droppedInCells(layout);
    EXPECT_GT(dropped, 0) << where;
    expectAnswersAsKeptLines(dropping.root, dropping.view, keeping.root, keeping.view, *dropping.sample.document,
                             where);
  }
}

// The records that let their content go and that `counts` takes (given the
// record and whether a table record stands above it), counted without
// building any again.
template <class Counts>
int recordsLetGoWhere(PVLayoutBox& record, Counts counts, bool inTable = false) {
  if (record.HasLetContentGo()) return counts(record, inTable);
  inTable = inTable || record.GetKind() == kBoxTable;
  int count = 0;
  if (PVBoxListHead* children = record.GetChildList())
    for (PVLayoutBox* child = children->First(); child != children; child = child->GetNext())
      count += recordsLetGoWhere(*child, counts, inTable);
  return count;
}

int recordsLetGo(PVLayoutBox& record) {
  return recordsLetGoWhere(record, [](const PVLayoutBox&, bool) { return true; });
}

// Paragraphs that dropped their lines and hold inline content only (text,
// inline elements, references, generated text) let the records of that
// content go. Counting the counters again over the whole tree passes them
// by; the box dumps, which build every record again, match a layout that
// keeps everything, and so does the paint after them. Paragraphs whose
// content shows counters keep their records.
TEST(DisplayLayout, ParagraphsThatDroppedTheirLinesLetTheirContentGo) {
  const struct {
    const char* doc;
    const char* sheet;
    bool letsGo;
  } samples[] = {{kDoc, kSheet, true},
                 {kNestedDoc, kNestedSheet, true},
                 {kBoxedDoc, kBoxedSheet, true},
                 {kDoc, kCountedSheet.c_str(), false},
                 {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str(), true}};
  for (const auto& c : samples) {
    for (const bool tagsOn : {false, true}) {
      Sample dropping(c.doc, c.sheet, tagsOn, true);
      KeepingLayout keeping(dropping);
      const std::string where = std::string(c.sheet).substr(0, 30) + (tagsOn ? ", tags on" : "");
      PVElementBox& root = *dropping.root.GetRootBox();
      const int letGo = recordsLetGo(root);
      EXPECT_EQ(letGo > 0, c.letsGo) << where << ": " << letGo;
      pvRecountCounters(root);
      EXPECT_EQ(recordsLetGo(root), letGo) << where;
      EXPECT_EQ(pvDumpBoxTree(root), pvDumpBoxTree(*keeping.root.GetRootBox())) << where;
      EXPECT_EQ(recordsLetGo(root), 0) << where;
      EXPECT_EQ(Sample::PaintAll(dropping.view), Sample::PaintAll(keeping.view)) << where;
    }
  }
}

// The table records under a record that let their content go.
int tableRecordsLetGo(PVLayoutBox& record) {
  return recordsLetGoWhere(record, [](const PVLayoutBox& letGo, bool) { return letGo.GetKind() == kBoxTable; });
}

// The table records under a record whose cursor on the markup's grid is
// there, and all of them; counted without building any again.
std::pair<int, int> tableRecordsWithCursors(PVLayoutBox& record) {
  std::pair<int, int> counts;
  if (record.GetKind() == kBoxTable) {
    counts.first += static_cast<PVTableBox&>(record).GetTableCursor() != nullptr;
    ++counts.second;
  }
  PVBoxListHead* children = record.HasLetContentGo() ? nullptr : record.GetChildList();
  for (PVLayoutBox* child = children ? children->First() : nullptr; child && child != children; child = child->GetNext()) {
    const auto [with, all] = tableRecordsWithCursors(*child);
    counts.first += with;
    counts.second += all;
  }
  return counts;
}

// cals-spans.xml with its table as an informal one: no caption.
std::string withoutCaption(std::string doc) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"<table frame=\"all\"><title>Spans and rules</title>",
                                                                     "<informaltable frame=\"all\">"},
                                 {"</table>", "</informaltable>"}}) {
    const std::size_t at = doc.find(from);
    if (at != std::string::npos) doc.replace(at, from.size(), to);
  }
  return doc;
}

// Tables far from the view that let their cells go let their records go
// too (rows, cells, entries, their text) and their cursors on the markup's
// grids, unless they lay a caption out or their content shows or changes
// counters: the layout answers as one that
// keeps everything (heights, pages, paint, positions, line ends, hits),
// each question meeting the records let go again; counting the counters
// passes them by; the box dumps, which build every record again, match the
// kept layout's, and so do they once the records went and came back again.
TEST(DisplayLayout, TablesThatLetTheirRecordsGoAnswerAsKeptOnes) {
  const std::string spans = withoutCaption(kCalsSpansDoc);
  const std::string countedSheet = kDocBookSheet + R"css(
article { counter-reset: e }
entry { counter-increment: e }
entry:before { content: counter(e) " " }
)css";
  const struct {
    const std::string* doc;
    const std::string* sheet;
    int letGo;  // tables whose records go
  } samples[] = {{&kCalsTablesDoc, &kDocBookSheet, 1},  // the informal table; the table has a caption
                 {&spans, &kDocBookSheet, 1},
                 {&kCalsSpansDoc, &kDocBookSheet, 0},
                 {&kCalsTablesDoc, &countedSheet, 0}};
  for (const auto& c : samples) {
    for (const bool tagsOn : {false, true}) {
      Sample dropping(c.doc->c_str(), c.sheet->c_str(), tagsOn, true);
      KeepingLayout keeping(dropping);
      PVDisplayLayout& layout = *dropping.view.layout;
      const std::string where = std::string(c.doc == &kCalsTablesDoc ? "cals-tables" : c.doc == &spans ? "spans, informal" : "cals-spans") +
                                (c.sheet == &countedSheet ? ", counted" : "") + (tagsOn ? ", tags on" : "");
      PVElementBox& root = *dropping.root.GetRootBox();
      ASSERT_EQ(tableRecordsLetGo(root), c.letGo) << where;
      const auto [withCursors, tables] = tableRecordsWithCursors(root);
      EXPECT_EQ(tables - withCursors, c.letGo) << where;
      pvRecountCounters(root);
      EXPECT_EQ(tableRecordsLetGo(root), c.letGo) << where;
      for (const PVInt32 pageHeight : {40, 90}) {
        PVPageList pages(pageHeight), kept(pageHeight);
        ASSERT_TRUE(layout.Paginate(pages));
        ASSERT_TRUE(keeping.view.layout->Paginate(kept));
        EXPECT_EQ(pages.Ranges(), kept.Ranges()) << where << ", pages of " << pageHeight;
      }
      EXPECT_EQ(tableRecordsLetGo(root), c.letGo) << where << ": pagination built records again";
      expectAnswersAsKeptLines(dropping.root, dropping.view, keeping.root, keeping.view, *dropping.sample.document,
                               where);
      if (HasFatalFailure()) return;
      Sample::DropAgain(layout);
      EXPECT_EQ(tableRecordsLetGo(root), c.letGo) << where;
      const std::string keptDump = pvDumpBoxTree(*keeping.root.GetRootBox());
      EXPECT_EQ(pvDumpBoxTree(root), keptDump) << where;
      EXPECT_EQ(tableRecordsLetGo(root), 0) << where;
      EXPECT_EQ(tableRecordsWithCursors(root), std::make_pair(tables, tables)) << where;
      // Built again by the dump: the cells come back with them, and go again.
      EXPECT_EQ(Sample::PaintAll(dropping.view), Sample::PaintAll(keeping.view)) << where;
      Sample::DropAgain(layout);
      EXPECT_EQ(tableRecordsLetGo(root), c.letGo) << where;
      EXPECT_EQ(pvDumpBoxTree(root), keptDump) << where;
    }
  }
}

// Laying a box's run out again walks the whole box: the run that begins at
// a small box's start lets its lines go, the same run of a box of many
// paragraphs keeps them (the paragraphs inside drop theirs alike).
TEST(DisplayLayout, OnlySmallBoxesLayTheirOwnRunsOutAgain) {
  for (const int paragraphs : {4, 120}) {
    std::string doc = nestedProlog() + "<doc><sect><title>Boxed</title><box>";
    for (int i = 0; i < paragraphs; ++i) doc += "<p>words of <b>paragraph</b> " + std::to_string(i) + "</p>";
    doc += "</box></sect></doc>";
    Sample s(doc.c_str(), kNestedSheet, false, true);
    int ownRuns = 0, ownDropped = 0, inside = 0, insideDropped = 0;
    for (const PVLinesBlock* block : linesBlocksOf(*s.view.layout)) {
      if (!dynamic_cast<const PVBoxBlock*>(block->parent)) continue;
      const bool own = s.sample.Name(block->runStart.box->GetNode()) == u"box";
      (own ? ownRuns : inside) += 1;
      (own ? ownDropped : insideDropped) += block->LinesDropped();
    }
    EXPECT_EQ(ownRuns, 1) << paragraphs;
    EXPECT_EQ(ownDropped, paragraphs < 10 ? 1 : 0) << paragraphs;
    EXPECT_TRUE(inside == paragraphs - 1 && insideDropped == inside) << paragraphs << ": " << insideDropped;
    EXPECT_EQ(s.PaintAll(), s.FreshPaint()) << paragraphs;
  }
}

// The structure view's lines of containers, which their records' blocks
// follow, drop and come back as the layout made them.
TEST(DisplayLayout, TheStructureViewsDroppedLinesAnswerAsLaidOutLines) {
  for (const char* doc : {kNestedDoc, kWaitingDoc.c_str()}) {
    LaidOutSample sample(doc, kStructureSheet);
    const auto labelOf = [&](const PVNode* node) { return sample.Name(node); };
    LinesView droppingView(*sample.engine, sample.document.get()), keepingView(*sample.engine, sample.document.get());
    for (LinesView* view : {&droppingView, &keepingView}) {
      view->width = 200;
      view->labelOf = labelOf;
    }
    droppingView.kept.emplace(0, 0);
    PVStructureLayoutRoot dropping(sample.document.get(), droppingView), keeping(sample.document.get(), keepingView);
    dropping.EnsureLaidOut();
    keeping.EnsureLaidOut();
    for (const std::u16string name : {u"doc", u"sect", u"list", u"item"}) {
      const auto [dropped, all] = droppedOfRunsAt(*droppingView.layout, sample, name);
      EXPECT_TRUE(all > 0 && dropped == all) << pvToUtf8(name) << ": " << dropped << " of " << all;
    }
    expectAnswersAsKeptLines(dropping, droppingView, keeping, keepingView, *sample.document, "structure view");
  }
}

// The whole layout lets the paragraphs far below the part kept go of their
// lines as it goes; once it stands, every paragraph outside that part has
// none and every one meeting it has its lines. A paint where the view went
// lays out the lines there and lets those it left go.
TEST(DisplayLayout, LinesStayLaidOutOnlyInThePartKept) {
  std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>]>\n<doc>";
  for (int i = 0; i < 80; ++i) doc += "<p>paragraph " + std::to_string(i) + " with words enough to wrap twice</p>";
  doc += "</doc>";
  LaidOutSample sample(doc, "doc, p { display: block; margin-bottom: 4px }");
  LinesView view(*sample.engine, sample.document.get());
  view.width = 200;
  view.kept.emplace(0, 150);
  PVDocumentLayoutRoot root(sample.document.get(), view);
  root.EnsureLaidOut();
  PVDisplayLayout& layout = *view.layout;
  ASSERT_GT(root.GetTotalHeight(), 2000);
  const auto expectKeptIn = [&](PVInt32 top, PVInt32 bottom) {
    for (const PVLinesBlock* block : linesBlocksOf(layout)) {
      PVInt32 x = 0, y = 0;
      block->OffsetInRoot(&x, &y);
      // The first block's run begins at the document element, whose other
      // blocks follow it: its lines go all the same.
      const bool meets = y < bottom && y + block->GetHeight() > top;
      EXPECT_EQ(block->LinesDropped(), !meets) << "block at " << y;
    }
  };
  expectKeptIn(0, 150);

  view.kept.emplace(1500, 1650);
  view.paint.calls.clear();
  layout.Paint(PVDocRect{0, 1500, 1000, 150});
  EXPECT_FALSE(view.paint.calls.empty());
  expectKeptIn(1500, 1650);

  // Questions about paragraphs far apart, in no order, lay their lines out
  // in bands of their own; the next drop lets all of them go.
  std::vector<PVNode*> asked;
  for (const int nth : {70, 5, 40, 41, 20, 79, 60}) {
    asked.push_back(sample.Element(u"p", nth));
    root.PositionToPoint(asked.back(), 3, false, nullptr);
  }
  for (const PVLinesBlock* block : linesBlocksOf(layout))
    if (std::count(asked.begin(), asked.end(), block->runStart.box->GetNode())) {
      EXPECT_FALSE(block->LinesDropped());
    }
  layout.DropFarLines();
  expectKeptIn(1500, 1650);
}

// Forgotten lines wait for the re-flow of their range; a question asked
// before it comes is answered from a full layout.
TEST(DisplayLayout, ForgottenLinesWithoutAReflowAreLaidOutAgainInFull) {
  Sample s;
  PVDisplayLayout& layout = *s.view.layout;
  const std::vector<std::string> before = s.PaintAll();
  PVNode* first = s.sample.Element(u"p");
  layout.ForgetLines(s.root.Locate(first, 0), s.root.Locate(first, 2));
  EXPECT_TRUE(layout.HasLayout());
  EXPECT_EQ(s.PaintAll(), before);
}

// A typed word that makes a paragraph one line taller moves everything
// below it: the area from the paragraph down is invalidated.
TEST(DisplayLayout, AParagraphThatGrowsInvalidatesTheAreaBelowIt) {
  Sample s;
  PVNode* first = s.sample.Element(u"p");
  const PVInt32 before = s.root.GetTotalHeight();
  const PVLayoutPoint top = s.root.PositionToPoint(first, 0, false, nullptr);
  const std::u16string word = u" wider";
  PVUInt32 at = first->GetLength();
  for (int i = 0; i < 4 && s.root.GetTotalHeight() == before; ++i)
    for (PVWChar c : word) {
      s.view.invalidated.clear();
      static_cast<PVContentNode*>(first)->InsertText(at, &c, 1);
      s.root.PatchInsertedChar(first, at++, c);
      if (s.root.GetTotalHeight() != before) break;
    }
  ASSERT_GT(s.root.GetTotalHeight(), before);
  const bool below = std::any_of(s.view.invalidated.begin(), s.view.invalidated.end(), [&](const PVDocRect& r) {
    return r.top <= top.y + top.height && r.Bottom() >= s.root.GetTotalHeight();
  });
  EXPECT_TRUE(below);
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
}

// The calls around one of a paint.
std::string window(const std::vector<std::string>& calls, std::ptrdiff_t at) {
  std::string text;
  for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, at - 12); i < std::min<std::ptrdiff_t>(PVInt32(calls.size()), at + 4); ++i)
    text += calls[std::size_t(i)] + "; ";
  return text;
}

// The laid-out block that holds a node's first position.
const PVLayoutBlock* blockOf(PVLayoutRoot& root, const PVNode* node) {
  const PVLayoutCursor at = root.Locate(node, 0);
  const PVLayoutCursor start = pvLocateBoxStart(at.box, at.offset, true);
  return pvBoxAt(start.box, start.offset);
}

// Typing and deleting patched in place re-flow the layout around the edit;
// after every edit the whole document paints as a fresh layout paints it.
TEST(DisplayLayout, ReflowAfterRandomEditsPaintsAsAFullLayout) {
  const struct {
    const char* doc;
    const char* sheet;
    bool tagsOn;
    std::vector<std::u16string> holders;
  } cases[] = {
      {kDoc, kSheet, false, {u"p", u"b", u"note"}},
      {kDoc, kSheet, true, {u"p", u"b", u"note"}},
      {kNestedDoc, kNestedSheet, false, {u"p", u"b", u"title"}},
      {kNestedDoc, kNestedSheet, true, {u"p", u"b", u"title"}},
      {kBoxedDoc, kBoxedSheet, false, {u"p", u"b", u"c"}},
      {kBoxedDoc, kBoxedSheet, true, {u"p", u"b", u"c"}},
      {kDoc, kBoxedParagraphSheet.c_str(), false, {u"p", u"b"}},
      {kDoc, kBoxedParagraphSheet.c_str(), true, {u"p", u"b"}},
      {kWaitingDoc.c_str(), kWaitingSheet.c_str(), false, {u"p", u"b", u"title"}},
      {kWaitingDoc.c_str(), kWaitingSheet.c_str(), true, {u"p", u"b", u"title"}},
      {kCalsTablesDoc.c_str(), kDocBookSheet.c_str(), false, {u"entry", u"para"}},
      {kCalsTablesDoc.c_str(), kDocBookSheet.c_str(), true, {u"entry", u"para"}},
      {kCalsSpansDoc.c_str(), kDocBookSheet.c_str(), false, {u"entry", u"para"}},
      {kCalsSpansDoc.c_str(), kDocBookSheet.c_str(), true, {u"entry", u"para"}},
      {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str(), false, {u"para", u"programlisting", u"screen"}},
      {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str(), true, {u"para", u"programlisting", u"screen"}},
  };
  // Edits in and beside paragraphs that dropped their lines, too.
  for (const bool dropsLines : {false, true}) {
    for (const auto& c : cases) {
      Sample s(c.doc, c.sheet, c.tagsOn, dropsLines);
      std::mt19937 random(7);
      std::vector<PVNode*> holders;
      for (const std::u16string& name : c.holders)
        for (int i = 0; s.sample.Element(name, i); ++i) holders.push_back(s.sample.Element(name, i));
      const std::u16string alphabet = u"abc  wxyz";
      for (int edit = 0; edit < 160; ++edit) {
        PVNode* node = holders[random() % holders.size()];
        const PVWChar* text = static_cast<PVContentNode*>(node)->GetText();
        const PVUInt32 length = node->GetLength();
        if (random() % 3 != 0 || length < 2) {
          const PVUInt32 at = PVUInt32(random() % (length + 1));
          const PVWChar ch = alphabet[random() % alphabet.size()];
          static_cast<PVContentNode*>(node)->InsertText(at, &ch, 1);
          s.root.PatchInsertedChar(node, at, ch);
        } else {
          const PVUInt32 at = PVUInt32(random() % length);
          if (text[at] == 0) continue;  // a child's place
          node->DeleteRange(at, at + 1);
          s.root.PatchDeletedChars(node, at, 1);
        }
        ASSERT_NE(s.view.layout, nullptr);
        const std::vector<std::string> patched = s.PaintAll(), fresh = s.FreshPaint();
        const auto differs = std::mismatch(patched.begin(), patched.end(), fresh.begin(), fresh.end());
        ASSERT_TRUE(differs.first == patched.end() && differs.second == fresh.end())
            << "tags on " << c.tagsOn << ", lines dropped " << dropsLines << ", after edit " << edit << ": "
            << (differs.first == patched.end() ? "(end)" : *differs.first) << " / "
            << (differs.second == fresh.end() ? "(end)" : *differs.second) << "\n"
            << window(patched, differs.first - patched.begin()) << "\n"
            << window(fresh, differs.second - fresh.begin());
        ASSERT_EQ(s.root.GetTotalHeight(), s.FreshHeight());
        // Lines laid out again by the edit go again: the next edit meets
        // dropped lines around it.
        if (dropsLines) s.LayOutAndDropAgain();
      }
    }
  }
}

// A copy of an element comes in the way the editor reports it: the
// collapsed range's boxes are forgotten, the new content is built, the
// node's lines are laid out again.
void insertCopy(PVLayoutRoot& root, PVNode* container, PVUInt32 at, const PVNode& original) {
  root.OnTextChanged(PVSpan(container, at, at), PVSpan(container, at, at + 1));
  container->InsertChild(original.CloneDeep(), at);
  root.OnContentInserted(PVSpan(container, at, at + 1), PVSpan(container, at, at + 1));
  root.OnNodeChanged(PVSpan(container, at, at + 1));
}


// An element deleted the way the editor reports it: the range's boxes are
// forgotten, the child goes, the collapsed place is built and laid out.
void deleteChild(PVLayoutRoot& root, PVNode* container, PVUInt32 at) {
  root.OnTextChanged(PVSpan(container, at, at + 1), PVSpan(container, at, at));
  container->DeleteRange(at, at + 1);
  root.OnContentInserted(PVSpan(container, at, at), PVSpan(container, at, at));
  root.OnNodeChanged(PVSpan(container, at, at));
}

// What the random edits copy into each container of a sample: container ->
// the element copied into it.
using CopyInto = std::map<std::u16string, std::u16string>;
const CopyInto kNestedCopies = {{u"doc", u"p"},  {u"sect", u"p"},    {u"box", u"p"},
                                {u"item", u"p"}, {u"list", u"item"}, {u"p", u"b"}};
const CopyInto kBoxedCopies = {{u"doc", u"p"},     {u"sect", u"box"}, {u"box", u"p"}, {u"item", u"p"},
                               {u"list", u"item"}, {u"p", u"b"},      {u"c", u"p"}};
// The same, inline elements into the table's cells in place of paragraphs.
const CopyInto kBoxedCopiesIntoC = {{u"doc", u"p"},     {u"sect", u"box"}, {u"box", u"p"}, {u"item", u"p"},
                                    {u"list", u"item"}, {u"p", u"b"},      {u"c", u"b"}};
const CopyInto kWaitingCopies = {
    {u"doc", u"list"}, {u"sect", u"p"}, {u"item", u"p"}, {u"list", u"item"}, {u"title", u"b"}};

// A copy of an element inserted at a random place of a random container
// (anywhere in a paragraph's mixed content, between the children
// elsewhere), or a child deleted there; what was done.
std::string editAtRandom(const LaidOutSample& sample, PVLayoutRoot& root,
                         const CopyInto& copyInto, std::mt19937& random) {
  std::vector<PVNode*> containers;
  std::map<std::u16string, std::vector<PVNode*>> byName;
  for (PVNode* n = sample.document->GetRoot(); n; n = n->NextInDocOrder()) {
    const std::u16string name = sample.Name(n);
    if (copyInto.count(name)) containers.push_back(n);
    byName[name].push_back(n);
  }
  PVNode* container = containers[random() % containers.size()];
  const std::u16string name = sample.Name(container);
  const PVUInt32 children = container->ChildCount();
  const std::vector<PVNode*>& originals = byName[copyInto.at(name)];
  std::string what;
  if (random() % 5 < 2 && children > 1) {
    const PVNode* child = container->ChildAt(PVUInt32(random() % children));
    what = "delete at " + std::to_string(child->GetAnchor());
    deleteChild(root, container, child->GetAnchor());
  } else if (!originals.empty()) {
    const PVNode* original = originals[random() % originals.size()];
    PVUInt32 at = PVUInt32(random() % (children + 1));
    at = at < children ? container->ChildAt(at)->GetAnchor() : container->GetLength();
    if (name == u"p") at = PVUInt32(random() % (container->GetLength() + 1));
    what = "insert at " + std::to_string(at);
    insertCopy(root, container, at, *original);
  }
  return what + " in " + pvToUtf8(name);
}

// Copies of elements inserted at random places, and elements deleted
// among them: paragraphs into sections, boxes and items, items into lists,
// inline elements anywhere into paragraphs, in two samples numbered by
// counters sections and paragraphs too. After every edit the layout
// paints as a fresh one and its counters show what a fresh one shows. Deleting an element once left its box, or the
// lines showing its text, pointing at freed records.
TEST(DisplayLayout, ReflowAfterRandomInsertionsAndDeletionsPaintsAsAFullLayout) {
  const struct {
    const char* doc;
    const char* sheet;
    CopyInto copyInto;
    unsigned seed;
  } cases[] = {
      {kNestedDoc, kNestedSheet, kNestedCopies, 8},
      {kNestedDoc, kNestedSheet, kNestedCopies, 11},
      {kDoc, kSheet, {{u"doc", u"p"}, {u"list", u"p"}, {u"p", u"b"}}, 5},
      {kDoc, kCountedSheet.c_str(), {{u"doc", u"p"}, {u"list", u"p"}, {u"p", u"b"}}, 5},
      {kNestedDoc, kCountedNestedSheet.c_str(), kNestedCopies, 8},
      {kBoxedDoc, kBoxedSheet, kBoxedCopies, 3},
      {kBoxedDoc, kBoxedSheet, kBoxedCopiesIntoC, 19},
      {kWaitingDoc.c_str(), kNumberedSheet.c_str(), kWaitingCopies, 13},
  };
  for (const auto& c : cases) {
    for (const auto& [tagsOn, dropsLines] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
      Sample s(c.doc, c.sheet, tagsOn, dropsLines);
      std::mt19937 random(c.seed);
      for (int edit = 0; edit < 80; ++edit) {
        const std::string what = editAtRandom(s.sample, s.root, c.copyInto, random);
        ASSERT_NE(s.view.layout, nullptr);
        {
          LinesView fresh(*s.sample.engine, s.sample.document.get());
          fresh.width = s.view.width;
          fresh.paint.tagsOn = s.view.paint.tagsOn;
          PVDocumentLayoutRoot other(s.sample.document.get(), fresh);
          other.EnsureLaidOut();
          ASSERT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), pvDumpBoxTree(*other.GetRootBox())) << what;
        }
        ASSERT_EQ(s.PaintAll(), s.FreshPaint())
            << "seed " << c.seed << ", tags on " << tagsOn << ", lines dropped " << dropsLines << ", edit " << edit
            << ": " << what;
        ASSERT_EQ(s.root.GetTotalHeight(), s.FreshHeight());
        // Lines laid out again by the edit go again: the next edit meets
        // dropped lines around it.
        if (dropsLines) s.LayOutAndDropAgain();
      }
    }
  }
}

// A paint may come between the report that a range's records go and the
// report of what came there: the paragraph lets its content go at that
// paint and builds it again with the copy inserted, which the insertion
// then finds built rather than building it a second time.
TEST(DisplayLayout, ContentLetGoBeforeAnInsertionIsBuiltOnce) {
  Sample s(kNestedDoc, kNestedSheet, false, true);
  const int letGo = recordsLetGo(*s.root.GetRootBox());
  ASSERT_GT(letGo, 0);
  PVNode* paragraph = s.sample.Element(u"p", 1);
  const PVUInt32 at = 3;
  s.root.OnTextChanged(PVSpan(paragraph, at, at), PVSpan(paragraph, at, at + 1));
  s.root.ForwardPaintRequest(PVDocRect{0, 0, 1000, 10});
  EXPECT_EQ(recordsLetGo(*s.root.GetRootBox()), letGo);
  paragraph->InsertChild(s.sample.Element(u"b", 0)->CloneDeep(), at);
  s.root.OnContentInserted(PVSpan(paragraph, at, at + 1), PVSpan(paragraph, at, at + 1));
  s.root.OnNodeChanged(PVSpan(paragraph, at, at + 1));
  KeepingLayout fresh(s);
  EXPECT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), pvDumpBoxTree(*fresh.root.GetRootBox()));
  EXPECT_EQ(s.PaintAll(), Sample::PaintAll(fresh.view));
}

// Copies inserted and elements deleted in the structure view beside lines
// of containers and leaves that were dropped: after each edit the view
// paints as a fresh one.
TEST(DisplayLayout, StructureViewEditsBesideDroppedLinesPaintAsAFullLayout) {
  LaidOutSample sample(kWaitingDoc, kStructureSheet);
  const auto structureView = [&](LinesView& view) {
    view.width = 200;
    view.labelOf = [&](const PVNode* node) { return sample.Name(node); };
  };
  LinesView view(*sample.engine, sample.document.get());
  structureView(view);
  view.kept.emplace(0, 0);
  PVStructureLayoutRoot root(sample.document.get(), view);
  root.EnsureLaidOut();
  const std::map<std::u16string, std::u16string> copyInto = {
      {u"doc", u"list"}, {u"sect", u"p"}, {u"item", u"p"}, {u"list", u"item"}, {u"p", u"b"}};
  ASSERT_GT(droppedCount(*view.layout), 0u);
  std::mt19937 random(17);
  for (int edit = 0; edit < 60; ++edit) {
    const std::string what = editAtRandom(sample, root, copyInto, random);
    ASSERT_NE(view.layout, nullptr);
    LinesView freshView(*sample.engine, sample.document.get());
    structureView(freshView);
    PVStructureLayoutRoot fresh(sample.document.get(), freshView);
    fresh.EnsureLaidOut();
    ASSERT_EQ(Sample::PaintAll(view), Sample::PaintAll(freshView)) << "edit " << edit << ": " << what;
    ASSERT_EQ(root.GetTotalHeight(), fresh.GetTotalHeight()) << "edit " << edit << ": " << what;
    view.layout->LayOut();
  }
}

// Two structure views of a sample at its width, their labels the elements'
// names: one that keeps no part laid out (where dropsLines) and one that
// keeps every line.
struct StructureViews {
  StructureViews(const std::string& doc, bool dropsLines)
      : sample(doc, kStructureSheet),
        view(*sample.engine, sample.document.get()),
        keepingView(*sample.engine, sample.document.get()),
        root(sample.document.get(), view),
        keeping(sample.document.get(), keepingView) {
    Configure(view);
    Configure(keepingView);
    if (dropsLines) view.kept.emplace(0, 0);
  }
  void Configure(LinesView& on) {
    on.width = 200;
    on.labelOf = [this](const PVNode* node) { return sample.Name(node); };
  }
  void ExpectAnswersAsKept(const std::string& where) {
    expectAnswersAsKeptLines(root, view, keeping, keepingView, *sample.document, where);
  }
  // The view paints as a fresh one, as tall, and (when asked) holds its
  // records.
  void ExpectLikeFresh(const std::string& where, bool records) {
    LinesView freshView(*sample.engine, sample.document.get());
    Configure(freshView);
    PVStructureLayoutRoot fresh(sample.document.get(), freshView);
    fresh.EnsureLaidOut();
    ASSERT_EQ(Sample::PaintAll(view), Sample::PaintAll(freshView)) << where;
    ASSERT_EQ(root.GetTotalHeight(), fresh.GetTotalHeight()) << where;
    if (records) {
      ASSERT_EQ(pvDumpBoxTree(*root.GetRootBox()), pvDumpBoxTree(*fresh.GetRootBox())) << where;
    }
  }
  LaidOutSample sample;
  LinesView view, keepingView;
  PVStructureLayoutRoot root, keeping;
};

// The structure view's leaves whose lines dropped let the records of their
// lines go (the head and the text) as the whole layout passes them;
// containers, and containers shown closed whose line holds text alone,
// keep theirs. The box dumps, which build them again, match a view that
// keeps everything, and so do the paint and every answer, at each collapse
// level. Records built again keep their content after a paint.
TEST(DisplayLayout, TheStructureViewsLeavesLetTheRecordsOfTheirLinesGo) {
  for (const int level : {0, 1, 2}) {
    for (const char* doc : {kNestedDoc, kWaitingDoc.c_str()}) {
      PVStructureBoxBuilder::SetCollapseLevel(level);
      StructureViews s(doc, true);
      s.root.EnsureLaidOut();
      s.keeping.EnsureLaidOut();
      s.view.layout->LayOutLettingContentGo();
      const std::string where = "level " + std::to_string(level);
      PVElementBox& root = *s.root.GetRootBox();
      const int letGo = recordsLetGo(root);
      // Shown closed at level 1, the document element shows no leaf; at
      // level 2 its sections are closed, and the leaves left stand last
      // (a leaf's records go once the next block begins past it).
      EXPECT_EQ(letGo > 0, level == 0) << where;
      EXPECT_EQ(pvDumpBoxTree(root), pvDumpBoxTree(*s.keeping.GetRootBox())) << where;
      EXPECT_EQ(recordsLetGo(root), 0) << where;
      Sample::DropAgain(*s.view.layout);
      EXPECT_EQ(recordsLetGo(root), 0) << where;
      s.view.layout->LayOutLettingContentGo();
      EXPECT_EQ(recordsLetGo(root), letGo) << where;
      s.ExpectAnswersAsKept(where);
    }
  }
  PVStructureBoxBuilder::SetCollapseLevel(0);
}

// The whole layout lets the content of far paragraphs go as it passes
// them, in both views, tags on and off: the records, the paint and the
// answers are those of a layout that keeps everything. Paragraphs that
// show counters keep their records.
TEST(DisplayLayout, TheWholeLayoutLetsFarContentGoAsItPassesIt) {
  const struct {
    const char* doc;
    const char* sheet;
    bool letsGo;
  } samples[] = {{kNestedDoc, kNestedSheet, true},
                 {kBoxedDoc, kBoxedSheet, true},
                 {kNestedDoc, kCountedNestedSheet.c_str(), false},
                 {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str(), true}};
  for (const auto& c : samples) {
    for (const bool tagsOn : {false, true}) {
      Sample dropping(c.doc, c.sheet, tagsOn, false);
      dropping.view.kept.emplace(0, 0);
      dropping.view.layout->LayOutLettingContentGo();
      KeepingLayout keeping(dropping);
      const std::string where = std::string(c.doc).substr(150, 30) + (tagsOn ? ", tags on" : "");
      PVElementBox& root = *dropping.root.GetRootBox();
      EXPECT_EQ(recordsLetGo(root) > 0, c.letsGo) << where;
      expectAnswersAsKeptLines(dropping.root, dropping.view, keeping.root, keeping.view, *dropping.sample.document,
                               where);
      EXPECT_EQ(pvDumpBoxTree(root), pvDumpBoxTree(*keeping.root.GetRootBox())) << where;
    }
  }
  StructureViews s(kWaitingDoc, true);
  s.root.EnsureLaidOut();
  s.keeping.EnsureLaidOut();
  s.view.layout->LayOutLettingContentGo();
  EXPECT_GT(recordsLetGo(*s.root.GetRootBox()), 0);
  s.ExpectAnswersAsKept("structure view");
  EXPECT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), pvDumpBoxTree(*s.keeping.GetRootBox()));
}

// Numbered sections: the titles show counters and keep their content, the
// paragraphs show none.
const std::string kNumberedSectionsSheet = std::string(kNestedSheet) + R"css(
doc { counter-reset: sect }
sect { counter-increment: sect }
title:before { content: counter(sect) ". " }
)css";

// The document view's layout as its whole layout after a first screen
// builds it: the box tree built for the lines, which build the content of
// the paragraphs left without it as they reach them and let it go again
// behind them. The view keeps no part laid out.
class ForTheLinesRoot : public PVDocumentLayoutRoot {
public:
  using PVDocumentLayoutRoot::PVDocumentLayoutRoot;
  void BuildForTheLines() {
    Discard();
    BuildBoxTree(true);
  }
  void BreakLinesLettingContentGo() { BreakLines(true); }
};

struct ForTheLinesSample {
  ForTheLinesSample(const char* doc, const char* sheet, bool tagsOn)
      : sample(doc, sheet), view(*sample.engine, sample.document.get()), root(sample.document.get(), view) {
    view.width = 200;
    view.paint.tagsOn = tagsOn;
    view.kept.emplace(0, 0);
    root.BuildForTheLines();
  }
  void ExpectPaintedAsFresh(const std::string& where) {
    KeepingLayout fresh(sample, view);
    ASSERT_EQ(root.GetTotalHeight(), fresh.root.GetTotalHeight()) << where;
    ASSERT_EQ(Sample::PaintAll(view), Sample::PaintAll(fresh.view)) << where;
    ASSERT_EQ(pvDumpBoxTree(*root.GetRootBox()), pvDumpBoxTree(*fresh.root.GetRootBox())) << where;
  }
  LaidOutSample sample;
  LinesView view;
  ForTheLinesRoot root;
};

// The records inside tables that let their content go.
int recordsLetGoInTables(PVLayoutBox& record) {
  return recordsLetGoWhere(record, [](const PVLayoutBox&, bool inTable) { return inTable; });
}

// A box tree built for the lines leaves the paragraphs whose content the
// lines let go behind them without it; counting the counters again passes
// them by, and the box dumps, which build every record again, match a tree
// built whole. Laid out, it answers as a layout that keeps everything (its
// heights, lines, paint, hits and positions) and lets go what a whole
// layout over a tree built whole lets go. Paragraphs whose content shows
// counters, and every record inside a table, are built whole.
TEST(DisplayLayout, ABoxTreeBuiltForTheLinesAnswersAsOneBuiltWhole) {
  const struct {
    const char* doc;
    const char* sheet;
    bool letsGo;  // records stand without their content before the lines
  } samples[] = {{kDoc, kSheet, true},
                 {kNestedDoc, kNestedSheet, true},
                 {kIndentedDoc.c_str(), kNestedSheet, true},
                 {kBoxedDoc, kBoxedSheet, true},
                 {kDoc, kCountedSheet.c_str(), false},
                 {kNestedDoc, kCountedNestedSheet.c_str(), false},
                 {kNestedDoc, kNumberedSectionsSheet.c_str(), true},
                 {kWaitingDoc.c_str(), kWaitingSheet.c_str(), true},
                 {kDoc, kBoxedParagraphSheet.c_str(), true},
                 {kCalsTablesDoc.c_str(), kDocBookSheet.c_str(), true},
                 {kCalsSpansDoc.c_str(), kDocBookSheet.c_str(), true},
                 {kBoxedBlocksDoc.c_str(), kDocBookSheet.c_str(), true}};
  for (const auto& c : samples) {
    for (const bool tagsOn : {false, true}) {
      const std::string where = std::string(c.doc).substr(150, 30) + " / " + std::string(c.sheet).substr(0, 30) +
                                (tagsOn ? ", tags on" : "");
      {
        ForTheLinesSample built(c.doc, c.sheet, tagsOn);
        KeepingLayout whole(built.sample, built.view);
        PVElementBox& root = *built.root.GetRootBox();
        const int letGo = recordsLetGo(root);
        EXPECT_EQ(letGo > 0, c.letsGo) << where << ": " << letGo;
        EXPECT_EQ(recordsLetGoInTables(root), 0) << where;
        pvRecountCounters(root);
        EXPECT_EQ(recordsLetGo(root), letGo) << where;
        EXPECT_EQ(pvDumpBoxTree(root), pvDumpBoxTree(*whole.root.GetRootBox())) << where;
        EXPECT_EQ(recordsLetGo(root), 0) << where;
      }
      ForTheLinesSample s(c.doc, c.sheet, tagsOn);
      s.root.BreakLinesLettingContentGo();
      Sample letting(c.doc, c.sheet, tagsOn, false);
      letting.view.kept.emplace(0, 0);
      letting.view.layout->LayOutLettingContentGo();
      EXPECT_EQ(recordsLetGo(*s.root.GetRootBox()), recordsLetGo(*letting.root.GetRootBox())) << where;
      KeepingLayout keeping(s.sample, s.view);
      expectAnswersAsKeptLines(s.root, s.view, keeping.root, keeping.view, *s.sample.document, where);
      EXPECT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), pvDumpBoxTree(*keeping.root.GetRootBox())) << where;
    }
  }
}

// Edits right after a layout over a box tree built for the lines: copies
// inserted and children deleted at random, and keys typed into paragraphs
// that stand without their content. After each the view paints as a fresh
// one, its records match a fresh one's and its counters show what a fresh
// one shows.
TEST(DisplayLayout, EditsAfterALayoutBuiltForTheLinesPaintAsAFreshOne) {
  const struct {
    const char* doc;
    const char* sheet;
    CopyInto copyInto;
    unsigned seed;
  } cases[] = {
      {kNestedDoc, kNestedSheet, kNestedCopies, 4},
      {kNestedDoc, kNumberedSectionsSheet.c_str(), kNestedCopies, 9},
      {kBoxedDoc, kBoxedSheet, kBoxedCopies, 3},
      {kWaitingDoc.c_str(), kNumberedSheet.c_str(), kWaitingCopies, 13},
  };
  for (const auto& c : cases) {
    for (const bool tagsOn : {false, true}) {
      std::mt19937 random(c.seed);
      for (int edit = 0; edit < 16; ++edit) {
        ForTheLinesSample s(c.doc, c.sheet, tagsOn);
        s.root.BreakLinesLettingContentGo();
        ASSERT_GT(recordsLetGo(*s.root.GetRootBox()), 0);
        std::string what;
        if (edit % 2) {
          what = editAtRandom(s.sample, s.root, c.copyInto, random);
        } else {
          // A key typed into a paragraph's text.
          std::vector<PVContentNode*> texts;
          for (PVNode* n = s.sample.document->GetRoot(); n; n = n->NextInDocOrder())
            if (n->IsElement() && s.sample.Name(n) == u"p" && !n->GetFirstChild() && n->GetLength() > 0)
              texts.push_back(static_cast<PVContentNode*>(n));
          PVContentNode* leaf = texts[random() % texts.size()];
          const PVUInt32 at = PVUInt32(random() % leaf->GetLength());
          const PVWChar ch = u'q';
          leaf->InsertText(at, &ch, 1);
          s.root.PatchInsertedChar(leaf, at, ch);
          what = "typed at " + std::to_string(at);
        }
        s.ExpectPaintedAsFresh("seed " + std::to_string(c.seed) + (tagsOn ? ", tags on" : "") + ", edit " +
                               std::to_string(edit) + ": " + what);
      }
    }
  }
}

// A long document's view laid out in slices after its first screen: its
// paragraphs are built without their content, which the lines build and
// let go again as they pass. The view stands as one laid out at once, and
// after typing, deletions and copies far down it paints as a fresh one.
TEST(DisplayLayout, TheDocumentViewsSlicedLayoutBuildsFarParagraphsForTheirLines) {
  std::string doc = nestedProlog() + "<doc>";
  for (int i = 0; i < 300; ++i)
    doc += "<sect><title>Part " + std::to_string(i) + "</title><p>plain words " + std::to_string(i) +
           "</p><p>some <b>bold</b> words</p><list><item><p>an item</p></item></list></sect>";
  doc += "</doc>";
  LaidOutSample sample(doc, kNumberedSectionsSheet);
  LinesView view(*sample.engine, sample.document.get());
  view.width = 200;
  view.kept.emplace(0, 400);
  PVDocumentLayoutRoot root(sample.document.get(), view);
  root.EnsureFirstScreen(400);
  ASSERT_TRUE(root.IsFirstScreenOnly());
  while (!root.ContinueLayout(std::chrono::seconds(30))) {
  }
  EXPECT_GT(recordsLetGo(*root.GetRootBox()), 500);
  std::mt19937 random(7);
  const std::map<std::u16string, std::u16string> copyInto = {{u"sect", u"p"}, {u"item", u"p"}, {u"p", u"b"}};
  for (int edit = 0; edit < 10; ++edit) {
    if (edit > 0) {
      auto* leaf = static_cast<PVContentNode*>(sample.Element(u"p", 450 + int(random() % 450)));
      const PVUInt32 at = PVUInt32(random() % leaf->GetLength());
      std::string what = "typed";
      if (edit % 3 == 0) {
        what = editAtRandom(sample, root, copyInto, random);
      } else if (edit % 3 == 1 || leaf->GetText()[at] == 0) {
        const PVWChar ch = u'q';
        leaf->InsertText(at, &ch, 1);
        root.PatchInsertedChar(leaf, at, ch);
      } else {
        what = "deleted";
        leaf->DeleteRange(at, at + 1);
        root.PatchDeletedChars(leaf, at, 1);
      }
      root.ForwardPaintRequest(PVDocRect{0, 0, 1000, 400});
    }
    KeepingLayout fresh(sample, view);
    ASSERT_EQ(root.GetTotalHeight(), fresh.root.GetTotalHeight()) << "edit " << edit;
    ASSERT_EQ(Sample::PaintAll(view), Sample::PaintAll(fresh.view)) << "edit " << edit;
  }
}

// The records under a record, itself counted, without building any again:
// all of them, or the text records alone.
int recordsHeld(PVLayoutBox& record, bool textOnly = false) {
  int count = !textOnly || record.GetKind() == kBoxText;
  PVBoxListHead* children = record.HasLetContentGo() ? nullptr : record.GetChildList();
  for (PVLayoutBox* child = children ? children->First() : nullptr; child && child != children;
       child = child->GetNext())
    count += recordsHeld(*child, textOnly);
  return count;
}

int textRecordsHeld(PVLayoutBox& record) { return recordsHeld(record, true); }

// Paragraphs between lines of white space and indentation begin their
// runs with the collapsed space waiting: the whole layout lets each one's
// content go once a run begins clean past it, not only the one just
// before a run that begins clean, so that all but the last few have gone
// by the layout's end, as a paint after it would let them go (and their
// sections with them).
TEST(DisplayLayout, TheWholeLayoutLetsContentGoBehindRunsThatBeginWithSpaceWaiting) {
  std::string doc = nestedProlog() + "<doc>\n";
  for (int i = 0; i < 40; ++i)
    doc += "  <sect>\n    <title>Part " + std::to_string(i) + "</title>\n    <p>plain words " + std::to_string(i) +
           "</p>\n    <p>some <b>bold</b> words</p>\n  </sect>\n";
  doc += "</doc>\n";
  for (const bool tagsOn : {false, true}) {
    Sample s(doc.c_str(), kNestedSheet, tagsOn, false);
    s.view.kept.emplace(0, 0);
    s.view.layout->LayOutLettingContentGo();
    const int heldDuringTheLayout = textRecordsHeld(*s.root.GetRootBox());
    s.view.layout->LetFarContentGo();
    const int heldAfterIt = textRecordsHeld(*s.root.GetRootBox());
    KeepingLayout keeping(s);
    EXPECT_LT(heldAfterIt * 4, textRecordsHeld(*keeping.root.GetRootBox())) << tagsOn;
    EXPECT_LE(heldDuringTheLayout, heldAfterIt + 9) << tagsOn;
    EXPECT_EQ(Sample::PaintAll(s.view), Sample::PaintAll(keeping.view)) << tagsOn;
    EXPECT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), pvDumpBoxTree(*keeping.root.GetRootBox())) << tagsOn;
  }
}

// Sections of a title, paragraphs and a list, under the nested prolog.
std::string sectionsDoc(int sections) {
  std::string doc = nestedProlog() + "<doc>";
  for (int i = 0; i < sections; ++i)
    doc += "<sect><title>Part " + std::to_string(i) + "</title><p>plain words " + std::to_string(i) +
           "</p><p>some <b>bold</b> words</p><list><item><p>an item</p></item></list></sect>";
  return doc + "</doc>";
}

// The records of elements of a name that let their content go.
int letGoOfName(PVLayoutBox& record, const LaidOutSample& sample, const std::u16string& name) {
  return recordsLetGoWhere(record, [&](const PVLayoutBox& box, bool) {
    return box.GetNode() && sample.Name(box.GetNode()) == name;
  });
}

// A long document's structure view laid out in slices after its first
// screen: its leaves that hold text alone are built without the records of
// their lines, which the lines build and let go again as they pass, and its
// sections are built without their content, which the layout builds as it
// reaches them and lets go again behind them. The view stands as one laid
// out at once, and after typing, deletions and copies in leaves far down it
// paints as a fresh one.
TEST(DisplayLayout, TheStructureViewsSlicedLayoutBuildsTextLeavesForTheirLines) {
  StructureViews s(sectionsDoc(600), false);
  s.view.kept.emplace(0, 400);
  s.root.EnsureFirstScreen(400);
  ASSERT_TRUE(s.root.IsFirstScreenOnly());
  while (!s.root.ContinueLayout(std::chrono::seconds(30))) {
  }
  s.keeping.EnsureLaidOut();
  EXPECT_GT(letGoOfName(*s.root.GetRootBox(), s.sample, u"sect"), 550);
  EXPECT_LT(recordsHeld(*s.root.GetRootBox()) * 5, recordsHeld(*s.keeping.GetRootBox()));
  EXPECT_EQ(Sample::PaintAll(s.view), Sample::PaintAll(s.keepingView));
  EXPECT_EQ(s.root.GetTotalHeight(), s.keeping.GetTotalHeight());
  std::mt19937 random(5);
  const std::map<std::u16string, std::u16string> copyInto = {{u"sect", u"p"}, {u"item", u"p"}, {u"p", u"b"}};
  for (int edit = 0; edit < 12; ++edit) {
    const bool title = edit % 2;
    auto* leaf = static_cast<PVContentNode*>(
        s.sample.Element(title ? u"title" : u"p", title ? 300 + int(random() % 300) : 900 + int(random() % 900)));
    const PVUInt32 at = PVUInt32(random() % leaf->GetLength());
    std::string what = "typed";
    if (edit % 3 == 0) {
      what = editAtRandom(s.sample, s.root, copyInto, random);
    } else if (edit % 3 == 1 || leaf->GetText()[at] == 0) {
      const PVWChar ch = u'q';
      leaf->InsertText(at, &ch, 1);
      s.root.PatchInsertedChar(leaf, at, ch);
    } else {
      what = "deleted";
      leaf->DeleteRange(at, at + 1);
      s.root.PatchDeletedChars(leaf, at, 1);
    }
    what += " at " + std::to_string(at);
    s.root.ForwardPaintRequest(PVDocRect{0, 0, 1000, 400});
    s.ExpectLikeFresh("edit " + std::to_string(edit) + ": " + what, false);
    if (HasFatalFailure()) return;
  }
}

// The structure view's layout as its whole layout after a first screen
// builds it: the box tree built for the lines.
class StructureForTheLinesRoot : public PVStructureLayoutRoot {
public:
  using PVStructureLayoutRoot::PVStructureLayoutRoot;
  void BuildForTheLines() {
    Discard();
    BuildBoxTree(true);
  }
  void BreakLinesLettingContentGo() { BreakLines(true); }
};

// The records of elements of a name, content let go passed by.
int recordsNamed(PVLayoutBox& record, const LaidOutSample& sample, const std::u16string& name) {
  if (record.HasLetContentGo()) return 0;
  int count = record.GetNode() && record.GetNode()->IsElement() && sample.Name(record.GetNode()) == name;
  if (PVBoxListHead* children = record.GetChildList())
    for (PVLayoutBox* child = children->First(); child != children; child = child->GetNext())
      count += recordsNamed(*child, sample, name);
  return count;
}

// The structure view's tree built for the lines leaves every leaf to them,
// those holding inline elements too, so that the build never holds the
// whole document's inline content; laid out, it answers as a view that
// keeps everything.
TEST(DisplayLayout, TheStructureViewsTreeBuiltForTheLinesLeavesEveryLeafToThem) {
  LaidOutSample sample(kNestedDoc, kStructureSheet);
  LinesView view(*sample.engine, sample.document.get()), keepingView(*sample.engine, sample.document.get());
  for (LinesView* on : {&view, &keepingView}) {
    on->width = 200;
    on->labelOf = [&sample](const PVNode* node) { return sample.Name(node); };
  }
  view.kept.emplace(0, 0);
  StructureForTheLinesRoot root(sample.document.get(), view);
  root.BuildForTheLines();
  EXPECT_EQ(recordsNamed(*root.GetRootBox(), sample, u"b"), 0);
  root.BreakLinesLettingContentGo();
  PVStructureLayoutRoot keeping(sample.document.get(), keepingView);
  keeping.EnsureLaidOut();
  ASSERT_GT(recordsNamed(*keeping.GetRootBox(), sample, u"b"), 0);
  expectAnswersAsKeptLines(root, view, keeping, keepingView, *sample.document, "built for the lines");
  EXPECT_EQ(pvDumpBoxTree(*root.GetRootBox()), pvDumpBoxTree(*keeping.GetRootBox()));
}

// Sections holding a section with a list of items, between two paragraphs:
// containers at two levels under the document element.
std::string nestedSectionsDoc(int sections) {
  std::string doc = nestedProlog() + "<doc><p>lead</p>";
  for (int i = 0; i < sections; ++i)
    doc += "<sect><title>Part " + std::to_string(i) + "</title><p>plain words</p><sect><title>Inner " +
           std::to_string(i) + "</title><p>inner <b>bold</b> words</p><list><item><p>an item</p></item>" +
           "<item><p>two</p></item></list></sect><p>after inner</p></sect>";
  return doc + "<p>last</p></doc>";
}

// The structure view's containers whose lines all went with gone runs as
// the whole layout passed them let their whole content go, their runs
// joined into one begun at the container: a far section is one record and
// a height. The view answers as one that keeps everything: its height,
// positions and hits, each asked with the containers gone, its paint, and
// the box dumps, which build every record again. At a collapse level, which
// the builders apply to the elements they walk, no container lets go.
TEST(DisplayLayout, TheStructureViewsFarContainersLetTheirWholeContentGo) {
  for (const int level : {0, 2}) {
    PVStructureBoxBuilder::SetCollapseLevel(level);
    StructureViews s(nestedSectionsDoc(20), true);
    s.root.EnsureLaidOut();
    s.keeping.EnsureLaidOut();
    PVDisplayLayout& layout = *s.view.layout;
    const auto letGo = [&] { layout.LayOutLettingContentGo(); };
    letGo();
    const std::string where = "level " + std::to_string(level);
    PVElementBox& root = *s.root.GetRootBox();
    const int sections = letGoOfName(root, s.sample, u"sect");
    if (level == 0) {
      EXPECT_GT(sections, 15) << where;
      EXPECT_LT(recordsHeld(root) * 8, recordsHeld(*s.keeping.GetRootBox())) << where;
      EXPECT_LT(layout.CountGoneRuns(), 25u) << where;
    } else {
      EXPECT_EQ(sections, 0) << where;
    }
    EXPECT_EQ(s.root.GetTotalHeight(), s.keeping.GetTotalHeight()) << where;
    int index = 0;
    for (PVNode* node = s.sample.document->GetRoot(); node; node = node->NextInDocOrder()) {
      if (index++ % 4 != 0) continue;
      for (const PVUInt32 offset : {PVUInt32(0), node->GetLength()}) {
        letGo();
        const PVLayoutPoint a = s.root.PositionToPoint(node, offset, false, nullptr);
        const PVLayoutPoint b = s.keeping.PositionToPoint(node, offset, false, nullptr);
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.height == b.height) << where << " at " << offset;
      }
    }
    for (PVInt32 y = 0; y < s.keeping.GetTotalHeight(); y += 5) {
      letGo();
      const PVLayoutHit a = s.root.HitTest(60, y, false);
      const PVLayoutHit& b = s.keeping.HitTest(60, y, false);
      ASSERT_TRUE(a.node == b.node && a.offset == b.offset && a.info.kind == b.info.kind) << where << " at " << y;
    }
    letGo();
    EXPECT_EQ(Sample::PaintAll(s.view), Sample::PaintAll(s.keepingView)) << where;
    letGo();
    s.ExpectAnswersAsKept(where);
    letGo();
    EXPECT_EQ(pvDumpBoxTree(root), pvDumpBoxTree(*s.keeping.GetRootBox())) << where;
  }
  PVStructureBoxBuilder::SetCollapseLevel(0);
}

// Typing and deleting in leaves inside containers that let their content
// go, copies inserted there and elements deleted, and inner sections closed
// and opened there as a click on their plus or minus does it: after each
// the structure view paints as a fresh one.
TEST(DisplayLayout, EditsInsideTheStructureViewsGoneContainersPaintAsAFreshOne) {
  StructureViews s(nestedSectionsDoc(20), true);
  s.root.EnsureLaidOut();
  std::mt19937 random(11);
  const CopyInto copyInto = {{u"sect", u"p"}, {u"item", u"p"}, {u"p", u"b"}};
  for (int edit = 0; edit < 40; ++edit) {
    s.view.layout->LayOutLettingContentGo();
    ASSERT_GT(letGoOfName(*s.root.GetRootBox(), s.sample, u"sect"), 10) << "edit " << edit;
    // Far into the document: the content there went.
    const PVUInt32 section = 10 + PVUInt32(random() % 8);
    std::string what;
    switch (edit % 4) {
      case 0: {
        auto* leaf = static_cast<PVContentNode*>(s.sample.Element(u"p", 5 * section + 2));
        const PVUInt32 at = PVUInt32(random() % leaf->GetLength());
        const PVWChar ch = u'q';
        leaf->InsertText(at, &ch, 1);
        s.root.PatchInsertedChar(leaf, at, ch);
        what = "typed at " + std::to_string(at);
        break;
      }
      case 1: {
        auto* leaf = static_cast<PVContentNode*>(s.sample.Element(u"title", 2 * section + 1));
        const PVUInt32 at = PVUInt32(random() % leaf->GetLength());
        leaf->DeleteRange(at, at + 1);
        s.root.PatchDeletedChars(leaf, at, 1);
        what = "deleted at " + std::to_string(at);
        break;
      }
      case 2: {
        PVNode* inner = s.sample.Element(u"sect", 2 * section + 1);
        const PVSpan over(inner->GetParent(), inner->GetAnchor(), inner->GetAnchor() + 1);
        s.root.BeginRangeChange(over);
        inner->HasFlags(0x200) ? inner->ClearFlags(0x200) : inner->SetFlags(0x200);
        if (!s.root.EndRangeChange(over)) s.root.Rebuild();
        what = inner->HasFlags(0x200) ? "opened" : "closed";
        break;
      }
      default: what = editAtRandom(s.sample, s.root, copyInto, random);
    }
    s.ExpectLikeFresh("edit " + std::to_string(edit) + ": " + what, true);
    if (HasFatalFailure()) return;
  }
}

// The steps to a position at the end of a text stop there: the count never
// walks past the text to the document's end, building again the content of
// every far leaf it meets (a key typed at the end of a far section's title
// cost a tenth of a second in the structure view of a large book).
TEST(DisplayLayout, StepsToATextsEndStopThere) {
  Sample s;
  const PVLayoutCursor start = s.root.Locate(s.sample.Element(u"p"), 0);
  ASSERT_EQ(start.box->GetKind(), kBoxText);
  const PVInt32 length = PVInt32(start.box->GetLength());
  EXPECT_EQ(pvCountSteps(start, PVLayoutCursor{start.box, length}), length);
  EXPECT_EQ(pvCountSteps(start, PVLayoutCursor{start.box, 3}), 3);
}

// Counters after an inserted or deleted element show what a full layout
// shows, the floated note's increment among them; an inline element that
// touches no counter leaves them as they are.
TEST(DisplayLayout, EditsRenumberTheCountersAfterThemAsAFullLayout) {
  Sample s(kDoc, kCountedSheet.c_str());
  const auto freshDump = [&] {
    LinesView fresh(*s.sample.engine, s.sample.document.get());
    fresh.width = s.view.width;
    PVDocumentLayoutRoot other(s.sample.document.get(), fresh);
    other.EnsureLaidOut();
    return pvDumpBoxTree(*other.GetRootBox());
  };
  PVNode* doc = s.sample.Element(u"doc");
  const PVUInt32 first = s.sample.Element(u"p")->GetAnchor();
  insertCopy(s.root, doc, first, *s.sample.Element(u"p"));
  const std::string inserted = pvDumpBoxTree(*s.root.GetRootBox());
  EXPECT_NE(inserted.find("counter n = 3 \"iii\""), std::string::npos) << inserted;
  EXPECT_EQ(inserted, freshDump());
  PVNode* para = s.sample.Element(u"p", 2);
  insertCopy(s.root, para, 2, *s.sample.Element(u"b"));
  EXPECT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), freshDump());
  deleteChild(s.root, doc, first);
  EXPECT_EQ(pvDumpBoxTree(*s.root.GetRootBox()), freshDump());
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
}

// A typed character re-flows its own paragraph and stops at the next one
// that starts as before: the blocks further down the same section are kept.
// An element inserted in a section keeps the blocks after the section.
TEST(DisplayLayout, EditsKeepTheBlocksOfLaterParagraphs) {
  Sample s(kNestedDoc, kNestedSheet);
  PVNode* first = s.sample.Element(u"p", 0);
  PVNode* later = s.sample.Element(u"p", 9);  // "after inner", in the same section
  PVNode* last = s.sample.Element(u"p", 10);  // "last words", after the section
  ASSERT_NE(last, nullptr);
  const PVLayoutBlock* kept = blockOf(s.root, later);
  const PVLayoutBlock* keptLast = blockOf(s.root, last);
  ASSERT_NE(kept, nullptr);
  const std::u16string word = u" and a good many more words that wrap";
  PVUInt32 at = 5;
  for (PVWChar ch : word) {
    static_cast<PVContentNode*>(first)->InsertText(at, &ch, 1);
    s.root.PatchInsertedChar(first, at++, ch);
  }
  EXPECT_EQ(blockOf(s.root, later), kept);
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());

  PVNode* section = s.sample.Element(u"sect");
  insertCopy(s.root, section, s.sample.Element(u"p", 1)->GetAnchor(), *s.sample.Element(u"p", 2));
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
  EXPECT_EQ(blockOf(s.root, last), keptLast);
  deleteChild(s.root, section, s.sample.Element(u"p", 2)->GetAnchor());
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
  EXPECT_EQ(blockOf(s.root, last), keptLast);
}

// An element inserted or deleted inside the record that holds the whole
// document (as undoing typing, pasting and joining replace a range) re-flows
// from a paragraph just before it: the blocks above that stay, and so do
// those below.
TEST(DisplayLayout, RangeEditsKeepTheBlocksAboveThem) {
  Sample s(kNestedDoc, kNestedSheet);
  PVNode* section = s.sample.Element(u"sect");
  PVNode* above = s.sample.Element(u"title", 0);
  PVNode* below = s.sample.Element(u"p", 9);  // "after inner"
  const PVLayoutBlock* keptAbove = blockOf(s.root, above);
  const PVLayoutBlock* keptBelow = blockOf(s.root, below);
  ASSERT_NE(keptAbove, nullptr);
  PVNode* list = s.sample.Element(u"list");
  insertCopy(s.root, section, list->GetAnchor(), *s.sample.Element(u"p", 1));
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
  EXPECT_EQ(blockOf(s.root, above), keptAbove);
  EXPECT_EQ(blockOf(s.root, below), keptBelow);
  deleteChild(s.root, section, s.sample.Element(u"p", 2)->GetAnchor());
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
  EXPECT_EQ(s.root.GetTotalHeight(), s.FreshHeight());
  EXPECT_EQ(blockOf(s.root, above), keptAbove);
  EXPECT_EQ(blockOf(s.root, below), keptBelow);
}

// The first block of the document restarts the re-flow too: typing into a
// heading at the very top, inside the element that holds the rest of the
// document, keeps the blocks below it instead of laying that element out again.
TEST(DisplayLayout, TypingIntoTheDocumentsFirstBlockKeepsTheBlocksBelow) {
  Sample s(kNestedDoc, kNestedSheet);
  PVNode* title = s.sample.Element(u"title", 0);
  PVNode* later = s.sample.Element(u"p", 9);  // "after inner", in the same section
  const PVLayoutBlock* kept = blockOf(s.root, later);
  ASSERT_NE(kept, nullptr);
  const std::u16string word = u" more words for the heading, enough of them to wrap onto a second line";
  PVUInt32 at = 0;
  for (PVWChar ch : word) {
    static_cast<PVContentNode*>(title)->InsertText(at, &ch, 1);
    s.root.PatchInsertedChar(title, at++, ch);
  }
  EXPECT_EQ(blockOf(s.root, later), kept);
  EXPECT_EQ(s.PaintAll(), s.FreshPaint());
  EXPECT_EQ(s.root.GetTotalHeight(), s.FreshHeight());
}

// An element inserted inside a box keeps the blocks after it in the same
// box and beyond, and the boxes around it stay the same objects. Where no
// paragraph before the edit began clean inside the box (at its top, or
// after a deletion there) the box is laid out again and the blocks after it
// are kept. Inside a cell the table and its other cells stay as they were.
TEST(DisplayLayout, EditsInsideBoxesAndCellsKeepTheBlocksAroundThem) {
  Sample s(kBoxedDoc, kBoxedSheet);
  const auto para = [&](std::u16string_view text) -> PVNode* {
    for (int i = 0; PVNode* p = s.sample.Element(u"p", i); ++i)
      if (std::u16string_view(static_cast<PVContentNode*>(p)->GetText(), p->GetLength()).starts_with(text)) return p;
    return nullptr;
  };
  const auto expectFresh = [&](const char* what) {
    EXPECT_EQ(s.PaintAll(), s.FreshPaint()) << what;
    EXPECT_EQ(s.root.GetTotalHeight(), s.FreshHeight()) << what;
  };
  PVNode* innerBox = s.sample.Element(u"box", 1);
  const PVLayoutBlock* innerLast = blockOf(s.root, para(u"inner last"));
  const PVLayoutBlock* outerLast = blockOf(s.root, para(u"outer last"));
  const PVLayoutBlock* afterTable = blockOf(s.root, para(u"after table"));
  ASSERT_NE(innerLast, nullptr);
  const PVLayoutBlock* outerBlock = outerLast->parent;
  const PVLayoutBlock* innerBlock = innerLast->parent;
  ASSERT_TRUE(outerBlock->IsBox() && innerBlock->IsBox() && innerBlock->parent == outerBlock);

  // After the inner box's second paragraph: the re-flow starts there.
  const PVUInt32 at = para(u"inner two")->GetAnchor() + 1;
  insertCopy(s.root, innerBox, at, *para(u"outer box"));
  expectFresh("inserted after the second paragraph");
  EXPECT_EQ(blockOf(s.root, para(u"inner last")), innerLast);
  EXPECT_EQ(blockOf(s.root, para(u"outer last")), outerLast);
  EXPECT_EQ(innerLast->parent, innerBlock);
  EXPECT_EQ(innerBlock->parent, outerBlock);

  deleteChild(s.root, innerBox, at);
  expectFresh("deleted again");
  EXPECT_EQ(blockOf(s.root, para(u"after table")), afterTable);
  insertCopy(s.root, innerBox, 0, *para(u"outer box"));
  expectFresh("inserted at the inner box's top");
  EXPECT_EQ(blockOf(s.root, para(u"after table")), afterTable);
  PVNode* last = para(u"inner last");
  insertCopy(s.root, innerBox, last->GetAnchor() + 1, *para(u"outer box"));
  expectFresh("inserted after the inner box's last paragraph");
  EXPECT_EQ(blockOf(s.root, para(u"after table")), afterTable);

  PVNode* cell = s.sample.Element(u"c", 1);
  const PVLayoutBlock* table = blockOf(s.root, s.sample.Element(u"c", 0))->parent->parent;
  const PVLayoutBlock* otherCell = blockOf(s.root, s.sample.Element(u"c", 2))->parent;
  ASSERT_TRUE(table->IsTable());
  // A copy of the cell's own paragraph leaves the column widths as they were.
  insertCopy(s.root, cell, cell->ChildAt(1)->GetAnchor(), *cell->ChildAt(0));
  expectFresh("inserted in a cell");
  EXPECT_EQ(blockOf(s.root, s.sample.Element(u"c", 0))->parent->parent, table);
  EXPECT_EQ(blockOf(s.root, s.sample.Element(u"c", 2))->parent, otherCell);
  EXPECT_EQ(blockOf(s.root, para(u"after table")), afterTable);
  deleteChild(s.root, cell, cell->ChildAt(0)->GetAnchor());
  expectFresh("deleted in a cell");
  EXPECT_EQ(blockOf(s.root, s.sample.Element(u"c", 2))->parent, otherCell);
}

}  // namespace

// Elements the sheet floats left and right: lines beside them narrow to the
// room between the floats, lines below them take the whole width again, a
// float taller than its paragraph narrows the next paragraph's lines, and
// `float: none` leaves an element in the flow.
TEST(DisplayLayout, SheetFloatsNarrowTheLinesBesideThem) {
  constexpr const char* doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (l|r|p|n)*>
<!ELEMENT l (#PCDATA)>
<!ELEMENT r (#PCDATA)>
<!ELEMENT n (#PCDATA)>
<!ELEMENT p (#PCDATA)>
]>
<doc><l>left side text here</l><r>right side</r><p>a</p><p>beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside beside</p><n>inline</n></doc>)";
  constexpr const char* sheet = R"(
doc, p { display: block }
l { display: block; float: left }
r { float: right }
n { display: block; float: none }
)";
  Sample s(doc, sheet);
  const PVInt32 inset = s.root.PositionToPoint(s.sample.Element(u"n"), 0, false, nullptr).x;
  PVNode* shortPara = s.sample.Element(u"p");
  PVNode* longPara = s.sample.Element(u"p", 1);

  // Both floats stand in one float set each, left at the left indent, right
  // against the right edge.
  const PVContainerBlock& rootBlock = s.view.layout->GetRootBlock();
  const PVLayoutBlock* beside = rootBlock.FirstChild();
  while (beside && !beside->HasFloatSets()) beside = beside->next;
  ASSERT_NE(beside, nullptr);
  ASSERT_TRUE(beside->LeftFloats().InUse() && beside->RightFloats().InUse());
  const PVFloatList::Entry& left = beside->LeftFloats().list->Entries().at(0);
  const PVFloatList::Entry& right = beside->RightFloats().list->Entries().at(0);
  EXPECT_EQ(left.x + beside->LeftFloats().x, 0);
  EXPECT_EQ(beside->RightFloats().x - right.x - right.Width(), beside->GetWidth() - right.Width());
  EXPECT_GT(left.Width(), 0);
  EXPECT_LE(left.Width(), beside->GetWidth() / 3);
  EXPECT_GT(left.Height(), 0);

  // The short paragraph starts right of the left float, and the float,
  // taller than it (its text wraps), narrows the long paragraph too.
  const PVInt32 leftEdge = inset + left.Width();
  const PVLayoutPoint a = s.root.PositionToPoint(shortPara, 0, false, nullptr);
  EXPECT_GT(a.x, leftEdge);
  const PVLayoutPoint next = s.root.PositionToPoint(longPara, 0, false, nullptr);
  EXPECT_GT(next.x, leftEdge);
  EXPECT_LT(next.y, left.Height() + inset);
  PVLineExtent extent;
  ASSERT_TRUE(s.view.layout->GetLineExtent(s.root.Locate(longPara, 0), &extent));
  EXPECT_LE(extent.xEnd, inset + beside->GetWidth() - right.Width());

  // Below the floats the lines start at the inset again.
  const PVLayoutPoint last = s.root.PositionToPoint(longPara, longPara->GetLength(), false, nullptr);
  EXPECT_GT(last.y, left.Height() + inset);
  EXPECT_EQ(s.root.GetLineStart(longPara, longPara->GetLength(), false).x, inset);
  EXPECT_GE(s.root.GetTotalHeight(), left.Height());

  // Each float is drawn once, though every block beside it shares it, and
  // also when the paint begins below the float's top.
  const auto drawn = [](const std::vector<std::string>& calls, const std::string& word) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& c) { return c.find("\"" + word + "\"") != std::string::npos; });
  };
  const std::vector<std::string> all = s.PaintAll();
  EXPECT_EQ(drawn(all, "left side"), 1);
  EXPECT_EQ(drawn(all, "right"), 1);
  s.view.paint.calls.clear();
  s.view.layout->Paint(PVDocRect{0, a.y + a.height + 4, 1000, 40});
  EXPECT_EQ(drawn(s.view.paint.calls, "here"), 1);
}

// A float taller than everything after it stretches the document to its
// bottom: the layout clears the float at the end.
TEST(DisplayLayout, TheDocumentEndsBelowATallFloat) {
  constexpr const char* doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (l|p)*>
<!ELEMENT l (#PCDATA)>
<!ELEMENT p (#PCDATA)>
]>
<doc><l>one two three four five six seven eight nine ten eleven twelve</l><p>x</p></doc>)";
  Sample s(doc, "doc, p { display: block } l { float: left }");
  const PVContainerBlock& rootBlock = s.view.layout->GetRootBlock();
  const PVLayoutBlock* beside = rootBlock.FirstChild();
  while (beside && !beside->HasFloatSets()) beside = beside->next;
  ASSERT_NE(beside, nullptr);
  const PVFloatList::Entry& f = beside->LeftFloats().list->Entries().at(0);
  const PVLayoutPoint x = s.root.PositionToPoint(s.sample.Element(u"p"), 0, false, nullptr);
  EXPECT_LT(x.height, f.Height());
  EXPECT_GE(s.root.GetTotalHeight(), f.Height());
}

// The sample of the random re-flow tests floats its note beside the flow.
TEST(DisplayLayout, TheReflowSamplesNoteFloats) {
  Sample s;
  const PVLayoutBlock* beside = s.view.layout->GetRootBlock().FirstChild();
  while (beside && !beside->HasFloatSets()) beside = beside->next;
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(beside->LeftFloats().list->Entries().at(0).object->Node(), s.sample.Element(u"note"));
}

namespace {

// The first block of the root that floats share, and its first left float.
const PVFloatList::Entry& firstLeftFloat(LinesView& view) {
  const PVLayoutBlock* beside = view.layout->GetRootBlock().FirstChild();
  while (beside && !beside->LeftFloats().InUse()) beside = beside->next;
  EXPECT_NE(beside, nullptr);
  return beside->LeftFloats().list->Entries().at(0);
}

constexpr const char* kFramedFloatDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (l|p)*>
<!ELEMENT l (#PCDATA)>
<!ELEMENT p (#PCDATA)>
]>
<doc><l>side</l><p>beside beside beside beside beside beside beside beside beside beside beside</p></doc>)";

}  // namespace

// A floated element with a border, a background and margins takes the room
// of its margin box: the border is drawn inside the margins, the padding
// inside the border in the background colour, the text inside the padding,
// and the lines beside start right of the margin box. In the tags-on view
// the float's start and end tags stand inside its border.
TEST(DisplayLayout, AFloatDrawsItsBorderAndBackgroundAroundItsContent) {
  constexpr const char* sheet = R"(
doc, p { display: block }
l { display: block; float: left; border: 2px solid red; background-color: yellow; margin: 5px }
)";
  for (const bool tagsOn : {false, true}) {
    Sample s(kFramedFloatDoc, sheet, tagsOn);
    const PVFloatList::Entry& f = firstLeftFloat(s.view);
    const auto* content = dynamic_cast<const PVFloatedContent*>(f.object.get());
    ASSERT_NE(content, nullptr);
    const PVFloatFrame& frame = content->Frame();
    EXPECT_EQ(std::vector<PVInt32>(frame.margin, frame.margin + 4), (std::vector<PVInt32>{5, 5, 5, 5}));
    EXPECT_EQ(frame.border, 2);
    EXPECT_EQ(frame.padding, 2);
    ASSERT_NE(frame.background, PVFloatFrame::kNoColor);
    // The sheet's border colour, not the text's.
    const PVWChar* red = u"red";
    PVInt32 redIndex = -1;
    ASSERT_TRUE(parseCssColorIndex(&red, &redIndex));
    EXPECT_EQ(frame.borderColor, PVUInt16(redIndex));
    const PVInt32 inset = 9;  // margin, border and padding
    EXPECT_EQ(f.Width(), const_cast<PVFloatedContent*>(content)->Block().availableWidth + 2 * inset);
    EXPECT_EQ(f.Height(), const_cast<PVFloatedContent*>(content)->Block().GetHeight() + 2 * inset);

    s.view.paint.fills.clear();
    const std::vector<std::string> calls = s.PaintAll();
    std::vector<RecordingDisplay::Fill> border, background;
    for (const RecordingDisplay::Fill& fill : s.view.paint.fills) {
      if (fill.color == frame.borderColor) border.push_back(fill);
      if (fill.color == frame.background) background.push_back(fill);
    }
    ASSERT_EQ(border.size(), 4u) << "tags on " << tagsOn;
    // Top band, bottom band, left band, right band of the border box.
    const PVInt32 left = border[0].x, top = border[0].y, width = border[0].width, height = border[2].height;
    EXPECT_EQ(width, f.Width() - 10);
    EXPECT_EQ(height, f.Height() - 10);
    EXPECT_EQ(border[1].y, top + height - 2);
    EXPECT_EQ(border[3].x, left + width - 2);
    ASSERT_FALSE(background.empty());
    EXPECT_EQ(background[0].x, left + 2);
    EXPECT_EQ(background[0].y, top + 2);
    EXPECT_EQ(background[0].width, width - 4);
    EXPECT_EQ(background[0].height, height - 4);
    for (const RecordingDisplay::Fill& fill : background) {
      EXPECT_GE(fill.x, left + 2);
      EXPECT_LE(fill.x + fill.width, left + width - 2);
    }
    if (!tagsOn) {
      // The text's line begins inside the padding.
      const auto side = std::find_if(calls.begin(), calls.end(),
                                     [](const std::string& c) { return c.ends_with(" \"side\""); });
      ASSERT_NE(side, calls.end());
      EXPECT_TRUE(side->starts_with("text " + std::to_string(left + 4) + ",")) << *side;
      const PVInt32 textTop = std::stoi(side->substr(side->find(',') + 1));
      EXPECT_GE(textTop, top + 4);
      EXPECT_LT(textTop, top + 4 + 14);
    } else {
      // Labels drawn inside the border box: the float's own two.
      const auto inside = [&](const std::string& kind) {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
          if (!c.starts_with(kind)) return false;
          const std::size_t at = c.rfind(' ');
          const PVInt32 x = std::stoi(c.substr(at + 1)), bottom = std::stoi(c.substr(c.find(',', at) + 1));
          return x >= left && x < left + width && bottom > top && bottom <= top + height;
        });
      };
      EXPECT_EQ(inside("start-tag "), 1) << ::testing::PrintToString(calls);
      EXPECT_EQ(inside("end-tag "), 1) << ::testing::PrintToString(calls);
    }
    // The paragraph beside begins right of the margin box.
    const PVLayoutPoint beside = s.root.PositionToPoint(s.sample.Element(u"p"), 0, false, nullptr);
    EXPECT_GE(beside.x, left - 5 + f.Width());
  }
}

// The caret inside a float stands in the float's text as it is drawn: a
// position in the float's word lies against the drawn word as a position
// in a paragraph's word lies against that word, for floats on either side,
// below a paragraph, in both views.
TEST(DisplayLayout, PositionsInsideAFloatLieInItsDrawnText) {
  constexpr const char* doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (l|p)*>
<!ELEMENT l (#PCDATA)>
<!ELEMENT p (#PCDATA)>
]>
<doc><p>sidewalk</p><l>side</l><p>beside beside beside beside beside beside beside beside beside beside</p></doc>)";
  for (const char* side : {"left", "right"}) {
    for (const bool tagsOn : {false, true}) {
      SCOPED_TRACE(std::string(side) + (tagsOn ? ", tags on" : ""));
      const std::string sheet = std::string("doc, p { display: block }\nl { display: block; float: ") + side +
                                "; border: 2px solid red; margin: 5px }";
      Sample s(doc, sheet.c_str(), tagsOn);
      const std::vector<std::string> calls = s.PaintAll();
      // Where a word is drawn less where the position after its first letter lies.
      const auto fromCaret = [&](PVNode* element, const std::string& word) {
        const auto drawn = std::find_if(calls.begin(), calls.end(), [&](const std::string& c) {
          return c.starts_with("text ") && c.ends_with(" \"" + word + "\"");
        });
        EXPECT_NE(drawn, calls.end()) << word << ::testing::PrintToString(calls);
        if (drawn == calls.end()) return std::pair<PVInt32, PVInt32>{};
        const PVInt32 x = std::stoi(drawn->substr(5)), top = std::stoi(drawn->substr(drawn->find(',') + 1));
        PVLayoutPoint at;
        EXPECT_TRUE(s.root.FindPositionPoint(element, 1, false, &at)) << word;
        return std::pair<PVInt32, PVInt32>{x - at.x, top - at.y};
      };
      const auto inFlow = fromCaret(s.sample.Element(u"p"), "sidewalk");
      EXPECT_EQ(fromCaret(s.sample.Element(u"l"), "side"), inFlow);
    }
  }
}

// A bordered block draws its border in the sheet's border colour, in the
// text colour without one, and not at all when it is transparent.
TEST(DisplayLayout, ABoxBlocksBorderTakesTheSheetsColour) {
  const PVWChar* red = u"red";
  PVInt32 redIndex = -1;
  ASSERT_TRUE(parseCssColorIndex(&red, &redIndex));
  const struct {
    const char* border;
    PVUInt16 color;
  } cases[] = {
      {"border: 1px solid; border-color: red", PVUInt16(redIndex)},
      {"border: 1px solid", 0},
      {"border: 1px solid; border-color: transparent", 0xFFFF},
  };
  for (const auto& c : cases) {
    Sample s(kFramedFloatDoc, (std::string("doc, l { display: block } p { display: block; ") + c.border + " }").c_str());
    const PVLayoutBlock* box = s.view.layout->GetRootBlock().FirstChild();
    while (box && !box->IsBox()) box = box->next;
    ASSERT_NE(box, nullptr) << c.border;
    EXPECT_EQ(static_cast<const PVBoxBlock*>(box)->borderColor, c.color) << c.border;
  }
}

// The room a float takes ends at its margin box's bottom: a float one line
// tall leaves the paragraph's second line, which starts at its bottom, the
// whole width; a bottom margin makes it narrow that line too.
TEST(DisplayLayout, TheLineBelowAFloatTakesTheWholeWidth) {
  const struct {
    const char* floatStyle;
    bool secondLineNarrowed;
  } cases[] = {
      {"l { display: block; float: left }", false},
      {"l { display: block; float: left; margin-bottom: 4px }", true},
  };
  for (const auto& c : cases) {
    Sample s(kFramedFloatDoc, (std::string("doc, p { display: block }\n") + c.floatStyle).c_str());
    const PVFloatList::Entry& f = firstLeftFloat(s.view);
    PVNode* p = s.sample.Element(u"p");
    const PVLayoutPoint first = s.root.PositionToPoint(p, 0, false, nullptr);
    const PVUInt32 secondLine = s.root.GetLineEnd(p, 0, false).offset + 1;
    const PVLayoutPoint second = s.root.PositionToPoint(p, secondLine, false, nullptr);
    ASSERT_GT(second.y, first.y);
    EXPECT_EQ(second.y - first.y, f.Height() - (c.secondLineNarrowed ? 4 : 0)) << c.floatStyle;
    EXPECT_GT(first.x, 8 + f.Width());
    EXPECT_EQ(s.root.GetLineStart(p, secondLine, false).x == 8, !c.secondLineNarrowed) << c.floatStyle;
  }
}

// List markers stand left of their item's first line, a nested item's
// further in; after a nested list the outer items' markers stand where
// the first one stood.
TEST(DisplayLayout, ListMarkersStandLeftOfTheirItemsFirstLines) {
  constexpr const char* doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (list)*>
<!ELEMENT list (item)*>
<!ELEMENT item (#PCDATA|list)*>
]>
<doc><list><item>one<list><item>inner</item></list></item><item>two</item></list></doc>)";
  constexpr const char* sheet = R"(
doc { display: block }
list { display: block; margin-left: 20px }
item { display: list-item; list-style-type: disc }
)";
  Sample s(doc, sheet);
  const std::vector<std::string> calls = s.PaintAll();
  std::vector<PVInt32> markers;
  for (const std::string& c : calls)
    if (c.starts_with("disc ")) markers.push_back(std::stoi(c.substr(5)));
  ASSERT_EQ(markers.size(), 3u) << ::testing::PrintToString(calls);
  const auto textX = [&](const std::string& word) {
    for (const std::string& c : calls)
      if (c.starts_with("text ") && c.ends_with("\"" + word + "\"")) return std::stoi(c.substr(5));
    return -1;
  };
  EXPECT_LT(markers[0], textX("one"));
  EXPECT_LT(markers[1], textX("inner"));
  EXPECT_LT(markers[2], textX("two"));
  EXPECT_GT(markers[1], markers[0]);
  EXPECT_EQ(markers[2], markers[0]);
  EXPECT_EQ(textX("two"), textX("one"));
}

// The caret goes where the author clicked: the position just before an
// inline element (a click on the near half of the character before it) is
// drawn before the element, also where the element holds a block, and the
// tags-on view draws it before the start tag.
TEST(DisplayLayout, APositionJustBeforeAnInlineElementIsDrawnBeforeIt) {
  const std::string doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p)*>
<!ELEMENT p (#PCDATA|fn)*>
<!ELEMENT fn (#PCDATA|q)*>
<!ELEMENT q (#PCDATA)>
]>
<doc><p>ab<fn>cd</fn>ef</p><p>abcd<fn><q>note</q></fn>.</p></doc>)";
  const std::string sheet = "doc, p, q { display: block } fn { display: inline }";
  for (const bool tagsOn : {false, true}) {
    LaidOutSample sample(doc, sheet);
    LinesView view(*sample.engine, sample.document.get());
    view.width = 300;
    view.paint.tagsOn = tagsOn;
    PVDocumentLayoutRoot root(sample.document.get(), view);
    root.EnsureLaidOut();
    PVNode* inlineParent = sample.Element(u"p");
    PVNode* inlineElement = sample.Element(u"fn");
    PVNode* blockParent = sample.Element(u"p", 1);
    const PVLayoutPoint before = root.PositionToPoint(inlineParent, 2, false, nullptr);
    const PVLayoutPoint inside = root.PositionToPoint(inlineElement, 0, false, nullptr);
    const PVLayoutPoint after = root.PositionToPoint(inlineParent, 3, false, nullptr);
    EXPECT_EQ(before.y, inside.y) << "tags on: " << tagsOn;
    EXPECT_TRUE(tagsOn ? before.x < inside.x : before.x == inside.x) << "tags on: " << tagsOn;
    EXPECT_LT(before.x, after.x) << "tags on: " << tagsOn;

    const PVLayoutPoint lastLetter = root.PositionToPoint(blockParent, 3, false, nullptr);
    const PVLayoutPoint beforeNote = root.PositionToPoint(blockParent, 4, false, nullptr);
    const PVLayoutPoint afterNote = root.PositionToPoint(blockParent, 5, false, nullptr);
    EXPECT_EQ(beforeNote.y, lastLetter.y) << "tags on: " << tagsOn;
    EXPECT_GT(beforeNote.x, lastLetter.x) << "tags on: " << tagsOn;
    EXPECT_GT(afterNote.y, beforeNote.y) << "tags on: " << tagsOn;

    if (tagsOn) continue;
    // Every click along the first line puts the caret within half a
    // character of the click.
    for (PVInt32 x = before.x - 10; x < after.x + 10; ++x) {
      const PVLayoutHit& hit = root.HitTest(x, before.y + 1, false);
      const PVLayoutPoint caret = root.PositionToPoint(hit.node, hit.offset, false, nullptr);
      EXPECT_LE(std::abs(caret.x - x), 4) << "x " << x;
    }
  }
}

// A point right of a paragraph's last line, or on an empty paragraph, stands
// at the paragraph's end, not at the place after it: the hidden end tag
// closing the line is not what the author clicked. A shown end tag is.
TEST(DisplayLayout, HitsBesideALastLineStayInsideItsParagraph) {
  constexpr const char* doc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p|list)*>
<!ELEMENT p (#PCDATA|b)*>
<!ELEMENT b (#PCDATA)>
<!ELEMENT list (p)*>
]>
<doc><p>hello world and some more words to wrap</p><p></p><list><p>x</p></list><p>last <b>words</b></p></doc>)";
  struct Case {
    int index;
    const char* what;
  };
  const Case cases[] = {{0, "a wrapped paragraph"}, {1, "an empty one"}, {2, "one in a list"}, {3, "one ending in an inline"}};
  for (const bool tagsOn : {false, true}) {
    Sample s(doc, kSheet, tagsOn);
    for (const Case& c : cases) {
      PVNode* p = s.sample.Element(u"p", c.index);
      const PVLayoutPoint end = s.root.PositionToPoint(p, p->GetLength(), false, nullptr);
      const PVLayoutHit& hit = s.root.HitTest(195, end.y + 1, false);
      if (tagsOn) {
        EXPECT_EQ(hit.node, p->GetParent()) << c.what << ", tags on";
        EXPECT_EQ(hit.offset, p->GetAnchor() + 1) << c.what << ", tags on";
      } else {
        EXPECT_EQ(hit.node, p) << c.what;
        EXPECT_EQ(hit.offset, p->GetLength()) << c.what;
      }
    }
  }
}

// The document view's chapters (the containers one level inside the
// document element) whose blocks all went as the whole layout passed them
// let their whole content go, tables and boxes with it, their runs joined
// into one begun at the chapter: a chapter whose title carries its top
// margin into the spacer above, sections nested in sections, lists that
// count their items inside them. Sections whose titles show a counter
// that runs through the document keep their records. The view answers as
// one that keeps everything: heights, positions, lines and hits asked with
// the chapters gone, its paint, its pages and the box dumps, which build
// every record again.
TEST(DisplayLayout, TheDocumentViewsFarChaptersLetTheirWholeContentGo) {
  const std::string chapters = fileText(std::string(QN_TESTDATA) + "/layout/far-chapters.xml");
  const std::string sections = nestedSectionsDoc(12);
  const std::string countedLists = std::string(kNestedSheet) + "list { counter-reset: item }\nitem { counter-increment: item }\n";
  const struct {
    const std::string& doc;
    const std::string& sheet;
    const char16_t* container;
    bool letsGo;
  } samples[] = {{chapters, kDocBookSheet, u"chapter", true},
                 {sections, kNestedSheet, u"sect", true},
                 {sections, countedLists, u"sect", true},
                 {sections, kNumberedSectionsSheet, u"sect", false}};
  for (const auto& c : samples) {
    const std::string where = c.sheet.substr(0, 40);
    Sample s(c.doc.c_str(), c.sheet.c_str(), false, false);
    s.view.kept.emplace(0, 0);
    s.view.layout->LayOutLettingContentGo();
    KeepingLayout keeping(s);
    PVElementBox& root = *s.root.GetRootBox();
    const int gone = letGoOfName(root, s.sample, c.container);
    if (c.letsGo) {
      EXPECT_GE(gone, 3) << where;
      EXPECT_LT(recordsHeld(root) * 2, recordsHeld(*keeping.root.GetRootBox())) << where;
    } else {
      EXPECT_EQ(gone, 0) << where;
    }
    expectAnswersAsKeptLines(s.root, s.view, keeping.root, keeping.view, *s.sample.document, where);
    for (const PVInt32 pageHeight : {40, 90}) {
      s.view.layout->LayOutLettingContentGo();
      PVPageList pages(pageHeight), kept(pageHeight);
      ASSERT_TRUE(s.view.layout->Paginate(pages)) << where;
      ASSERT_TRUE(keeping.view.layout->Paginate(kept)) << where;
      EXPECT_EQ(pages.Ranges(), kept.Ranges()) << where << ", pages of " << pageHeight;
    }
    s.view.layout->LayOutLettingContentGo();
    EXPECT_EQ(pvDumpBoxTree(root), pvDumpBoxTree(*keeping.root.GetRootBox())) << where;
  }
}
