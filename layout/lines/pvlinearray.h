#pragma once

#include "layout/boxes/pvboxmemory.h"
#include "layout/lines/pvline.h"

#include <cstddef>
#include <memory>
#include <vector>

struct PVClipRect;
struct PVPageWalk;

// The lines of a lines block, one under the other from the array's top.
// Lines far from what any view shows may be dropped: the array keeps their
// height alone and answers as an empty one until they are laid out again
// (PVLinesBlock::Lines does that before any question reaches them). The
// lines lie in one block of the box memory with their count before them:
// a document holds arrays by the hundred thousand, most of them dropped,
// and the array itself takes two words.
class PVLineArray {
public:
  struct Found {
    const PVLine* line = nullptr;
    PVInt32 index = -1;
    PVInt32 x = 0, y = 0, caretHeight = 0;  // y from the array's top
    PVInt32 lineTop = 0, lineHeight = 0;
  };

  PVLineArray() = default;
  PVLineArray(PVLineArray&& other) noexcept;
  PVLineArray& operator=(PVLineArray&& other) noexcept;
  ~PVLineArray() { Free(); }

  // Lets go of the lines and keeps their total height.
  void Drop();
  bool IsDropped() const { return dropped_; }
  std::size_t Count() const { return stored_ ? stored_->count : 0; }
  PVInt32 TotalHeight() const { return totalHeight_; }
  const PVLine& At(std::size_t i) const { return begin()[i]; }

  // The line that holds a text offset and the point of the offset in it;
  // with preferPrevious an offset at a line's start stays on the line before.
  Found FindLine(PVInt32 offset, bool preferPrevious, PVDisplay& display) const;
  // The line at a y; the last line takes every y below it.
  Found FindLineAt(PVInt32 y) const;
  PVInt32 PointToOffset(PVInt32 x, PVInt32 y, bool* atEnd, PVHitInfo* hit, PVDisplay& display) const;
  PVInt32 LineStartOrEnd(bool start, PVInt32 offset, bool preferPrevious, PVDisplay& display) const;
  // Paints the lines that meet the clip, the first at (x, y); the y below
  // the last line looked at.
  PVInt32 Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) const;
  // Splits the lines over pages.
  void Paginate(PVPageWalk& walk) const;

private:
  friend class PVPendingLines;
  // The head of the block; the lines follow it.
  struct Stored {
    PVUInt32 count;
  };
  static constexpr std::size_t kHeadBytes = 8;  // keeps the lines aligned
  static_assert(sizeof(Stored) <= kHeadBytes && alignof(PVLine) <= kHeadBytes);

  // Takes the lines over; their heights make the total.
  void Assign(std::unique_ptr<PVLine>* lines, std::size_t count);
  void Free() noexcept;
  const PVLine* begin() const;
  const PVLine* end() const { return begin() + Count(); }

  Stored* stored_ = nullptr;
  PVInt32 totalHeight_ = 0;
  bool dropped_ = false;
};

// The finished lines the flow formatter collects before it makes a block.
class PVPendingLines {
public:
  void Append(std::unique_ptr<PVLine> line);
  std::size_t Count() const { return lines_.size(); }
  PVInt32 TotalHeight() const { return totalHeight_; }
  // Moves every line into the array and empties the list.
  void MoveTo(PVLineArray& array);

private:
  // In the box memory: the flow formatter of every table cell collects lines.
  std::vector<std::unique_ptr<PVLine>, PVBoxAllocator<std::unique_ptr<PVLine>>> lines_;
  PVInt32 totalHeight_ = 0;
};
