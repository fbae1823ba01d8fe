#pragma once

#include "cmdbars/automation/pvcmdbarscriptargs.h"
#include "cmdbars/automation/pvcmdbarscriptids.h"
#include "cmdbars/automation/pvcmdbarscriptobj.h"

#include <array>

// CommandBarControl, the members that CommandBarButton and CommandBarPopup
// open with; T is the concrete class. Copy, Delete and Move act on the
// control's own collection or on a bar of the active set.
template <class T>
class PVCommandBarControlBase : public PVCmdBarScriptObj<T, PVCBControl> {
public:
  using PVCmdBarScriptObj<T, PVCBControl>::PVCmdBarScriptObj;

  HRESULT Copy(VARIANT toBar, VARIANT before);
  HRESULT Delete();
  HRESULT Execute();
  HRESULT Move(VARIANT toBar, VARIANT before);
  HRESULT Reset();
  HRESULT get_BuiltIn(VARIANT_BOOL* builtIn);
  HRESULT get_Id(LONG* id);
  HRESULT get_type(LONG* type);
  HRESULT get_BeginGroup(VARIANT_BOOL* on);
  HRESULT put_BeginGroup(VARIANT_BOOL on);
  HRESULT get_DescriptionText(VARIANT* text);
  HRESULT put_DescriptionText(VARIANT text);
  HRESULT get_Enabled(VARIANT_BOOL* on);
  HRESULT put_Enabled(VARIANT_BOOL on);
  HRESULT get_OnAction(VARIANT* macro);
  HRESULT put_OnAction(VARIANT macro);
  HRESULT get_State(LONG* state);
  HRESULT put_State(LONG state);
  HRESULT get_TooltipText(VARIANT* text);
  HRESULT put_TooltipText(VARIANT text);
  // The face members of buttons and pop-ups.
  HRESULT CopyFace();
  HRESULT PasteFace();
  HRESULT get_BuiltInFace(VARIANT_BOOL* on);
  HRESULT put_BuiltInFace(VARIANT_BOOL on);
  HRESULT get_faceId(LONG* face);
  HRESULT put_faceId(LONG face);

  // The CommandBarControl rows of the member table.
  static constexpr std::size_t kControlMemberCount = 30;
  static const std::array<PVMember<T>, kControlMemberCount>& ControlMembers();

protected:
  void* QueryOtherInterface(REFIID riid) override {
    return riid == IID_CommandBarControl ? static_cast<IDispatch*>(this) : nullptr;
  }

private:
  // Copy and Move: the target collection (null: the control's own) and the
  // position; E_INVALIDARG for arguments that name neither.
  HRESULT Target(VARIANT& toBar, VARIANT& before, PVCBControls*& into, LONG& position);
  HRESULT GiveText(std::u16string_view text, VARIANT* out);
};

// CommandBarButton: a toolbar button.
class PVCommandBarButtonObj final : public PVCommandBarControlBase<PVCommandBarButtonObj> {
public:
  static constexpr IID kInterface = IID_CommandBarButton;
  static std::span<const PVMember<PVCommandBarButtonObj>> Members();
  using PVCommandBarControlBase::PVCommandBarControlBase;
};

// CommandBarPopup: a menu on a bar, a submenu or a menu item.
class PVCommandBarPopupObj final : public PVCommandBarControlBase<PVCommandBarPopupObj> {
public:
  static constexpr IID kInterface = IID_CommandBarPopup;
  static std::span<const PVMember<PVCommandBarPopupObj>> Members();
  using PVCommandBarControlBase::PVCommandBarControlBase;

  HRESULT get_Caption(BSTR* caption);
  HRESULT put_Caption(BSTR caption);
  HRESULT get_Controls(IDispatch** controls);
};

// The control's object as scripts see it: a button as CommandBarButton, a
// pop-up as CommandBarPopup; edits and combo boxes (and no control) give
// null with S_OK.
HRESULT pvCommandBarControlOf(PVCBControl* control, PVCmdBarScriptHost& host, IDispatch** out);

// FindControl of a bar or a bar set: the object of the first control of the
// type and id the model finds; both flags booleans or left out.
template <class Model>
HRESULT pvFindCommandBarControl(const Model& model, PVCmdBarScriptHost& host, LONG type, LONG id,
                                const VARIANT& visible, const VARIANT& recursive, IDispatch** control) {
  const std::optional<bool> visibleOnly = pvOptionalBoolArg(visible);
  const std::optional<bool> deep = pvOptionalBoolArg(recursive);
  if (!visibleOnly || !deep) return E_INVALIDARG;
  return pvCommandBarControlOf(model.FindControlOfType(type, id, *visibleOnly, *deep), host, control);
}
