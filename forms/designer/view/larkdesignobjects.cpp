// Objects joining and leaving a design view: made from a palette command,
// inserted with their undo step, default name, layer and list position,
// deleted; the form's own property items.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkviewob.h"

namespace {

constexpr PVUInt32 kLineTool = 60450;
constexpr PVUInt32 kConnectorTool = 60481;
constexpr PVUInt32 kFreehandTool = 60479;
constexpr PVUInt32 kPropFont = 27158;
constexpr PVUInt32 kPropFillColour = 27154;

}  // namespace

CLarkOb* CLarkView::CreateObjectForCommand(PVUInt32 id) {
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
  if (!object->DetachAnchors()) return false;
  object->Invalidate();
  Objects().Remove(object);
  return true;
}

// Holding new objects inside the page comes with the designer's object creation.
bool CLarkView::KeepInsidePage(LarkRect& /*rect*/, bool /*directed*/, bool /*resize*/, bool /*noGridAdjust*/) {
  return false;
}

bool CLarkView::IsConnectorTool(PVUInt32 tool) const { return tool == kConnectorTool; }

bool CLarkView::IsLineTool(PVUInt32 tool) const { return tool == kLineTool; }

std::unique_ptr<CPropOb> CLarkView::CreateViewPropItem(PVUInt32 propId) {
  CLarkViewOb* form = GetViewObject();
  if (!form) return nullptr;
  if (propId == kPropFont) return form->CreatePropItem(kPropFont, false);
  if (propId == kPropFillColour) return std::make_unique<CPropCustColor>(kPropFillColour, &form->m_clrBack);
  return nullptr;
}
