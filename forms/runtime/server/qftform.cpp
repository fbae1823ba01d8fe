#include "forms/runtime/server/qftform.h"

#include "automation/pvautomationids.h"
#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/server/qflib.h"
#include "forms/runtime/server/qfmodulestate.h"
#include "forms/runtime/server/qftformhost.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvenumconnectionpoints.h"

#include <new>

namespace {

// The editor's Application: its main window as a long.
constexpr DISPID kApplicationWindowHandle = 0x1A;
constexpr DWORD kApplicationContexts =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
// The events go out in the user's default locale.
constexpr LCID kEventLocale = 1024;

// Dialog template 104: 133 x 62 dialog units.
constexpr PVInt32 kExtentUnitsX = 133;
constexpr PVInt32 kExtentUnitsY = 62;
// Without a window system: the base units of an 8-point sans-serif font.
constexpr PVInt32 kFallbackBaseX = 6;
constexpr PVInt32 kFallbackBaseY = 13;
constexpr PVInt32 kScreenPixelsPerInch = 96;
constexpr PVInt32 kHimetricPerInch = 2540;

PVUInt32 pixelsToHimetric(PVInt32 pixels) {
  return static_cast<PVUInt32>((pixels * kHimetricPerInch + kScreenPixelsPerInch / 2) / kScreenPixelsPerInch);
}

void naturalPixels(PVInt32& width, PVInt32& height) {
  PVInt32 baseX = kFallbackBaseX;
  PVInt32 baseY = kFallbackBaseY;
  if (QFWindowSystem* windows = qfWindowSystem()) windows->DialogBaseUnits(baseX, baseY);
  width = kExtentUnitsX * baseX / 4;
  height = kExtentUnitsY * baseY / 8;
}

VARIANT longValue(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT longReference(LONG& value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4 | VT_BYREF;
  v.plVal = &value;
  return v;
}

}  // namespace

CQFTForm::CQFTForm(IUnknown* outer) : m_inner(*this, outer), m_live(std::make_shared<QFLiveness>(), kQFLiveControl) {
  PVInt32 width = 0, height = 0;
  naturalPixels(width, height);
  m_extentX = pixelsToHimetric(width);
  m_extentY = pixelsToHimetric(height);
  ++qfModuleLocks();
  ++gLiveObjects;
}

CQFTForm::~CQFTForm() {
  // Each step on its own: a failure of one never stops the others, nor leaves the destructor.
  try {
    m_live.BeginDestruction();
  } catch (...) {
  }
  try {
    m_mappedNode.Reset();
  } catch (...) {
  }
  try {
    if (m_live.MayCall(kQFLiveRunView)) m_heldView.Reset();
  } catch (...) {
  }
  try {
    m_host.reset();
  } catch (...) {
  }
  try {
    m_events.UnadviseAll();
    m_propertySinks.UnadviseAll();
  } catch (...) {
  }
  try {
    if (m_pWindow && qfWindowSystem()) qfWindowSystem()->DestroyControlWindow(m_pWindow);
  } catch (...) {
  }
  --gLiveObjects;
  --qfModuleLocks();
}

HRESULT CQFTForm::Create(REFIID riid, void** object, IUnknown* outer) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (const HRESULT refused = pvCheckAggregation(outer, riid); FAILED(refused)) return refused;
  try {
    CQFTForm* control = new CQFTForm(outer);
    // Held while the control is built, so that a failure lets it go whole.
    IUnknown& inner = control->m_inner;
    inner.AddRef();
    HRESULT hr = control->ReadEditorWindow();
    if (SUCCEEDED(hr)) hr = inner.QueryInterface(riid, object);
    inner.Release();
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT CQFTForm::ReadEditorWindow() {
  PVComPtr<IDispatch> application;
  const HRESULT hr =
      CoCreateInstance(CLSID_Application, nullptr, kApplicationContexts, IID_IDispatch, application.PutVoid());
  if (hr == E_NOINTERFACE) return S_OK;
  if (FAILED(hr)) return hr;
  if (!application) return E_FAIL;
  DISPPARAMS none{};
  VARIANT handle;
  VariantInit(&handle);
  if (SUCCEEDED(application->Invoke(kApplicationWindowHandle, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &handle,
                                    nullptr, nullptr)) &&
      SUCCEEDED(VariantChangeType(&handle, &handle, 0, VT_I4))) {
    QFWindowSystem* windows = qfWindowSystem();
    m_pParentWindow = windows ? windows->WindowOfHandle(handle.lVal) : nullptr;
  }
  VariantClear(&handle);
  return S_OK;
}

HRESULT CQFTForm::QueryOwnInterface(REFIID riid, void** object) {
  if (riid == IID_IDispatch || riid == IID_IQFTForm)
    *object = static_cast<IQFTForm*>(this);
  else if (riid == IID_IQFTItems)
    *object = static_cast<IQFTItems*>(this);
  else if (riid == IID_IConnectionPointContainer)
    *object = static_cast<IConnectionPointContainer*>(this);
  else if (riid == IID_IOleWindow)
    *object = static_cast<IOleWindow*>(this);
  else if (riid == IID_IProvideClassInfo || riid == IID_IProvideClassInfo2)
    *object = static_cast<IProvideClassInfo2*>(this);
  else if (riid == IID_ISupportErrorInfo)
    *object = static_cast<ISupportErrorInfo*>(this);
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

// With no form started the properties answer 0 or empty; the setters keep
// only the control's own state.
HRESULT CQFTForm::get_Width(LONG* pixels) {
  if (!pixels) return E_POINTER;
  const CLarkFrameOb* frame = m_host ? m_host->Frame() : nullptr;
  *pixels = frame ? frame->m_nWidth : 0;
  return S_OK;
}
HRESULT CQFTForm::put_Width(LONG) { return S_OK; }
HRESULT CQFTForm::get_Height(LONG* pixels) {
  if (!pixels) return E_POINTER;
  const CLarkFrameOb* frame = m_host ? m_host->Frame() : nullptr;
  *pixels = frame ? frame->m_nHeight : 0;
  return S_OK;
}
HRESULT CQFTForm::put_Height(LONG) { return S_OK; }
HRESULT CQFTForm::TransparentColor(LONG colour) {
  CLarkRunView* view = m_host ? m_host->View() : nullptr;
  CLarkViewOb* viewOb = view ? view->GetViewObject() : nullptr;
  if (viewOb && viewOb->m_clrTransparent == CLarkViewOb::kNoTransparentColor) viewOb->m_clrTransparent = colour;
  return S_OK;
}

HRESULT CQFTForm::ParentWindow(void* window) {
  m_pParentWindow = window;
  return S_OK;
}

HRESULT CQFTForm::get_Title(BSTR* title) {
  if (!title) return E_POINTER;
  const CLarkFrameOb* frame = m_host ? m_host->Frame() : nullptr;
  *title = pvAllocBstr(frame ? LarkToUtf16(frame->m_strTitle) : std::u16string());
  return *title ? S_OK : E_OUTOFMEMORY;
}

HRESULT CQFTForm::get_Dirty(LONG* dirty) {
  if (!dirty) return E_POINTER;
  *dirty = m_host ? m_nDirty : 0;
  return S_OK;
}

HRESULT CQFTForm::put_Dirty(LONG dirty) {
  m_nDirty = dirty;
  return S_OK;
}

HRESULT CQFTForm::Controls(IQFTItems** items) {
  if (!items) return E_POINTER;
  return QueryInterface(IID_IQFTItems, reinterpret_cast<void**>(items));
}

HRESULT CQFTForm::GetFocusRect(LONG* top, LONG* left, LONG* bottom, LONG* right, LONG position) {
  if (!top || !left || !bottom || !right) return E_POINTER;
  *top = *left = *bottom = *right = -1;
  LarkRect screen;
  try {
    if (!m_host || !m_host->GetFocusRect(position, screen)) return S_OK;
  } catch (...) {
    return S_OK;
  }
  *top = screen.top;
  *left = screen.left;
  *bottom = screen.bottom;
  *right = screen.right;
  return S_OK;
}

HRESULT CQFTForm::Activate() {
  if (IQftRunView* view = m_host ? m_host->Link() : nullptr) view->Activate();
  return S_OK;
}

HRESULT CQFTForm::Deactivate() {
  if (IQftRunView* view = m_host ? m_host->Link() : nullptr) view->Deactivate();
  return S_OK;
}

HRESULT CQFTForm::EnumConnectionPoints(IEnumConnectionPoints** points) {
  return pvCreateEnumConnectionPoints({PVComPtr<IConnectionPoint>::Share(&m_events),
                                       PVComPtr<IConnectionPoint>::Share(&m_propertySinks)},
                                      points);
}

HRESULT CQFTForm::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  PVConnectionPoint* found =
      riid == DIID__IQFTFormEvents ? &m_events : riid == IID_IPropertyNotifySink ? &m_propertySinks : nullptr;
  if (!found) return CONNECT_E_NOCONNECTION;
  found->AddRef();
  *point = found;
  return S_OK;
}

HRESULT CQFTForm::GetWindow(void** window) {
  if (!window) return E_POINTER;
  *window = nullptr;
  QFWindowSystem* windows = qfWindowSystem();
  if (!windows) return E_FAIL;
  try {
    if (!m_pWindow) {
      PVInt32 width = 0, height = 0;
      naturalPixels(width, height);
      m_pWindow = windows->CreateControlWindow(m_pParentWindow, width, height);
    }
  } catch (...) {
    return E_FAIL;
  }
  *window = m_pWindow;
  return m_pWindow ? S_OK : E_FAIL;
}

HRESULT CQFTForm::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = qfTypeInfo(CLSID_QFTForm);
  if (!*info) return TYPE_E_LIBNOTREGISTERED;
  (*info)->AddRef();
  return S_OK;
}

HRESULT CQFTForm::GetGUID(DWORD kind, GUID* guid) {
  if (!guid) return E_POINTER;
  *guid = GUID_NULL;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  *guid = DIID__IQFTFormEvents;
  return S_OK;
}

HRESULT CQFTForm::InterfaceSupportsErrorInfo(REFIID riid) { return riid == IID_IQFTForm ? S_OK : S_FALSE; }

HRESULT CQFTForm::FireForceUpdate(bool documentToForm) {
  return Fire(kQFTEventForceUpdate, {longValue(documentToForm ? 1 : 0)});
}

HRESULT CQFTForm::FireOnTab(LONG tabFlags, LONG& handled) {
  handled = 0;
  return Fire(kQFTEventOnTab, {longValue(tabFlags), longReference(handled)});
}

HRESULT CQFTForm::FireOnHelp(LONG& handled) {
  handled = 0;
  return Fire(kQFTEventOnHelp, {longValue(0), longReference(handled)});
}

HRESULT CQFTForm::FireOnBeforeClosingForm(bool cancel) {
  return Fire(kQFTEventOnBeforeClosingForm, {longValue(cancel ? 1 : 0)});
}

HRESULT CQFTForm::FireOnEnter(LONG& handled) {
  handled = 0;
  return Fire(kQFTEventOnEnter, {longReference(handled)});
}

HRESULT CQFTForm::Fire(DISPID event, std::vector<VARIANT> args) {
  // The parameter array holds the arguments last first.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  HRESULT last = S_OK;
  // The control stays while a sink lets its last outside reference go.
  const PVComPtr<IQFTForm> self = PVComPtr<IQFTForm>::Share(this);
  for (const PVComPtr<IDispatch>& sink : m_events.Sinks()) {
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception{};
    last = sink->Invoke(event, IID_NULL, kEventLocale, DISPATCH_METHOD, &params, &result, &exception, nullptr);
    VariantClear(&result);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
  }
  return last;
}
