// Objects joining and leaving a design view: made from a palette command,
// inserted with their undo step, default name, layer and list position,
// deleted; the form's own property items.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kLineTool = 60450;
constexpr PVUInt32 kFreehandTool = 60479;
constexpr PVUInt32 kPropFont = 27158;
constexpr PVUInt32 kPropFillColour = 27154;

}  // namespace

CLarkOb* CLarkView::CreateObjectForCommand(PVUInt32 id) {
  // The ActiveX tools' objects come from the frame's object bar.
  if (ILarkDesignFrame::IsActiveXTool(id))
    return m_pDesignFrame ? m_pDesignFrame->CreateActiveXObject(id) : nullptr;
  const auto kind = Kinds().find(PVUInt16(id));
  if (id > 0xFFFF || kind == Kinds().end() || !kind->second->create) return nullptr;
  return dynamic_cast<CLarkOb*>(kind->second->create());
}

CLarkOb* CLarkView::CreateFreehandObject(const std::vector<CLarkOb*>& objects) {
  return objects.empty() ? CreateObjectForCommand(kFreehandTool) : nullptr;
}

bool CLarkView::AddObject(CLarkOb* object, bool select, bool keepPosition) {
  LarkRect rect = object->GetDrawRect(nullptr);
  rect.Normalize();
  if (rect.Width() <= 1 && rect.Height() <= 1) {
    object->Discard();
    return false;
  }
  const bool quiet = HasRunFailed();
  if (!quiet && select) {
    PushUndoStep(MakeUndoStep(kLarkUndoAdd), false);
    ClearSelection(false);
  }
  m_bInserting = true;
  if (!object->GetView()) object->SetView(this);
  if (!quiet && !keepPosition) KeepInsidePage(rect, false, false, false);
  object->SetRect(rect);
  std::string base;
  object->GetDefaultName(base);
  int& counter = m_nameCounters.try_emplace(&object->GetFormClass(), 1).first->second;
  counter = object->MakeName(base, counter);
  if (CLarkViewOb* form = GetViewObject(); form && form->GetLayerList())
    object->m_nLayerID = form->GetLayerList()->GetCurrentLayerId();
  // Windowed objects lead the list; a windowless one goes in front of the other windowless ones.
  std::vector<CLarkOb*> list = Objects().Release();
  std::size_t index = 0;
  if (!object->IsWindowedControl())
    while (index < list.size() && list[index]->IsWindowedControl()) ++index;
  list.insert(list.begin() + std::ptrdiff_t(index), object);
  for (CLarkOb* entry : list) Objects().Add(entry);
  if (!quiet) {
    if (select) m_nCurrentObject = PVInt32(index);
    else if (m_nCurrentObject >= PVInt32(index)) ++m_nCurrentObject;
    object->Update(true, 0);
  }
  m_bInserting = false;
  if (!quiet) SelectObject(*object, select);
  return true;
}

bool CLarkView::DeleteObjectAt(PVInt32 index) {
  if (index < 0 || std::size_t(index) >= Objects().GetCount()) return false;
  CLarkOb* object = Objects()[std::size_t(index)];
  if (!object->CanDelete()) return false;
  if (object->IsGrouped()) {
    // The group's record, held by its first selected member, may forbid deleting its members.
    std::vector<CLarkOb*> selected = m_multiSelection;
    if (CLarkOb* current = GetCurrentObject(); current && selected.empty()) selected.push_back(current);
    const auto holder = std::find_if(selected.begin(), selected.end(), [object](const CLarkOb* member) {
      return member->m_nGroupID == object->m_nGroupID && member->m_pGroupInfo;
    });
    if (holder != selected.end() && !(*holder)->m_pGroupInfo->CanDelete()) return false;
  }
  if (!object->DetachAnchors()) return false;
  object->Invalidate();
  Objects().Remove(object);
  return true;
}

namespace {

// One axis of KeepInsidePage: low and high are the rectangle's edges, the
// page runs from pageLow to pageHigh. Answers the edge put on pageLow
// that the grid adjusts afterwards, or null.
PVInt32* keepAxisInside(PVInt32& low, PVInt32& high, PVInt32 pageLow, PVInt32 pageHigh, bool resize, bool& changed) {
  changed = true;
  if (low < pageLow) {
    if (resize) {
      low = pageLow;
      return &low;
    }
    high += pageLow - low;
    low = pageLow;
  } else if (high < pageLow) {
    high = pageLow;
    return &high;
  } else if (pageHigh < high) {
    if (!resize) low -= high - pageHigh;
    high = pageHigh;
  } else if (pageHigh < low) {
    low = pageHigh;
  } else {
    changed = false;
  }
  return nullptr;
}

}  // namespace

bool CLarkView::KeepInsidePage(LarkRect& rect, bool /*directed*/, bool resize, bool noGridAdjust) {
  const LarkRect page = GetPageRect(true);
  bool any = false;
  auto axis = [&](PVInt32& low, PVInt32& high, PVInt32 pageLow, PVInt32 pageHigh, PVInt32 step) {
    // A rectangle as wide as the page (less a step) stays where it is.
    if (high - low >= (pageHigh - pageLow) - step) return;
    bool changed = false;
    PVInt32* adjusted = keepAxisInside(low, high, pageLow, pageHigh, resize, changed);
    if (adjusted && IsSnapOn() && !noGridAdjust && step > 0 && *adjusted % step != 0) *adjusted += step;
    any = any || changed;
  };
  axis(rect.left, rect.right, page.left, page.right, GetShownGridStepX());
  axis(rect.top, rect.bottom, page.top, page.bottom, GetShownGridStepY());
  return any;
}

bool CLarkView::IsConnectorTool(PVUInt32 tool) const { return tool == ILarkDesignFrame::kConnectorTool; }

bool CLarkView::IsLineTool(PVUInt32 tool) const { return tool == kLineTool; }

std::unique_ptr<CPropOb> CLarkView::CreateViewPropItem(PVUInt32 propId) {
  CLarkViewOb* form = GetViewObject();
  if (!form) return nullptr;
  if (propId == kPropFont) return form->CreatePropItem(kPropFont, false);
  if (propId == kPropFillColour) return std::make_unique<CPropCustColor>(kPropFillColour, &form->m_clrBack);
  return nullptr;
}
