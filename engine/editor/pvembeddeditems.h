#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Live controls inside the normal view. This build has no control container
// (the container-support module is absent), so no control is ever created;
// what the item decides on its own is complete: its placement, its archive
// record, the description of a control's event interface and the answers to
// the events of forms (tab, enter, error, help).

struct PVItemRect {
  PVInt32 left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PVItemRect&) const = default;
};

// The editor side of a form's events.
class PVFormEventHost {
public:
  virtual ~PVFormEventHost() = default;
  virtual bool IsShiftDown() = 0;
  // Runs the macro of that name when there is one; whether it ran.
  virtual bool RunMacro(std::u16string_view name) = 0;
  // The elements that hold a form, in document order, as indices.
  virtual int FormCount() = 0;
  virtual int HostFormIndex() = 0;
  // The editor's current form element, -1 when none.
  virtual int CurrentFormIndex() = 0;
  virtual void SelectFormStart(int form) = 0;           // command 372
  virtual void SelectEndOfHostContent() = 0;            // command 372, caret placement off
  virtual void TypeCharacter(PVWChar c) = 0;            // command -2
  // Scrolls to the form's focus rectangle: 1 its first field, -1 its last, 0 the current one.
  virtual void ShowFocusRect(int form, int position) = 0;
  virtual void ShowMessage(std::u16string_view text) = 0;
  virtual void ShowHelp(PVInt32 helpId) = 0;
};

class PVOleClientItem {
public:
  static constexpr PVInt32 kOutOfSight = -20000;
  static constexpr PVInt32 kHandled = -1;
  // Flags of the host information given to a browser control: no 3-D border, no scroll bars.
  static constexpr PVUInt32 kBrowserHostFlags = 12;
  // Tab flags of a form: backwards out of its first field, forwards out of its last.
  static constexpr PVInt32 kTabFromFirst = 1;
  static constexpr PVInt32 kTabFromLast = 2;

  void SetPixelExtent(PVInt32 width, PVInt32 height);
  // Unless forced, an unchanged position changes nothing.
  void SetPosition(PVInt32 x, PVInt32 y, bool force);
  void SetInPlaceActive(bool active) { inPlaceActive_ = active; }
  bool HasPosition() const { return positionSet_; }
  // The rectangles of an in-place active item, as last set.
  const std::optional<PVItemRect>& GetItemRects() const { return itemRects_; }

  // The place of the control: out of sight until a position is given.
  PVItemRect OnGetItemPosition() const;
  // A control may resize itself but not move: a rectangle that keeps fewer
  // than two edges is refused. baseAccepts is the container's own answer.
  bool OnChangeItemPosition(const PVItemRect& r, bool baseAccepts, bool hostAllowsResize);

  PVInt32 OnTab(PVInt32 tabFlags, PVFormEventHost& host) const;
  PVInt32 OnEnter(PVFormEventHost& host) const;
  PVInt32 OnError(std::u16string_view message, PVFormEventHost& host) const;
  PVInt32 OnHelp(PVInt32 helpId, PVFormEventHost& host) const;

private:
  bool positionSet_ = false;
  bool inPlaceActive_ = false;
  PVInt32 x_ = kOutOfSight, y_ = kOutOfSight;
  PVInt32 width_ = 100, height_ = 100;
  std::optional<PVItemRect> itemRects_;
};

// The archive record of an item: type tag 256, item number, view-advise
// aspect, moniker flag (16 bits), draw aspect, then the item's storage.
struct PVOleItemRecord {
  static constexpr PVUInt32 kTypeTag = 256;
  PVUInt32 itemNumber = 0;
  PVUInt32 viewAdviseAspect = 1;
  bool moniker = false;
  PVUInt32 drawAspect = 1;
  std::vector<std::uint8_t> storage;
};
std::vector<std::uint8_t> pvWriteOleItemRecord(const PVOleItemRecord& record);
// False for another tag or a short record; the document's next item number
// becomes the item's number + 1 unless it is larger already.
bool pvReadOleItemRecord(const std::vector<std::uint8_t>& bytes, PVOleItemRecord* record,
                         PVUInt32* nextItemNumber);

// The description of a control's default event interface.
struct PVEventParam {
  std::u16string name;
  PVUInt16 variantType = 0;
};
struct PVEventEntry {
  std::u16string name;
  PVInt32 memberId = 0;
  PVInt32 invokeKind = 0;  // 2 get, 4 put, or the function's own
  bool bindable = false;
  std::vector<PVEventParam> params;
};
struct PVEventInterfaceInfo {
  std::array<std::uint8_t, 16> interfaceId{};
  std::vector<PVEventEntry> entries;
  const PVEventEntry* Find(PVInt32 memberId) const;
};

// What the type information of an event interface tells.
struct PVTypeFunction {
  PVInt32 memberId = 0;
  PVInt32 invokeKind = 1;
  PVInt32 funcKind = 4;  // 4 dispatch
  PVUInt32 flags = 0;    // 1 restricted, 4 bindable
  std::vector<std::u16string> names;  // the function's name, then its parameters'
  std::vector<PVUInt16> paramTypes;
};
struct PVTypeVariable {
  PVInt32 memberId = 0;
  PVInt32 varKind = 3;  // 3 dispatch
  PVUInt32 flags = 0;   // 1 read-only, 4 bindable, 0x80 restricted
  std::u16string name;
  PVUInt16 variantType = 0;
};
struct PVEventTypeDescription {
  std::array<std::uint8_t, 16> interfaceId{};
  std::vector<PVTypeFunction> functions;
  std::vector<PVTypeVariable> variables;
};
PVEventInterfaceInfo pvBuildEventInfo(const PVEventTypeDescription& type);
