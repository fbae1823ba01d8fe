/*
 * Gives scripts their view of button and pop-up controls. A call finds its row by dispatch id in
 * the class's member table, the row's thunk unpacks the arguments, and the member checks that the
 * object still has its model before it works on the control, the settings functions or the host.
 * The shared base supplies the common rows and members; each class appends rows at its own ids.
 * Objects are handed out by pvCommandBarControlOf, which reuses the one a control already has.
 * Once the control is deleted through the object, its members answer E_FAIL.
 */
#include "cmdbars/automation/pvcommandbarcontrolobj.h"

#include "automation/pvmemberkinds.h"
#include "cmdbars/automation/pvcbcontrolsettings.h"
#include "cmdbars/automation/pvcmdbarscriptargs.h"
#include "cmdbars/automation/pvcommandbarcontrolsobj.h"
#include "cmdbars/automation/pvcommandbarobj.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "platform/com/pvbstr.h"

#include <new>

namespace {

// The control metrics scripts read; setting them does nothing.
constexpr LONG kScriptHeight = 16;
constexpr LONG kScriptWidth = 18;

// A text given through a VARIANT must be a string.
const BSTR* textOf(const VARIANT& value) { return value.vt == VT_BSTR ? &value.bstrVal : nullptr; }

// Serves the properties that have a fixed answer. It still goes through the detached check, so a
// cut-off object fails here as it does for real properties.
template <class T>
HRESULT constant(T& self, PVInvokeArgs& args, LONG value) {
  return pvGiveLong(args, [&](LONG* out) {
    *out = 0;
    if (self.IsDetached()) return E_FAIL;
    *out = value;
    return S_OK;
  });
}

// Accepts a put and drops the value, so a script that assigns to such a property goes on without
// an error.
template <class T>
HRESULT ignored(T& self, PVInvokeArgs&) {
  return self.IsDetached() ? E_FAIL : S_OK;
}

}  // namespace

// The rows common to both classes, ids 1 to 19. A property that can be set has two rows with the
// same id, told apart by kGet and kPut. The count must follow the table: a row too many does not
// compile, while a row too few leaves an empty entry at the end that the joined tables would carry
// along.
template <class T>
const std::array<PVMember<T>, PVCommandBarControlBase<T>::kControlMemberCount>&
PVCommandBarControlBase<T>::ControlMembers() {
  static constexpr std::array<PVMember<T>, kControlMemberCount> kMembers = {{
      {1, kMethod, [](T& self, PVInvokeArgs& args) { return self.Copy(args[0], args[1]); }},
      {2, kMethod, [](T& self, PVInvokeArgs&) { return self.Delete(); }},
      {3, kMethod, [](T& self, PVInvokeArgs&) { return self.Execute(); }},
      {4, kMethod, [](T& self, PVInvokeArgs& args) { return self.Move(args[0], args[1]); }},
      {5, kMethod, [](T& self, PVInvokeArgs&) { return self.Reset(); }},
      {6, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_BuiltIn(out); });
       }},
      {7, kGet, [](T& self, PVInvokeArgs& args) { return pvGiveLong(args, [&](LONG* out) { return self.get_Id(out); }); }},
      {8, kGet,
       [](T& self, PVInvokeArgs& args) { return pvGiveLong(args, [&](LONG* out) { return self.get_type(out); }); }},
      {9, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_BeginGroup(out); });
       }},
      {9, kPut, [](T& self, PVInvokeArgs& args) { return self.put_BeginGroup(args.Bool(0)); }},
      {10, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveVariant(args, [&](VARIANT* out) { return self.get_DescriptionText(out); });
       }},
      {10, kPut, [](T& self, PVInvokeArgs& args) { return self.put_DescriptionText(args[0]); }},
      {11, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_Enabled(out); });
       }},
      {11, kPut, [](T& self, PVInvokeArgs& args) { return self.put_Enabled(args.Bool(0)); }},
      {12, kGet, [](T& self, PVInvokeArgs& args) { return constant(self, args, kScriptHeight); }},
      {12, kPut, ignored<T>},
      {13, kGet, [](T& self, PVInvokeArgs& args) { return constant(self, args, 0); }},
      {13, kPut, ignored<T>},
      {14, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveVariant(args, [&](VARIANT* out) { return self.get_OnAction(out); });
       }},
      {14, kPut, [](T& self, PVInvokeArgs& args) { return self.put_OnAction(args[0]); }},
      {15, kGet,
       [](T& self, PVInvokeArgs& args) { return pvGiveLong(args, [&](LONG* out) { return self.get_State(out); }); }},
      {15, kPut, [](T& self, PVInvokeArgs& args) { return self.put_State(args.Long(0)); }},
      {16, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveVariant(args, [&](VARIANT* out) { return self.get_TooltipText(out); });
       }},
      {16, kPut, [](T& self, PVInvokeArgs& args) { return self.put_TooltipText(args[0]); }},
      {17, kGet, [](T& self, PVInvokeArgs& args) { return constant(self, args, 0); }},
      {17, kPut, ignored<T>},
      {18, kGet,
       [](T& self, PVInvokeArgs& args) {
         // Id 18 reads as false on an attached object. It is written out here because the helper
         // for fixed answers gives a LONG, not a boolean.
         return pvGiveBool(args, [&](VARIANT_BOOL* out) {
           *out = VARIANT_FALSE;
           return self.IsDetached() ? E_FAIL : S_OK;
         });
       }},
      {18, kPut, ignored<T>},
      {19, kGet, [](T& self, PVInvokeArgs& args) { return constant(self, args, kScriptWidth); }},
      {19, kPut, ignored<T>},
  }};
  return kMembers;
}

