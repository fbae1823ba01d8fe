#include "script/forms/slformdriver.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "script/cmdtarget/sleventargs.h"
#include "script/forms/sldispargs.h"
#include "script/forms/slformwnd.h"

#include <vector>

namespace {

constexpr PVTlMember kFuncsMembers[] = {
    {1, INVOKE_PROPERTYGET, u"FormCount", u"", u"long", u"The number of running forms."},
    {2, INVOKE_FUNC, u"CreateForm", u"BSTR name", u"IDispatch*", u"Opens a form; its FormDriver."},
    {3, INVOKE_FUNC, u"GetForm", u"VARIANT indexOrName", u"IDispatch*", u"A running form's FormDriver."},
    {4, INVOKE_FUNC, u"CreateFormDlg", u"BSTR formFile", u"IDispatch*", u"Opens a form file as a dialog."},
    {5, INVOKE_FUNC, u"IsFormCreated", u"BSTR name", u"VARIANT_BOOL", u""},
    {6, INVOKE_FUNC, u"GetOrCreateForm", u"BSTR name", u"IDispatch*", u""},
    {7, INVOKE_FUNC, u"SendMessage", u"long hwnd, long message, long wParam, long lParam", u"long", u""},
    {8, INVOKE_FUNC, u"IsObjectSet", u"VARIANT* value", u"VARIANT_BOOL", u"True for a set object."},
};
constexpr PVTlMember kDriverMembers[] = {
    {1, INVOKE_PROPERTYGET, u"TimerInterval", u"", u"long", u"Milliseconds; 0 stops the timer."},
    {1, INVOKE_PROPERTYPUT, u"TimerInterval", u"long milliseconds", u"void", u""},
    {2, INVOKE_PROPERTYGET, u"IsValid", u"", u"VARIANT_BOOL", u""},
    {3, INVOKE_FUNC, u"Activate", u"", u"void", u""},
    {4, INVOKE_FUNC, u"DoModal", u"", u"long", u"Runs the form modally; the result of EndModal."},
    {5, INVOKE_FUNC, u"EndModal", u"long result", u"void", u""},
    {6, INVOKE_FUNC, u"Close", u"", u"void", u""},
    {7, INVOKE_FUNC, u"StopScript", u"", u"void", u""},
    {8, INVOKE_FUNC, u"RunScript", u"", u"void", u""},
};
constexpr PVTlMember kDriverEvents[] = {
    {kSLFormDriverOnCommand, INVOKE_FUNC, u"OnCommand", u"IDispatch* command", u"void", u""},
    {kSLFormDriverOnCommandUpdateUI, INVOKE_FUNC, u"OnCommandUpdateUI", u"IDispatch* commandUpdate", u"void", u""},
    {kSLFormDriverOnTimer, INVOKE_FUNC, u"OnTimer", u"", u"void", u""},
    {kSLFormDriverOnActivate, INVOKE_FUNC, u"OnActivate", u"", u"void", u""},
    {kSLFormDriverOnDeactivate, INVOKE_FUNC, u"OnDeactivate", u"", u"void", u""},
    {kSLFormDriverOnResize, INVOKE_FUNC, u"OnResize", u"short width, short height", u"void", u""},
    {kSLFormDriverOnInitialize, INVOKE_FUNC, u"OnInitialize", u"", u"void", u""},
    {kSLFormDriverOnTerminate, INVOKE_FUNC, u"OnTerminate", u"", u"void", u""},
};
constexpr PVTlMember kCmdMembers[] = {
    {1, INVOKE_PROPERTYGET, u"ID", u"", u"long", u"The command id; 0 once handled."},
    {1, INVOKE_PROPERTYPUT, u"ID", u"long id", u"void", u""},
};
constexpr PVTlMember kCmdUIMembers[] = {
    {1, INVOKE_PROPERTYGET, u"ID", u"", u"long", u""},
    {1, INVOKE_PROPERTYPUT, u"ID", u"long id", u"void", u""},
    {2, INVOKE_FUNC, u"Enable", u"VARIANT_BOOL on", u"void", u""},
    {3, INVOKE_FUNC, u"SetCheck", u"short state", u"void", u""},
    {4, INVOKE_FUNC, u"SetRadio", u"VARIANT_BOOL on", u"void", u""},
    {5, INVOKE_FUNC, u"SetText", u"BSTR text", u"void", u""},
    {6, INVOKE_FUNC, u"ContinueRouting", u"", u"void", u""},
};
constexpr PVTlInterface kInterfaces[] = {
    {u"IFormFuncs", IID_SLFormFuncs, u"IDispatch", TYPEFLAG_FDISPATCHABLE, u"Forms of scripts.", kFuncsMembers},
    {u"IFormDriver", IID_SLFormDriver, u"IDispatch", TYPEFLAG_FDISPATCHABLE, u"A form window.", kDriverMembers},
    {u"IFormDriverEvents", DIID_SLFormDriverEvents, u"IDispatch", 0, u"Events of a form window.", kDriverEvents},
    {u"ICmd", IID_SLCmd, u"IDispatch", TYPEFLAG_FDISPATCHABLE, u"A command.", kCmdMembers},
    {u"ICmdUI", IID_SLCmdUI, u"IDispatch", TYPEFLAG_FDISPATCHABLE, u"A command's menu item.", kCmdUIMembers},
};
constexpr PVTlImplType kDriverTypes[] = {{u"IFormDriver", IMPLTYPEFLAG_FDEFAULT},
                                         {u"IFormDriverEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlCoclass kCoclasses[] = {{u"FormDriver", CLSID_SLFormDriver, 0, u"", kDriverTypes}};
constexpr PVTlLibrary kLibrary{u"FormFuncs", LIBID_SLFormFuncs, 1, 0, 0, u"Form script objects",
                               kInterfaces, kCoclasses, {}};

CSLFormWndDriver& driver(CSLCmdTarget& self) { return static_cast<CSLFormWndDriver&>(self); }

HRESULT timerInterval(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  if (params.cArgs == 0) {
    if (result) *result = pvVariantLong(driver(self).GetTimerInterval());
    return S_OK;
  }
  LONG value = 0;
  const HRESULT hr = slDispLong(params, params.cArgs - 1, value);
  if (SUCCEEDED(hr)) driver(self).SetTimerInterval(value);
  return hr;
}

HRESULT isValid(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  if (result) *result = pvVariantBool(driver(self).IsValid());
  return S_OK;
}

template <void (CSLFormWndDriver::*Method)()>
HRESULT plain(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  (driver(self).*Method)();
  return S_OK;
}

HRESULT doModal(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  const LONG answer = driver(self).DoModal();
  if (result) *result = pvVariantLong(answer);
  return S_OK;
}

HRESULT endModal(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = slDispLong(params, 0, value);
  if (SUCCEEDED(hr)) driver(self).EndModal(value);
  return hr;
}

constexpr WORD kGetOrPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT | DISPATCH_METHOD;
constexpr SLDispatchMember kDriverMap[] = {
    {u"TimerInterval", 1, kGetOrPut, &timerInterval},
    {u"IsValid", 2, DISPATCH_PROPERTYGET | DISPATCH_METHOD, &isValid},
    {u"Activate", 3, DISPATCH_METHOD, &plain<&CSLFormWndDriver::Activate>},
    {u"DoModal", 4, DISPATCH_METHOD, &doModal},
    {u"EndModal", 5, DISPATCH_METHOD, &endModal},
    {u"Close", 6, DISPATCH_METHOD, &plain<&CSLFormWndDriver::Close>},
    {u"StopScript", 7, DISPATCH_METHOD, &plain<&CSLFormWndDriver::StopScript>},
    {u"RunScript", 8, DISPATCH_METHOD, &plain<&CSLFormWndDriver::RunScript>},
};

// The command objects answer only while their event runs.
HRESULT commandId(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  CSLCmd& command = static_cast<CSLCmd&>(self);
  if (!command.IsAlive()) return E_FAIL;
  if (params.cArgs == 0) {
    if (result) *result = pvVariantLong(command.m_nID);
    return S_OK;
  }
  return slDispLong(params, params.cArgs - 1, command.m_nID);
}

template <int Which>
HRESULT updateMember(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  CSLCmdUI& update = static_cast<CSLCmdUI&>(self);
  SLCommandState* state = update.State();
  if (!state) return E_FAIL;
  if (Which == 6) {
    update.AskContinueRouting();
    return S_OK;
  }
  if constexpr (Which == 5) {
    std::u16string text;
    if (const HRESULT hr = slDispText(params, 0, text); FAILED(hr)) return hr;
    state->text = std::move(text);
  } else {
    LONG value = 0;
    if (const HRESULT hr = slDispLong(params, 0, value); FAILED(hr)) return hr;
    if (Which == 2) state->enabled = value != 0;
    else state->checked = value != 0;
  }
  update.m_nID = 0;
  return S_OK;
}

constexpr SLDispatchMember kCmdMap[] = {{u"ID", 1, kGetOrPut, &commandId}};
constexpr SLDispatchMember kCmdUIMap[] = {
    {u"ID", 1, kGetOrPut, &commandId},
    {u"Enable", 2, DISPATCH_METHOD, &updateMember<2>},
    {u"SetCheck", 3, DISPATCH_METHOD, &updateMember<3>},
    {u"SetRadio", 4, DISPATCH_METHOD, &updateMember<4>},
    {u"SetText", 5, DISPATCH_METHOD, &updateMember<5>},
    {u"ContinueRouting", 6, DISPATCH_METHOD, &updateMember<6>},
};

// Every control of the form, nested ones after their frame.
std::vector<PVFmControl*> controlsOf(PVFmForm& form) {
  std::vector<PVFmControl*> controls;
  form.Frame().ForEachControl([&](PVFmControl& c) { controls.push_back(&c); });
  return controls;
}

}  // namespace

const PVTlLibrary& slFormFuncsTypeLibrary() { return kLibrary; }

// --- CSLFormWndDriverBase ----------------------------------------------------

CSLFormWndDriverBase::~CSLFormWndDriverBase() {
  if (window_) window_->CloseForm();
}

void CSLFormWndDriverBase::SetFormName(std::u16string name) {
  formName_ = std::move(name);
  ResetTypeInfo();
}

bool CSLFormWndDriverBase::IsLive() const { return window_ && window_->IsWindowAlive() && !window_->IsDesignMode(); }

HRESULT CSLFormWndDriverBase::GetTypeLib(LCID, ITypeLib** library) { return pvLoadTypeLibData(kLibrary, library); }

int CSLFormWndDriverBase::GetDynamicPropertyCount() {
  if (!window_) return 0;
  PVFmForm* form = window_->GetForm();
  return form ? 1 + static_cast<int>(controlsOf(*form).size()) : 1;
}

std::u16string CSLFormWndDriverBase::GetDynamicPropertyName(int index) {
  if (index == 0) return formName_;
  PVFmForm* form = window_ ? window_->GetForm() : nullptr;
  if (!form) return {};
  const std::vector<PVFmControl*> controls = controlsOf(*form);
  return index > 0 && static_cast<std::size_t>(index) <= controls.size() ? controls[index - 1]->Name()
                                                                          : std::u16string();
}

HRESULT CSLFormWndDriverBase::GetDynamicPropertyValue(int index, VARIANT& value) {
  PVFmForm* form = window_ ? window_->GetForm() : nullptr;
  if (!form) return E_FAIL;
  IDispatch* object = form;
  if (index != 0) {
    const std::vector<PVFmControl*> controls = controlsOf(*form);
    if (index < 0 || static_cast<std::size_t>(index) > controls.size()) return E_INVALIDARG;
    object = controls[index - 1];
  }
  value.vt = VT_DISPATCH;
  value.pdispVal = object;
  object->AddRef();
  return S_OK;
}

// --- CSLFormWndDriver --------------------------------------------------------

CSLFormWndDriver::CSLFormWndDriver() { SetIIDs(&IID_SLFormDriver, &DIID_SLFormDriverEvents); }

HRESULT CSLFormWndDriver::GetClassID(CLSID& out) {
  out = CLSID_SLFormDriver;
  return S_OK;
}

std::span<const SLDispatchMember> CSLFormWndDriver::DispatchMap() const { return kDriverMap; }

void CSLFormWndDriver::SetTimerInterval(LONG milliseconds) {
  timerInterval_ = milliseconds;
  if (!IsLive()) return;
  GetFormWnd()->KillFormTimer(kSLFormDriverTimer);
  if (milliseconds > 0) GetFormWnd()->SetFormTimer(kSLFormDriverTimer, static_cast<unsigned>(milliseconds));
}

void CSLFormWndDriver::Activate() {
  if (IsLive() && GetFormWnd()->IsFramed()) GetFormWnd()->ActivateParentFrame();
}

LONG CSLFormWndDriver::DoModal() {
  CSLFormWnd* window = GetFormWnd();
  if (!IsLive() || window->IsFramed()) return -1;
  const PVComPtr<IDispatch> keepAlive = PVComPtr<IDispatch>::Share(this);
  const int result = window->DoModal();
  if (CSLFormWnd* still = GetFormWnd()) still->ReleaseDriver();
  return result;
}

void CSLFormWndDriver::EndModal(LONG result) {
  if (IsLive() && GetFormWnd()->IsModal()) GetFormWnd()->EndModal(result);
}

void CSLFormWndDriver::Close() {
  if (!IsLive()) return;
  CSLFormWnd* window = GetFormWnd();
  if (window->IsFramed()) {
    window->PostCloseToParentFrame();
  } else if (window->IsModal()) {
    window->StopScript();
    window->DestroyFormWindow();
  }
}

void CSLFormWndDriver::StopScript() {
  if (IsLive()) GetFormWnd()->StopScript();
}

void CSLFormWndDriver::RunScript() {
  if (IsLive()) GetFormWnd()->RunScript();
}

void CSLFormWndDriver::Fire(DISPID event) {
  if (!IsLive()) return;
  SLEventArgs none;
  FireEvent(event, none);
}

void CSLFormWndDriver::OnFormTimer(unsigned id) {
  if (id == kSLFormDriverTimer) Fire(kSLFormDriverOnTimer);
}

void CSLFormWndDriver::OnFormResize(int width, int height) {
  if (!IsLive()) return;
  SLEventArgs args;
  for (int value : {width, height}) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = static_cast<SHORT>(value);
    args.Variant(v);
  }
  FireEvent(kSLFormDriverOnResize, args);
}

void CSLFormWndDriver::FireCommand(DISPID event, CSLCmd& command) {
  {
    SLEventArgs args;
    args.Dispatch(&command);
    FireEvent(event, args);
  }
  command.Disconnect();
}

bool CSLFormWndDriver::OnCommand(int id) {
  if (!IsLive()) return false;
  const PVComPtr<CSLCmd> command = PVComPtr<CSLCmd>::Share(new CSLCmd(id));
  FireCommand(kSLFormDriverOnCommand, *command.Get());
  return command->m_nID == 0;
}

bool CSLFormWndDriver::OnUpdateCommand(int id, SLCommandState& state) {
  if (!IsLive()) return false;
  const PVComPtr<CSLCmdUI> update = PVComPtr<CSLCmdUI>::Share(new CSLCmdUI(id, state));
  FireCommand(kSLFormDriverOnCommandUpdateUI, *update.Get());
  return update->m_nID == 0 && !update->ContinueRoutingAsked();
}

// --- CSLCmd and CSLCmdUI -----------------------------------------------------

CSLCmd::CSLCmd(LONG id) : m_nID(id) { SetIIDs(&IID_SLCmd, nullptr); }

std::span<const SLDispatchMember> CSLCmd::DispatchMap() const { return kCmdMap; }

HRESULT CSLCmd::GetTypeLib(LCID, ITypeLib** library) { return pvLoadTypeLibData(kLibrary, library); }

std::span<const SLDispatchMember> CSLCmdUI::DispatchMap() const { return kCmdUIMap; }
