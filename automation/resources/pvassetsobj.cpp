#include "automation/resources/pvassetsobj.h"

#include "assets/chooser/fxchooser.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/resources/pvassetwebbrowserobj.h"

namespace {

// The data viewer's browser; E_FAIL without the chooser or its viewer (no web engine).
HRESULT assetsWebBrowser(PVAssetsObj&, PVInvokeArgs& args) {
  const FXChooser* chooser = FXGetChooserWnd();
  if (!chooser || !chooser->HasDataViewer()) return args.GiveDispatch(E_FAIL, nullptr);
  IDispatch* browser = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVAssetWebBrowserObj>(PVAssetWebBrowserObj::kInterface,
                                                                    reinterpret_cast<void**>(&browser));
  return args.GiveDispatch(hr, browser);
}

// The asset folder of the path selected in the asset tree; E_FAIL when it is not there.
HRESULT assetsSelectFolder(PVAssetsObj&, PVInvokeArgs& args) {
  std::u16string path;
  if (FAILED(pvOptionalText(args[0], path)) || path.empty()) return E_INVALIDARG;
  FXChooser* chooser = FXGetChooserWnd();
  return chooser && chooser->SelectFolder(path) ? S_OK : E_FAIL;
}

HRESULT assetsRefresh(PVAssetsObj&, PVInvokeArgs&) {
  if (FXChooser* chooser = FXGetChooserWnd()) chooser->Refresh();
  return S_OK;
}

constexpr PVMember<PVAssetsObj> kMembers[] = {
    {0x1, kGet, assetsWebBrowser},
    {0x2, kMethod, assetsSelectFolder},
    {0x3, kMethod, assetsRefresh},
};

}  // namespace

std::span<const PVMember<PVAssetsObj>> PVAssetsObj::Members() { return kMembers; }
