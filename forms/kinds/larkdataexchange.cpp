/*
 * Runs a view's data exchange in two passes over one list of controls gathered beforehand, handing
 * both passes the same direction flag by address.
 */
#include "forms/kinds/larkdataexchange.h"

#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrl.h"

#include <vector>

namespace {

std::vector<CLarkCtrl*> exchangedObjects(ILarkView& view) {
  std::vector<CLarkCtrl*> out;
  // The test precedes the decrement, so an empty view does not wrap the unsigned index.
  for (std::size_t i = view.GetObjectCount(); i-- > 0;) {
    auto* ctrl = dynamic_cast<CLarkCtrl*>(view.GetObjectAt(i));
    if (ctrl && ctrl->GetChildWindow() && ctrl->GetChildWindow()->IsEnabled()) out.push_back(ctrl);
  }
  return out;
}

}  // namespace

int LarkExchangeObjectData(ILarkView& view, bool save) {
  int direction = save ? 1 : 0;
  const std::vector<CLarkCtrl*> objects = exchangedObjects(view);
  for (CLarkCtrl* ctrl : objects)
    if (!ctrl->ValidateBoundValue(&direction)) return -1;
  int groups = 0;
  bool failed = false;
  for (CLarkCtrl* ctrl : objects) {
    const int group = ctrl->ResolveIfUnset(&direction);
    // A failure is only noted; the remaining controls still exchange their values.
    if (group < 0)
      failed = true;
    else
      groups |= group;
  }
  return failed ? -1 : groups;
}
