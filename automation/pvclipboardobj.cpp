/*
 * Answers script calls on the clipboard by opening it for the length of one step through
 * PVOpenClipboard, whose destructor closes it again. The member table maps dispatch ids to the
 * methods, and small adapters pass each result and its HRESULT to the invoke arguments. Where the
 * clipboard does not open, the members mostly give an empty or False result with S_OK rather than
 * an error; get_DataObject, which opens nothing, does report failures. Only the format cursor
 * lasts from one call to the next.
 */
#include "automation/pvclipboardobj.h"

#include "automation/pvclipboardaccess.h"
#include "automation/pvclipboardformats.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvdataobject.h"

#include <algorithm>

namespace {

// Adapts a method with a BSTR out-parameter to the signature of a table row; the text stays null
// when the method fails before setting it.
template <HRESULT (PVClipboardObj::*Method)(BSTR*)>
HRESULT giveString(PVClipboardObj& self, PVInvokeArgs& args) {
  BSTR text = nullptr;
  const HRESULT hr = (self.*Method)(&text);
  return args.GiveString(hr, text);
}

template <HRESULT (PVClipboardObj::*Getter)(VARIANT_BOOL*)>
HRESULT giveBool(PVClipboardObj& self, PVInvokeArgs& args) {
  VARIANT_BOOL value = VARIANT_FALSE;
  const HRESULT hr = (self.*Getter)(&value);
  return args.GiveBool(hr, value);
}

HRESULT giveString(std::u16string_view text, BSTR* out) {
  *out = pvAllocBstr(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

VARIANT_BOOL offers(UINT format) {
  PVOpenClipboard clipboard;
  return clipboard && clipboard->Offers(format) ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

std::span<const PVMember<PVClipboardObj>> PVClipboardObj::Members() {
  // Id 0 is the default member in COM dispatch, so a script can read or assign the object itself
  // to reach Text. Its two rows share the id and differ by kind.
  static constexpr PVMember<PVClipboardObj> kMembers[] = {
      {0, kGet, giveString<&PVClipboardObj::get_Text>},
      {0, kPut, [](PVClipboardObj& self, PVInvokeArgs& args) { return self.put_Text(args.String(0)); }},
      {1, kMethod, giveString<&PVClipboardObj::FirstFormatName>},
      {2, kMethod, giveString<&PVClipboardObj::NextFormatName>},
      {3, kGet,
       [](PVClipboardObj& self, PVInvokeArgs& args) {
         IUnknown* data = nullptr;
         const HRESULT hr = self.get_DataObject(&data);
         return args.GiveUnknown(hr, data);
       }},
      {4, kMethod, [](PVClipboardObj& self, PVInvokeArgs&) { return self.SetEmpty(); }},
      {5, kGet, giveBool<&PVClipboardObj::get_HasText>},
      {6, kGet, giveBool<&PVClipboardObj::get_HasFile>},
      {7, kGet,
       [](PVClipboardObj& self, PVInvokeArgs& args) {
         VARIANT_BOOL has = VARIANT_FALSE;
         const HRESULT hr = self.get_HasFormat(args[0], &has);
         return args.GiveBool(hr, has);
       }},
  };
  return kMembers;
}

UINT& PVClipboardObj::FormatCursor() {
  static UINT cursor = 0;
  return cursor;
}

HRESULT PVClipboardObj::get_Text(BSTR* text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  PVOpenClipboard clipboard;
  // No text is not an error: the caller gets S_OK and a null BSTR, which COM treats as an empty
  // string.
  if (!clipboard || !clipboard->Offers(kClipboardUnicodeText)) return S_OK;
  const std::optional<std::u16string> held = clipboard->GetUnicodeText();
  return held ? giveString(*held, text) : S_OK;
}

HRESULT PVClipboardObj::put_Text(BSTR text) {
  PVOpenClipboard clipboard;
  if (clipboard) clipboard->SetUnicodeText(pvBstrView(text));
  return S_OK;
}

HRESULT PVClipboardObj::FirstFormatName(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  UINT& cursor = FormatCursor();
  // Reset before opening, so a clipboard that is closed or has no formats leaves 0, whose name is
  // empty.
  cursor = 0;
  if (PVOpenClipboard clipboard; clipboard) {
    const std::vector<UINT> formats = clipboard->Formats();
    if (!formats.empty()) cursor = formats.front();
  }
  return giveString(pvClipboardFormatName(cursor), name);
}

HRESULT PVClipboardObj::NextFormatName(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  UINT& cursor = FormatCursor();
  // Unopened, the cursor stays and its format's name comes again.
  if (PVOpenClipboard clipboard; clipboard) {
    const std::vector<UINT> formats = clipboard->Formats();
    // The search needs the ascending order that Formats promises. With formats 1, 13 and 16,
    // cursor 13 moves to 16, even if 13 has gone meanwhile, and 16 moves to 0. From 0 it stays at
    // 0, giving empty names until FirstFormatName starts again.
    const auto next = std::upper_bound(formats.begin(), formats.end(), cursor);
    cursor = (cursor == 0 || next == formats.end()) ? 0 : *next;
  }
  return giveString(pvClipboardFormatName(cursor), name);
}

HRESULT PVClipboardObj::get_DataObject(IUnknown** data) {
  if (!data) return E_POINTER;
  *data = nullptr;
  PVClipboardAccess* access = pvClipboardAccess();
  // Unlike the other members, a missing access is reported here as an error.
  if (!access) return CLIPBRD_E_CANT_OPEN;
  IDataObject* object = nullptr;
  const HRESULT hr = access->GetDataObject(&object);
  if (FAILED(hr)) return hr;
  *data = object;
  return S_OK;
}

HRESULT pvEmptyClipboard() {
  PVOpenClipboard clipboard;
  if (clipboard) clipboard->Empty();
  return S_OK;
}

HRESULT PVClipboardObj::SetEmpty() { return pvEmptyClipboard(); }

HRESULT PVClipboardObj::get_HasText(VARIANT_BOOL* has) {
  if (!has) return E_POINTER;
  *has = offers(kClipboardText);
  return S_OK;
}

HRESULT PVClipboardObj::get_HasFile(VARIANT_BOOL* has) {
  if (!has) return E_POINTER;
  *has = offers(kClipboardFileList);
  return S_OK;
}

// A string is taken as a format name, so "13" means a format called 13, not number 13. Other types
// are converted to a number; one that fails to convert or is not above 0 leaves id at 0, and the
// answer is False with S_OK.
HRESULT PVClipboardObj::get_HasFormat(VARIANT format, VARIANT_BOOL* has) {
  if (!has) return E_POINTER;
  *has = VARIANT_FALSE;
  UINT id = 0;
  VARIANT number;
  // VariantChangeType clears its destination before writing, so that must be a valid variant. A
  // separate one keeps the argument unchanged.
  VariantInit(&number);
  if (format.vt == VT_BSTR)
    id = pvClipboardFormatId(pvBstrView(format.bstrVal));
  else if (SUCCEEDED(VariantChangeType(&number, &format, 0, VT_I4)) && number.lVal > 0)
    id = static_cast<UINT>(number.lVal);
  VariantClear(&number);
  if (id > 0) *has = offers(id);
  return S_OK;
}
