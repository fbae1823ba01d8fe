#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

#include <string>

// The ElementList object: the entries the element list is about to show
// (which On_Update_ElementList may rewrite), the name to select, the entry
// the user chose, and the pane's tabs and insert/change switch. It holds
// nothing; the pane's members answer as a hidden, empty pane while the
// program has none.
class PVElementListObj final : public PVAutomationObject<PVElementListObj> {
public:
  static constexpr IID kInterface = IID_ElementList;
  static std::span<const PVMember<PVElementListObj>> Members();
};

// One entry of the element list, known by its element name only: every
// member finds the first entry of that name again, so the object outlives
// its entry (it then reads as an empty entry and refuses changes).
class PVElementListItemObj final : public PVAutomationObject<PVElementListItemObj> {
public:
  static constexpr IID kInterface = IID_ElementListItem;
  static std::span<const PVMember<PVElementListItemObj>> Members();

  explicit PVElementListItemObj(std::u16string name) : name_(std::move(name)) {}
  const std::u16string& GetName() const { return name_; }

private:
  std::u16string name_;
};
