#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

#include <string>
#include <string_view>

class PVRangeObj;

inline constexpr IID IID_Find = pvGuid("3BBEE98F-742B-11D2-BD0A-00A024C36143");

// An element name given as a find constraint becomes its tag pattern
// ("P" -> "<P>"); a tag pattern and the empty text stay as they are.
std::u16string pvNormalizeConstraint(std::u16string_view constraint);

// One find or replacement run with the find and replace pane's texts and
// options, which the run sets and (unless the macro asks to keep them)
// puts back afterwards. Unbound it acts on the active document's
// selection; bound to a Range, on the Range lent as the selection.
class PVFindObj final : public PVAutomationObject<PVFindObj> {
public:
  static constexpr IID kInterface = IID_Find;
  static std::span<const PVMember<PVFindObj>> Members();

  explicit PVFindObj(PVRangeObj* range = nullptr);
  PVRangeObj* GetRange() const { return range_.Get(); }

private:
  PVComPtr<PVRangeObj> range_;
};
