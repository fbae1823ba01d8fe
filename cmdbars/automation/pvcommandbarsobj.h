#pragma once

#include "cmdbars/automation/pvcmdbarscriptids.h"
#include "cmdbars/automation/pvcmdbarscriptobj.h"

// CommandBars: the bars of one set, by name or by position in name order.
class PVCommandBarsObj final : public PVCmdBarScriptObj<PVCommandBarsObj, PVCmdBars> {
public:
  static constexpr IID kInterface = IID_CommandBars;
  static std::span<const PVMember<PVCommandBarsObj>> Members();
  using PVCmdBarScriptObj::PVCmdBarScriptObj;

  HRESULT get_item(VARIANT index, IDispatch** bar);
  HRESULT Add(BSTR name, VARIANT position, IDispatch** bar);
  HRESULT FindControl(LONG type, LONG id, VARIANT visible, VARIANT recursive, IDispatch** control);
  HRESULT get_count(LONG* count);
};

// The CommandBars object of the set: one new reference in `out`.
HRESULT pvCommandBarsOf(PVCmdBars& set, PVCmdBarScriptHost& host, IDispatch** out);
