/*
 * Lets scripts count, fetch and add the controls of a bar or of a pop-up menu. A script call
 * enters through the member table, which unpacks the arguments and runs the matching method on the
 * wrapped collection. Adding splits on popup_: children of a pop-up go through AddToPopup,
 * controls of a bar through AddToBar, and null from either ends the call with no object. A control
 * that was made is named if asked, its bar and the active set are told of the change, and its
 * script object goes back to the caller.
 */
#include "cmdbars/automation/pvcommandbarcontrolsobj.h"

#include "automation/pvmemberkinds.h"
#include "cmdbars/automation/pvcmdbarscriptargs.h"
#include "cmdbars/automation/pvcommandbarcontrolobj.h"
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarmgr.h"

std::span<const PVMember<PVCommandBarControlsObj>> PVCommandBarControlsObj::Members() {
  using Self = PVCommandBarControlsObj;
  static constexpr PVMember<Self> kMembers[] = {
      {1, kMethod,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) {
           return self.Add(args.Long(0), args[1], args[2], args[3], out);
         });
       }},
      {2, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveLong(args, [&](LONG* out) { return self.get_count(out); });
       }},
      {3, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) { return self.get_item(args[0], out); });
       }},
  };
  // The table is static, so the returned span stays valid after the call.
  return kMembers;
}

namespace {

// Whether new ids come from the application's ranges: while its set is shown.
bool applicationRanges(PVCmdBarMgr& bars) { return bars.GetActiveSet() == &bars.GetApplicationSet(); }

// A control the script made: the author's, with its PVUID.
void madeByScript(PVCBControl& control) {
  control.SetBuiltIn(false);
  // The parent is read here, so the control must already sit in its collection; without an id
  // source it keeps the UID it has.
  if (PVCmdBarIdSource* ids = pvIdSourceOf(control.GetParent())) control.SetUid(ids->AllocateUserUid(control.GetId()));
}

}  // namespace

PVCBControl* PVCommandBarControlsObj::AddToBar(PVCmdBar& bar, LONG type, LONG id, LONG before) {
  PVCmdBarMgr& bars = Host().Manager();
  const bool application = applicationRanges(bars);
  if (type == PVCBControl::kButton) {
    // An id of -1 asks for a fresh one. A given id in the dynamic range gets its command record
    // before the control that uses it is made.
    if (id == -1) id = bars.AllocateButtonId(application);
    else if (pvIsDynamicCommandId(static_cast<PVCmdId>(id))) bars.CreateCommandRecord(nullptr, id, true);
  } else if (type == PVCBControl::kPopup) {
    // The id passed in is dropped for a pop-up: a script that gives 7 still gets an allocated id.
    id = bars.AllocatePopupId(application);
  } else {
    return nullptr;
  }
  // A failed allocation is also -1, caught before anything is added to the bar.
  if (id == -1) return nullptr;
  PVCBControl* made = bar.Controls().AddControl(static_cast<PVCBControl::Type>(type), id, before);
  madeByScript(*made);
  return made;
}

PVCBControl* PVCommandBarControlsObj::AddToPopup(LONG type, LONG id, LONG before) {
  if (type != PVCBControl::kPopup) return nullptr;
  // The kind check is what makes the downcast valid. This path returns before the allocation
  // below, so an id of -1 reaches AddControl unchanged.
  if (popup_->GetPopupKind() == PVCBControl::kMenuItem)
    return static_cast<PVCBPopupMenuItem&>(*popup_).AddControl(id);
  PVCmdBarMgr& bars = Host().Manager();
  if (id == -1) id = bars.AllocateButtonId(applicationRanges(bars));
  else if (pvIsDynamicCommandId(static_cast<PVCmdId>(id))) bars.CreateCommandRecord(nullptr, id, true);
  if (id == -1) return nullptr;
  PVCBControl* made = GetModel()->AddPopup(PVCBControl::kMenuItem, id, before);
  made->SetCaption(PVCBText::Of(u"Custom"));
  madeByScript(*made);
  return made;
}

HRESULT PVCommandBarControlsObj::Add(LONG type, VARIANT id, VARIANT before, VARIANT param, IDispatch** control) {
  if (!control) return E_POINTER;
  *control = nullptr;
  if (IsDetached()) return E_FAIL;
  // An id or position left out becomes -1, while an empty optional marks an argument that cannot
  // be used. Parsing comes before any control is made, so E_INVALIDARG leaves the collection
  // unchanged.
  const std::optional<LONG> commandId = pvOptionalLongArg(id, -1);
  const std::optional<LONG> position = pvOptionalLongArg(before, -1);
  const std::optional<std::u16string> name = pvOptionalTextArg(param);
  if (!commandId || !position || !name) return E_INVALIDARG;
  PVCmdBar* bar = GetModel()->GetOwner();
  PVCBControl* made = popup_ ? AddToPopup(type, *commandId, *position)
                      : bar  ? AddToBar(*bar, type, *commandId, *position)
                             : nullptr;
  // A type that cannot be added here is no error to the script: it gets S_OK and a null object.
  if (!made) return S_OK;
  if (!name->empty()) made->GetParent()->SetControlName(*name, made);
  if (PVCmdBar* owner = made->GetParent()->GetOwner()) owner->OnControlChanged();
  if (PVCmdBars* active = Host().Manager().GetActiveSet()) active->MarkModified();
  return pvCommandBarControlOf(made, Host(), control);
}

HRESULT PVCommandBarControlsObj::get_count(LONG* count) {
  if (!count) return E_POINTER;
  *count = 0;
  if (IsDetached()) return E_FAIL;
  *count = GetModel()->Count();
  return S_OK;
}

HRESULT PVCommandBarControlsObj::get_item(VARIANT index, IDispatch** control) {
  if (!control) return E_POINTER;
  *control = nullptr;
  if (IsDetached()) return E_FAIL;
  const PVItemIndex at = pvItemIndexArg(index);
  // A name wins over a position; an index that is neither finds nothing and gives null with S_OK.
  PVCBControl* found = at.name       ? GetModel()->FindByName(*at.name)
                       : at.position ? GetModel()->Item(*at.position)
                                     : nullptr;
  return pvCommandBarControlOf(found, Host(), control);
}

// The null pop-up marks the collection as a bar's, which is what sends Add to AddToBar.
HRESULT pvCommandBarControlsOf(PVCmdBar& bar, PVCmdBarScriptHost& host, IDispatch** out) {
  return PVCommandBarControlsObj::Wrap(bar.Controls(), host, IID_CommandBarControls, reinterpret_cast<void**>(out),
                                       static_cast<PVCBControl*>(nullptr));
}

HRESULT pvPopupControlsOf(PVCBControl& popup, PVCmdBarScriptHost& host, IDispatch** out) {
  return PVCommandBarControlsObj::Wrap(popup.GetChildren(), host, IID_CommandBarControls,
                                       reinterpret_cast<void**>(out), &popup);
}
