#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <vector>

class ILarkChildWindow;

// The up-down and trackbar controls of windowed objects: their style bits,
// the windows' interfaces and the state both the in-memory and the toolkit
// controls keep, so that both move alike.

// Up-down styles.
inline constexpr PVUInt32 kLarkUdsWrap = 0x0001;
inline constexpr PVUInt32 kLarkUdsSetBuddyInt = 0x0002;
inline constexpr PVUInt32 kLarkUdsAutoBuddy = 0x0010;
inline constexpr PVUInt32 kLarkUdsArrowKeys = 0x0020;
inline constexpr PVUInt32 kLarkUdsHorz = 0x0040;
inline constexpr PVUInt32 kLarkUdsNoThousands = 0x0080;
// Trackbar styles.
inline constexpr PVUInt32 kLarkTbsAutoTicks = 0x0001;
inline constexpr PVUInt32 kLarkTbsVert = 0x0002;
inline constexpr PVUInt32 kLarkTbsTop = 0x0004;  // top, or left when vertical
inline constexpr PVUInt32 kLarkTbsBoth = 0x0008;
inline constexpr PVUInt32 kLarkTbsNoTicks = 0x0010;

// One step of an up-down's acceleration: after the arrow was held so many
// seconds, each step moves by the increment.
struct LarkUpDownAccel {
  PVUInt32 seconds = 0;
  PVUInt32 increment = 1;
  bool operator==(const LarkUpDownAccel&) const = default;
};

// The up-down's range, position, number base and acceleration. The range
// and the position are full 32-bit values; a range whose minimum lies above
// its maximum runs backwards (the up arrow lowers the position).
class LarkUpDownState {
public:
  // The system's table: 1 at once, 5 after 2 seconds, 20 after 5.
  LarkUpDownState();
  void SetRange(PVInt32 minimum, PVInt32 maximum);
  PVInt32 GetMinimum() const { return m_nMinimum; }
  PVInt32 GetMaximum() const { return m_nMaximum; }
  // Kept within the range.
  void SetPos(PVInt32 position);
  PVInt32 GetPos() const { return m_nPos; }
  // 10 or 16; anything else is refused (false).
  bool SetBase(int base);
  int GetBase() const { return m_nBase; }
  const std::vector<LarkUpDownAccel>& GetAccel() const { return m_accel; }
  // Sorted by their seconds; an empty table keeps the one there.
  void SetAccel(std::vector<LarkUpDownAccel> accel);
  void SetWrap(bool wrap) { m_bWrap = wrap; }
  // The increment after the arrow was held so long.
  PVUInt32 IncrementAfter(double heldSeconds) const;
  // One step up (+1) or down (-1) after the arrow was held so long: the
  // position moves by the increment, wrapping or stopping at the ends;
  // false when it did not move.
  bool Step(int direction, double heldSeconds);
  // The position as the buddy shows it: decimal, or "0x" and hexadecimal digits.
  std::string BuddyText() const;
  // The buddy's text read in the base; false when it holds no number.
  bool ReadBuddyText(const std::string& text, PVInt32& out) const;

private:
  PVInt32 m_nMinimum = 0;
  PVInt32 m_nMaximum = 100;
  PVInt32 m_nPos = 0;
  int m_nBase = 10;
  bool m_bWrap = false;
  std::vector<LarkUpDownAccel> m_accel;
};

// The window that shows an up-down's position as text (its buddy), looked
// up each time it is needed: the form may make it after the up-down, or make it again.
using LarkBuddyFinder = std::function<ILarkChildWindow*()>;

class ILarkUpDownWindow {
public:
  virtual ~ILarkUpDownWindow() = default;
  virtual LarkUpDownState& State() = 0;
  void SetBuddyFinder(LarkBuddyFinder find) { m_findBuddy = std::move(find); }
  const LarkBuddyFinder& GetBuddyFinder() const { return m_findBuddy; }
  // Null without a buddy.
  ILarkChildWindow* GetBuddy() const { return m_findBuddy ? m_findBuddy() : nullptr; }
  // The position changed by the program: the buddy shows it.
  void ShowPos();
  // The text of the window that shows the position; false when the up-down has no buddy.
  bool GetBuddyText(std::string& out) const;

private:
  LarkBuddyFinder m_findBuddy;
};

// The up-down's position as the control answers it: a number the user
// typed into a buddy that shows the position is taken first.
PVInt32 LarkReadUpDownPos(ILarkUpDownWindow& window);

class ILarkTrackbarWindow {
public:
  virtual ~ILarkTrackbarWindow() = default;
  virtual void SetRange(PVInt32 minimum, PVInt32 maximum, bool redraw) = 0;
  virtual PVInt32 GetRangeMin() const = 0;
  virtual PVInt32 GetRangeMax() const = 0;
  // Kept within the range.
  virtual void SetPos(PVInt32 position, bool redraw) = 0;
  virtual PVInt32 GetPos() const = 0;
  // A tick every so many positions.
  virtual void SetTicFreq(PVInt32 frequency) = 0;
  virtual PVInt32 GetTicFreq() const = 0;
};
