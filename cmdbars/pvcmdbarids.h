#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command ids of the controls the author makes and the unique ids
// (PVUIDs) of all controls.

// Ids are compared as 32-bit words: the pop-up ranges lie above the signed range.
using PVCmdId = std::uint32_t;
using PVUid = std::uint32_t;

// One kind's ids within a set: handed out from the first value on; once the
// cursor has passed the last value, the lowest id that the set no longer
// binds is found again by a scan, which never gives the last value.
class PVCmdIdRange {
public:
  constexpr PVCmdIdRange(PVCmdId first, PVCmdId last) : first_(first), last_(last), next_(first) {}

  // The next id; none when every id below the last value is bound.
  std::optional<PVCmdId> Allocate(const std::function<bool(PVCmdId)>& isBound);
  void Reset() { next_ = first_; }
  bool Contains(PVCmdId id) const { return id >= first_ && id <= last_; }
  PVCmdId First() const { return first_; }
  PVCmdId Last() const { return last_; }

  // The cursor, which the context menus save and put back so that the ids
  // they hand out are handed out again the next time.
  PVCmdId GetCursor() const { return next_; }
  void SetCursor(PVCmdId next) { next_ = next; }

private:
  PVCmdId first_;
  PVCmdId last_;
  PVCmdId next_;
};

// The ranges of the application set or of the document-type sets.
struct PVCmdIdRanges {
  PVCmdIdRange button;  // buttons and menu items
  PVCmdIdRange comboBox;
  PVCmdIdRange edit;
  PVCmdIdRange popup;  // pop-up menus on a bar

  static PVCmdIdRanges Application() { return {{3000, 3699}, {3700, 3799}, {3800, 3899}, {0x88000001, 0x88000080}}; }
  static PVCmdIdRanges DocType() { return {{4000, 4699}, {4700, 4799}, {4800, 4899}, {0x48000001, 0x48000080}}; }
  void Reset() {
    button.Reset();
    comboBox.Reset();
    edit.Reset();
    popup.Reset();
  }
};

inline bool pvInCmdIdRange(PVCmdId id, PVCmdId first, PVCmdId last) { return id >= first && id <= last; }

// The commands of the bars' user buttons, routed to their macros.
inline constexpr PVCmdId kFirstAppButtonId = 3000;
inline constexpr PVCmdId kLastAppButtonId = 3699;
inline constexpr PVCmdId kFirstDocTypeButtonId = 4000;
inline constexpr PVCmdId kLastDocTypeButtonId = 4699;

// An id of a control the author made: 3000 to 4999, the two pop-up ranges
// and the menu bar's top-level range 0x80000001 to 0x80000080.
bool pvIsUserCommandId(PVCmdId id);
// 3000 to 4999 and the two pop-up ranges: ids that a copy of a control does
// not keep and that user controls give up when a set's menus are built.
bool pvIsDynamicCommandId(PVCmdId id);

// A PVUID for a control of the command id: the id for a built-in control,
// else the id plus the time in seconds in the high word; a taken candidate
// gives way to base | (n << 16) for n = 1, 2, ..., the last one (n = 65534)
// unchecked. 0 for id 0.
PVUid pvAllocateUid(PVCmdId id, bool builtIn, std::uint32_t nowSeconds, const std::function<bool(PVUid)>& isTaken);
// The base a pop-up without command id takes from its caption, before the
// time and the uniqueness steps; 0 for an empty caption.
PVUid pvCaptionUidBase(std::u16string_view caption);
// pvAllocateUid over the caption's base; 0 for an empty caption.
PVUid pvAllocateUidFromCaption(std::u16string_view caption, bool builtIn, std::uint32_t nowSeconds,
                               const std::function<bool(PVUid)>& isTaken);

// A block of commands that an application module owns.
struct PVCommandBlock {
  int first = 0;
  int count = 0;
};
// Commands whose buttons the author may not take off: the view commands,
// two framework commands and the first command of each module's block.
bool pvIsFixedCommand(int id, const std::vector<PVCommandBlock>& moduleBlocks);
// Commands the Customize pages leave out: the recent files, the window
// list, the framework's range from 0xFF00 and each module's block after its first.
bool pvIsHiddenCommand(int id, const std::vector<PVCommandBlock>& moduleBlocks);

// The parts of a command's text "prompt\ntip": the prompt and the tip when
// there is a newline with at least one character before it; none otherwise.
std::optional<std::u16string> pvPromptPart(std::u16string_view commandText);
std::optional<std::u16string> pvToolTipPart(std::u16string_view commandText);
