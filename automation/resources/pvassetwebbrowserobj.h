#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"

inline constexpr IID IID_AssetWebBrowser = pvGuid("6D1C2F4A-2B7E-4C55-9E0A-3F1D8B6A4C21");

// The asset chooser's data viewer as macros reach it through
// Assets.WebBrowser: the page's address, a new page, stop and refresh. It
// holds nothing: each call asks the chooser, which may have gone.
class PVAssetWebBrowserObj final : public PVAutomationObject<PVAssetWebBrowserObj> {
public:
  static constexpr IID kInterface = IID_AssetWebBrowser;
  static std::span<const PVMember<PVAssetWebBrowserObj>> Members();
};
