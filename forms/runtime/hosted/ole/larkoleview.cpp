/*
 * Moves form objects between the view and the clipboard or a drag, and keeps track of the embedded
 * object activated in run mode. Copy and StartDrag both save the selection through CopySelection
 * and hand the block to the transfer host. Paste and OnDrop lead to PasteFromDataObject; text and
 * pictures reach it too, after being made into temporary objects and saved as a private-format
 * block, except that a tool's drag text creates its object directly. OnDragEnter sets the anchor
 * flag that OnDragOver reads, and a leave or an accepted drop clears it. When IsDropAccepted is
 * false, entering, moving and dropping go to the base view.
 */
#include "forms/runtime/hosted/ole/larkoleview.h"

#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/runtime/hosted/ole/larkolepropertydlg.h"
#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larktext.h"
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

// The active object is let go before the base class switches modes. ActivateOleObjectAt returns at
// once in design mode, so a later click there would not deselect it.
void CLarkOleView::ApplyMode(bool design) {
  if (design && m_pActiveOle) {
    m_pActiveOle->OnDeselect(true);
    m_pActiveOle = nullptr;
  }
  CLarkFmtView::ApplyMode(design);
}

bool CLarkOleView::OnDesignCommand(PVUInt32 id) {
  // True means that the command was handled here, not that something was copied or pasted; the
  // results of Copy and Paste are dropped. Other ids go on to the base view.
  switch (id) {
    case kCmdEditCopy: Copy(); return true;
    case kCmdEditPaste: Paste(); return true;
    case kCmdEditCut:
      if (IsDesignMode() && GetCurrentObject()) {
        Copy();
        DeleteSelection();
      }
      return true;
    case kCmdCancelEditing:
      if (IsTabOrderModeOn()) OnTabOrderKey(kLarkVkEscape);
      return true;
    default: return CLarkFmtView::OnDesignCommand(id);
  }
}

std::optional<LarkCommandState> CLarkOleView::QueryDesignCommand(PVUInt32 id) {
  // Nothing can be embedded, pasted as an embedded object or opened here.
  if (id == kCmdInsertObject || id == kCmdPasteSpecial || id == kCmdObjectProperties) return LarkCommandState{};
  if (IsDesignMode() && id == kCmdEditCopy) return LarkCommandState{GetCurrentObject() != nullptr};
  // Only the formats are asked for, so finding the command's state does not fetch the clipboard's
  // contents. Without a host the empty record offers nothing, which leaves Paste disabled.
  if (IsDesignMode() && id == kCmdEditPaste)
    return QueryPaste(m_pTransferHost ? m_pTransferHost->GetClipboard(false) : LarkTransferData{});
  return CLarkFmtView::QueryDesignCommand(id);
}

