/*
 * Turns text, tags, objects and references into finished lines. The Add methods wrap their input
 * in a box and pass it to AddBox, except the list marker, which is set aside for the next finished
 * line. Boxes gather in waiting_ until a break opportunity; then either Place moves them to the
 * placed chain or lineFull_ is set. FinishLine hands that chain to the PVLine, TakeLine gives the
 * line out, and NewLine offers what still waits to the next line. NewLine clears the indent and
 * marker edge that InitLine sets, so for a line with either it is called first.
 */
#include "layout/lines/pvlinebuilder.h"

#include "layout/display/pvdisplay.h"
#include "layout/fonts/pvfontcache.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/boxes/pvlayoutbox.h"
#include "layout/lines/pvline.h"
#include "layout/lines/pvlinebreak.h"
#include "layout/boxes/pvobjectboxes.h"
#include "layout/display/pvrounding.h"
#include "layout/flow/pvstylestate.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvlayoutobject.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "style/pvstyle.h"

#include <cstdio>

namespace {

// Fits applies these limits in each wrap mode, so even unwrapped text ends its line there.
constexpr PVInt32 kScreenLineExtent = 1900;
constexpr PVInt32 kPrintLineExtent = 32000;

// A tag box of the normal view: no label, no room.
bool isHiddenTag(const PVInlineBox& box) {
  const PVTagBox* tag = box.AsTagBox();
  return tag && tag->Label().empty();
}

bool isTextRun(PVInlineBox& box) { return box.AsTextBox() != nullptr; }

// Null for other boxes and for text that is already measured, which AddBox then treats like any
// other box.
PVTextBox* asUnbrokenText(PVInlineBox& box) {
  PVTextBox* text = box.AsTextBox();
  return text && text->NeedsBreaking() ? text : nullptr;
}

// A new box for the characters of a text box from an offset on.
std::unique_ptr<PVTextBox> restOf(const PVTextBox& box, PVInt32 from) {
  // Both offsets move by the same amount: splitting a box with start 40 and count 20 at 6 gives a
  // rest with start 46 and count 14. The width is not carried over, because BreakText measures the
  // rest anew.
  auto rest = pvMakeTextBox(box.source, box.sourceOffset + from, box.count - from, box.style.smallCaps);
  rest->start = box.start + from;
  rest->height = box.height;
  rest->background = box.background;
  rest->revision = box.revision;
  rest->style = box.style;
  rest->metrics = box.metrics;
  return rest;
}

std::u16string charRefLabel(const PVCharRefNode& reference) {
  if (reference.HasName()) return u"#" + std::u16string(reference.GetName());
  char text[16];
  // Pads to at least four digits, so code point 0xA0 gives #x00A0 and 0x1F600 gives #x1F600.
  std::snprintf(text, sizeof text, "#x%04lX", static_cast<unsigned long>(reference.GetCodePoint()));
  return pvFromUtf8(text);
}

// A property the style does not set leaves the box's decoration as it was.
void applyStyleDecoration(PVElementDecoration& decoration, const PVStyle& style) {
  if (const auto* value = pvStyleValueAs<PVStyleDecorationValue>(style.FindProperty(kPropTextDecoration)))
    decoration.lines = PVSharedDecoration(value->GetDecoration());
  if (const auto* color = pvStyleValueAs<PVStyleColorValue>(style.FindProperty(kPropColor)))
    decoration.color = color->GetColorIndex();
}

// A character with an upper-case form of its own.
bool isLowerCase(PVWChar c) { return pvToUpper(c) != c; }

}  // namespace

PVLineBuilder::PVLineBuilder(PVDisplay& display) : display_(display) {}

PVLineBuilder::~PVLineBuilder() { DeletePlaced(); }

PVInt32 PVLineBuilder::MaxLineExtent(const PVDisplay& display) {
  return display.printing ? kPrintLineExtent : kScreenLineExtent;
}

void PVLineBuilder::DeletePlaced() {
  // Frees the chain box by box: next is detached before its owner is deleted. Left to the
  // unique_ptr destructors, the deletion would recurse once for each box of the line.
  for (std::unique_ptr<PVInlineBox> box = std::move(placedFirst_); box;) box = std::move(box->next);
  placedLast_ = nullptr;
}

