#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvboxmemory.h"
#include "layout/boxes/pvlabeltext.h"
#include "layout/boxes/pvsharedmetrics.h"
#include "layout/boxes/pvtextstyle.h"

#include <memory>
#include <string>

class PVDisplay;
class PVFormatInfo;
class PVLayoutBox;
class PVNode;
struct PVLine;
struct PVStyleState;

class PVTagBox;
class PVTextBox;

// Hit kinds the boxes report.
enum PVHitKind : PVInt32 {
  kHitNone = 0,
  kHitStartTag = 1,
  kHitEndTag = 2,
  kHitEntityRef = 3,
  kHitCharRef = 4,
  kHitCommentStart = 5,
  kHitCommentEnd = 6,
  kHitPIStart = 7,
  kHitPIEnd = 8,
  kHitMarkedSectionStart = 9,
  kHitMarkedSectionEnd = 10,
  kHitObject = 11,
  // A list item's marker, left of its first line's content.
  kHitListMarker = 12,
  kHitFloatContent = 17,
  kHitFloat = 18,
  kHitText = 19,
  kHitLeftOfLine = 20,
  kHitBeyondLine = 21,
  // Tables: the resize handles and a point right of the last column.
  kHitColumnHandle = 22,
  kHitRowHandle = 23,
  kHitBeyondColumns = 25,
};

// The record of a hit test.
struct PVHitInfo {
  PVInt32 kind = kHitNone;
  PVInt32 x = 0;
  PVInt32 y = 0;
  PVInt32 offset = 0;
  PVInt32 width = 0;
  PVInt32 height = 0;
  const PVNode* node = nullptr;
  PVInt32 flag = 0;
  // The object under the point where the box hit draws several side by side.
  const PVFormatInfo* part = nullptr;
};

// The text decoration an element's style gives a box that stands for the
// element (its tag label, the object that replaces its content), and the
// colour it is drawn in.
struct PVElementDecoration {
  PVSharedDecoration lines;
  PVUInt16 color = 0;
};

// One piece of a laid-out line: a text run, a label, a strut, a marker.
// Boxes chain through their next links and belong to their line.
class PVInlineBox : public PVBoxMemory {
public:
  PVInlineBox() = default;
  PVInlineBox(const PVInlineBox&) = delete;
  PVInlineBox& operator=(const PVInlineBox&) = delete;
  virtual ~PVInlineBox() = default;

  virtual bool IsLabel() const { return false; }
  virtual bool IsText() const { return false; }
  // The box as a text run or a tag box; null for any other. The line
  // builder asks of every box it takes: a virtual call where a cast would
  // compare type names.
  virtual PVTextBox* AsTextBox() { return nullptr; }
  virtual const PVTagBox* AsTagBox() const { return nullptr; }
  virtual bool IsBlockStartTag() const { return false; }
  virtual bool IsBlockEndTag() const { return false; }
  // Drops the trailing white space from the width; the amount dropped.
  virtual PVInt32 TrimTrailingSpace();
  virtual PVInt32 GetTrailingSpaceWidth() const { return 0; }
  // Draws the box with its left edge at x on a line whose top is y.
  virtual void Paint(PVInt32 /*x*/, PVInt32 /*y*/, const PVLine& /*line*/, PVDisplay& /*display*/) {}
  virtual PVInt32 OffsetToX(PVInt32 offset, PVDisplay& display);
  // The width up to the first character c, and whether the box holds one.
  virtual PVInt32 LocateChar(PVInt32 /*x*/, PVDisplay& /*display*/, PVWChar /*c*/, bool* /*found*/) { return width; }
  // 1 on the baseline, 0 bottom-aligned.
  virtual PVInt32 BaselineAligned() const { return 0; }
  virtual PVInt32 BaselineShift() const { return 0; }
  virtual PVInt32 Descent() const { return 0; }
  virtual PVInt32 XToOffset(PVInt32 x, PVDisplay& display);
  virtual PVInt32 GetHitKind(PVInt32 /*x*/) const { return kHitNone; }
  virtual const PVNode* GetHitNode() const { return nullptr; }
  // The caret's metrics at the box's start (atStart) or past it, for a box
  // that stands between text; null where the caret takes the box's own.
  virtual const PVCaretMetrics* CaretMetrics(bool /*atStart*/) const { return nullptr; }
  // A box drawing several objects side by side names in the hit the one
  // under a point at x from its left edge (onBox false: a point beside the
  // line's content, left or right of the box). True where the hit may count
  // as one at the line's end, as for a box of one object: a box of several
  // holds one position where each of them held its own, so a hit on it
  // never stood at the line's start.
  virtual bool NarrowHit(PVHitInfo& /*hit*/, PVInt32 /*x*/, bool /*onBox*/, PVDisplay& /*display*/) const {
    return true;
  }
  // The length the box covers in its run.
  PVInt32 Length(PVDisplay& display) { return XToOffset(width + 1, display); }
  // Depth below the baseline: descent plus shift.
  PVInt32 Depth() const { return Descent() + BaselineShift(); }
  void FillHitInfo(PVInt32 x, PVInt32 offset, PVHitInfo* hit) const;