// Works out the destination for Copy and Move. An omitted bar leaves `into` null and an omitted
// position gives -1, and both go to the model in that form. On failure the caller must stop before
// it touches the control.
template <class T>
HRESULT PVCommandBarControlBase<T>::Target(VARIANT& toBar, VARIANT& before, PVCBControls*& into, LONG& position) {
  // No conversion is tried: a VT_I2 of 3 gives position 3, the string "3" gives E_INVALIDARG.
  const std::optional<LONG> at = pvOptionalLongArg(before, -1);
  if (!at) return E_INVALIDARG;
  position = *at;
  into = nullptr;
  if (pvIsMissingArg(toBar)) return S_OK;
  const PVCmdBars* active = this->Host().Manager().GetActiveSet();
  // The bar is searched for through the active set, so without an active set any bar given is
  // refused.
  PVCmdBar* bar = toBar.vt == VT_DISPATCH && active ? pvFindCmdBarByDispatch(*active, toBar.pdispVal) : nullptr;
  if (!bar) return E_INVALIDARG;
  into = &bar->Controls();
  return S_OK;
}

// The arguments are resolved in full before the model is called, so a bad bar or position leaves
// everything as it was.
template <class T>
HRESULT PVCommandBarControlBase<T>::Copy(VARIANT toBar, VARIANT before) {
  PVCBControl* control = this->GetModel();
  if (!control) return E_FAIL;
  PVCBControls* into = nullptr;
  LONG position = -1;
  if (const HRESULT hr = Target(toBar, before, into, position); FAILED(hr)) return hr;
  control->Copy(into, position);
  return S_OK;
}

