#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"

inline constexpr IID IID_Assets = pvGuid("0AEF78D9-F087-11D3-8582-006008A5B98E");

// The asset chooser's browser, folder selection and refresh. Without the
// chooser (or, for the browser, without its data viewer) there is no
// browser to hand out and no folder to select, and a refresh has nothing
// to read again.
class PVAssetsObj final : public PVAutomationObject<PVAssetsObj> {
public:
  static constexpr IID kInterface = IID_Assets;
  static std::span<const PVMember<PVAssetsObj>> Members();
};
