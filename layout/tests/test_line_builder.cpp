// The line builder on the fixed-width font cache: 6 units a character at
// 12 points, lines 14 units high.
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/lines/pvline.h"
#include "layout/lines/pvlinebuilder.h"
#include "layout/flow/pvstylestate.h"
#include "layout/tests/layouttestsupport.h"
#include "style/pvstyle.h"

#include <gtest/gtest.h>

namespace {

struct Builder {
  RecordingDisplay display;
  PVStyleState state;
  PVLineBuilder builder{display};
  std::vector<std::unique_ptr<PVFixedTextBox>> records;
  std::vector<std::unique_ptr<PVLine>> lines;

  Builder() { state.InitRoot(display); }

  // Lays a text out in lines of a width; each line's text is collected.
  std::vector<std::string> Lay(std::u16string text, PVInt32 width) {
    records.push_back(std::make_unique<PVFixedTextBox>(std::move(text)));
    PVFixedTextBox& record = *records.back();
    builder.NewLine(0, width, false, state);
    builder.InitLine(width, 0, state);
    builder.AddText(&record, 0, PVInt32(record.GetLength()), state, 0);
    PVInt32 start = 0;
    while (builder.IsLineFull()) {
      start = builder.FinishLine(start, state, PVInt32(record.GetLength()));
      if (start >= 0) lines.push_back(builder.TakeLine());
      builder.NewLine(start < 0 ? 0 : start, width, state.whiteSpace == 1, state);
    }
    if (builder.FinishLine(start, state, PVInt32(record.GetLength())) >= 0) lines.push_back(builder.TakeLine());
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(TextOf(*line));
    return texts;
  }

  static std::string TextOf(const PVLine& line) {
    std::string text;
    for (PVInlineBox* box = line.firstBox.get(); box; box = box->next.get())
      if (auto* run = dynamic_cast<PVTextBox*>(box)) {
        const PVWChar* chars = run->source->GetText() + run->sourceOffset;
        for (PVInt32 i = 0; i < run->count; ++i) text += chars[i] < 128 ? char(chars[i]) : '~';
        text += "[" + std::to_string(run->trailing) + "]";
      }
    return text;
  }
};

TEST(LineBuilder, BreaksAtOpportunitiesWithinTheWidth) {
  const struct {
    const char16_t* text;
    PVInt32 width;
    std::vector<std::string> lines;
  } cases[] = {
      {u"a b", 6, {"a[1]", "b[0]"}},                      // the space is not counted in the first line
      {u"one two three", 48, {"one two[1]", "three[0]"}},
      {u"(ab) cd", 24, {"(ab)[1]", "cd[0]"}},            // no break inside the parentheses
      {u"a\u00A0b c", 18, {"a~b[1]", "c[0]"}},     // the no-break space holds
      {u"abcdefghij", 24, {"abcdefghij[0]"}},            // an unbreakable word alone on its line
      {u"ab    cd", 30, {"ab[4]cd[0]"}},                  // four blanks collapse to one width
  };
  for (const auto& c : cases) {
    Builder b;
    EXPECT_EQ(b.Lay(c.text, c.width), c.lines) << pvToUtf8(c.text);
  }
}

TEST(LineBuilder, FirstLineWidthExcludesTheTrailingSpace) {
  Builder b;
  b.Lay(u"a b", 6);
  ASSERT_EQ(b.lines.size(), 2u);
  EXPECT_EQ(b.lines[0]->firstBox->width - b.lines[0]->firstBox->GetTrailingSpaceWidth(), 6);
}

TEST(LineBuilder, HardBreaksInPre) {
  Builder b;
  b.state.whiteSpace = 1;
  const std::vector<std::string> lines = b.Lay(u"ab\r\ncd\nef", 600);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "ab[0]");
  EXPECT_EQ(b.lines[1]->StartPosition(), 4);  // CR LF consumed as one break
  EXPECT_EQ(b.lines[2]->StartPosition(), 7);  // LF alone
}

TEST(LineBuilder, LeadingBlanksOfAWrappedLine) {
  Builder collapsing;
  EXPECT_EQ(collapsing.Lay(u"   ab", 600), std::vector<std::string>{"ab[0]"});
  Builder pre;
  pre.state.whiteSpace = 1;
  EXPECT_EQ(pre.Lay(u"   ab", 600), (std::vector<std::string>{"[3]ab[0]"}));
}

TEST(LineBuilder, AlignmentShiftsByTheFreeWidth) {
  const struct {
    PVInt32 alignment, offset;
  } cases[] = {{0, 0}, {1, 60 - 12}, {2, (60 - 12) / 2}};
  for (const auto& c : cases) {
    Builder b;
    b.state.alignment = c.alignment;
    b.Lay(u"ab", 60);
    ASSERT_EQ(b.lines.size(), 1u);
    EXPECT_EQ(b.lines[0]->contentOffset, c.offset) << c.alignment;
  }
}