void PVLineBuilder::TakeMetrics(const PVStyleState& state) {
  lineHeight_ = PVInt32(state.lineHeight);
  lineDescent_ = PVInt32(state.descent);
  alignment_ = state.alignment;
  alignChar_ = PVWChar(state.alignmentChar);
  alignOffset_ = PVInt32(state.alignmentOffset);
  wrapMode_ = state.WrapMode();
  // Only mode 0 keeps white space at its full width. keepsWhiteSpace_ does not change this; it
  // only makes BreakText honour hard breaks.
  collapse_ = wrapMode_ != 0;
}

void PVLineBuilder::InitLine(PVInt32 width, PVInt32 markerEdge, const PVStyleState& state) {
  // Resets the room to the full width, so this belongs before anything is placed on the line. It
  // makes no PVLine itself.
  lineWidth_ = remaining_ = width;
  markerEdge_ = markerEdge;
  forceLine_ = true;
  firstIndent_ = pvRoundedPixels(state.textIndent);
  // Character alignment is for a block's first line: each block has one.
  firstLineDone_ = false;
  TakeMetrics(state);
}

PVInt32 PVLineBuilder::NewLine(PVInt32 startOffset, PVInt32 width, bool force, const PVStyleState& state) {
  DeletePlaced();
  // Boxes left from the previous line come first on this one, so their offset, not the caller's,
  // is the start of the line.
  line_ = std::make_unique<PVLine>(waiting_.empty() ? startOffset : waiting_.front()->start);
  lineWidth_ = remaining_ = width;
  forceLine_ = force;
  markerEdge_ = 0;
  firstIndent_ = 0;
  // The wrap mode, the room and a cleared lineFull_ must be in place before the boxes are offered
  // below, as Fits and BreakText read them.
  TakeMetrics(state);
  lineFull_ = false;
  // The waiting boxes are offered to the new line through a list kept
  // from line to line, so that neither list is grown again for each line.
  std::swap(offered_, waiting_);
  for (std::unique_ptr<PVInlineBox>& box : offered_) {
    // Once the line is full, the remaining boxes go back untested, which keeps them in document
    // order.
    if (lineFull_)
      waiting_.push_back(std::move(box));
    else
      AddBox(std::move(box));
  }
  offered_.clear();
  return line_->startOffset;
}

bool PVLineBuilder::HoldsOnlyHiddenTags() const {
  // A builder with no boxes at all does not count as holding hidden tags, and a waiting marker
  // needs a line to stand on.
  if (tagsMakeLinesNonEmpty_ || marker_ || (!placedFirst_ && waiting_.empty())) return false;
  for (const PVInlineBox* box = placedFirst_.get(); box; box = box->next.get())
    if (!isHiddenTag(*box)) return false;
  for (const auto& box : waiting_)
    if (!isHiddenTag(*box)) return false;
  return true;
}

void PVLineBuilder::DropHiddenTagLine() {
  if (!line_ || !HoldsOnlyHiddenTags()) return;
  DeletePlaced();
  waiting_.clear();
  // With the force gone and nothing placed, FinishLine discards the line and returns -1 unless
  // more content arrives.
  forceLine_ = false;
}

PVInt32 PVLineBuilder::FirstWaitingStart() const { return waiting_.empty() ? -1 : waiting_.front()->start; }

PVInt32 PVLineBuilder::WaitingWidth() const {
  PVInt32 w = 0;
  for (const auto& box : waiting_) w += box->width;
  return w;
}

// Tests the waiting boxes against the room left. With 120 remaining and a word of 130, mode 1
// refuses it; modes 0 and 2 accept it as long as the whole line stays within MaxLineExtent.
bool PVLineBuilder::Fits(bool beginsText, PVInt32 extraWidth, PVInt32* widest) const {
  PVInt32 w = 0;
  if (extraWidth >= 0) {
    w = WaitingWidth() + extraWidth;
  } else if (!waiting_.empty()) {
    // The trailing space of the last box need not fit; it may hang over the line's end.
    w = WaitingWidth() - waiting_.back()->GetTrailingSpaceWidth();
  }
  if (widest) *widest = w;
  const PVInt32 i = Indent();
  // Whatever its width, content begins an empty line: a line that refused
  // it would be refused again on every following line.
  if (!placedFirst_ && (beginsText || extraWidth < 0)) return true;
  // lineWidth_ - remaining_ is what is already used, so this is the line's length with the waiting
  // boxes added.
  const PVInt32 extent = lineWidth_ + i + w - remaining_;
  if (extent > MaxLineExtent(display_)) return false;
  return !(wrapMode_ == 1 && remaining_ < i + w);
}

