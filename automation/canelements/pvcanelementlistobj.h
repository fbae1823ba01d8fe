#pragma once

#include "automation/pvautomationobject.h"
#include "panes/elementlist/pvelementlistentry.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

#include <vector>

class PVCaretPos;

inline constexpr IID IID_CanElementList = pvGuid("B228B759-A06A-4D8B-A93B-6FFF87F17BB7");
inline constexpr IID IID_CanElement = pvGuid("389278CB-D50C-4086-A20E-7EB8BF0E3E34");

// The element types the rules allow at a position, with the element list's
// labels, required flags and usage counts: a snapshot taken when it was
// filled, in the rules checker's order.
class PVCanElementListObj final : public PVAutomationObject<PVCanElementListObj> {
public:
  static constexpr IID kInterface = IID_CanElementList;
  static std::span<const PVMember<PVCanElementListObj>> Members();

  // What the list asks: 1 insertable at an insertion point, 3 insertable
  // around a selection, 4 what the container may become.
  enum Mode { kInsert = 1, kAround = 3, kChange = 4 };

  // False without the position's editor or its document type.
  bool Build(const PVCaretPos& position, int mode);
  const std::vector<PVElementListEntry>& GetEntries() const { return entries_; }

private:
  std::vector<PVElementListEntry> entries_;
};

// One entry of a list, which it keeps alive.
class PVCanElementObj final : public PVAutomationObject<PVCanElementObj> {
public:
  static constexpr IID kInterface = IID_CanElement;
  static std::span<const PVMember<PVCanElementObj>> Members();

  PVCanElementObj(PVCanElementListObj* list, const PVElementListEntry* entry);
  const PVElementListEntry* GetEntry() const { return entry_; }

private:
  PVComPtr<PVCanElementListObj> list_;
  const PVElementListEntry* entry_;
};

// A new list filled for the position; null with S_FALSE when it cannot be filled.
HRESULT pvCreateCanElementList(const PVCaretPos* position, int mode, IDispatch** out);
