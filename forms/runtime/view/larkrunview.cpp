/*
 * Holds the core of a running form: the object list, the lookups by control id, mnemonic and kind,
 * the view and frame objects, and the zoom conversion. Objects enter through AddObject, and
 * RegisterObjects rebuilds the lookups from the list. The lookups and the anchor layout hold plain
 * pointers to the objects, so they have to go whenever the list is emptied. Shutdown does that
 * while the view still exists, and the destructor releases whatever is left.
 */
#include "forms/runtime/view/larkrunview.h"

#include "forms/framework/larksettings.h"
#include "forms/framework/larkeventargs.h"
#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "script/cmdtarget/sleventargs.h"

#include <algorithm>
#include <cctype>

namespace {

LarkKindRegistrar gKindRegistrar = nullptr;

}  // namespace

void LarkSetFormKindRegistrar(LarkKindRegistrar registrar) { gKindRegistrar = registrar; }

CLarkRunView::CLarkRunView() {
  LarkSetDefaultFonts(*LarkGetSettings());
  // During construction this virtual call runs the version of this class, not an override in a
  // derived view.
  BuildDispatchMap(false);
}

CLarkRunView::~CLarkRunView() {
  // The scripts let their engine and named items go while the objects are still there.
  m_pScripts.reset();
  // The layout's items point at the objects without owning them, so it goes before they do.
  m_pAnchorLayout.reset();
  // A view whose window never closed still lets its objects go.
  m_objects.RemoveAll();
  // Shutdown sets this pointer to null, so a view that was shut down does not discard its view
  // object twice.
  if (m_pViewOb) m_pViewOb->Discard();
  PostNcDestroy();
}

void CLarkRunView::AddObject(CLarkOb* object) {
  m_objects.Add(object);
  object->SetView(this);
}

void CLarkRunView::RegisterObjectKinds() {
  if (gKindRegistrar) gKindRegistrar(*this);
}

// Only the address is kept, so the form class must outlive the view; a second registration under
// the same id replaces the first.
void CLarkRunView::RegisterKind(PVUInt16 id, const LarkFormClass& formClass) { m_kinds[id] = &formClass; }

PVInt32 CLarkRunView::GetKindId(const CLarkOb& object) const {
  const LarkFormClass& formClass = object.GetFormClass();
  // Kinds match by the address of their form class, not by name. The map runs in ascending order,
  // so a class registered under two ids answers the lower one.
  for (const auto& [id, kind] : m_kinds)
    if (kind == &formClass) return id;
  return -1;
}

std::string CLarkRunView::GetObjectKindName(const CLarkOb& object) const {
  return GetKindDisplayName(object.GetFormClass());
}

std::string CLarkRunView::GetKindDisplayName(const LarkFormClass& formClass) const { return formClass.name; }

PVUInt16 CLarkRunView::RegisterControl(CLarkOb* object) {
  if (!object) return 0;
  PVUInt16 id = static_cast<PVUInt16>(object->GetWindowControlId());
  if (id == 0) {
    // Ids that windows already hold are skipped: if 0x6F00 and 0x6F01 are taken, the object gets
    // 0x6F02 and the next search starts at 0x6F03.
    id = m_nNextControlId;
    while (m_controls.contains(id)) ++id;
    m_nNextControlId = static_cast<PVUInt16>(id + 1);
  }
  // An object that brings its own id takes over the entry, even if another object held it. A newly
  // chosen id is only returned here, not stored in the object.
  m_controls[id] = object;
  return id;
}

CLarkOb* CLarkRunView::FindControl(PVUInt16 id) const {
  const auto found = m_controls.find(id);
  return found == m_controls.end() ? nullptr : found->second;
}

void CLarkRunView::RegisterMnemonic(char character, CLarkOb* object) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have. FindMnemonic folds its key the same way, so the two must change
  // together.
  m_mnemonics[static_cast<char>(std::toupper(static_cast<unsigned char>(character)))] = object;
}

CLarkOb* CLarkRunView::FindMnemonic(char character) const {
  const auto found = m_mnemonics.find(static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
  return found == m_mnemonics.end() ? nullptr : found->second;
}

void CLarkRunView::RegisterObjects() {
  m_names.clear();
  m_controls.clear();
  m_mnemonics.clear();
  // The maps and the id counter are reset before the loop, because the objects register themselves
  // again during it.
  SetNextControlId(kFirstControlId);
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    object->ReleaseBindings(false);
    if (object->IsWindowedControl()) RegisterControl(object);
  }
}

void CLarkRunView::CreateViewOb() {
  // Unlike SetViewOb, this discards the view object it replaces, so pointers obtained earlier from
  // GetViewObject must not be used afterwards.
  if (m_pViewOb) m_pViewOb->Discard();
  m_pViewOb = static_cast<CLarkViewOb*>(CLarkViewOb::CreateObject());
  m_pViewOb->SetView(this);
}

void CLarkRunView::SetViewOb(CLarkViewOb* viewOb) {
  m_pViewOb = viewOb;
  if (viewOb) viewOb->SetView(this);
}

void CLarkRunView::SetFrameOb(CLarkFrameOb* frame) {
  m_pFrameOb = frame;
  if (frame) frame->SetView(this);
}

