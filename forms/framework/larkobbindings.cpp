/*
 * Runs the script bindings of a form object and carries out the property changes that depend on
 * them. One table of member pointers and string ids drives copying, listing, resolving and
 * resetting, so a binding missing from it takes part in none of these. Events go through
 * RunThroughView to the view and do nothing while the object has no view. Visibility joins the
 * visible binding with the form's layers, and the enabled state builds on that result. The XML
 * value and XPath accessors can be called again by the handlers they run, and flags on the object
 * keep that from recursing.
 */
#include "forms/framework/larkob.h"

#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "platform/com/pvbstr.h"
#include "script/cmdtarget/sleventargs.h"

#include <cstdio>

namespace {

// The sixteen bindings with the string ids of their names.
struct BindingSlot {
  // A pointer to member, so one static table serves every object through this->*slot.member.
  CLarkBinding CLarkOb::*member;
  PVUInt32 id;
};

constexpr PVUInt32 kIdClick = 27257;
constexpr PVUInt32 kIdChange = 27258;

constexpr BindingSlot kBindings[] = {
    {&CLarkOb::m_bindInitialize, 27262},    {&CLarkOb::m_bindClick, kIdClick},
    {&CLarkOb::m_bindEnable, 27149},        {&CLarkOb::m_bindVisible, 27150},
    {&CLarkOb::m_bindDblClick, 27432},      {&CLarkOb::m_bindMouseDown, 27434},
    {&CLarkOb::m_bindMouseMove, 27436},     {&CLarkOb::m_bindMouseUp, 27438},
    {&CLarkOb::m_bindDragOver, 27466},      {&CLarkOb::m_bindDragDrop, 27468},
    {&CLarkOb::m_bindQftGetXmlValue, 60802}, {&CLarkOb::m_bindQftPutXmlValue, 60804},
    {&CLarkOb::m_bindQftGetXPath, 60806},   {&CLarkOb::m_bindBlur, 60817},
    {&CLarkOb::m_bindFocus, 60816},         {&CLarkOb::m_bindPumpData, 27256},
};

// The bindings the object reports for an OLE object with a window: not the
// mouse, drag and click events.
bool reportedWithOleWindow(PVUInt32 id) {
  switch (id) {
    case kIdClick:
    case 27432:
    case 27434:
    case 27436:
    case 27438:
    case 27466:
    case 27468: return false;
    default: return true;
  }
}

// Marks an accessor as running for as long as it runs.
class Running {
public:
  // The destructor clears the flag even when a handler throws. It sets false, not the earlier
  // value, so callers test the flag before creating one; a nested Running would end the outer
  // guard early.
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  ~Running() { flag_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

private:
  bool& flag_;
};

std::string decimal(PVInt32 value) {
  // The longest 32-bit value, -2147483648, needs 12 bytes with its terminator, and the cast to
  // long matches %ld.
  char text[16];
  std::snprintf(text, sizeof text, "%ld", long(value));
  return text;
}

}  // namespace

void CLarkOb::CopyBindingsFrom(const CLarkOb& other) {
  for (const BindingSlot& slot : kBindings) this->*slot.member = other.*slot.member;
}

// The entries point into this object, so they are valid only while it lives. An object with an OLE
// window lists eight bindings, any other fifteen; pump data is left out of both.
void CLarkOb::GetBindings(CLarkBindingList& list) {
  const bool oleWindow = HasOleWindow();
  for (const BindingSlot& slot : kBindings) {
    if (slot.member == &CLarkOb::m_bindPumpData) continue;
    if (oleWindow && !reportedWithOleWindow(slot.id)) continue;
    const bool value = slot.member == &CLarkOb::m_bindEnable || slot.member == &CLarkOb::m_bindVisible;
    // The OLE test above uses the table's id, before this swap, so click is dropped there with or
    // without a child window. ResolveBindings makes the same swap, and the two must agree on the
    // id.
    const PVUInt32 id = slot.id == kIdClick && HasChildWindow() ? kIdChange : slot.id;
    list.push_back({&(this->*slot.member), id, value ? kLarkBindingValue : kLarkBindingEvent});
  }
}

void CLarkOb::ResolveBindings() {
  for (const BindingSlot& slot : kBindings) {
    const PVUInt32 id = slot.id == kIdClick && HasChildWindow() ? kIdChange : slot.id;
    (this->*slot.member).Resolve(this, id, 0);
  }
}

// With false only the name is registered again and the bindings stay as they are, so
// ResolveBindings has to follow if they were reset, as in SetVisible.
void CLarkOb::ReleaseBindings(bool release) {
  if (!m_pView) return;
  if (!release) {
    m_pView->RegisterName(*this);
    return;
  }
  m_pView->UnregisterName(*this);
  for (const BindingSlot& slot : kBindings) (this->*slot.member).Reset();
}

const CLayerFmt* CLarkOb::FormLayers() const {
  const CLarkBaseOb* viewObject = m_pView ? m_pView->GetViewOb() : nullptr;
  return viewObject ? viewObject->GetLayers() : nullptr;
}

// Design mode skips the visible binding, but the layer can still hide the object. Without layers
// the first test alone decides.
bool CLarkOb::IsVisible() {
  const bool bound = (m_pView && m_pView->IsDesignMode()) || m_bindVisible.GetLong(0) != 0;
  const CLayerFmt* layers = FormLayers();
  return bound && (!layers || layers->IsLayerVisible(m_nLayerID));
}

bool CLarkOb::IsEnabled() { return m_bindEnable.GetLong(0) != 0 && IsVisible(); }

bool CLarkOb::IsHidden() {
  const CLayerFmt* layers = FormLayers();
  return !IsVisible() || (layers && layers->IsLayerHidden(m_nLayerID)) || m_bForceHidden;
}

// Takes ownership of the arguments, which live until the view has run the binding.
void CLarkOb::RunThroughView(CLarkBinding& binding, std::unique_ptr<SLEventArgs> args) {
  if (m_pView) m_pView->RunBinding(binding, args.get());
}

void CLarkOb::FirePumpData() { RunThroughView(m_bindPumpData); }

bool CLarkOb::PumpData(bool /*pump*/) {
  FirePumpData();
  return false;
}

void CLarkOb::FireClick() {
  if (!m_bindClick.IsEmpty()) RunThroughView(m_bindClick);
}

void CLarkOb::FireDblClick() { RunThroughView(m_bindDblClick); }

void CLarkOb::FireMouseMove(int button, int shift, int x, int y) {
  // The view builds the arguments before RunThroughView makes its own test, so the pointer has to
  // be tested here too.
  if (m_pView) RunThroughView(m_bindMouseMove, m_pView->MakeMouseArgs(this, button, shift, {x, y}));
}

void CLarkOb::FireMouseDown(int button, int shift, int x, int y) {
  if (m_pView) RunThroughView(m_bindMouseDown, m_pView->MakeMouseArgs(this, button, shift, {x, y}));
}

void CLarkOb::FireMouseUp(int button, int shift, int x, int y) {
  if (m_pView) RunThroughView(m_bindMouseUp, m_pView->MakeMouseArgs(this, button, shift, {x, y}));
}

bool CLarkOb::FireDragOver(IDataObject* data, int keyState, int x, int y) {
  if (!m_pView) return false;
  // The handler sees the effect the data allows, as the form's own drag-over does.
  LONG effect = m_pView->GetDropEffect(data, keyState);
  // The handler can change effect through this pointer, so the result is read only after the run.
  RunThroughView(m_bindDragOver, m_pView->MakeDragArgs(this, data, keyState, {x, y}, &effect));
  return effect != 0;
}

bool CLarkOb::FireDragDrop(IDataObject* data, LONG effect, int keyState, int x, int y) {
  if (!m_pView) return false;
  RunThroughView(m_bindDragDrop, m_pView->MakeDragArgs(this, data, keyState, {x, y}, &effect));
  // The answer is whether a drop handler is bound, not which effect came out.
  return !m_bindDragDrop.IsEmpty();
}

void CLarkOb::FireQftPutXmlValue(const VARIANT& value) {
  if (m_pView) RunThroughView(m_bindQftPutXmlValue, m_pView->MakeVariantArgs(value));
}

void CLarkOb::FireQftGetXmlValue() { RunThroughView(m_bindQftGetXmlValue); }
void CLarkOb::FireQftGetXPath() { RunThroughView(m_bindQftGetXPath); }
void CLarkOb::FireBlur() { RunThroughView(m_bindBlur); }
void CLarkOb::FireFocus() { RunThroughView(m_bindFocus); }

void CLarkOb::RunInitialize() { RunThroughView(m_bindInitialize); }

void CLarkOb::SetEnable(PVInt32 value) {
  // The comparison is numeric: 5 on an enabled object differs from 1 and is stored.
  if (value == PVInt32(IsEnabled())) return;
  m_bindEnable.SetConstant(CLarkBinding::kConstant, decimal(value).c_str());
  Update(true, 0);
}

void CLarkOb::SetVisible(PVInt32 value) {
  const bool before = IsVisible();
  if (value == PVInt32(before)) return;
  m_bindVisible.SetConstant(CLarkBinding::kConstant, decimal(value).c_str());
  const bool after = IsVisible();
  // A new constant need not change the outcome: on a layer that is not visible, setting 1 is
  // stored but stops here, with nothing resolved or initialized.
  if (before == after || !m_pView) return;
  // The earlier state is put back at the end, so a caller that had already locked the view keeps
  // its lock.
  const bool wasLocked = m_pView->IsUpdateLocked();
  m_pView->SetUpdateLock(true);
  if (!after) {
    ReleaseBindings(true);
  } else {
    // The order counts: the name is registered and the handlers are resolved before the initialize
    // event runs.
    ReleaseBindings(false);
    ResolveBindings();
    RunInitialize();
  }
  m_pView->SetUpdateLock(wasLocked);
}

const std::string& CLarkOb::GetXPath() {
  // A handler that reads the XPath while it runs gets the stored string, without a second event.
  if (!m_bInGetXPath && !m_bindQftGetXPath.m_strHandler.empty()) {
    const Running running(m_bInGetXPath);
    FireQftGetXPath();
  }
  return m_strXPath;
}

LarkVariant CLarkOb::GetXmlValue() {
  if (!m_bInGetXmlValue) {
    const Running running(m_bInGetXmlValue);
    // A bound handler takes the place of StoreXmlValue. With no handler and the no-copy rule set,
    // the last stored text is returned.
    if (!m_bindQftGetXmlValue.m_strHandler.empty()) FireQftGetXmlValue();
    else if (!(m_nXmlNodeRules & kNoValueCopyRule)) StoreXmlValue();
  }
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = pvAllocBstr(LarkToUtf16(m_strXmlValue));
  m_varXmlValue.SetDereferenced(text);
  VariantClear(&text);
  return m_varXmlValue;
}

void CLarkOb::SetXmlValue(const VARIANT& value) {
  m_strXmlValue = value.vt == VT_BSTR ? LarkFromUtf16(pvBstrView(value.bstrVal)) : std::string();
  m_varXmlValue.SetDereferenced(value);
  // The value is stored before this test, so a put handler that sets it again replaces it without
  // a second event, and the outer call goes on to LoadXmlValue with the replacement in place.
  if (m_bInPutXmlValue) return;
  const Running running(m_bInPutXmlValue);
  if (!m_bindQftPutXmlValue.m_strHandler.empty()) FireQftPutXmlValue(m_varXmlValue.Get());
  LoadXmlValue((m_nXmlNodeRules & kNoValueCopyRule) != 0);
}

LarkVariant CLarkOb::GetTag() const {
  // The text tag is used only while the variant is empty.
  if (!m_varTag.IsEmpty()) return m_varTag;
  LarkVariant text;
  text.Get().vt = VT_BSTR;
  text.Get().bstrVal = pvAllocBstr(LarkToUtf16(m_strTag));
  return text;
}

void CLarkOb::SetTag(const VARIANT& value) {
  // Only a string reaches m_strTag; a number changes the variant alone.
  if (value.vt == VT_BSTR) m_strTag = LarkFromUtf16(pvBstrView(value.bstrVal));
  m_varTag.SetDereferenced(value);
}

std::string CLarkOb::GetLayerName() const {
  const CLayerFmt* layers = FormLayers();
  const CLarkLayerItem* layer = layers ? layers->Find(m_nLayerID) : nullptr;
  return layer ? layer->m_strName : std::string();
}

// Moves one edge and leaves the opposite one, so the size changes: with left 10 and right 50,
// setting left to 20 asks for a width of 30 instead of 40. An unknown id returns before SetRect
// and Update.
void CLarkOb::SetEdge(PVUInt32 propId, PVInt32 value) {
  EnsureGeometry();
  LarkRect rect = m_pGeometry->m_rect;
  switch (propId) {
    case 27136: rect.left = value; break;
    case 27137: rect.right = value; break;
    case 27138: rect.top = value; break;
    case 27139: rect.bottom = value; break;
    default: return;
  }
  SetRect(rect);
  Update(true, 0);
}

void CLarkOb::MoveBy(PVInt32 dx, PVInt32 dy) {
  EnsureGeometry();
  LarkRect rect = m_pGeometry->m_rect;
  rect.Offset(dx, dy);
  SetRect(rect);
  Update(true, 0);
}
