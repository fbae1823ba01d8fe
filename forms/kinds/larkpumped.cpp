#include "forms/kinds/larkpumped.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"

std::size_t LarkPumpObjects(ILarkView& view, bool pump) {
  if (view.IsUpdateLocked()) return 0;
  std::size_t asked = 0;
  for (std::size_t i = view.GetObjectCount(); i-- > 0;) {
    CLarkOb* object = view.GetObjectAt(i);
    auto* pumped = dynamic_cast<ILarkPumpedOb*>(object);
    if (!pumped || !pumped->PumpData(pump)) continue;
    ++asked;
    if (view.IsLiveDrawing() && object->IsVisible()) object->Invalidate();
  }
  return asked;
}
