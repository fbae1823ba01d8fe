/*
 * Presents one bar to scripts as a CommandBar object and finds the bar behind such an object
 * again. Calls arrive through the member table, whose rows turn script arguments into typed ones
 * and pass them to methods that read or change the wrapped model. The methods share one state,
 * whether the object is still attached to its bar: once Delete has detached it, they answer
 * E_FAIL. Getters check the out pointer first and clear it before the attachment test, so a failed
 * call still leaves a defined value.
 */
#include "cmdbars/automation/pvcommandbarobj.h"

#include "automation/pvmemberkinds.h"
#include "cmdbars/automation/pvcmdbarscriptargs.h"
#include "cmdbars/automation/pvcommandbarcontrolobj.h"
#include "cmdbars/automation/pvcommandbarcontrolsobj.h"
#include "platform/com/pvbstr.h"

#include <new>

std::span<const PVMember<PVCommandBarObj>> PVCommandBarObj::Members() {
  using Self = PVCommandBarObj;
  // A readable and writable property has two rows with the same id, told apart by kGet and kPut.
  // The put row of 8 stores nothing: it answers S_OK, or E_FAIL on a detached object.
  static constexpr PVMember<Self> kMembers[] = {
      {1, kMethod, [](Self& self, PVInvokeArgs&) { return self.Delete(); }},
      {2, kMethod, [](Self& self, PVInvokeArgs&) { return self.Reset(); }},
      {3, kMethod,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) {
           return self.FindControl(args.Long(0), args.Long(1), args[2], args[3], out);
         });
       }},
      {4, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_BuiltIn(out); });
       }},
      {5, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) { return self.get_Controls(out); });
       }},
      {6, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_Enabled(out); });
       }},
      {6, kPut, [](Self& self, PVInvokeArgs& args) { return self.put_Enabled(args.Bool(0)); }},
      {7, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveString(args, [&](BSTR* out) { return self.get_name(out); });
       }},
      {7, kPut, [](Self& self, PVInvokeArgs& args) { return self.put_name(args.String(0)); }},
      {8, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveLong(args, [&](LONG* out) { return self.get_Position(out); });
       }},
      {8, kPut, [](Self& self, PVInvokeArgs&) { return self.IsDetached() ? E_FAIL : S_OK; }},
      {9, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_Visible(out); });
       }},
      {9, kPut, [](Self& self, PVInvokeArgs& args) { return self.put_Visible(args.Bool(0)); }},
      {10, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_ReadOnly(out); });
       }},
      {10, kPut, [](Self& self, PVInvokeArgs& args) { return self.put_ReadOnly(args.Bool(0)); }},
  };
  return kMembers;
}

HRESULT PVCommandBarObj::Delete() {
  // The pointer is taken before Detach, because GetModel() gives null afterwards. Detaching first
  // also means that this object no longer refers to the bar while the bar is being deleted; a
  // second Delete from the script gets E_FAIL.
  PVCmdBar* bar = GetModel();
  if (!bar) return E_FAIL;
  Detach();
  bar->Delete();
  return S_OK;
}

HRESULT PVCommandBarObj::Reset() {
  PVCmdBar* bar = GetModel();
  if (!bar) return E_FAIL;
  // Only a built-in bar that has a window is reset. For other bars the call changes nothing and
  // still reports S_OK.
  if (bar->IsBuiltIn() && bar->GetWindow()) bar->Reset();
  return S_OK;
}

HRESULT PVCommandBarObj::FindControl(LONG type, LONG id, VARIANT visible, VARIANT recursive, IDispatch** control) {
  if (!control) return E_POINTER;
  *control = nullptr;
  if (IsDetached()) return E_FAIL;
  // The flags are checked in the shared helper, so a visible or recursive argument that is no
  // boolean comes back as E_INVALIDARG with a null control.
  return pvFindCommandBarControl(*GetModel(), Host(), type, id, visible, recursive, control);
}

HRESULT PVCommandBarObj::get_BuiltIn(VARIANT_BOOL* builtIn) {
  if (!builtIn) return E_POINTER;
  *builtIn = VARIANT_FALSE;
  if (IsDetached()) return E_FAIL;
  *builtIn = pvScriptBool(GetModel()->IsBuiltIn());
  return S_OK;
}