  // The fields go by alignment, widest first, and the byte-wide one last:
  // a line holds boxes by the hundred thousand, and the subclasses' first
  // fields fill the padding after it.
  std::unique_ptr<PVInlineBox> next;
  PVInt32 start = 0;  // the run offset of the first thing the box shows
  PVInt32 height = 0;
  PVInt32 width = 0;
  PVUInt16 background = 0xFFFF;
  PVUInt8 revision = 0;
};

// The line height, descent and baseline shift of a state.
PVSharedMetrics pvMetricsOf(const PVStyleState& state);

// Base of the text-like boxes.
class PVStyledBox : public PVInlineBox {
public:
  bool IsText() const override { return true; }
  PVInt32 BaselineAligned() const override { return 1; }
  PVInt32 BaselineShift() const override { return metrics.Get().shift; }
  PVInt32 Descent() const override { return metrics.Get().descent; }
  PVInt32 GetHitKind(PVInt32) const override { return kHitText; }
  // Style, height, background, descent and shift of a state.
  void SetFromState(const PVStyleState& state);

  PVTextStyle style;
  // The state's line height, descent and baseline shift by number: the runs
  // of a paragraph mostly share them.
  PVSharedMetrics metrics;
};

// A run of characters of a text record.
class PVTextBox : public PVStyledBox {
public:
  enum EndKind : PVUInt8 { kUnbroken = 0, kNoTrailingSpace = 1, kSpaceCollapsed = 2, kSpaceKept = 3 };
  PVTextBox(const PVLayoutBox* source, PVInt32 offset, PVInt32 count) : source(source), sourceOffset(offset), count(count) {}

  PVTextBox* AsTextBox() override { return this; }
  PVInt32 TrimTrailingSpace() override;
  PVInt32 GetTrailingSpaceWidth() const override;
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;
  PVInt32 OffsetToX(PVInt32 offset, PVDisplay& display) override;
  PVInt32 LocateChar(PVInt32 x, PVDisplay& display, PVWChar c, bool* found) override;
  PVInt32 XToOffset(PVInt32 x, PVDisplay& display) override;
  bool NeedsBreaking() const { return endKind == kUnbroken; }
  bool EndsInSpace() const { return endKind == kSpaceCollapsed || endKind == kSpaceKept; }
  // The characters drawn: the source text here.
  virtual const PVWChar* DisplayText();

  PVUInt8 endKind = kUnbroken;  // beside the metrics' number, before the pointer
  const PVLayoutBox* source;
  PVInt32 sourceOffset;
  PVInt32 count;  // without trailing white space
  PVInt32 trailing = 0;
  PVInt32 spaceWidth = 0;

private:
  PVInt32 CharWidth(PVDisplay& display, PVWChar c) const;
};

// A laid-out document holds text runs by the million, and the box memory
// sizes go 8 bytes apart.
static_assert(sizeof(PVTextBox) <= 72, "a text run stays in its size class");

// A small-caps run of lower-case characters, drawn upper-cased in the
// smaller size. Only these keep a copy of their text, made when first
// asked: the other runs draw their source text.
class PVSmallCapsBox : public PVTextBox {
public:
  using PVTextBox::PVTextBox;
  const PVWChar* DisplayText() override;

private:
  std::u16string upperCased_;
  bool built_ = false;
};

// A text run of the kind its font variant asks.
std::unique_ptr<PVTextBox> pvMakeTextBox(const PVLayoutBox* source, PVInt32 offset, PVInt32 count, bool smallCaps);

