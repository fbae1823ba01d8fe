#include "forms/framework/viewobs/larkviewob.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkhostapp.h"
#include "platform/com/pvbstr.h"
#include "script/cmdtarget/sleventargs.h"

namespace {

constexpr PVUInt32 kNameIds[CLarkViewOb::kBindingCount] = {
    27262, 27263, 27257, 27286, 27432, 27434, 27436, 27438, 27466,
    27468, 27470, 60802, 60804, 60806, 60812, 60810, 60815,
};

// The events whose handlers take the parameters of their name's next string.
bool takesParameters(int binding) {
  return binding >= CLarkViewOb::kMouseDown && binding <= CLarkViewOb::kPutDocToForm;
}

// Set while the scope runs.
class Guard {
public:
  explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
  ~Guard() { flag_ = false; }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

private:
  bool& flag_;
};

constexpr PVInt32 kButtonFace = 0xF0F0F0;

}  // namespace

const LarkFormClass CLarkViewOb::kClass = {"CLarkViewOb", 0, &CLarkBaseOb::kClass, &CLarkViewOb::CreateObject};

CLarkVBPSOb* CLarkViewOb::CreateObject() { return new CLarkViewOb; }

PVUInt32 CLarkViewOb::BindingNameId(int binding) { return kNameIds[binding]; }

CLarkViewOb::CLarkViewOb() {
  m_font = LarkGetSettings()->m_defaultFont;
  for (int i = 0; i < kBindingCount; ++i) {
    m_bindings[i].SetCode(nullptr);
    if (takesParameters(i)) m_bindings[i].m_strParams = "*";
  }
}

void CLarkViewOb::OnDiscard() {
  ReleaseBindings(true);
  m_pView = nullptr;
}

void CLarkViewOb::SetView(ILarkView* view) {
  m_pView = view;
  GetDefaultName(m_strName);
  if (!m_pLayers) CreateLayerList()->AddDefaultLayer();
}

CLayerFmt* CLarkViewOb::CreateLayerList() {
  m_pLayers = std::make_unique<CLayerFmt>();
  return m_pLayers.get();
}

PVInt32 CLarkViewOb::GetEffectiveBackColor() const { return m_clrBack == kSystemColor ? kButtonFace : m_clrBack; }

void CLarkViewOb::CopyFrom(const CLarkBaseOb& base) {
  const auto* other = dynamic_cast<const CLarkViewOb*>(&base);
  if (!other || other == this) return;
  m_clrBack = other->m_clrBack;
  m_n3D = other->m_n3D;
  m_nAutoRecord = other->m_nAutoRecord;
  m_nReportLock = other->m_nReportLock;
  m_dPrintScale = other->m_dPrintScale;
  m_nScrollBars = other->m_nScrollBars;
  m_nScrollWidth = other->m_nScrollWidth;
  m_nScrollHeight = other->m_nScrollHeight;
  m_font = other->m_font;
  m_nCursorPointer = other->m_nCursorPointer;
  m_strToolTipText = other->m_strToolTipText;
  m_nHelpContext = other->m_nHelpContext;
  m_strFormName = other->m_strFormName;
  CLayerFmt* layers = CreateLayerList();
  if (other->m_pLayers) *layers = *other->m_pLayers;
  m_strTag = other->m_strTag;
  m_varTag = other->m_varTag;
  for (int i = 0; i < kBindingCount; ++i) m_bindings[i] = other->m_bindings[i];
  m_nMappingEnabled = other->m_nMappingEnabled;
  SetView(other->m_pView);
}

CLarkViewOb* CLarkViewOb::Clone() const {
  auto* copy = dynamic_cast<CLarkViewOb*>(GetFormClass().create());
  if (copy) copy->CopyFrom(*this);
  return copy;
}

void CLarkViewOb::ResolveBindings() {
  for (int i = 0; i < kBindingCount; ++i)
    if (i != kDeclarations) m_bindings[i].Resolve(this, kNameIds[i], 0);
}

void CLarkViewOb::ReleaseBindings(bool release) {
  if (!release) return;
  for (int i = 0; i < kBindingCount; ++i)
    if (i != kDeclarations) m_bindings[i].Reset();
}

