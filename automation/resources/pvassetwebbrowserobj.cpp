/*
 * Passes the four browser members on to the viewer inside the asset chooser. Every handler first
 * gets the chooser through assetViewerChooser, which gives null unless a data viewer is there too,
 * and that null becomes E_FAIL. No handler keeps the pointer after it returns.
 */
#include "automation/resources/pvassetwebbrowserobj.h"

#include "assets/chooser/fxchooser.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

namespace {

// The chooser's viewer; null when the chooser went or has none.
FXChooser* assetViewerChooser() {
  FXChooser* chooser = FXGetChooserWnd();
  return chooser && chooser->HasDataViewer() ? chooser : nullptr;
}

HRESULT browserNavigate2(PVAssetWebBrowserObj&, PVInvokeArgs& args) {
  FXChooser* chooser = assetViewerChooser();
  std::u16string url;
  // The argument is judged before the chooser, so an empty address gives E_INVALIDARG even when
  // there is no viewer; E_FAIL is left for a missing viewer or a navigation that was refused.
  if (FAILED(pvOptionalText(args[0], url)) || url.empty()) return E_INVALIDARG;
  return chooser && chooser->NavigateViewer(url) ? S_OK : E_FAIL;
}

HRESULT browserLocationUrl(PVAssetWebBrowserObj&, PVInvokeArgs& args) {
  FXChooser* chooser = assetViewerChooser();
  // Without a viewer the read fails instead of giving an empty address, so a script can tell the
  // two apart.
  if (!chooser) return E_FAIL;
  return args.GiveString(S_OK, pvAllocBstr(chooser->GetViewerUrl()));
}

HRESULT browserRefresh(PVAssetWebBrowserObj&, PVInvokeArgs&) {
  FXChooser* chooser = assetViewerChooser();
  if (!chooser) return E_FAIL;
  chooser->RefreshViewer();
  return S_OK;
}

HRESULT browserStop(PVAssetWebBrowserObj&, PVInvokeArgs&) {
  FXChooser* chooser = assetViewerChooser();
  if (!chooser) return E_FAIL;
  chooser->StopViewer();
  return S_OK;
}

constexpr PVMember<PVAssetWebBrowserObj> kAssetBrowserObjMembers[] = {
    {0x1, kMethod, browserNavigate2},
    {0x2, kGet, browserLocationUrl},
    {0x3, kMethod, browserRefresh},
    {0x4, kMethod, browserStop},
};

}  // namespace

std::span<const PVMember<PVAssetWebBrowserObj>> PVAssetWebBrowserObj::Members() { return kAssetBrowserObjMembers; }