HRESULT PVCommandBarObj::get_Controls(IDispatch** controls) {
  if (!controls) return E_POINTER;
  *controls = nullptr;
  if (IsDetached()) return E_FAIL;
  // The result wraps the collection of the bar, not a snapshot, so what a script adds through it
  // lands on this bar.
  return pvCommandBarControlsOf(*GetModel(), Host(), controls);
}

HRESULT PVCommandBarObj::get_Enabled(VARIANT_BOOL* enabled) {
  if (!enabled) return E_POINTER;
  *enabled = VARIANT_FALSE;
  if (IsDetached()) return E_FAIL;
  *enabled = pvScriptBool(GetModel()->IsEnabled());
  return S_OK;
}

HRESULT PVCommandBarObj::put_Enabled(VARIANT_BOOL enabled) {
  if (IsDetached()) return E_FAIL;
  // Only VARIANT_TRUE (-1) counts as true in this comparison; VARIANT_FALSE switches the bar off.
  GetModel()->SetEnabled(enabled == VARIANT_TRUE);
  return S_OK;
}

HRESULT PVCommandBarObj::get_name(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  if (IsDetached()) return E_FAIL;
  // An empty name goes out as a null BSTR, which COM treats as an empty string. With that case
  // settled here, a null from the allocation below can only mean that memory ran out.
  if (GetModel()->GetName().empty()) return S_OK;
  *name = pvAllocBstr(GetModel()->GetName());
  if (!*name) throw std::bad_alloc();
  return S_OK;
}

HRESULT PVCommandBarObj::put_name(BSTR name) {
  if (IsDetached()) return E_FAIL;
  GetModel()->SetName(pvBstrView(name));
  return S_OK;
}

// The answer does not depend on the model: a script that writes 1 to the position gets S_OK and
// still reads 5.
HRESULT PVCommandBarObj::get_Position(LONG* position) {
  if (!position) return E_POINTER;
  *position = 0;
  if (IsDetached()) return E_FAIL;
  *position = 5;  // pvcbPosFloating, wherever the bar is docked
  return S_OK;
}

HRESULT PVCommandBarObj::get_Visible(VARIANT_BOOL* visible) {
  if (!visible) return E_POINTER;
  *visible = VARIANT_FALSE;
  if (IsDetached()) return E_FAIL;
  *visible = pvScriptBool(GetModel()->IsVisible());
  return S_OK;
}

HRESULT PVCommandBarObj::put_Visible(VARIANT_BOOL visible) {
  if (IsDetached()) return E_FAIL;
  GetModel()->SetVisible(visible == VARIANT_TRUE);
  return S_OK;
}

// ReadOnly is the lock of the bar under its script name; put_ReadOnly sets the same state.
HRESULT PVCommandBarObj::get_ReadOnly(VARIANT_BOOL* readOnly) {
  if (!readOnly) return E_POINTER;
  *readOnly = VARIANT_FALSE;
  if (IsDetached()) return E_FAIL;
  *readOnly = pvScriptBool(GetModel()->IsLocked());
  return S_OK;
}

HRESULT PVCommandBarObj::put_ReadOnly(VARIANT_BOOL readOnly) {
  if (IsDetached()) return E_FAIL;
  GetModel()->SetLocked(readOnly == VARIANT_TRUE);
  return S_OK;
}

HRESULT pvCommandBarOf(PVCmdBar& bar, PVCmdBarScriptHost& host, IDispatch** out) {
  return PVCommandBarObj::Wrap(bar, host, IID_CommandBar, reinterpret_cast<void**>(out));
}

// Identity is decided by comparing interface pointers, so only the very object that a bar of this
// set holds as its automation object matches. A bar without such an object is skipped, since the
// cast gives null.
PVCmdBar* pvFindCmdBarByDispatch(const PVCmdBars& set, IDispatch* object) {
  if (!object) return nullptr;
  PVComPtr<IDispatch> asked;
  // The query filters out objects of other kinds. The reference it adds belongs to the smart
  // pointer and is released on return, so the caller's own count is unchanged.
  if (FAILED(object->QueryInterface(IID_CommandBar, asked.PutVoid()))) return nullptr;
  for (const auto& [name, bar] : set.Bars()) {
    auto* own = dynamic_cast<PVCommandBarObj*>(bar->GetAutomationObject());
    if (own && static_cast<IDispatch*>(own) == asked.Get())
      return bar.get();
  }
  return nullptr;
}
