/*
 * Presents the desktop clipboard as an OLE data object and maps clipboard format ids to the
 * toolkit's formats. The object stores no contents: each request opens the clipboard for its own
 * duration, or joins whoever has it open, and reads what is there at that moment. Contents travel
 * as byte strings between global memory blocks and toolkit data objects, with text converted on
 * the way. Since setting the clipboard replaces what it held, a write first gathers the
 * exchangeable formats to keep and sets them together with the new one.
 */
#include "automation/wx/pvwxclipboarddataobject.h"

#include "automation/pvclipboardformats.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvformatenumerator.h"
#include "platform/text/pvutf.h"
#include "platform/win/pvwindowmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

bool isText(UINT format) { return format == kClipboardText || format == kClipboardUnicodeText; }

// The formats whose contents the data object hands over and takes: text,
// and formats registered by name, as their bytes.
std::optional<wxDataFormat> exchangedFormat(UINT format) {
  // Bitmaps and file lists have a toolkit format too, but stop here, so they are neither read nor
  // written as bytes.
  if (!isText(format) && format < kFirstRegisteredClipboardFormat) return std::nullopt;
  return pvWxClipboardFormat(format);
}

// The clipboard open for one step: opened here unless someone holds it open.
class ClipboardScope {
public:
  // The flag is true only if this scope did the opening. Under a clipboard already held open it
  // stays false, and the destructor then leaves the holder's clipboard open.
  ClipboardScope() : opened_(!wxTheClipboard->IsOpened() && wxTheClipboard->Open()) {}
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  ~ClipboardScope() {
    if (opened_) wxTheClipboard->Close();
  }
  // Asks the clipboard, not the flag, so a scope inside someone else's open clipboard is usable as
  // well.
  explicit operator bool() const { return wxTheClipboard->IsOpened(); }

private:
  bool opened_;
};

// Needs the clipboard open; callers hold a ClipboardScope around it.
bool offered(UINT format) {
  const std::optional<wxDataFormat> wxFormat = exchangedFormat(format);
  return wxFormat && wxTheClipboard->IsSupported(*wxFormat);
}

// The bytes of a format on the open clipboard, or none.
std::optional<std::string> readOpen(UINT format) {
  if (!offered(format)) return std::nullopt;
  if (isText(format)) {
    wxTextDataObject text;
    if (!wxTheClipboard->GetData(text)) return std::nullopt;
    const std::u16string unicode = pvFromWx(text.GetText());
    // Blocks in a text format end with a zero, which is counted in the size: "ab" gives 6 bytes as
    // Unicode text and 3 as UTF-8.
    if (format == kClipboardUnicodeText)
      return std::string(reinterpret_cast<const char*>(unicode.c_str()), (unicode.size() + 1) * sizeof(char16_t));
    return pvToUtf8(unicode) + '\0';
  }
  // The format has a value here, because offered has already turned away those without one.
  wxCustomDataObject custom(*exchangedFormat(format));
  if (!wxTheClipboard->GetData(custom)) return std::nullopt;
  return std::string(static_cast<const char*>(custom.GetData()), custom.GetSize());
}

// The scope lasts until the bytes have been copied out, so the result doesn't depend on the
// clipboard staying open.
std::optional<std::string> read(UINT format) {
  ClipboardScope clipboard;
  return clipboard ? readOpen(format) : std::nullopt;
}

