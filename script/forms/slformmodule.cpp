#include "script/forms/slformmodule.h"

#include "platform/com/pvclassobjects.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformwnd.h"
#include "script/slarchive.h"

namespace {

constexpr DWORD kEventSourceFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE;

struct FormFuncsItem {
  PVComPtr<IDispatch> object;
  DWORD flags = 0;
};

FormFuncsItem& formFuncsItem() {
  static FormFuncsItem item;
  return item;
}

}  // namespace

void slSetFormFuncsItem(IDispatch* formFuncs, DWORD flags) {
  formFuncsItem().object = PVComPtr<IDispatch>::Share(formFuncs);
  formFuncsItem().flags = flags;
}

CSLFormModule::CSLFormModule(const SLEngineClass* engineClass) : CSLModule(nullptr, engineClass) {}

BOOL CSLFormModule::AttachFormWnd(CSLFormWnd* window) {
  window_ = window;
  if (!window || !window->AttachDriver()) return 0;
  window->GetDriver()->SetFormName(formName_);
  if (!Initialize(nullptr)) return 0;
  window->ControlWindow().SetDesignMode(false);
  return 1;
}

void CSLFormModule::SetFormName(std::u16string name) {
  formName_ = std::move(name);
  if (window_ && window_->GetDriver()) window_->GetDriver()->SetFormName(formName_);
}

void CSLFormModule::AddNamedItems() {
  ClearNamedItems();
  if (window_ && window_->GetDriver())
    AddNamedObject(u"FormDriver", static_cast<IDispatch*>(window_->GetDriver()), kEventSourceFlags, 1);
  if (const FormFuncsItem& funcs = formFuncsItem(); funcs.object)
    AddNamedObject(u"FormFuncs", funcs.object.Get(), funcs.flags, 1);
  if (PVFmForm* form = window_ ? window_->GetForm() : nullptr)
    form->Frame().ForEachControl([&](PVFmControl& c) {
      AddNamedObject(c.Name().c_str(), static_cast<IDispatch*>(&c), kEventSourceFlags, 1);
    });
  CSLModule::AddNamedItems();
}

bool CSLFormModule::MayCreateObject(std::u16string_view progIdOrClsid) {
  CLSID clsid{};
  return SUCCEEDED(slClassIdFromText(progIdOrClsid, clsid)) && pvIsClassRegisteredHere(clsid);
}

int CSLFormModule::OnStarted() {
  if (window_) window_->NotifyScriptStarted();
  return CSLModule::OnStarted();
}

int CSLFormModule::OnPaused() {
  if (window_) window_->NotifyScriptPaused();
  return CSLModule::OnPaused();
}

int CSLFormModule::OnResumed() {
  if (window_) window_->NotifyScriptResumed();
  return CSLModule::OnResumed();
}

int CSLFormModule::OnStopped() {
  if (window_) window_->NotifyScriptStopped();
  return CSLModule::OnStopped();
}

void CSLFormModule::SerializeForm(CSLArchiveWriter& archive) {
  Serialize(archive);
  archive.WriteString(formName_);
  if (window_) window_->WriteFormState(archive);
}

void CSLFormModule::SerializeForm(CSLArchiveReader& archive) {
  Serialize(archive);
  SetFormName(archive.ReadString());
  if (window_) window_->ReadFormState(archive);
}