void PVLineBuilder::PlaceIfFits() {
  PVInt32 widest = 0;
  if (!Fits(false, -1, &widest)) {
    lineFull_ = true;
    return;
  }
  // With 42 remaining, a word of 40 followed by a space of 5 fits, since widest is 40. The total
  // of 45 is then taken off, leaving remaining_ at -3.
  Place(widest, WaitingWidth());
}

void PVLineBuilder::Place(PVInt32 widest, PVInt32 total) {
  if (waiting_.empty()) return;
  // Read before the loop below, because Indent() turns to 0 as soon as placedFirst_ is set.
  const PVInt32 i = Indent();
  PVInlineBox& first = *waiting_.front();
  const bool blankAtLineStart =
      collapse_ && !placedFirst_ && isTextRun(first) && first.width - first.GetTrailingSpaceWidth() <= 0;
  if (wrapMode_ != 0) {
    // Mode 0 is left out here; FinishLine derives its widths from the whole line.
    minimumWidth_ = std::max(minimumWidth_, widest + i);
    naturalWidth_ += total + i;
  }
  lastExcess_ = total - widest;
  // Collapsible white space at the start of a line is dropped. Nothing is placed and remaining_
  // stays, so the next content still counts as the line's first and gets the indent.
  if (blankAtLineStart) {
    waiting_.clear();
    return;
  }
  for (std::unique_ptr<PVInlineBox>& box : waiting_) {
    PVInlineBox* raw = box.get();
    // placedLast_ is null exactly when the chain is empty; code that takes the chain away has to
    // clear it too.
    if (placedLast_)
      placedLast_->next = std::move(box);
    else
      placedFirst_ = std::move(box);
    placedLast_ = raw;
  }
  waiting_.clear();
  remaining_ -= total + i;
}

// Decides whether a box is placed, waits or is broken up. Boxes with no break opportunity between
// them wait together, so a word split over several styles moves to the next line whole.
void PVLineBuilder::AddBox(std::unique_ptr<PVInlineBox> box) {
  if (box->revision && line_) line_->changed = 1;
  if (box->IsBlockStartTag()) {
    // Start tags of blocks collect untested until some other box follows, and are then placed one
    // by one.
    waiting_.push_back(std::move(box));
    return;
  }
  if (!waiting_.empty() && waiting_.front()->IsBlockStartTag()) {
    std::swap(held_, waiting_);
    for (std::size_t k = 0; k < held_.size(); ++k) {
      waiting_.push_back(std::move(held_[k]));
      PlaceIfFits();
      if (lineFull_) {
        // The box that did not fit is still in waiting_; the later ones join it in order, followed
        // by the new box.
        for (std::size_t rest = k + 1; rest < held_.size(); ++rest) waiting_.push_back(std::move(held_[rest]));
        held_.clear();
        waiting_.push_back(std::move(box));
        return;
      }
    }
    held_.clear();
  }
  // What waits is placed first, so that the end tag is tested alone and does not drag the last
  // word to the next line.
  if (box->IsBlockEndTag() && !waiting_.empty()) {
    PlaceIfFits();
    if (lineFull_) {
      waiting_.push_back(std::move(box));
      return;
    }
  }
  // A shown inline tag label is a break opportunity (before a start tag,
  // after an end tag): a run of tags and words without white space wraps
  // like words do. Hidden labels (the normal view) break nothing.
  const PVTagBox* tag = box->AsTagBox();
  const bool shownInlineTag = tag && tag->width > 0 && !tag->IsBlockTag();
  if (shownInlineTag && tag->IsStartTag() && !waiting_.empty()) {
    PlaceIfFits();
    if (lineFull_) {
      waiting_.push_back(std::move(box));
      return;
    }
  }
  if (PVTextBox* text = asUnbrokenText(*box)) {
    // Ownership passes to a pointer of the derived type, which BreakText needs.
    box.release();
    BreakText(std::unique_ptr<PVTextBox>(text));
    return;
  }
  // These boxes end with a break opportunity, so what waits can be placed now. Others wait for
  // what follows, but if they already overrun the room the line is full.
  const bool placeNow = box->IsBlockEndTag() || (shownInlineTag && !tag->IsStartTag()) ||
                        (isTextRun(*box) && static_cast<PVTextBox&>(*box).EndsInSpace());
  waiting_.push_back(std::move(box));
  if (placeNow)
    PlaceIfFits();
  else if (!Fits(false))
    lineFull_ = true;
}