LarkCommandState CLarkOleView::QueryPaste(const LarkTransferData& offered) const {
  LarkCommandState state;
  state.enabled = IsDesignMode() && IsCurrentLayerEditable() && Offers(offered);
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

// With nothing selected the objects stay unset, which differs from an empty block: Copy and
// StartDrag test for it and stop before they call the host.
LarkTransferData CLarkOleView::CopySelection() {
  const std::vector<CLarkOb*> objects = CopiedObjects();
  LarkTransferData data;
  if (!objects.empty()) data.objects = LarkSaveObjects(objects);
  return data;
}

std::vector<CLarkOb*> CLarkOleView::CopiedObjects() {
  std::vector<CLarkOb*> objects = GetSelection();
  if (objects.empty())
    if (CLarkOb* current = GetCurrentObject()) objects.push_back(current);
  return objects;
}

bool CLarkOleView::Copy() {
  if (!m_pTransferHost) return false;
  const LarkTransferData data = CopySelection();
  // The host gets the saved block and also the live objects, from which the picture is made. With
  // no block it is not called at all, so the clipboard keeps what it had.
  return data.objects && m_pTransferHost->SetClipboard(data, CopiedObjects());
}

// Once the private format is present its result is final: a block that cannot be read gives false,
// and text or a picture beside it is not tried.
bool CLarkOleView::Paste(const LarkTransferData& clipboard) {
  if (clipboard.objects) return PasteFromDataObject(clipboard, nullptr);
  if (CanCreateFrom(clipboard)) return CreateFromForeignData(clipboard, nullptr);
  return false;  // embedded objects cannot be made on this platform
}

// Asks twice: first for the formats, to check mode, layer and kinds, and for the contents only
// when a paste is possible.
bool CLarkOleView::Paste() {
  if (!m_pTransferHost || !QueryPaste(m_pTransferHost->GetClipboard(false)).enabled) return false;
  return Paste(m_pTransferHost->GetClipboard(true));
}

// One usable format is enough. A derived view that names a text or picture kind it has not
// registered does not take that format.
bool CLarkOleView::CanCreateFrom(const LarkTransferData& data) const {
  return (data.text && Kinds().contains(GetTextKind())) || (data.dib && Kinds().contains(GetPictureKind()));
}

bool CLarkOleView::PasteFromDataObject(const LarkTransferData& data, const LarkPoint* drop) {
  if (!data.objects) return false;
  std::vector<CLarkOb*> objects = LarkReadObjects(*data.objects);
  // An unreadable block and one with a count of 0 both end here, before the view is changed.
  // Otherwise the new objects are handed on to PasteObjects.
  if (objects.empty()) return false;
  return PasteObjects(std::move(objects), drop);
}

bool CLarkOleView::CreateFromForeignData(const LarkTransferData& data, const LarkPoint* drop) {
  std::vector<CLarkOb*> made;
  if (data.text) {
    // A tool is looked for only with a drop point, so the same text pasted from the clipboard
    // becomes a text object. When one is found, a picture in the data is ignored.
    if (const auto tool = drop ? GetDroppedKind(*data.text) : std::nullopt) {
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
  // The made objects serve only as a source for the block, so they must be saved before they are
  // discarded; PasteFromDataObject then reads new ones from it. Text and a picture together give a
  // block of two objects.
  block.objects = LarkSaveObjects(made);
  for (CLarkOb* object : made) object->Discard();
  return PasteFromDataObject(block, drop);
}

// The result belongs to the caller, who must discard it; null when the kind gives no object or its
// creation fails.
CLarkOb* CLarkOleView::MakeObjectOfKind(PVUInt16 kind) {
  CLarkOb* object = CreateObjectForCommand(kind);
  if (!object) return nullptr;
  if (!object->Create(this, nullptr, false)) {
    object->Discard();
    return nullptr;
  }
  // A size set by the kind is kept. Only an empty rectangle is replaced, by one of 120 by 24 at
  // the origin.
  LarkRect rect = object->GetDrawRect(nullptr);
  if (rect.IsEmpty()) object->SetRect({0, 0, kForeignObjectWidth, kForeignObjectHeight});
  return object;
}

CLarkOb* CLarkOleView::MakeTextObject(const std::u16string& text) {
  CLarkOb* object = MakeObjectOfKind(GetTextKind());
  if (object) object->SetText(LarkFromUtf16(text));
  return object;
}

CLarkOb* CLarkOleView::MakePictureObject(const std::vector<PVUInt8>& dib) {
  CExtDib picture;
  // The picture is read before any object is made, so bad data needs no clean-up. SetFileImage
  // takes a whole BMP file, hence the file header put before the bitmap.
  if (!picture.SetFileImage(LarkDibFileImage(dib))) return nullptr;
  picture.m_nKind = CExtDib::kPasted;  // the form holds it from now on
  CLarkOb* object = MakeObjectOfKind(GetPictureKind());
  if (object && !object->SetPicture(picture)) {
    object->Discard();
    return nullptr;
  }
  return object;
}

bool CLarkOleView::CanStartDrag() const { return GetCurrentObject() && LarkIsKeyHeld(kLarkVkMenu); }

bool CLarkOleView::StartDrag() {
  if (!CanStartDrag() || !m_pTransferHost) return false;
  const LarkTransferData data = CopySelection();
  if (!data.objects) return false;
  // The call lasts until the drag ends, so the local data outlives it. The true that follows means
  // that a drag took place, not that a target accepted it.
  m_pTransferHost->DragCopy(data, CopiedObjects());
  return true;
}

bool CLarkOleView::IsDropAccepted() const { return IsDesignMode() && IsCurrentLayerEditable(); }

namespace {

// The drag's text as the run view's drag events take it: null without text.
const std::u16string* textOf(const LarkTransferData& data) { return data.text ? &*data.text : nullptr; }

}  // namespace

int CLarkOleView::OnDragEnter(const LarkTransferData& data, PVUInt32 keyState, LarkPoint device) {
  if (!IsDropAccepted()) return CLarkFmtView::OnDragEnter(textOf(data), keyState, device);
  // Cleared first, so that an earlier drag cannot leave its anchor marking on for this one.
  m_bAnchorFeedback = false;
  // One connector alone may land on an anchor. Before the drop only a drag
  // of this program's own knows its objects.
  if (data.objects && LarkObjectCount(*data.objects) == 1) {
    // The object is read only to ask whether it acts as a connector. It is the caller's own and
    // never joins the view, so it is discarded straight after. A drag whose objects are not yet
    // known has an empty block, counts as 0 and does not get here.
    std::vector<CLarkOb*> objects = LarkReadObjects(*data.objects);
    m_bAnchorFeedback = objects.size() == 1 && objects.front()->ActsAsConnector();
    for (CLarkOb* object : objects) object->Discard();
  }
  // Entering also counts as the first move, so the answer and any anchor mark are right before the
  // pointer moves again.
  return OnDragOver(data, keyState, device);
}

int CLarkOleView::OnDragOver(const LarkTransferData& data, PVUInt32 keyState, LarkPoint device) {
  if (!IsDropAccepted()) return CLarkFmtView::OnDragOver(textOf(data), keyState, device);
  if (!Offers(data)) return kDropNone;
  if (m_bAnchorFeedback) HighlightAnchorAt(device);
  return TakenEffect(keyState);
}

void CLarkOleView::OnDragLeave() {
  m_bAnchorFeedback = false;
  ClearAnchorHighlight();
}

// The effect matters only to the base view's drop. In design mode a copy and a move insert the
// same objects, and nothing is removed here.
bool CLarkOleView::OnDrop(const LarkTransferData& data, int effect, LarkPoint device) {
  if (!IsDropAccepted()) return CLarkFmtView::OnDrop(textOf(data), effect, device);
  m_bAnchorFeedback = false;
  if (!Offers(data)) return false;
  LarkPoint logical = DeviceToLogicalPoint(device);
  // The anchor replaces the pointer position, so a connector lands exactly on it. It must be
  // fetched before the highlight is cleared.
  if (IsAnchorHighlighted()) {
    logical = GetHighlightedAnchor();
    ClearAnchorHighlight();
  }
  if (data.objects) return PasteFromDataObject(data, &logical);
  return CreateFromForeignData(data, &logical);
}

void CLarkOleView::ActivateOleObjectAt(LarkPoint logical) {
  if (IsDesignMode()) return;
  CLarkOleOb* found = nullptr;
  // The first match in index order wins. An object counts only if it has m_bDoVerbs set, is
  // enabled and is hit on its inside.
  for (std::size_t i = 0; i < GetObjectCount() && !found; ++i) {
    auto* ole = dynamic_cast<CLarkOleOb*>(GetObjectAt(i));
    if (ole && ole->m_bDoVerbs && ole->HitTest(logical) == kHitInside && ole->IsEnabled()) found = ole;
  }
  // Pressing again on the active object does not select it a second time. A press that hits none
  // leaves found null, so the active object is deselected and none takes its place.
  if (found == m_pActiveOle) return;
  if (m_pActiveOle) m_pActiveOle->OnDeselect(true);
  m_pActiveOle = found;
  if (found) found->OnSelect(true);
}

bool CLarkOleView::OnLButtonDown(PVUInt32 keyState, LarkPoint device) {
  // Does nothing in design mode, while the drag below starts only there, so a press does one or
  // the other. After a drag the base view does not see the press and starts no tracking.
  ActivateOleObjectAt(DeviceToLogicalPoint(device));
  // With the Alt key the selection is dragged to other views and programs;
  // without it the view's own tracking follows.
  if (IsDesignMode() && StartDrag()) return true;
  return CLarkFmtView::OnLButtonDown(keyState, device);
}

bool CLarkOleView::OnRButtonDown(PVUInt32 keyState, LarkPoint device) {
  ActivateOleObjectAt(DeviceToLogicalPoint(device));
  return CLarkFmtView::OnRButtonDown(keyState, device);
}

void CLarkOleView::RegisterScriptFunctions() {
  m_scriptFunctions["AttachOLE"] = [](std::string_view) { return 0; };
}

std::unique_ptr<ILarkPropertyWindowFace> CLarkOleView::CreatePropertyDialog(bool modal) {
  ILarkDesignWindow* window = GetDesignWindow();
  if (!window) return nullptr;
  // The window is given a function that builds the dialog, since the controls and editors the
  // dialog needs come from the window's side.
  return window->MakePropertyWindow(*this, modal, [](ILarkPropWindowControls& controls, ILarkPropEditors& editors,
                                                     ILarkPropertyOwner* owner) -> std::unique_ptr<CLarkPropertyDlg> {
    return std::make_unique<CLarkOlePropertyDlg>(controls, editors, owner);
  });
}
