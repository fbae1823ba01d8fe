#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvboxmemory.h"

#include <memory>
#include <string>
#include <vector>

class PVCharRefNode;
class PVDisplay;
class PVInlineBox;
class PVLayoutBox;
class PVLayoutObject;
class PVNode;
class PVStyle;
class PVTextBox;
struct PVLine;
struct PVStyleState;

// Collects the inline boxes of a paragraph, breaks them into lines at the
// opportunities of Unicode line breaking and finishes each line with its
// alignment and marker. While building it measures the narrowest and the
// widest extent of the content (minimum and natural widths).
class PVLineBuilder {
public:
  explicit PVLineBuilder(PVDisplay& display);
  PVLineBuilder(const PVLineBuilder&) = delete;
  PVLineBuilder& operator=(const PVLineBuilder&) = delete;
  ~PVLineBuilder();

  // The line of a block start: its width, the marker's right edge and the
  // first-line indent of the state.
  void InitLine(PVInt32 width, PVInt32 markerEdge, const PVStyleState& state);
  // Drops an unfinished line and starts a new one; the waiting boxes are
  // offered to it again. The line's start offset.
  PVInt32 NewLine(PVInt32 startOffset, PVInt32 width, bool force, const PVStyleState& state);
  // Finishes the current line; the offset where the next line starts, or -1
  // when no line was made.
  PVInt32 FinishLine(PVInt32 startOffset, const PVStyleState& state, PVInt32 runOffset);
  std::unique_ptr<PVLine> TakeLine();
  // The natural width since the last call, less the last excess.
  PVInt32 TakeNaturalWidth();
  // The waiting boxes' offsets counted from the first of them.
  void RebaseWaiting();

  void AddText(const PVLayoutBox* record, PVInt32 offset, PVInt32 count, const PVStyleState& state,
               PVInt32 runOffset, bool keepsWhiteSpace = false);
  // A tag label; a place alone (no width, nothing painted) where the
  // record's tags are not drawn.
  void AddTagLabel(const PVNode* node, bool isStart, bool isBlock, std::u16string label, PVInt32 runOffset,
                   const PVStyleState& outside, const PVStyleState& inside, const PVStyle& style,
                   bool placeOnly = false);
  void AddCharacter(const PVCharRefNode& reference, const PVStyleState& state, PVInt32 runOffset);
  void AddEntityLabel(const PVNode* reference, std::u16string name, const PVStyleState& state, PVInt32 runOffset);
  void AddCharRefLabel(const PVCharRefNode& reference, const PVStyleState& state, PVInt32 runOffset);
  void AddListMarker(const PVLayoutBox* item, const PVStyleState& state, PVInt32 runOffset);
  // An image or other drawable object, one position wide; its style's
  // decoration and colour apply.
  void AddObject(const PVLayoutObject& object, const PVStyleState& state, PVInt32 runOffset, const PVStyle& style);
  // A control of fixed extent.
  void AddEmbeddedItem(const PVLayoutObject& item, PVInt32 runOffset, const PVStyleState& state);

  bool IsLineFull() const { return lineFull_; }
  bool HasLine() const { return line_ != nullptr; }
  // Boxes wait or a marker waits for the next finished line.
  bool HoldsContent() const { return !waiting_.empty() || marker_ != nullptr || placedFirst_ != nullptr; }
  bool HasWaitingMarker() const { return marker_ != nullptr; }
  // When tags do not make lines non-empty, a line of hidden tag boxes only
  // is not made unless it is forced.
  void SetTagsMakeLinesNonEmpty(bool on) { tagsMakeLinesNonEmpty_ = on; }
  // Drops a line that holds hidden tag boxes only, forced or not: a nested
  // block begins and the tags take no room.
  void DropHiddenTagLine();
  PVInt32 MinimumWidth() const { return minimumWidth_; }
  PVInt32 LineWidth() const { return lineWidth_; }
  // The start offset of the first waiting box; -1 when none waits.
  PVInt32 FirstWaitingStart() const;

  // The longest line the display allows: 1900 on screen, 32000 printing.
  static PVInt32 MaxLineExtent(const PVDisplay& display);

private:
  void AddBox(std::unique_ptr<PVInlineBox> box);
  void BreakText(std::unique_ptr<PVTextBox> box);
  // The fit test of the waiting boxes, with an extra last box of a width
  // when extra is not negative.
  bool Fits(bool beginsText, PVInt32 extraWidth = -1, PVInt32* widest = nullptr) const;
  void PlaceIfFits();
  void Place(PVInt32 widest, PVInt32 total);
  void TakeMetrics(const PVStyleState& state);
  void DeletePlaced();
  PVInt32 WaitingWidth() const;
  PVInt32 Indent() const { return placedFirst_ ? 0 : firstIndent_; }
  bool HoldsOnlyHiddenTags() const;

  PVDisplay& display_;
  PVInt32 minimumWidth_ = 0;
  PVInt32 naturalWidth_ = 0;
  PVInt32 lastExcess_ = 0;
  std::unique_ptr<PVLine> line_;
  std::unique_ptr<PVInlineBox> placedFirst_;
  PVInlineBox* placedLast_ = nullptr;
  PVInt32 remaining_ = 0;
  bool lineFull_ = false;
  std::unique_ptr<PVInlineBox> marker_;
  PVInt32 markerEdge_ = 0;
  // Lists of boxes in the box memory: a builder is made for every table
  // cell, and the lists' first growth should not go to the general heap.
  using BoxList = std::vector<std::unique_ptr<PVInlineBox>, PVBoxAllocator<std::unique_ptr<PVInlineBox>>>;
  BoxList waiting_;  // a word and what sticks to it
  // Empty between calls: the waiting boxes while NewLine offers them to the
  // new line, and while AddBox places those held behind a block start tag.
  BoxList offered_, held_;
  bool forceLine_ = false;
  PVInt32 lineWidth_ = 0;
  PVInt32 lineHeight_ = 0;
  PVInt32 lineDescent_ = 0;
  PVInt32 firstIndent_ = 0;
  bool firstLineDone_ = false;
  PVInt32 alignment_ = 0;
  PVWChar alignChar_ = 0;
  PVInt32 alignOffset_ = -1;
  PVInt32 wrapMode_ = 1;  // 0 pre, 1 normal, 2 nowrap
  bool collapse_ = true;
  bool keepsWhiteSpace_ = false;  // the current text record keeps its white space
  bool tagsMakeLinesNonEmpty_ = false;
};
