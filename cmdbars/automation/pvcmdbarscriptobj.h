#pragma once

#include "automation/pvautomationobject.h"
#include "cmdbars/automation/pvcmdbarscripthost.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "platform/com/pvvariant.h"

// What every command-bar automation object shares: its model object (not
// owned), which holds one reference to it, the host, and the detached
// flag. A detached object answers E_FAIL from every member; it is cut off
// when its model goes or when a Delete through it takes the model away.
template <class T, class Model>
class PVCmdBarScriptObj : public PVAutomationObject<T>, public PVCmdBarScriptObject<Model> {
public:
  PVCmdBarScriptObj(Model& model, PVCmdBarScriptHost& host) : model_(&model), host_(host) {}

  // The object of the model, made on the first request; one new reference
  // in `out` (as the interface asked for). The model keeps its own.
  template <class... Extra>
  static HRESULT Wrap(Model& model, PVCmdBarScriptHost& host, REFIID riid, void** out, Extra... extra) {
    if (!out) return E_POINTER;
    *out = nullptr;
    PVCmdBarScriptObject<Model>* held = model.GetAutomationObject();
    T* object = dynamic_cast<T*>(held);
    if (held && !object) return E_NOINTERFACE;
    if (!object) {
      object = pvAutomationAllocationFails() ? nullptr : new (std::nothrow) T(model, host, extra...);
      if (!object) return E_OUTOFMEMORY;
      object->AddRef();  // the model's reference
      model.SetAutomationObject(object);
    }
    return object->QueryInterface(riid, out);
  }

  void OnModelGone() override {
    model_ = nullptr;
    this->Release();  // the model's reference
  }
  void Rebind(Model& model) override { model_ = &model; }

  bool IsDetached() const { return !model_; }
  Model* GetModel() const { return model_; }

protected:
  PVCmdBarScriptHost& Host() const { return host_; }
  // The object lets go of its model (which forgets it) and is detached.
  void Detach() {
    if (!model_) return;
    model_->SetAutomationObject(nullptr);
    model_ = nullptr;
    this->Release();  // the model's reference; the caller holds its own
  }

private:
  Model* model_;
  PVCmdBarScriptHost& host_;
};

// The member tables' thunks give a member's out-value as the call's result.
template <class Call>
HRESULT pvGiveDispatch(PVInvokeArgs& args, Call call) {
  IDispatch* out = nullptr;
  const HRESULT hr = call(&out);
  return args.GiveDispatch(hr, out);
}
template <class Call>
HRESULT pvGiveLong(PVInvokeArgs& args, Call call) {
  LONG out = 0;
  const HRESULT hr = call(&out);
  return args.GiveLong(hr, out);
}
template <class Call>
HRESULT pvGiveBool(PVInvokeArgs& args, Call call) {
  VARIANT_BOOL out = VARIANT_FALSE;
  const HRESULT hr = call(&out);
  return args.GiveBool(hr, out);
}
template <class Call>
HRESULT pvGiveString(PVInvokeArgs& args, Call call) {
  BSTR out = nullptr;
  const HRESULT hr = call(&out);
  return args.GiveString(hr, out);
}
template <class Call>
HRESULT pvGiveVariant(PVInvokeArgs& args, Call call) {
  VARIANT out;
  VariantInit(&out);
  const HRESULT hr = call(&out);
  return args.GiveVariant(hr, out);
}

// A boolean as scripts see it.
inline VARIANT_BOOL pvScriptBool(bool on) { return on ? VARIANT_TRUE : VARIANT_FALSE; }