// Takes as many words as fit into one box, places it, and goes on with the rest until the text is
// used up or the line is full. A last piece without a break opportunity goes back through AddBox
// and waits.
void PVLineBuilder::BreakText(std::unique_ptr<PVTextBox> box) {
  // The run's font stays selected for all the measuring below: nothing
  // here selects another, and the rest of a broken run keeps its style.
  box->style.Select(display_, false);
  PVFontCache& fonts = display_.GetFontMetrics();
  const PVInt32 s = fonts.CachedCharWidth(u' ');
  box->spaceWidth = s;
  const bool hardBreaks = wrapMode_ == 0 || keepsWhiteSpace_;
  while (box && box->count > 0 && !lineFull_) {
    const PVInt32 w0 = WaitingWidth();
    // Small caps measure the upper-cased text they draw.
    const PVWChar* text = box->DisplayText();
    const PVInt32 n = box->count;
    PVInt32 f = 0, accumulated = 0, lastEnd = 0, trailCount = 0, widestWord = 0, hard = 0;
    bool splitNeeded = false;
    while (f < n) {
      PVInt32 i = f;
      while (i < n && !pvBreakAllowedAfter(text, n, i)) ++i;
      if (i >= n) {
        if (f > 0) break;  // the rest sticks to what follows; it is broken again on its own
        box->width = fonts.TextWidth(text, n);
        box->endKind = PVTextBox::kNoTrailingSpace;
        AddBox(std::move(box));
        return;
      }
      // Steps back over the white space before the break to find the end of the word, so the word
      // is tested without it.
      PVInt32 wordEnd = i + 1;
      while (wordEnd > f && pvEndsWord(text[wordEnd - 1])) --wordEnd;
      PVInt32 j = wordEnd;
      while (j < n && pvEndsWord(text[j])) {
        const PVLineBreakClass cls = pvLineBreakClassOf(text[j]);
        if (hardBreaks && (cls == kLbBK || cls == kLbLF || cls == kLbCR)) {
          // CR LF counts as one break: in "ab\r\ncd" the word ends at 2, hard is 2 and the rest
          // starts at 4.
          hard = cls == kLbCR && j + 1 < n && text[j + 1] == u'\n' ? 2 : 1;
          break;
        }
        ++j;
      }
      const PVInt32 whiteCount = j - wordEnd;
      const PVInt32 word = fonts.TextWidth(text + f, wordEnd - f);
      PVInt32 white = 0;
      if (whiteCount > 0) white = collapse_ ? s : s * whiteCount;
      // A box shows its collapsed white space as a single space, so it must end after such a run.
      // "a  b" gives a box with count 1 and trailing 2, and a rest starting at 3.
      if (collapse_ && whiteCount > 1) splitNeeded = true;
      // Only the first word may begin an empty line regardless of width; later words are tested
      // together with the words and spaces accumulated before them.
      const bool fits = Fits(f == 0, accumulated + word);
      if (fits) {
        accumulated += word + white;
        lastEnd = wordEnd;
        trailCount = whiteCount;
        // The waiting boxes stick to the first word, so their width counts towards the narrowest
        // extent together with it.
        widestWord = std::max(widestWord, word + (f == 0 ? w0 : 0));
        f = j + hard;
      } else {
        // The word in front of the hard break did not fit, so the break is left for the line that
        // takes the word.
        hard = 0;
      }
      if (hard || !fits || splitNeeded || f >= n) break;
    }
    // Not even the first word fitted behind what is placed. The whole box waits, together with the
    // boxes it sticks to.
    if (f == 0 && !hard) {
      lineFull_ = true;
      waiting_.push_back(std::move(box));
      return;
    }
    std::unique_ptr<PVTextBox> rest = f < n ? restOf(*box, f) : nullptr;
    // The text begins with a hard break, so no box is needed for it; waiting boxes are still
    // placed below.
    if (hard && lastEnd == 0 && trailCount == 0) {
      box.reset();
    } else {
      box->count = lastEnd;
      box->trailing = trailCount;
      box->endKind = trailCount == 0 ? PVTextBox::kNoTrailingSpace
                     : collapse_     ? PVTextBox::kSpaceCollapsed
                                     : PVTextBox::kSpaceKept;
      box->width = accumulated;
      waiting_.push_back(std::move(box));
    }
    // No further fit test is needed, as each word was tested above.
    Place(widestWord, WaitingWidth());
    if (hard) {
      lineFull_ = true;
      forceLine_ = true;  // the line a hard break ends exists even when empty
    }
    box = std::move(rest);
    if (box) box->spaceWidth = s;
  }
  if (box && box->count > 0) waiting_.push_back(std::move(box));
}

