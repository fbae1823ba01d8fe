#include "automation/resources/pvassetsobj.h"

#include "automation/pvmemberkinds.h"

namespace {

HRESULT webBrowser(PVAssetsObj&, PVInvokeArgs& args) { return args.GiveDispatch(E_FAIL, nullptr); }

HRESULT selectFolder(PVAssetsObj&, PVInvokeArgs&) { return E_FAIL; }

HRESULT refresh(PVAssetsObj&, PVInvokeArgs&) { return S_OK; }

constexpr PVMember<PVAssetsObj> kMembers[] = {
    {0x1, kGet, webBrowser},
    {0x2, kMethod, selectFolder},
    {0x3, kMethod, refresh},
};

}  // namespace

std::span<const PVMember<PVAssetsObj>> PVAssetsObj::Members() { return kMembers; }
