#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string_view>
#include <vector>

class SrcEditTextMeasurer;
struct SrcEditLine;

// One display row cut from a line: its characters, its width, and the wrap
// state at its end.
struct SrcEditRow {
  PVInt32 length = 0;
  PVInt32 width = 0;
  PVInt32 endState = 0;
};

// The wrap states of the markup-aware strategy.
enum SrcEditWrapState : PVInt32 { kWrapText = 0, kWrapTag = 1, kWrapSingleQuoted = 2, kWrapDoubleQuoted = 3, kWrapComment = 4 };

// How a line is cut into display rows. The line's widths (widths[i] for the
// first i characters) are measured once per line by the caller.
class SrcEditWrapStrategy {
public:
  virtual ~SrcEditWrapStrategy() = default;
  // The row from `start` in the state; a row of 0 characters ends the line.
  virtual SrcEditRow NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                             PVInt32 state) = 0;
  virtual void SetParameters(PVInt32 wrapWidth, PVInt32 second, PVInt32 third) {
    wrapWidth_ = wrapWidth, second_ = second, third_ = third;
  }
  virtual void Reset() {}
  void SetDontWrapInTags(bool on) { dontWrapInTags_ = on; }

protected:
  PVInt32 wrapWidth_ = 0, second_ = 0, third_ = 0;
  bool dontWrapInTags_ = false;
};

// One row per line.
class SrcEditNoWrap : public SrcEditWrapStrategy {
public:
  SrcEditRow NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                     PVInt32 state) override;
};

// As many whole characters as fit in the wrap width.
class SrcEditWidthWrap : public SrcEditWrapStrategy {
public:
  SrcEditRow NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                     PVInt32 state) override;
};

// Rows that end between tokens of the markup: never inside a quoted value,
// and with don't-wrap-in-tags never inside a tag.
class SrcEditMarkupWrap : public SrcEditWrapStrategy {
public:
  SrcEditRow NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                     PVInt32 state) override;

private:
  // The end of the token from i and the state after it.
  PVInt32 TokenEnd(std::u16string_view text, PVInt32 i, PVInt32& state) const;
};

// The core's wrap holder: the strategy of the wrap kind (0 none, 1 window
// width, 2 markup-aware) with its parameters.
class SrcEditWrapper {
public:
  SrcEditWrapper();
  void SetWrapKind(PVInt32 kind);
  PVInt32 GetWrapKind() const { return kind_; }
  void SetParameters(PVInt32 wrapWidth, PVInt32 second = 0, PVInt32 third = 0);
  void SetDontWrapInTags(bool on);
  // Clears the line's row tables and fills them; the row count (at least 1).
  PVInt32 FillRows(SrcEditLine& line, const SrcEditTextMeasurer& measurer);

private:
  PVInt32 kind_ = -1;
  std::unique_ptr<SrcEditWrapStrategy> strategy_;
  PVInt32 wrapWidth_ = 0, second_ = 0, third_ = 0;
  bool dontWrapInTags_ = false;
};