// A character reference drawn as its character.
class PVCharBox : public PVStyledBox {
public:
  explicit PVCharBox(PVUInt32 code) : code(code) {}
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;
  PVUInt32 code;
};

// The box of a line that would otherwise be empty.
class PVStrutBox : public PVInlineBox {
public:
  PVInt32 BaselineAligned() const override { return 1; }
  PVInt32 Descent() const override { return descent; }
  PVInt32 XToOffset(PVInt32, PVDisplay&) override { return 0; }
  PVInt32 descent = 0;
};

// A short label.
class PVLabelBox : public PVInlineBox {
public:
  explicit PVLabelBox(std::u16string_view text) : label(text) {}
  bool IsLabel() const override { return true; }
  PVLabelText label;
};

// Entity and character references shown as labels; the caret beside one
// takes the metrics of the text around it.
class PVReferenceLabelBox : public PVLabelBox {
public:
  PVReferenceLabelBox(std::u16string_view text, const PVNode* node, bool characterReference)
      : PVLabelBox(text), node(node), characterReference_(characterReference) {}
  const PVNode* GetHitNode() const override { return node; }
  const PVCaretMetrics* CaretMetrics(bool) const override { return &around.Get(); }
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;
  PVInt32 GetHitKind(PVInt32 x) const override;

  const PVNode* node;
  PVSharedMetrics around;

private:
  bool characterReference_;
};

// A start or end tag. The caret before and after it takes the metrics of
// the text outside and inside the element. A view that does not show a
// tag keeps it as this box, with no label (the normal view holds them by
// the hundred thousand); a shown tag is a PVLabelledTagBox.
class PVTagBox : public PVInlineBox {
public:
  PVTagBox(const PVNode* node, bool start, bool block) : start_(start), block_(block), node(node) {}
  bool IsLabel() const override { return true; }
  const PVTagBox* AsTagBox() const override { return this; }
  bool IsBlockStartTag() const override { return start_ && block_; }
  bool IsBlockEndTag() const override { return !start_ && block_; }
  bool IsStartTag() const { return start_; }
  bool IsBlockTag() const { return block_; }
  // The label drawn; empty for a tag the view does not show.
  virtual std::u16string_view Label() const { return {}; }
  const PVNode* GetHitNode() const override { return node; }
  const PVCaretMetrics* CaretMetrics(bool atStart) const override { return &(atStart ? before : after).Get(); }
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;
  PVInt32 XToOffset(PVInt32 x, PVDisplay& display) override;
  PVInt32 GetHitKind(PVInt32 x) const override;

private:
  // First, into the byte of padding after the base's fields.
  bool start_ : 1;
  bool block_ : 1;

public:
  const PVNode* node;
  PVSharedMetrics before, after;
  PVElementDecoration decoration;
};

static_assert(sizeof(PVTagBox) <= 48, "a hidden tag stays in its size class");

// A tag with its label: the tags-on view's tags, the structure view's
// block start tags.
class PVLabelledTagBox final : public PVTagBox {
public:
  PVLabelledTagBox(std::u16string_view text, const PVNode* node, bool start, bool block)
      : PVTagBox(node, start, block), label(text) {}
  std::u16string_view Label() const override { return label; }
  PVLabelText label;
};

// A tag box of the kind its label asks: none for an empty label.
std::unique_ptr<PVTagBox> pvMakeTagBox(std::u16string_view label, const PVNode* node, bool start, bool block);

// The marker of a list item.
class PVListMarkerBox : public PVInlineBox {
public:
  explicit PVListMarkerBox(const PVLayoutBox* item, PVInt32 listStyleType) : item(item), listStyleType(listStyleType) {}
  PVInt32 OffsetToX(PVInt32, PVDisplay&) override { return width; }
  PVInt32 BaselineAligned() const override { return 1; }
  PVInt32 XToOffset(PVInt32, PVDisplay&) override { return 0; }
  PVInt32 GetHitKind(PVInt32) const override { return kHitObject; }
  // Sets the width by the list-style-type; the line calls it before painting.
  PVInt32 ComputeWidth(PVDisplay& display);
  void Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) override;

  PVTextStyle style;
  const PVLayoutBox* item;
  PVInt32 listStyleType;
};
