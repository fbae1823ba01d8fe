#include "forms/runtime/hosted/ole/larkoleview.h"

#include "forms/designer/view/larkdesignframe.h"
#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/larkob.h"
#include "forms/framework/ole/larkoleob.h"

namespace {

// The size an object made from foreign data takes when its kind gives it none.
constexpr PVInt32 kForeignObjectWidth = 120, kForeignObjectHeight = 24;
// The hit code of a point inside an object.
constexpr int kHitInside = 8;

}  // namespace

void CLarkOleView::RegisterObjectKinds() {
  CLarkFmtView::RegisterObjectKinds();
  RegisterKind(kOleObjectKind, CLarkOleOb::kClass);
}

void CLarkOleView::ApplyMode(bool design) {
  if (design && m_pActiveOle) {
    m_pActiveOle->OnDeselect(true);
    m_pActiveOle = nullptr;
  }
  CLarkFmtView::ApplyMode(design);
}

std::optional<LarkCommandState> CLarkOleView::QueryDesignCommand(PVUInt32 id) {
  // Nothing can be embedded, pasted as an embedded object or opened here.
  if (id == kCmdInsertObject || id == kCmdPasteSpecial || id == kCmdObjectProperties) return LarkCommandState{};
  return CLarkFmtView::QueryDesignCommand(id);
}

LarkCommandState CLarkOleView::QueryPaste(const LarkTransferData& offered) const {
  LarkCommandState state;
  state.enabled = IsDesignMode() && IsCurrentLayerEditable() && (offered.objects || CanCreateFrom(offered));
  return state;
}

CLarkOleOb* CLarkOleView::CreateOleObject() {
  if (auto* made = dynamic_cast<CLarkOleOb*>(CreateObjectForCommand(kOleObjectKind))) return made;
  return static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
}

CLarkOleOb* CLarkOleView::GetSelectedOleObject() const {
  if (!IsDesignMode()) return m_pActiveOle;
  if (HasMultiSelection()) return nullptr;
  return dynamic_cast<CLarkOleOb*>(GetCurrentObject());
}

LarkTransferData CLarkOleView::CopySelection() {
  std::vector<CLarkOb*> objects = GetSelection();
  if (objects.empty())
    if (CLarkOb* current = GetCurrentObject()) objects.push_back(current);
  LarkTransferData data;
  if (!objects.empty()) data.objects = LarkSaveObjects(objects);
  return data;
}

bool CLarkOleView::Paste(const LarkTransferData& clipboard) {
  if (clipboard.objects) return PasteFromDataObject(clipboard, nullptr);
  if (CanCreateFrom(clipboard)) return CreateFromForeignData(clipboard, nullptr);
  return false;  // embedded objects cannot be made on this platform
}

bool CLarkOleView::CanCreateFrom(const LarkTransferData& data) const {
  return (data.text && Kinds().contains(GetTextKind())) || (data.dib && Kinds().contains(GetPictureKind()));
}

bool CLarkOleView::PasteFromDataObject(const LarkTransferData& data, const LarkPoint* drop) {
  if (!data.objects) return false;
  std::vector<CLarkOb*> objects = LarkReadObjects(*data.objects);
  if (objects.empty()) return false;
  return PasteObjects(std::move(objects), drop);
}

bool CLarkOleView::CreateFromForeignData(const LarkTransferData& data, const LarkPoint* drop) {
  std::vector<CLarkOb*> made;
  if (data.text) {
    if (const auto tool = drop ? LarkToolKindOfText(*data.text) : std::nullopt) {
      if (ILarkDesignFrame* frame = GetDesignFrame()) frame->SendCommand(*tool);
      return CreateObjectAt(*drop, *tool, false);
    }
    if (CLarkOb* text = MakeTextObject(*data.text)) made.push_back(text);
  }
  if (data.dib)
    if (CLarkOb* picture = MakePictureObject(*data.dib)) made.push_back(picture);
  if (made.empty()) return false;
  // The objects go in as a paste of the private format would put them.
  LarkTransferData block;
  block.objects = LarkSaveObjects(made);
  for (CLarkOb* object : made) object->Discard();
  return PasteFromDataObject(block, drop);
}

CLarkOb* CLarkOleView::MakeObjectOfKind(PVUInt16 kind) {
  CLarkOb* object = CreateObjectForCommand(kind);
  if (!object) return nullptr;
  if (!object->Create(this, nullptr, false)) {
    object->Discard();
    return nullptr;
  }
  LarkRect rect = object->GetDrawRect(nullptr);
  if (rect.IsEmpty()) object->SetRect({0, 0, kForeignObjectWidth, kForeignObjectHeight});
  return object;
}

CLarkOb* CLarkOleView::MakeTextObject(const std::string& text) {
  CLarkOb* object = MakeObjectOfKind(GetTextKind());
  if (object) object->SetText(text);
  return object;
}

CLarkOb* CLarkOleView::MakePictureObject(const std::vector<PVUInt8>& dib) {
  CExtDib picture;
  if (!picture.SetFileImage(LarkDibFileImage(dib))) return nullptr;
  CLarkOb* object = MakeObjectOfKind(GetPictureKind());
  if (object && !object->SetPicture(picture)) {
    object->Discard();
    return nullptr;
  }
  return object;
}

bool CLarkOleView::CanStartDrag() const { return GetCurrentObject() && LarkIsKeyHeld(kLarkVkMenu); }

bool CLarkOleView::IsDropAccepted() const { return IsDesignMode() && IsCurrentLayerEditable(); }

int CLarkOleView::OnDragOver(const LarkTransferData& data, PVUInt32 keyState) const {
  if (!IsDropAccepted() || !(data.objects || CanCreateFrom(data))) return kDropNone;
  return (keyState & kDragKeyControl) ? kDropCopy : kDropMove;
}

bool CLarkOleView::OnDrop(const LarkTransferData& data, LarkPoint device) {
  if (!IsDropAccepted() || !(data.objects || CanCreateFrom(data))) return false;
  const LarkPoint logical = DeviceToLogicalPoint(device);
  if (data.objects) return PasteFromDataObject(data, &logical);
  return CreateFromForeignData(data, &logical);
}

void CLarkOleView::ActivateOleObjectAt(LarkPoint logical) {
  if (IsDesignMode()) return;
  CLarkOleOb* found = nullptr;
  for (std::size_t i = 0; i < GetObjectCount() && !found; ++i) {
    auto* ole = dynamic_cast<CLarkOleOb*>(GetObjectAt(i));
    if (ole && ole->m_bDoVerbs && ole->HitTest(logical) == kHitInside && ole->IsEnabled()) found = ole;
  }
  if (found == m_pActiveOle) return;
  if (m_pActiveOle) m_pActiveOle->OnDeselect(true);
  m_pActiveOle = found;
  if (found) found->OnSelect(true);
}

bool CLarkOleView::OnLButtonDown(PVUInt32 keyState, LarkPoint device) {
  ActivateOleObjectAt(DeviceToLogicalPoint(device));
  // Without the Alt key no drag of the objects to other programs starts;
  // the view's own tracking follows.
  return CLarkFmtView::OnLButtonDown(keyState, device);
}

bool CLarkOleView::OnRButtonDown(PVUInt32 keyState, LarkPoint device) {
  ActivateOleObjectAt(DeviceToLogicalPoint(device));
  return CLarkFmtView::OnRButtonDown(keyState, device);
}

void CLarkOleView::RegisterScriptFunctions() {
  m_scriptFunctions["AttachOLE"] = [](std::string_view) { return 0; };
}
