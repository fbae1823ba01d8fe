#pragma once

#include "cmdbars/automation/pvcmdbarscriptids.h"
#include "cmdbars/automation/pvcmdbarscriptobj.h"

// CommandBarControls: the controls of a bar or of a pop-up menu.
class PVCommandBarControlsObj final : public PVCmdBarScriptObj<PVCommandBarControlsObj, PVCBControls> {
public:
  static constexpr IID kInterface = IID_CommandBarControls;
  static std::span<const PVMember<PVCommandBarControlsObj>> Members();
  PVCommandBarControlsObj(PVCBControls& controls, PVCmdBarScriptHost& host, PVCBControl* popup = nullptr)
      : PVCmdBarScriptObj(controls, host), popup_(popup) {}

  HRESULT Add(LONG type, VARIANT id, VARIANT before, VARIANT param, IDispatch** control);
  HRESULT get_count(LONG* count);
  HRESULT get_item(VARIANT index, IDispatch** control);

private:
  PVCBControl* AddToBar(PVCmdBar& bar, LONG type, LONG id, LONG before);
  PVCBControl* AddToPopup(LONG type, LONG id, LONG before);

  PVCBControl* popup_;  // the pop-up whose children these are; null on a bar
};

// The CommandBarControls object of the bar's controls or of the pop-up's
// children: one new reference in `out`.
HRESULT pvCommandBarControlsOf(PVCmdBar& bar, PVCmdBarScriptHost& host, IDispatch** out);
HRESULT pvPopupControlsOf(PVCBControl& popup, PVCmdBarScriptHost& host, IDispatch** out);
