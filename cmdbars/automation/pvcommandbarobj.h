#pragma once

#include "cmdbars/automation/pvcmdbarscriptids.h"
#include "cmdbars/automation/pvcmdbarscriptobj.h"

// CommandBar: one toolbar or the menu bar.
class PVCommandBarObj final : public PVCmdBarScriptObj<PVCommandBarObj, PVCmdBar> {
public:
  static constexpr IID kInterface = IID_CommandBar;
  static std::span<const PVMember<PVCommandBarObj>> Members();
  using PVCmdBarScriptObj::PVCmdBarScriptObj;

  HRESULT Delete();
  HRESULT Reset();
  HRESULT FindControl(LONG type, LONG id, VARIANT visible, VARIANT recursive, IDispatch** control);
  HRESULT get_BuiltIn(VARIANT_BOOL* builtIn);
  HRESULT get_Controls(IDispatch** controls);
  HRESULT get_Enabled(VARIANT_BOOL* enabled);
  HRESULT put_Enabled(VARIANT_BOOL enabled);
  HRESULT get_name(BSTR* name);
  HRESULT put_name(BSTR name);
  HRESULT get_Position(LONG* position);
  HRESULT get_Visible(VARIANT_BOOL* visible);
  HRESULT put_Visible(VARIANT_BOOL visible);
  HRESULT get_ReadOnly(VARIANT_BOOL* readOnly);
  HRESULT put_ReadOnly(VARIANT_BOOL readOnly);
};

// The CommandBar object of the bar: one new reference in `out`.
HRESULT pvCommandBarOf(PVCmdBar& bar, PVCmdBarScriptHost& host, IDispatch** out);
// The bar of the set whose CommandBar object the interface is; null when
// it is none of them.
PVCmdBar* pvFindCmdBarByDispatch(const PVCmdBars& set, IDispatch* object);
