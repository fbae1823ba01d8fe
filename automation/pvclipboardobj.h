#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// The Clipboard object (interface Clipboard): the system clipboard's text,
// the names of its formats, its data object and tests for formats. It holds
// nothing; every member opens the clipboard (the active view its owner) and
// closes it again. The cursor of FirstFormatName and NextFormatName is one
// for the whole process, so enumerations through two objects disturb each other.
class PVClipboardObj final : public PVAutomationObject<PVClipboardObj> {
public:
  static constexpr IID kInterface = IID_Clipboard;
  static std::span<const PVMember<PVClipboardObj>> Members();

  HRESULT get_Text(BSTR* text);
  HRESULT put_Text(BSTR text);
  HRESULT FirstFormatName(BSTR* name);
  HRESULT NextFormatName(BSTR* name);
  HRESULT get_DataObject(IUnknown** data);
  HRESULT SetEmpty();
  HRESULT get_HasText(VARIANT_BOOL* has);
  HRESULT get_HasFile(VARIANT_BOOL* has);
  HRESULT get_HasFormat(VARIANT format, VARIANT_BOOL* has);

  // The shared cursor: a format number, 0 before the first.
  static UINT& FormatCursor();
};

// The body that _Application's EmptyClipboard shares.
HRESULT pvEmptyClipboard();
