#include "automation/wx/pvwxclipboarddataobject.h"

#include "automation/pvclipboardformats.h"
#include "platform/com/pvcomobject.h"
#include "platform/text/pvutf.h"
#include "platform/win/pvwindowmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstring>
#include <new>
#include <string>

namespace {

// The bytes of a format on the clipboard, or none.
std::optional<std::string> read(UINT format) {
  const std::optional<wxDataFormat> wxFormat = pvWxClipboardFormat(format);
  if (!wxFormat) return std::nullopt;
  const bool opened = !wxTheClipboard->IsOpened() && wxTheClipboard->Open();
  std::optional<std::string> bytes;
  if (wxTheClipboard->IsOpened() && wxTheClipboard->IsSupported(*wxFormat)) {
    if (format == kClipboardText || format == kClipboardUnicodeText) {
      wxTextDataObject text;
      if (wxTheClipboard->GetData(text)) {
        const std::u16string unicode = pvFromWx(text.GetText());
        if (format == kClipboardUnicodeText)
          bytes = std::string(reinterpret_cast<const char*>(unicode.c_str()), (unicode.size() + 1) * sizeof(char16_t));
        else
          bytes = pvToUtf8(unicode) + '\0';
      }
    } else if (format >= kFirstRegisteredClipboardFormat) {
      wxCustomDataObject custom(*wxFormat);
      if (wxTheClipboard->GetData(custom))
        bytes = std::string(static_cast<const char*>(custom.GetData()), custom.GetSize());
    }
  }
  if (opened) wxTheClipboard->Close();
  return bytes;
}

class ClipboardDataObject final : public PVComObject<IDataObject, IID_IDataObject> {
public:
  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!format || !medium) return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    const std::optional<std::string> bytes = read(format->cfFormat);
    if (!bytes) return DV_E_FORMATETC;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes->size());
    if (!block) return E_OUTOFMEMORY;
    std::memcpy(GlobalLock(block), bytes->data(), bytes->size());
    GlobalUnlock(block);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT QueryGetData(FORMATETC* format) override {
    if (!format) return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    return read(format->cfFormat) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out) out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC** formats) override {
    if (formats) *formats = nullptr;
    return E_NOTIMPL;
  }
  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};

}  // namespace

std::optional<wxDataFormat> pvWxClipboardFormat(UINT format) {
  switch (format) {
    case kClipboardText:
    case kClipboardUnicodeText: return wxDataFormat(wxDF_UNICODETEXT);
    case kClipboardBitmap:
    case kClipboardDibBitmap: return wxDataFormat(wxDF_BITMAP);
    case kClipboardFileList: return wxDataFormat(wxDF_FILENAME);
    default: break;
  }
  if (format < kFirstRegisteredClipboardFormat) return std::nullopt;
  const std::u16string name = pvWindowMessageRegistry().NameOf(format);
  if (name.empty()) return std::nullopt;
  return wxDataFormat(pvToWx(name));
}

HRESULT pvCreateWxClipboardDataObject(IDataObject** data) {
  if (!data) return E_POINTER;
  *data = nullptr;
  auto* made = new (std::nothrow) ClipboardDataObject;
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(data));
}
