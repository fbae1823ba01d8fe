#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The decisions of dragging data over a document display: which effect a
// drag gets, when the display scrolls by itself near its edges, and which
// drop or drag-over macro of a customization takes a data format.

enum PVDropEffect : unsigned { kDropNone = 0, kDropCopy = 1, kDropMove = 2, kDropLink = 4, kDropScroll = 0x80000000u };

// Ctrl held, a source that offers no move, or a link drop copy (else link
// when allowed, else nothing); otherwise the drag moves.
unsigned pvDragEffect(bool ctrlHeld, unsigned allowed, bool linkDrop);

// The auto-scroll zones of a client point: vertical 1 top, 2 bottom;
// horizontal 3 left, 4 right; 0 none (also outside the client area).
struct PVScrollZones {
  int vertical = 0;
  int horizontal = 0;
  bool Any() const { return vertical != 0 || horizontal != 0; }
};
PVScrollZones pvScrollZonesAt(int x, int y, int clientWidth, int clientHeight, int inset);

// Steps of auto-scrolling: entering a zone starts the timer, and a step is
// due each time more than the delay has passed since the last one.
class PVAutoScroll {
public:
  static constexpr int kDefaultInset = 11;
  static constexpr int kDefaultDelay = 50;
  static constexpr int kLinesPerStep = 2;

  explicit PVAutoScroll(int delay = kDefaultDelay) : delay_(delay) {}
  // True when the display should scroll by a step now (at the time in ms).
  bool Update(const PVScrollZones& zones, long now);

private:
  int delay_;
  long last_ = 0;  // 0: not scrolling
};

// A data format a customization names, and its macros "On_Drop_<name>"
// and "On_Drag_Over_<name>".
struct PVDropFormat {
  std::u16string mimeType;
  std::u16string name;
};
std::u16string pvDropMacroName(std::u16string_view formatName);
std::u16string pvDragOverMacroName(std::u16string_view formatName);

// The first format of the editor's list, then of the default list, that the
// dragged data offers.
std::optional<PVDropFormat> pvFindDropFormat(const std::vector<PVDropFormat>& editorFormats,
                                             const std::vector<PVDropFormat>& defaultFormats,
                                             const std::function<bool(std::u16string_view)>& offers);