void CLarkViewOb::GetBindings(CLarkBindingList& list) {
  for (int i = 0; i < kBindingCount; ++i)
    list.push_back({&m_bindings[i], kNameIds[i], i == kDeclarations ? 0 : kLarkBindingEvent});
}

int CLarkViewOb::Run(int binding, std::unique_ptr<SLEventArgs> args) {
  return m_pView ? m_pView->RunBinding(m_bindings[binding], args.get()) : 0;
}

int CLarkViewOb::FireClick() { return m_bindings[kClick].IsEmpty() ? 0 : Run(kClick); }
int CLarkViewOb::FireDblClick() { return Run(kDblClick); }

int CLarkViewOb::FireMouseMove(int button, int keyState, LarkPoint point) {
  return m_pView ? Run(kMouseMove, m_pView->MakeMouseArgs(nullptr, button, keyState, point)) : 0;
}

int CLarkViewOb::FireMouseDown(int button, int keyState, LarkPoint point) {
  return m_pView ? Run(kMouseDown, m_pView->MakeMouseArgs(nullptr, button, keyState, point)) : 0;
}

int CLarkViewOb::FireMouseUp(int button, int keyState, LarkPoint point) {
  return m_pView ? Run(kMouseUp, m_pView->MakeMouseArgs(nullptr, button, keyState, point)) : 0;
}

bool CLarkViewOb::FireDragOver(IDataObject* data, int keyState, LarkPoint point) {
  if (!m_pView) return false;
  LONG effect = m_pView->GetDropEffect(data, keyState);
  Run(kDragOver, m_pView->MakeDragArgs(nullptr, data, keyState, point, &effect));
  return effect != 0;
}

bool CLarkViewOb::FireDragDrop(IDataObject* data, int keyState, LarkPoint point) {
  if (!m_pView) return false;
  LONG effect = m_pView->GetDropEffect(data, keyState);
  Run(kDragDrop, m_pView->MakeDragArgs(nullptr, data, keyState, point, &effect));
  return !m_bindings[kDragDrop].IsEmpty();
}

int CLarkViewOb::FireDragEnter(IDataObject* data, int keyState, LarkPoint point) {
  return m_pView ? Run(kDragEnter, m_pView->MakeDragArgs(nullptr, data, keyState, point, nullptr)) : 0;
}

int CLarkViewOb::FirePutXmlValue(const VARIANT& value) {
  return m_pView ? Run(kPutXmlValue, m_pView->MakeVariantArgs(value)) : 0;
}

int CLarkViewOb::FireGetXmlValue() { return Run(kGetXmlValue); }
int CLarkViewOb::FireGetXPath() { return Run(kGetXPath); }

int CLarkViewOb::FirePutDocToForm(IDispatch* node) {
  return m_pView ? Run(kPutDocToForm, m_pView->MakeDispatchArgs(node)) : 0;
}

int CLarkViewOb::FirePutFormToDoc(IDispatch* node) {
  return m_pView ? Run(kPutFormToDoc, m_pView->MakeDispatchArgs(node)) : 0;
}

int CLarkViewOb::FireGetMappingEnabled() { return Run(kGetMappingEnabled); }

void CLarkViewOb::RunEvent(int binding) {
  if (m_pView) Run(binding);
}

void CLarkViewOb::Update(bool recalc, int hint) {
  if (!m_pView) return;
  if (recalc && m_pView->IsDesignMode()) {
    const LarkDesignSettings& design = m_pView->GetDesignSettings();
    m_pView->SelectLayer(std::min(design.currentLayerIndex, design.layerCount));
    m_pView->RefreshLayerBar();
  }
  m_pView->InvalidateWindow(true);
  if (hint != 0) m_pView->OnUpdateHint(hint);
}

void CLarkViewOb::OnUpdate() {
  if (m_pView) m_pView->UpdateObjects(0);
  Update(true, 0);
}