// Text as the clipboard keeps it, from the bytes of a block in a text format:
// up to the first zero.
wxString textOf(UINT format, const std::string& bytes) {
  if (format == kClipboardUnicodeText) {
    // Copying into a fresh string avoids reading the bytes as misaligned characters. An odd last
    // byte is dropped: 5 bytes make 2 characters.
    std::u16string unicode(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(unicode.data(), bytes.data(), unicode.size() * sizeof(char16_t));
    // Without a zero, find gives npos and substr keeps the whole text.
    return pvToWx(std::u16string_view(unicode).substr(0, unicode.find(u'\0')));
  }
  // A missing zero gives npos, the largest value, and min brings it back to the block's length.
  const std::size_t end = std::min(bytes.find('\0'), bytes.size());
  return wxString::FromUTF8(bytes.data(), end);
}

// The caller owns the result until it hands it on. The format must be one that exchangedFormat
// accepts, since its value is used untested.
wxDataObjectSimple* dataObjectOf(UINT format, const std::string& bytes) {
  if (isText(format)) return new wxTextDataObject(textOf(format, bytes));
  auto* custom = new wxCustomDataObject(*exchangedFormat(format));
  custom->SetData(bytes.size(), bytes.data());
  return custom;
}

std::optional<std::string> bytesOf(const STGMEDIUM& medium) {
  const void* locked = GlobalLock(medium.hGlobal);
  if (!locked) return std::nullopt;
  // GlobalSize may exceed the size that was asked for when the block was allocated, so text can be
  // followed by stray bytes; textOf cuts them off at the zero.
  std::string bytes(static_cast<const char*>(locked), GlobalSize(medium.hGlobal));
  GlobalUnlock(medium.hGlobal);
  return bytes;
}

// Puts one format on the clipboard beside the others it holds; text in
// either text format replaces the text.
bool write(UINT format, const std::string& bytes) {
  ClipboardScope clipboard;
  if (!clipboard) return false;
  // The composite takes over the objects added to it, and the clipboard in turn takes over the
  // composite, so nothing is deleted here.
  auto* all = new wxDataObjectComposite;
  all->Add(dataObjectOf(format, bytes), true);
  for (UINT kept : pvKnownClipboardFormats()) {
    // The two text formats share one toolkit format, so text is carried over once, as Unicode
    // text. When text itself is being written, the old text is left out altogether, or it would
    // compete with the new.
    if (kept == format || kept == kClipboardText || (isText(format) && isText(kept))) continue;
    // The held bytes have to be read before SetData below, which discards the old contents.
    if (const std::optional<std::string> held = readOpen(kept)) all->Add(dataObjectOf(kept, *held));
  }
  return wxTheClipboard->SetData(all);
}

class ClipboardDataObject final : public PVComObject<IDataObject, IID_IDataObject> {
public:
  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!format || !medium) return E_INVALIDARG;
    // The caller may name several media in one mask, so the bit is tested. SetData also compares
    // the medium's own tymed for equality, because a medium is of exactly one kind.
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    const std::optional<std::string> bytes = read(format->cfFormat);
    if (!bytes) return DV_E_FORMATETC;
    return pvGiveGlobalMedium(*bytes, medium);
  }
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT QueryGetData(FORMATETC* format) override {
    if (!format) return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    ClipboardScope clipboard;
    return clipboard && offered(format->cfFormat) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    // COM wants the target device pointer cleared even when the call is not implemented, so a
    // caller never reads a stale one.
    if (out) out->ptd = nullptr;
    return E_NOTIMPL;
  }
  // Takes a memory block in a format that GetData gives; the clipboard's
  // other formats stay. On success a released medium is freed here.
  HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override {
    if (!format || !medium) return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL) || medium->tymed != TYMED_HGLOBAL) return DV_E_TYMED;
    // Tested before the block is locked, and it also guarantees the format that dataObjectOf
    // relies on.
    if (!exchangedFormat(format->cfFormat)) return DV_E_FORMATETC;
    const std::optional<std::string> bytes = bytesOf(*medium);
    if (!bytes) return E_INVALIDARG;
    if (!write(format->cfFormat, *bytes)) return CLIPBRD_E_CANT_OPEN;
    // Comes last, as the medium passes to this object only on success; after any earlier return
    // the caller still has to free it.
    if (release) ReleaseStgMedium(medium);
    return S_OK;
  }
  // The formats that GetData gives now, as memory blocks; the formats taken
  // are not listed.
  HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (!formats) return E_INVALIDARG;
    *formats = nullptr;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> offers;
    // If the clipboard can't be opened, the caller gets an enumerator with no entries, not an
    // error.
    if (ClipboardScope clipboard; clipboard)
      for (UINT format : pvKnownClipboardFormats())
        if (offered(format))
          offers.push_back({static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return pvCreateFormatEnumerator(std::move(offers), formats);
  }
  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};

}  // namespace

// Several ids may share one toolkit format, so the mapping can't be reversed: plain and Unicode
// text are offered together, as are the two bitmap formats.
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
  // An id in the registered range to which no name belongs has no counterpart.
  if (name.empty()) return std::nullopt;
  return wxDataFormat(pvToWx(name));
}

HRESULT pvCreateWxClipboardDataObject(IDataObject** data) {
  if (!data) return E_POINTER;
  *data = nullptr;
  // A failed allocation becomes a result code, so no exception for it crosses the COM boundary.
  auto* made = new (std::nothrow) ClipboardDataObject;
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(data));
}
