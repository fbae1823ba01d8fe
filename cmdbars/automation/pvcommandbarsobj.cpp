/*
 * Gives scripts the bars of one set: to count, to fetch by name or position, to add to, and to
 * search for a control. The member table routes a call to its method, which works on the wrapped
 * set and hands bars out as CommandBar objects. New bars are created by the script host, not by
 * the set itself.
 */
#include "cmdbars/automation/pvcommandbarsobj.h"

#include "automation/pvmemberkinds.h"
#include "cmdbars/automation/pvcmdbarscriptargs.h"
#include "cmdbars/automation/pvcommandbarcontrolobj.h"
#include "cmdbars/automation/pvcommandbarobj.h"
#include "platform/com/pvbstr.h"

std::span<const PVMember<PVCommandBarsObj>> PVCommandBarsObj::Members() {
  using Self = PVCommandBarsObj;
  // Id 0 is DISPID_VALUE, the default member in COM, so a script can index the object directly
  // without naming the item property.
  static constexpr PVMember<Self> kMembers[] = {
      {0, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) { return self.get_item(args[0], out); });
       }},
      {1, kMethod,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) { return self.Add(args.String(0), args[1], out); });
       }},
      {2, kMethod,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveDispatch(args, [&](IDispatch** out) {
           return self.FindControl(args.Long(0), args.Long(1), args[2], args[3], out);
         });
       }},
      {3, kGet,
       [](Self& self, PVInvokeArgs& args) {
         return pvGiveLong(args, [&](LONG* out) { return self.get_count(out); });
       }},
  };
  return kMembers;
}

HRESULT PVCommandBarsObj::get_item(VARIANT index, IDispatch** bar) {
  if (!bar) return E_POINTER;
  *bar = nullptr;
  if (IsDetached()) return E_FAIL;
  const PVItemIndex at = pvItemIndexArg(index);
  PVCmdBar* found = at.name ? GetModel()->FindBar(*at.name) : at.position ? GetModel()->BarAt(*at.position) : nullptr;
  // pvCommandBarOf takes a reference, so a bar that was not found must be answered here, as null
  // with S_OK.
  return found ? pvCommandBarOf(*found, Host(), bar) : S_OK;
}

HRESULT PVCommandBarsObj::Add(BSTR name, VARIANT position, IDispatch** bar) {
  if (!bar) return E_POINTER;
  *bar = nullptr;
  if (IsDetached()) return E_FAIL;
  // A position left out becomes 5, the value get_Position reports. An unusable one fails even if
  // the named bar already exists.
  const std::optional<LONG> where = pvOptionalLongArg(position, 5);
  if (!where) return E_INVALIDARG;
  const std::u16string_view barName = pvBstrView(name);
  // A name already in the set gives back that bar, and the position is then ignored; this keeps a
  // repeated Add from making a second bar.
  PVCmdBar* added = GetModel()->FindBar(barName);
  if (!added) added = Host().CreateToolbar(barName, *where);
  if (!added) return S_OK;
  GetModel()->MarkModified();
  return pvCommandBarOf(*added, Host(), bar);
}

HRESULT PVCommandBarsObj::FindControl(LONG type, LONG id, VARIANT visible, VARIANT recursive, IDispatch** control) {
  if (!control) return E_POINTER;
  *control = nullptr;
  if (IsDetached()) return E_FAIL;
  return pvFindCommandBarControl(*GetModel(), Host(), type, id, visible, recursive, control);
}

HRESULT PVCommandBarsObj::get_count(LONG* count) {
  if (!count) return E_POINTER;
  *count = 0;
  if (IsDetached()) return E_FAIL;
  *count = GetModel()->Count();
  return S_OK;
}

HRESULT pvCommandBarsOf(PVCmdBars& set, PVCmdBarScriptHost& host, IDispatch** out) {
  return PVCommandBarsObj::Wrap(set, host, IID_CommandBars, reinterpret_cast<void**>(out));
}