// Character alignment at 50 on a 60-unit line puts the content start at
// 30, less the width before the alignment character. It holds for the
// first line of every block laid by one builder; wrapped lines align left.
TEST(LineBuilder, CharacterAlignmentAppliesToEachBlocksFirstLine) {
  Builder b;
  b.state.alignment = 5;
  b.state.alignmentChar = u'.';
  b.state.alignmentOffset = 50;
  b.Lay(u"a.b", 60);
  b.Lay(u"ab.c defghij", 60);
  ASSERT_EQ(b.lines.size(), 3u);
  EXPECT_EQ(b.lines[0]->contentOffset, 30 - 6);
  EXPECT_EQ(b.lines[1]->contentOffset, 30 - 12);
  EXPECT_EQ(b.lines[2]->contentOffset, 0);
}

TEST(LineBuilder, MarkerGoesWithTheFirstFinishedLine) {
  Builder b;
  PVElementBox item(kBoxListItem, nullptr, nullptr);
  b.builder.NewLine(0, 30, true, b.state);
  b.builder.AddListMarker(&item, b.state, 0);
  b.builder.InitLine(30, 0, b.state);
  PVFixedTextBox record(u"abcdefghijkl");
  b.builder.AddText(&record, 0, 12, b.state, 0);
  ASSERT_GE(b.builder.FinishLine(0, b.state, 12), 0);
  std::unique_ptr<PVLine> line = b.builder.TakeLine();
  EXPECT_NE(line->MarkerBox(), nullptr);
}

TEST(LineBuilder, MinimumWidthIsTheWidestWord) {
  Builder b;
  b.Lay(u"ab abcd a", 600);
  EXPECT_EQ(b.builder.MinimumWidth(), 24);
  EXPECT_EQ(b.builder.TakeNaturalWidth(), 54);
}

TEST(LineBuilder, NoLineIsLongerThanTheMaximumExtent) {
  Builder b;
  b.state.whiteSpace = 2;  // nowrap
  std::u16string text;
  for (int i = 0; i < 400; ++i) text += u"ab ";
  b.Lay(text, 100);
  ASSERT_GT(b.lines.size(), 1u);
  for (const auto& line : b.lines) {
    PVInt32 used = 0;
    for (PVInlineBox* box = line->firstBox.get(); box; box = box->next.get()) used += box->width;
    EXPECT_LE(used, PVLineBuilder::MaxLineExtent(b.display) + 6);
  }
}

}  // namespace

// Words joined only by inline tags: in the tags-on view the shown labels
// break before a start tag and after an end tag, so the run wraps within
// the width; in the normal view the hidden labels join the words into one
// word that no width breaks.
TEST(LineBuilder, ShownInlineTagsAreBreakOpportunities) {
  for (const bool tagsOn : {true, false}) {
    SCOPED_TRACE(tagsOn ? "tags on" : "normal view");
    Builder b;
    b.display.tagsOn = tagsOn;
    const PVInt32 width = 100;  // a label is 26 wide, "ab" 12: one pair a line
    const PVStyle style;
    b.builder.NewLine(0, width, false, b.state);
    b.builder.InitLine(width, 0, b.state);
    PVInt32 offset = 0, start = 0;
    std::vector<PVInt32> widths;
    const auto finishFullLines = [&] {
      while (b.builder.IsLineFull()) {
        start = b.builder.FinishLine(start, b.state, offset);
        if (start >= 0) widths.push_back(b.builder.TakeLine()->width);
        b.builder.NewLine(start < 0 ? 0 : start, width, false, b.state);
      }
    };
    for (int pair = 0; pair < 4; ++pair) {
      b.builder.AddTagLabel(nullptr, true, false, u"e", offset++, b.state, b.state, style);
      finishFullLines();
      b.records.push_back(std::make_unique<PVFixedTextBox>(u"ab"));
      b.builder.AddText(b.records.back().get(), 0, 2, b.state, offset);
      offset += 2;
      finishFullLines();
      b.builder.AddTagLabel(nullptr, false, false, u"e", offset++, b.state, b.state, style);
      finishFullLines();
    }
    if (b.builder.FinishLine(start, b.state, offset) >= 0) widths.push_back(b.builder.TakeLine()->width);
    if (tagsOn) {
      EXPECT_EQ(widths.size(), 4u);
      for (PVInt32 w : widths) EXPECT_LE(w, width);
    } else {
      EXPECT_EQ(widths.size(), 1u);
    }
  }
}