PVInt32 PVLineBuilder::FinishLine(PVInt32 startOffset, const PVStyleState& state, PVInt32 /*runOffset*/) {
  if (!line_) return -1;
  // The end of the line is a break opportunity too. Boxes that do not fit stay waiting for the
  // next line.
  if (!lineFull_ && !waiting_.empty()) PlaceIfFits();
  if (!forceLine_ && waiting_.empty() && HoldsOnlyHiddenTags()) DeletePlaced();
  if (forceLine_ && !placedFirst_) {
    // A forced line without content gets a strut, which gives it the height and descent of the
    // state.
    auto strut = std::make_unique<PVStrutBox>();
    strut->height = PVInt32(state.lineHeight);
    strut->descent = PVInt32(state.descent);
    strut->start = waiting_.empty() ? startOffset : waiting_.front()->start;
    placedFirst_ = std::move(strut);
    placedLast_ = placedFirst_.get();
  }
  if (!placedFirst_) {
    line_.reset();
    // The marker is kept, so it goes to the next line that is really made.
    return -1;
  }
  placedLast_ = nullptr;
  line_->AppendBoxes(std::move(placedFirst_));
  if (marker_) line_->SetMarker(std::move(marker_), markerEdge_);
  const PVInt32 next = waiting_.empty() ? startOffset : waiting_.front()->start;
  // Alignment 5 holds for the first line finished after InitLine; later ones use 0.
  const PVInt32 alignment = state.alignment == 5 && firstLineDone_ ? 0 : state.alignment;
  const PVInt32 used = lineWidth_ + firstIndent_ - remaining_;
  line_->Finish(lineHeight_, lineDescent_, lineWidth_, firstIndent_, alignment, display_, PVWChar(state.alignmentChar),
                PVInt32(state.alignmentOffset));
  firstLineDone_ = true;
  // A line in mode 0 cannot be narrowed by wrapping, so the widest one sets both widths.
  if (wrapMode_ == 0 && used > minimumWidth_) {
    minimumWidth_ = naturalWidth_ = used;
    lastExcess_ = 0;
  } else if (wrapMode_ == 2) {
    // Mode 2 does not wrap for lack of room either, so the minimum is the natural width. This has
    // to run before TakeNaturalWidth resets its terms.
    minimumWidth_ = naturalWidth_ - lastExcess_;
  }
  return next;
}

std::unique_ptr<PVLine> PVLineBuilder::TakeLine() { return std::move(line_); }

PVInt32 PVLineBuilder::TakeNaturalWidth() {
  // The sum starts again at 0 afterwards, while the minimum width is kept.
  const PVInt32 natural = naturalWidth_ - lastExcess_;
  naturalWidth_ = lastExcess_ = 0;
  return natural;
}

void PVLineBuilder::RebaseWaiting() {
  if (waiting_.empty()) return;
  const PVInt32 base = waiting_.front()->start;
  // Starts of 120 and 126 become 0 and 6.
  for (auto& box : waiting_) box->start -= base;
}

void PVLineBuilder::AddText(const PVLayoutBox* record, PVInt32 offset, PVInt32 count, const PVStyleState& state,
                            PVInt32 runOffset, bool keepsWhiteSpace) {
  // Stays in force until the next AddText, also for waiting text that NewLine offers again.
  keepsWhiteSpace_ = keepsWhiteSpace;
  auto add = [&](PVInt32 from, PVInt32 n, bool smallCaps) {
    auto box = pvMakeTextBox(record, offset + from, n, smallCaps);
    box->SetFromState(state);
    if (!smallCaps) box->style.SetFullSize(state);
    box->start = runOffset + from;
    box->revision = state.changed;
    AddBox(std::move(box));
  };
  if (!state.smallCaps) return add(0, count, false);
  // Small caps: lower-case runs are drawn upper-cased in the smaller size,
  // every other run at the full size.
  const PVWChar* text = record->GetText() + offset;
  // "McDonald" becomes four boxes: M, c, D and onald. Digits and spaces have no upper-case form
  // and join the full-size runs.
  for (PVInt32 from = 0; from < count;) {
    const bool lower = isLowerCase(text[from]);
    PVInt32 to = from + 1;
    while (to < count && isLowerCase(text[to]) == lower) ++to;
    add(from, to - from, lower);
    from = to;
  }
}

