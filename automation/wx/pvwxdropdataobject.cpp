/*
 * Copies the text and the name-registered formats out of a toolkit drop into a map from clipboard
 * format number to bytes, then answers IDataObject calls from that map. contentsOf does all the
 * reading before the object exists: it finds the part behind each format and passes it to addText
 * or addBytes. The finished map is const inside the object, so its calls depend on no order and
 * never go back to the toolkit's data.
 */
#include "automation/wx/pvwxdropdataobject.h"

#include "automation/pvclipboardformats.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvformatenumerator.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dataobj.h>

#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using Contents = std::map<UINT, std::string>;

// The simple object that holds the format: the object itself, or the part
// of a composite.
const wxDataObjectSimple* partFor(const wxDataObject& dropped, const wxDataFormat& format) {
  if (const auto* composite = dynamic_cast<const wxDataObjectComposite*>(&dropped))
    return composite->GetObject(format, wxDataObject::Get);
  return dynamic_cast<const wxDataObjectSimple*>(&dropped);
}

void addText(Contents& contents, const wxTextDataObject& text) {
  const std::u16string unicode = pvFromWx(text.GetText());
  // Empty text adds neither text format, so a drop whose text part was never filled offers no text
  // at all instead of an empty string.
  if (unicode.empty()) return;
  contents[kClipboardText] = pvToUtf8(unicode) + '\0';
  // The terminating zero is counted in both forms: "abc" takes 3 + 1 = 4 bytes as UTF-8 and (3 +
  // 1) * 2 = 8 bytes here.
  contents[kClipboardUnicodeText] =
      std::string(reinterpret_cast<const char*>(unicode.c_str()), (unicode.size() + 1) * sizeof(char16_t));
}

void addBytes(Contents& contents, const wxDataObject& dropped, const wxDataFormat& format) {
  const std::size_t size = dropped.GetDataSize(format);
  if (size == 0) return;
  std::string bytes(size, '\0');
  if (!dropped.GetDataHere(format, bytes.data())) return;
  contents[pvClipboardFormatId(pvFromWx(format.GetId()))] = std::move(bytes);
}

// Every format the drop brought, by clipboard format number.
Contents contentsOf(const wxDataObject& dropped) {
  Contents contents;
  const std::size_t count = dropped.GetFormatCount(wxDataObject::Get);
  std::vector<wxDataFormat> formats(count);
  if (count) dropped.GetAllFormats(formats.data(), wxDataObject::Get);
  for (const wxDataFormat& format : formats) {
    const wxDataObjectSimple* part = partFor(dropped, format);
    if (const auto* text = dynamic_cast<const wxTextDataObject*>(part)) {
      // When a text part is reached through more than one format, each pass rewrites the same two
      // entries with the same text.
      addText(contents, *text);
    } else if (format.GetType() == wxDF_PRIVATE) {
      // Standard formats other than text, such as bitmaps, match neither branch and are left out.
      addBytes(contents, dropped, format);
    }
  }
  return contents;
}

class DropDataObject final : public PVComObject<IDataObject, IID_IDataObject> {
public:
  explicit DropDataObject(Contents contents) : contents_(std::move(contents)) {}

  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!format || !medium) return E_INVALIDARG;
    // tymed is a bit mask, so a caller that accepts several media passes as long as global memory
    // is among them. It is tested before the format: a wrong medium gives DV_E_TYMED even for an
    // unknown format.
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    const auto found = contents_.find(format->cfFormat);
    if (found == contents_.end()) return DV_E_FORMATETC;
    return pvGiveGlobalMedium(found->second, medium);
  }
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT QueryGetData(FORMATETC* format) override {
    if (!format) return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    return contents_.count(format->cfFormat) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    // COM expects a null target device here even when the call itself is not implemented.
    if (out) out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (!formats) return E_INVALIDARG;
    *formats = nullptr;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> offers;
    // The map is sorted by key, so the formats are listed by ascending number.
    for (const auto& [format, bytes] : contents_)
      offers.push_back({static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return pvCreateFormatEnumerator(std::move(offers), formats);
  }
  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
  const Contents contents_;
};

}  // namespace

HRESULT pvCreateWxDropDataObject(const wxDataObject& dropped, IDataObject** data) {
  if (!data) return E_POINTER;
  *data = nullptr;
  auto* made = new (std::nothrow) DropDataObject(contentsOf(dropped));
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(data));
}