namespace {

// The state inside an inline element: larger, raised, revision-marked.
PVStyleState insideState(const PVStyleState& outside) {
  PVStyleState inside = outside;
  inside.lineHeight = 30;
  inside.descent = 7;
  inside.baselineShift = -5;
  inside.changed = 1;
  return inside;
}

// Tags laid out as the flow formatter lays them: a label only where the
// view shows it.
struct TaggedLine {
  Builder b;
  PVStyle style;
  std::unique_ptr<PVLine> line;

  // "ab<e>cd</e>ef", or "<e></e>" alone when empty, on one line; offsets
  // count each tag as one position.
  TaggedLine(bool tagsOn, bool empty) {
    b.display.tagsOn = tagsOn;
    PVTextDecoration underlined;
    underlined.Init();
    underlined.underline = 1;
    style.Set(std::make_shared<PVStyleDecorationValue>(underlined), true);
    const PVStyleState inside = insideState(b.state);
    const std::u16string start = tagsOn ? u"e" : u"", end = tagsOn ? u"/e" : u"";
    b.builder.NewLine(0, 400, false, b.state);
    b.builder.InitLine(400, 0, b.state);
    PVInt32 offset = 0;
    const auto text = [&](const PVStyleState& state) {
      if (empty) return;
      b.records.push_back(std::make_unique<PVFixedTextBox>(u"ab"));
      b.builder.AddText(b.records.back().get(), 0, 2, state, offset);
      offset += 2;
    };
    text(b.state);
    b.builder.AddTagLabel(nullptr, true, false, start, offset++, b.state, inside, style);
    text(inside);
    b.builder.AddTagLabel(nullptr, false, false, end, offset++, inside, b.state, style);
    text(b.state);
    b.builder.FinishLine(0, b.state, offset);
    line = b.builder.TakeLine();
  }

  std::vector<const PVTagBox*> Tags() const {
    std::vector<const PVTagBox*> tags;
    for (const PVInlineBox* box = line->firstBox.get(); box; box = box->next.get())
      if (const PVTagBox* tag = box->AsTagBox()) tags.push_back(tag);
    return tags;
  }
};

}  // namespace

// A tag keeps, shown or not, what the caret and the paint take from it: the
// caret before a start tag has the outside text's height and depth, inside
// the element the inside's; the tag names its element's decoration and
// marks the line changed where the element is revision-marked. Hidden tags
// hold no label.
TEST(LineBuilder, TagsKeepCaretMetricsDecorationAndRevisionMarks) {
  for (const bool empty : {false, true}) {
    TaggedLine on(true, empty), off(false, empty);
    SCOPED_TRACE(empty ? "an empty element" : "an element between text");
    const PVInt32 positions = empty ? 2 : 8;
    for (PVInt32 offset = 0; offset <= positions; ++offset) {
      const PVLine::Point shown = on.line->OffsetToPoint(offset, on.b.display);
      const PVLine::Point hidden = off.line->OffsetToPoint(offset, off.b.display);
      EXPECT_EQ(shown.caretHeight, hidden.caretHeight) << offset;
    }
    const PVInt32 startTag = empty ? 0 : 2, endTag = startTag + (empty ? 1 : 3);
    for (TaggedLine* view : {&on, &off}) {
      EXPECT_EQ(view->line->changed, 1);
      EXPECT_EQ(view->line->OffsetToPoint(startTag, view->b.display).caretHeight, 14);
      EXPECT_EQ(view->line->OffsetToPoint(endTag, view->b.display).caretHeight, 30);
      const std::vector<const PVTagBox*> tags = view->Tags();
      ASSERT_EQ(tags.size(), 2u);
      for (const PVTagBox* tag : tags) {
        EXPECT_EQ(tag->decoration.lines.Get().underline, 1);
        EXPECT_EQ(tag->Label().empty(), view == &off);
      }
    }
    // Hidden tags alone take no room: the line is the outside text's, and
    // the caret inside the empty element stands on its baseline, raised.
    if (empty) {
      EXPECT_EQ(off.line->height, 14);
      EXPECT_EQ(off.line->baseline, 11);
      EXPECT_EQ(off.line->OffsetToPoint(endTag, off.b.display).y, -17);
      continue;
    }
    // The raised text inside sets the line's height and baseline by its
    // depth (descent less the raise) and is drawn 5 above the others.
    EXPECT_EQ(off.line->height, 31);
    EXPECT_EQ(off.line->baseline, 28);
    off.b.display.calls.clear();
    off.line->Paint(0, 0, PVClipRect{0, 0, 400, 40}, off.b.display);
    std::vector<PVInt32> tops;
    for (const std::string& call : off.b.display.calls)
      if (call.starts_with("text ")) tops.push_back(std::stoi(call.substr(call.find(',') + 1)));
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[1], tops[0] - 5);
    EXPECT_EQ(tops[2], tops[0]);
  }
}