// The model may be gone when the control's Move returns, so nothing after that call may use
// GetModel() or `control`.
template <class T>
HRESULT PVCommandBarControlBase<T>::Move(VARIANT toBar, VARIANT before) {
  PVCBControl* control = this->GetModel();
  if (!control) return E_FAIL;
  PVCBControls* into = nullptr;
  LONG position = -1;
  if (const HRESULT hr = Target(toBar, before, into, position); FAILED(hr)) return hr;
  control->Move(into, position);  // a control of the author's goes, which detaches this object
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::Delete() {
  PVCBControl* control = this->GetModel();
  if (!control) return E_FAIL;
  // Detaching comes first: the control forgets this object, so its removal cannot release the
  // model's reference a second time. It also clears the model pointer, which is why `control` was
  // saved above. The caller's own reference keeps the object alive until the return, and a second
  // Delete then gives E_FAIL.
  this->Detach();
  control->Delete();
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::Execute() {
  PVCBControl* control = this->GetModel();
  if (!control) return E_FAIL;
  // Only positive ids are sent to the frame; for others the call succeeds and does nothing.
  if (control->GetId() > 0) this->Host().SendCommand(control->GetId());
  return S_OK;
}

// Succeeds also where there is nothing to reset to, as for a control that is not built in or an
// active set without a parent.
template <class T>
HRESULT PVCommandBarControlBase<T>::Reset() {
  PVCBControl* control = this->GetModel();
  if (!control) return E_FAIL;
  pvResetControl(this->Host().Manager(), *control);
  return S_OK;
}

// The getters share this order: a null pointer is refused first, then the result gets a neutral
// value, and only then is the detached state checked. A caller that ignores E_FAIL therefore still
// reads a defined value.
template <class T>
HRESULT PVCommandBarControlBase<T>::get_BuiltIn(VARIANT_BOOL* builtIn) {
  if (!builtIn) return E_POINTER;
  *builtIn = VARIANT_FALSE;
  if (this->IsDetached()) return E_FAIL;
  *builtIn = pvScriptBool(this->GetModel()->IsBuiltIn());
  return S_OK;
}

// Scripts get the control's uid here, not the command id that Execute sends and that the command
// records are found by.
template <class T>
HRESULT PVCommandBarControlBase<T>::get_Id(LONG* id) {
  if (!id) return E_POINTER;
  *id = 0;
  if (this->IsDetached()) return E_FAIL;
  *id = static_cast<LONG>(this->GetModel()->GetUid());
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_type(LONG* type) {
  if (!type) return E_POINTER;
  *type = 0;
  if (this->IsDetached()) return E_FAIL;
  *type = this->GetModel()->GetType();
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_BeginGroup(VARIANT_BOOL* on) {
  if (!on) return E_POINTER;
  *on = VARIANT_FALSE;
  if (this->IsDetached()) return E_FAIL;
  *on = pvScriptBool(this->GetModel()->GetBeginGroup());
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_BeginGroup(VARIANT_BOOL on) {
  if (this->IsDetached()) return E_FAIL;
  // Any nonzero value counts as true here, so 1 works as well as VARIANT_TRUE. A refused group, as
  // on the first shown button, still reports success.
  pvSetControlBeginGroup(this->Host().Manager(), *this->GetModel(), on != VARIANT_FALSE);
  return S_OK;
}

// Hands the string over in the variant, which then owns it. The caller must have checked `out` and
// initialized it.
template <class T>
HRESULT PVCommandBarControlBase<T>::GiveText(std::u16string_view text, VARIANT* out) {
  out->vt = VT_BSTR;
  out->bstrVal = pvAllocBstr(text);
  if (!out->bstrVal) {
    // The type goes back to VT_EMPTY before the throw, so the variant does not claim a string it
    // lacks. Running out of memory leaves as an exception, not as a result code.
    out->vt = VT_EMPTY;
    throw std::bad_alloc();
  }
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_DescriptionText(VARIANT* text) {
  if (!text) return E_POINTER;
  // VariantInit frees nothing: the argument is taken as pure output, and a string already held in
  // it would be lost.
  VariantInit(text);
  if (this->IsDetached()) return E_FAIL;
  return GiveText(pvControlDescription(*this->GetModel()), text);
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_DescriptionText(VARIANT text) {
  if (this->IsDetached()) return E_FAIL;
  // The pointer separates a wrong type from a null string: a VT_BSTR holding null passes this
  // check, a VT_I4 of 5 gives E_INVALIDARG.
  const BSTR* given = textOf(text);
  if (!given) return E_INVALIDARG;
  pvSetControlDescription(this->Host().Manager(), *this->GetModel(), pvBstrView(*given));
  return S_OK;
}

// The value belongs to the command record, so controls that share a command id read the same one.
template <class T>
HRESULT PVCommandBarControlBase<T>::get_Enabled(VARIANT_BOOL* on) {
  if (!on) return E_POINTER;
  *on = VARIANT_FALSE;
  if (this->IsDetached()) return E_FAIL;
  *on = pvScriptBool(pvControlEnabled(this->Host().Manager(), *this->GetModel()));
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_Enabled(VARIANT_BOOL on) {
  if (this->IsDetached()) return E_FAIL;
  pvSetControlEnabled(this->Host().Manager(), *this->GetModel(), on != VARIANT_FALSE);
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_OnAction(VARIANT* macro) {
  if (!macro) return E_POINTER;
  VariantInit(macro);
  if (this->IsDetached()) return E_FAIL;
  // The control's own macro text is given directly; unlike the tooltip and description it has no
  // default of the command behind it.
  return GiveText(this->GetModel()->GetOnAction().Text(), macro);
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_OnAction(VARIANT macro) {
  if (this->IsDetached()) return E_FAIL;
  const BSTR* given = textOf(macro);
  if (!given) return E_INVALIDARG;
  // For a built-in control this changes nothing and the script still gets S_OK.
  pvSetControlOnAction(this->Host().Manager(), *this->GetModel(), pvBstrView(*given));
  return S_OK;
}

// Goes through pvControlState, so a script never sees the raw -1 of an unset check value but 1 in
// its place.
template <class T>
HRESULT PVCommandBarControlBase<T>::get_State(LONG* state) {
  if (!state) return E_POINTER;
  *state = 0;
  if (this->IsDetached()) return E_FAIL;
  *state = pvControlState(this->Host().Manager(), *this->GetModel());
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_State(LONG state) {
  if (this->IsDetached()) return E_FAIL;
  pvSetControlState(this->Host().Manager(), *this->GetModel(), state);
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_TooltipText(VARIANT* text) {
  if (!text) return E_POINTER;
  VariantInit(text);
  if (this->IsDetached()) return E_FAIL;
  // May be the command's default text, so reading a tooltip does not show whether the control has
  // one of its own.
  return GiveText(pvControlToolTip(*this->GetModel()), text);
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_TooltipText(VARIANT text) {
  if (this->IsDetached()) return E_FAIL;
  const BSTR* given = textOf(text);
  if (!given) return E_INVALIDARG;
  pvSetControlToolTip(this->Host().Manager(), *this->GetModel(), pvBstrView(*given));
  return S_OK;
}

// The copied id is kept in the manager, not in this object, so a face copied from a button can be
// pasted on a pop-up, even after this object is gone.
template <class T>
HRESULT PVCommandBarControlBase<T>::CopyFace() {
  if (this->IsDetached()) return E_FAIL;
  this->Host().Manager().SetCopiedFaceId(this->GetModel()->GetFaceId());
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::PasteFace() {
  if (this->IsDetached()) return E_FAIL;
  const int face = this->Host().Manager().GetCopiedFaceId();
  // A negative id means there is no face to paste; the control then keeps its own and the call
  // succeeds.
  if (face >= 0) pvSetControlFace(this->Host().Manager(), *this->GetModel(), face);
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_BuiltInFace(VARIANT_BOOL* on) {
  if (!on) return E_POINTER;
  *on = VARIANT_FALSE;
  if (this->IsDetached()) return E_FAIL;
  *on = pvScriptBool(this->GetModel()->GetBuiltInFace());
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_BuiltInFace(VARIANT_BOOL on) {
  if (this->IsDetached()) return E_FAIL;
  // Only true acts. Setting false does nothing, because the built-in face is given up by choosing
  // another one through put_faceId or PasteFace.
  if (on != VARIANT_FALSE) pvRestoreControlFace(this->Host().Manager(), *this->GetModel());
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::get_faceId(LONG* face) {
  if (!face) return E_POINTER;
  *face = 0;
  if (this->IsDetached()) return E_FAIL;
  *face = this->GetModel()->GetFaceId();
  return S_OK;
}

template <class T>
HRESULT PVCommandBarControlBase<T>::put_faceId(LONG face) {
  if (this->IsDetached()) return E_FAIL;
  pvSetControlFace(this->Host().Manager(), *this->GetModel(), face);
  return S_OK;
}

// The member bodies are defined in this source file, so the two classes get their code from these
// lines. They must stay below the definitions, since an explicit instantiation covers only members
// defined before it, and a further class built on the base needs a line of its own.
template class PVCommandBarControlBase<PVCommandBarButtonObj>;
template class PVCommandBarControlBase<PVCommandBarPopupObj>;

namespace {

// The control's rows, then the class's own.
template <class T, std::size_t N>
constexpr std::array<PVMember<T>, PVCommandBarControlBase<T>::kControlMemberCount + N> joined(
    const std::array<PVMember<T>, PVCommandBarControlBase<T>::kControlMemberCount>& base,
    const std::array<PVMember<T>, N>& own) {
  // The size is the common count plus N: the 30 common rows make 36 with a button's 6 and 39 with
  // a pop-up's 9.
  std::array<PVMember<T>, PVCommandBarControlBase<T>::kControlMemberCount + N> all{};
  std::size_t i = 0;
  for (const auto& member : base) all[i++] = member;
  for (const auto& member : own) all[i++] = member;
  return all;
}

// The face rows of buttons and pop-ups, at the class's dispatch ids.
template <class T>
std::array<PVMember<T>, 6> faceMembers(DISPID first) {
  // The ids run on from `first`: with 0x10001, CopyFace is 0x10001, PasteFace 0x10002 and both
  // BuiltInFace rows 0x10003. The two faceId rows carry id 0 until the caller sets it, because
  // their id does not follow on in both classes.
  return {{
      {first, kMethod, [](T& self, PVInvokeArgs&) { return self.CopyFace(); }},
      {first + 1, kMethod, [](T& self, PVInvokeArgs&) { return self.PasteFace(); }},
      {first + 2, kGet,
       [](T& self, PVInvokeArgs& args) {
         return pvGiveBool(args, [&](VARIANT_BOOL* out) { return self.get_BuiltInFace(out); });
       }},
      {first + 2, kPut, [](T& self, PVInvokeArgs& args) { return self.put_BuiltInFace(args.Bool(0)); }},
      {0, kGet, [](T& self, PVInvokeArgs& args) { return pvGiveLong(args, [&](LONG* out) { return self.get_faceId(out); }); }},
      {0, kPut, [](T& self, PVInvokeArgs& args) { return self.put_faceId(args.Long(0)); }},
  }};
}

}  // namespace

std::span<const PVMember<PVCommandBarButtonObj>> PVCommandBarButtonObj::Members() {
  // Built on the first call and kept for the life of the program, as the returned span points into
  // it.
  static const auto kMembers = [] {
    auto face = faceMembers<PVCommandBarButtonObj>(0x10001);
    // Entries 4 and 5 are the get and put rows of faceId and must share one id. Reordering the
    // rows in faceMembers would break these indexes.
    face[4].id = face[5].id = 0x10004;
    return joined(ControlMembers(), face);
  }();
  return kMembers;
}

std::span<const PVMember<PVCommandBarPopupObj>> PVCommandBarPopupObj::Members() {
  using Self = PVCommandBarPopupObj;
  static const auto kMembers = [] {
    auto face = faceMembers<Self>(0x20001);
    // Caption and Controls take 0x20004 and 0x20005 here, so faceId comes after them, not straight
    // after BuiltInFace as on a button.
    face[4].id = face[5].id = 0x20006;
    const std::array<PVMember<Self>, 9> own = {{
        face[0], face[1], face[2], face[3],
        {0x20004, kGet,
         [](Self& self, PVInvokeArgs& args) {
           return pvGiveString(args, [&](BSTR* out) { return self.get_Caption(out); });
         }},
        {0x20004, kPut, [](Self& self, PVInvokeArgs& args) { return self.put_Caption(args.String(0)); }},
        {0x20005, kGet,
         [](Self& self, PVInvokeArgs& args) {
           return pvGiveDispatch(args, [&](IDispatch** out) { return self.get_Controls(out); });
         }},
        face[4], face[5],
    }};
    return joined(ControlMembers(), own);
  }();
  return kMembers;
}

// Returns a newly allocated string that the caller frees.
HRESULT PVCommandBarPopupObj::get_Caption(BSTR* caption) {
  if (!caption) return E_POINTER;
  *caption = nullptr;
  if (IsDetached()) return E_FAIL;
  const PVCBText& own = GetModel()->GetCaption();
  // An unset or null caption is no error: the caller gets a null string with S_OK.
  if (own.IsUnset() || own.IsNull()) return S_OK;
  *caption = pvAllocBstr(own.Text());
  if (!*caption) throw std::bad_alloc();
  return S_OK;
}

HRESULT PVCommandBarPopupObj::put_Caption(BSTR caption) {
  if (IsDetached()) return E_FAIL;
  GetModel()->SetCaption(PVCBText::Of(pvBstrView(caption)));
  // Without an active set the caption is still changed, only nothing is marked.
  if (PVCmdBars* active = Host().Manager().GetActiveSet()) active->MarkModified();
  return S_OK;
}

HRESULT PVCommandBarPopupObj::get_Controls(IDispatch** controls) {
  if (!controls) return E_POINTER;
  *controls = nullptr;
  if (IsDetached()) return E_FAIL;
  return pvPopupControlsOf(*GetModel(), Host(), controls);
}

// Gives the script object for a control, made on the first request and the same one afterwards.
// The caller owns the reference in `out`. S_OK does not promise an object: a null control gives
// null, so callers must look at `out` too.
HRESULT pvCommandBarControlOf(PVCBControl* control, PVCmdBarScriptHost& host, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!control) return S_OK;
  // Wrap fills a void pointer as QueryInterface does. The cast relies on the interfaces asked for
  // below deriving from IDispatch.
  void** place = reinterpret_cast<void**>(out);
  switch (control->GetType()) {
    case PVCBControl::kButton: return PVCommandBarButtonObj::Wrap(*control, host, IID_CommandBarButton, place);
    case PVCBControl::kPopup: return PVCommandBarPopupObj::Wrap(*control, host, IID_CommandBarPopup, place);
    // Edit and combo box controls have no script object, so they end as a null result with S_OK.
    // Naming them instead of using a default lets compiler warnings point here when a new kind is
    // added.
    case PVCBControl::kEdit:
    case PVCBControl::kComboBox: break;
  }
  return S_OK;
}