CLarkBaseOb* CLarkRunView::GetViewOb() const { return m_pViewOb; }
CLarkBaseOb* CLarkRunView::GetFrameOb() const { return m_pFrameOb; }

void CLarkRunView::Shutdown() {
  // The settings list holds ILarkView pointers, and with several base classes that address can
  // differ from this, hence the cast. Leaving the list first keeps code that walks the running
  // views from meeting a half-emptied one.
  std::erase(LarkGetSettings()->m_runViews, static_cast<ILarkView*>(this));
  m_pAnchorLayout.reset();
  m_objects.RemoveAll();
  m_names.clear();
  m_controls.clear();
  m_mnemonics.clear();
  // The dispatch entries hold uncounted pointers to the objects just removed, so automation must
  // not find them any more.
  BuildDispatchMap(false);
  if (m_pViewOb) m_pViewOb->Discard();
  m_pViewOb = nullptr;
  // The frame object stops serving the view.
  if (m_pFrameOb) m_pFrameOb->m_pView = nullptr;
}

void CLarkRunView::PostNcDestroy() {
  // Shutdown leaves m_pFrameOb set so that it can still be discarded here. Clearing it below makes
  // the destructor's later call do nothing.
  if (!m_bModalHost || !m_pFrameOb) return;
  m_pFrameOb->Discard();
  m_pFrameOb = nullptr;
}

bool CLarkRunView::IsWindowOfClass(std::string_view windowClass, std::string_view wanted) {
  // An empty class name, meaning no window, matches nothing, and only the first 256 characters of
  // a longer one are compared.
  return !windowClass.empty() && LarkEqualNoCase(windowClass.substr(0, 256), wanted);
}

bool CLarkRunView::IsEditWindow(std::string_view windowClass) { return IsWindowOfClass(windowClass, "edit"); }

bool CLarkRunView::IsButtonWindow(std::string_view windowClass) {
  return IsWindowOfClass(windowClass, "butt") || IsWindowOfClass(windowClass, "Button");
}

bool CLarkRunView::IsScaled() const { return m_pViewOb && m_pViewOb->m_nScrollBars != 0; }

LarkRect CLarkRunView::LogicalToDevice(const LarkRect& rect) const {
  if (!IsScaled()) return rect;
  // The product is formed in 64 bits because a large coordinate times the zoom could overflow 32.
  // The division cuts towards zero: at zoom 150, 33 becomes 49, and DeviceToLogical turns 49 into
  // 32, so a round trip can lose a unit.
  const auto scale = [this](PVInt32 v) { return PVInt32(static_cast<long long>(v) * m_nZoom / 100); };
  return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

LarkRect CLarkRunView::DeviceToLogical(const LarkRect& rect) const {
  // A zoom of 0 would divide by zero, so the rectangle then comes back unchanged.
  if (!IsScaled() || m_nZoom == 0) return rect;
  const auto scale = [this](PVInt32 v) { return PVInt32(static_cast<long long>(v) * 100 / m_nZoom); };
  return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

std::unique_ptr<SLEventArgs> CLarkRunView::MakeMouseArgs(CLarkOb* object, int button, int keyState, LarkPoint point) {
  return LarkMouseEventArgs(object, button, keyState, point);
}

// The data object is ignored; the text comes from m_pDropText and is empty when there is none.
std::unique_ptr<SLEventArgs> CLarkRunView::MakeDragArgs(CLarkOb* object, IDataObject*, int keyState, LarkPoint point,
                                                        LONG* effect) {
  const std::u16string_view text = m_pDropText ? std::u16string_view(*m_pDropText) : u"";
  // A drag-over handler gets the effect in an object it may change: 0 refuses the drop.
  if (m_bDragOver && effect) m_dragEffect = PVComPtr<CLongObject>::Share(new CLongObject(effect));
  return LarkDragEventArgs(object, keyState, point, effect, text, m_dragEffect.Get());
}

std::unique_ptr<SLEventArgs> CLarkRunView::MakeVariantArgs(const VARIANT& value) { return LarkVariantEventArgs(value); }

std::unique_ptr<SLEventArgs> CLarkRunView::MakeDispatchArgs(IDispatch* object) { return LarkDispatchEventArgs(object); }

void CLarkRunView::RegisterResizeRules(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical) {
  // A layout made here gets no ILarkLayoutControls, so combo boxes are captured at their plain
  // rectangle, without the dropped list.
  if (!m_pAnchorLayout) m_pAnchorLayout = std::make_unique<CLarkAnchorLayout>(false);
  m_pAnchorLayout->Add(object, horizontal, vertical);
}

LarkSize CLarkRunView::GetFormSize() const {
  if (!m_pFrameOb) return {};
  return {m_pFrameOb->m_nWidth, m_pFrameOb->m_nHeight};
}

void CLarkRunView::UpdateObjects(int hint) {
  // The index is unsigned, so it is tested before it is lowered: three objects are visited as 2,
  // 1, 0, and an empty list not at all. The frontmost object is updated last.
  for (std::size_t i = m_objects.GetCount(); i-- > 0;) m_objects[i]->Update(true, hint);
}
