/*
 * Answers a comparison in two steps: the argument is resolved to a Range and its editor checked,
 * then a switch on the member id asks the caret positions.
 */
#include "automation/range/pvrangecomparisons.h"

#include "automation/pvautomationsupport.h"
#include "automation/range/pvrangeobj.h"
#include "engine/caret/pvcaretpos.h"

#include <algorithm>

namespace {

// The union of two extents of one container.
bool extend(PVCaretPos& mine, const PVCaretPos& other) {
  if (other.GetContainer() != mine.GetContainer()) return false;
  // The gap between the extents is taken in too: 3 to 5 extended by 8 to 10 gives 3 to 10.
  mine.Set(std::min(mine.GetStart(), other.GetStart()), std::max(mine.GetEnd(), other.GetEnd()), mine.GetContainer());
  return true;
}

bool compare(DISPID member, PVCaretPos& mine, const PVCaretPos& other, bool flag) {
  switch (member) {
    case 0x56: return extend(mine, other);
    case 0x57: return mine.Contains(other, flag);
    case 0x58: return mine.Equals(other);
    case 0x59: return mine.Overlaps(other);
    case 0x5e: return mine.Touches(other);
    // Only the starts count: two extents both starting at 4 give false, or true with the flag,
    // wherever they end.
    case 0x5f: return mine.IsStartBefore(other) || (flag && mine.SameStart(other));
    case 0x60: return other.IsStartBefore(mine) || (flag && mine.SameStart(other));
    default: return false;
  }
}

// The members with a second, optional flag argument: IncludeSelOnEdge, OrEqual.
bool takesFlag(DISPID member) { return member == 0x57 || member == 0x5f || member == 0x60; }

}  // namespace

HRESULT pvCompareWithRange(DISPID member, PVCaretPos& mine, PVInvokeArgs& args) {
  PVRangeObj* other = PVRangeObj::FromArgument(args.Object(0));
  if (!other) return pvReportAutomationError(u"Error: invalid Range object.");
  // The count is tested first, so an omitted flag reads as false.
  const bool flag = takesFlag(member) && args.Count() > 1 && args.Bool(1) != VARIANT_FALSE;
  // The editor test must come first, since compare can change `mine`. FromArgument returns only
  // Ranges that have a position, which allows the dereference.
  const bool yes = other->GetEditor() == mine.GetEditor() && compare(member, mine, *other->GetPosition(), flag);
  return args.GiveBool(S_OK, yes ? VARIANT_TRUE : VARIANT_FALSE);
}
