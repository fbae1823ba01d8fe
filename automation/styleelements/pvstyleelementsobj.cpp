/*
 * Maps three automation members onto the application host's list of style elements. The handlers
 * ignore the object they are called on and go to the host, so an insert through one object shows
 * in all others.
 */
#include "automation/styleelements/pvstyleelementsobj.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

namespace {

using Member = PVMember<PVStyleElementsObj>;

PVApplicationHost& host() { return pvApplicationHost(); }

HRESULT count(PVStyleElementsObj&, PVInvokeArgs& args) { return args.GiveLong(S_OK, host().GetStyleElementCount()); }

HRESULT item(PVStyleElementsObj&, PVInvokeArgs& args) {
  const std::optional<std::u16string> name = host().GetStyleElementAt(static_cast<int>(args.Long(0)));
  // When the host has no name for the index, the script gets an empty string and S_OK.
  return args.GiveString(S_OK, name ? pvAllocBstr(*name) : nullptr);
}

HRESULT insert(PVStyleElementsObj&, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, host().InsertStyleElement(static_cast<int>(args.Long(0)), pvBstrView(args.String(1))));
}

constexpr Member kMembers[] = {
    {0x1, kGet, count},
    {0x2, kMethod, item},
    {0x3, kMethod, insert},
};

}  // namespace

std::span<const Member> PVStyleElementsObj::Members() { return kMembers; }