void PVLineBuilder::AddObject(const PVLayoutObject& object, const PVStyleState& state, PVInt32 runOffset,
                              const PVStyle& style) {
  auto box = std::make_unique<PVObjectBox>(&object);
  box->style.SetFromState(state);
  box->width = pvObjectWidth(object, display_);
  box->height = pvObjectHeight(object, display_);
  if (const auto* raise = pvStyleValueAs<PVStyleLengthValue>(style.FindProperty(kPropVerticalAlign)))
    box->raise = raise->Resolve(float(state.lineHeight), display_.GetUnitDevice());
  box->start = runOffset;
  box->revision = state.changed;
  applyStyleDecoration(box->decoration, style);
  AddBox(std::move(box));
}

void PVLineBuilder::AddEmbeddedItem(const PVLayoutObject& item, PVInt32 runOffset, const PVStyleState& state) {
  auto box = std::make_unique<PVControlBox>(&item);
  box->width = pvObjectWidth(item, display_);
  box->height = pvObjectHeight(item, display_);
  box->start = runOffset;
  box->revision = state.changed;
  AddBox(std::move(box));
}

void PVLineBuilder::AddTagLabel(const PVNode* node, bool isStart, bool isBlock, std::u16string label,
                                PVInt32 runOffset, const PVStyleState& outside, const PVStyleState& inside,
                                const PVStyle& style, bool placeOnly) {
  std::unique_ptr<PVTagBox> box = pvMakeTagBox(label, node, isStart, isBlock);
  // With width 0, AddBox does not see a shown label, so the tag gives no break opportunity.
  box->width = placeOnly ? 0 : display_.MeasureTagLabel(label, isStart ? 0 : 1);
  box->height = display_.GetTagLabelHeight();
  box->start = runOffset;
  box->revision = outside.changed || inside.changed;
  box->before = pvMetricsOf(outside);
  box->after = pvMetricsOf(inside);
  applyStyleDecoration(box->decoration, style);
  AddBox(std::move(box));
}

void PVLineBuilder::AddCharacter(const PVCharRefNode& reference, const PVStyleState& state, PVInt32 runOffset) {
  const PVUInt32 code = reference.GetCodePoint();
  // Control characters, the space and code points beyond one UTF-16 unit are shown as labels
  // instead of being drawn.
  if (code <= 32 || code > 0xFFFF) {
    AddCharRefLabel(reference, state, runOffset);
    return;
  }
  auto box = std::make_unique<PVCharBox>(code);
  box->SetFromState(state);
  box->start = runOffset;
  box->revision = state.changed;
  // CharWidth measures in the selected font, so the box's style is selected first.
  box->style.Select(display_, false);
  box->width = display_.GetFontMetrics().CharWidth(PVWChar(code));
  AddBox(std::move(box));
}

void PVLineBuilder::AddEntityLabel(const PVNode* reference, std::u16string name, const PVStyleState& state,
                                   PVInt32 runOffset) {
  auto box = std::make_unique<PVReferenceLabelBox>(name, reference, false);
  box->width = display_.MeasureLabel(box->label);
  box->height = display_.GetLabelHeight();
  box->start = runOffset;
  box->revision = state.changed;
  box->around = pvMetricsOf(state);
  AddBox(std::move(box));
}

void PVLineBuilder::AddCharRefLabel(const PVCharRefNode& reference, const PVStyleState& state, PVInt32 runOffset) {
  auto box = std::make_unique<PVReferenceLabelBox>(charRefLabel(reference), &reference, true);
  box->width = display_.MeasureLabel(box->label);
  box->height = display_.GetLabelHeight();
  box->start = runOffset;
  box->revision = state.changed;
  box->around = pvMetricsOf(state);
  AddBox(std::move(box));
}

void PVLineBuilder::AddListMarker(const PVLayoutBox* item, const PVStyleState& state, PVInt32 runOffset) {
  auto box = std::make_unique<PVListMarkerBox>(item, state.listStyleType);
  box->style.SetFromState(state);
  box->ComputeWidth(display_);
  box->height = PVInt32(state.lineHeight);
  box->start = runOffset;
  box->revision = state.changed;
  // The marker takes no room among the boxes; a second one before the line is finished replaces
  // the first.
  marker_ = std::move(box);
}