CLarkViewOb* CLarkViewOb::FormFind(std::string_view name) const {
  for (ILarkView* view : LarkGetSettings()->m_runViews) {
    if (!view || !view->HasWindow() || view->IsDesignMode()) continue;
    auto* viewObject = dynamic_cast<CLarkViewOb*>(view->GetViewOb());
    if (!viewObject) continue;
    std::string formName;
    viewObject->GetFormName(formName);
    if (LarkEqualNoCase(formName, name)) return viewObject;
  }
  return nullptr;
}

bool CLarkViewOb::GetLayer(std::string_view name) const {
  if (!m_pLayers) return false;
  for (const CLarkLayerItem& layer : m_pLayers->m_items)
    if (layer.m_strName == name) return layer.m_bVisible != 0;
  return false;
}

void CLarkViewOb::PutLayer(std::string_view name, PVInt32 value) {
  const bool live = m_pView && m_pView->HasWindow() && !(value & kLayerFlagOnly);
  LarkPoint pointer;
  bool pointerTaken = false;
  if (live) {
    pointer = m_pView->GetPointerPosition();
    pointerTaken = pointer.x != 0 || pointer.y != 0;
  }
  std::vector<bool> wasVisible;
  const std::size_t count = m_pView ? m_pView->GetObjectCount() : 0;
  for (std::size_t i = 0; i < count; ++i) wasVisible.push_back(m_pView->GetObjectAt(i)->IsVisible());

  CLarkLayerItem* layer = m_pLayers ? m_pLayers->FindByName(name) : nullptr;
  const PVInt32 shown = value & 1;
  if (!layer || layer->m_bVisible == shown) return;
  layer->m_bVisible = shown;
  if (!live) return;

  const bool design = m_pView->IsDesignMode();
  for (std::size_t i = count; i-- > 0;) {
    CLarkOb* object = m_pView->GetObjectAt(i);
    if (object->m_nLayerID != layer->m_nID) continue;
    const bool visible = object->IsVisible();
    if (visible == wasVisible[i]) continue;
    if (!design) {
      const bool wasLocked = m_pView->IsUpdateLocked();
      m_pView->SetUpdateLock(true);
      if (!visible) {
        object->ReleaseBindings(true);
      } else {
        object->ReleaseBindings(false);
        if (object->m_pWnd && pointerTaken) {
          LarkRect area = object->GetScreenRect();
          area.Offset(pointer.x, pointer.y);
          m_pView->InvalidateDevice(area, true);
        }
        object->ResolveBindings();
        object->RunInitialize();
      }
      m_pView->SetUpdateLock(wasLocked);
    }
    object->Update(false, 0);
  }
  if (design) m_pView->RefreshAll();
}

LarkVariant CLarkViewOb::GetTag() const {
  if (!m_varTag.IsEmpty()) return m_varTag;
  LarkVariant text;
  text.Get().vt = VT_BSTR;
  text.Get().bstrVal = pvAllocBstr(LarkToUtf16(m_strTag));
  return text;
}

void CLarkViewOb::SetTag(const VARIANT& value) {
  if (value.vt == VT_BSTR) m_strTag = LarkFromUtf16(pvBstrView(value.bstrVal));
  m_varTag.SetDereferenced(value);
}

PVInt32 CLarkViewOb::GetMappingEnabled() {
  if (m_bInGetMappingEnabled) return m_nMappingEnabled;
  Guard running(m_bInGetMappingEnabled);
  if (m_pView && !m_bindings[kGetMappingEnabled].m_strHandler.empty()) Run(kGetMappingEnabled);
  return m_nMappingEnabled;
}

void CLarkViewOb::EndForm(bool ok) {
  if (!m_pView || !m_pView->SaveModified()) return;
  m_pView->RememberFramePosition(false);
  m_pView->PostFormMessage({kLarkMsgEndForm, ok ? 1u : 2u, 1, {}});
}

void CLarkViewOb::OpenDoc(std::string_view path) {
  if (!m_pView) return;
  m_pView->PostFormMessage({kLarkMsgOpenDocument, 0, 0, std::string(path)});
  if (LarkIsSDIApp()) m_pView->RememberFramePosition(false);
}
