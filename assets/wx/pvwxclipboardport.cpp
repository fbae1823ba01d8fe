/*
 * Carries the asset formats between the program and the toolkit's clipboard, and reads the same
 * formats from the data object of a drop. Strings are UTF-16 inside the program and UTF-8 bytes
 * outside it, except plain text, which the toolkit's text object converts. pvWxAssetFormat names
 * the formats for the clipboard and for drops alike. Put, Get and FilesCut do not open the
 * clipboard themselves, so calls to them belong between a successful Open and its Close.
 */
#include "assets/wx/pvwxclipboardport.h"

#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/clipbrd.h>

#include <string>

namespace {

// SetData copies the bytes, so a temporary string may be passed in. The new object belongs to the
// composite it is added to.
wxCustomDataObject* bytesObject(const wxDataFormat& format, const std::string& bytes) {
  auto* object = new wxCustomDataObject(format);
  object->SetData(bytes.size(), bytes.data());
  return object;
}

std::string copiedFiles(const FXClipboardContent& content) {
  std::string record = content.filesCut ? "cut" : "copy";
  for (const std::u16string& uri : FXParseUriList(FXUriList(content.files), false)) record += "\n" + pvToUtf8(uri);
  return record;
}

// The bytes of a format as text, a terminating zero that some programs add left out.
std::u16string textOfBytes(const wxCustomDataObject& object) {
  std::string bytes(static_cast<const char*>(object.GetData()), object.GetSize());
  while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  return pvFromUtf8(bytes);
}

}  // namespace

wxDataFormat pvWxAssetFormat(FXClipboardFormat format) {
  switch (format) {
    case FXClipboardFormat::kUnicodeText: return wxDataFormat(wxDF_UNICODETEXT);
    case FXClipboardFormat::kXmlText: return wxDataFormat(wxString("FXXmlText"));
    case FXClipboardFormat::kXmlFile: return wxDataFormat(wxString("FXXmlFile"));
    case FXClipboardFormat::kFiles: return wxDataFormat(wxDF_FILENAME);
    case FXClipboardFormat::kFtpFiles: return wxDataFormat(wxString("PVFtpFile"));
  }
  return wxDataFormat();
}

wxDataFormat pvWxCopiedFilesFormat() { return wxDataFormat(wxString("x-special/gnome-copied-files")); }

// wxTheClipboard is shared by the whole program, so one that is already open counts as a failure
// here.
bool PVWxClipboardPort::Open() { return !wxTheClipboard->IsOpened() && wxTheClipboard->Open(); }

void PVWxClipboardPort::Close() { wxTheClipboard->Close(); }

void PVWxClipboardPort::Empty() { wxTheClipboard->Clear(); }

bool PVWxClipboardPort::Put(const FXClipboardContent& content) {
  // SetData replaces what was set before, so all formats go into one composite. The composite owns
  // the objects added and the clipboard takes the composite, so nothing is deleted here.
  auto* all = new wxDataObjectComposite;
  if (content.text) all->Add(new wxTextDataObject(pvToWx(*content.text)));
  if (content.xmlText)
    all->Add(bytesObject(pvWxAssetFormat(FXClipboardFormat::kXmlText), pvToUtf8(*content.xmlText)));
  if (content.xmlFile)
    all->Add(bytesObject(pvWxAssetFormat(FXClipboardFormat::kXmlFile), pvToUtf8(*content.xmlFile)));
  if (!content.files.empty()) {
    all->Add(bytesObject(pvWxAssetFormat(FXClipboardFormat::kFiles), pvToUtf8(FXUriList(content.files))));
    all->Add(bytesObject(pvWxCopiedFilesFormat(), copiedFiles(content)));
  }
  return wxTheClipboard->SetData(all);
}

bool PVWxClipboardPort::Offers(FXClipboardFormat format) { return wxTheClipboard->IsSupported(pvWxAssetFormat(format)); }

std::optional<std::u16string> PVWxClipboardPort::Get(FXClipboardFormat format) {
  if (format == FXClipboardFormat::kUnicodeText) {
    wxTextDataObject text;
    if (!wxTheClipboard->GetData(text)) return std::nullopt;
    return pvFromWx(text.GetText());
  }
  wxCustomDataObject bytes(pvWxAssetFormat(format));
  if (!wxTheClipboard->GetData(bytes)) return std::nullopt;
  return textOfBytes(bytes);
}

std::optional<bool> PVWxClipboardPort::FilesCut() {
  // No record gives nullopt, which callers can tell from false, a record that does not say "cut".
  if (!wxTheClipboard->IsSupported(pvWxCopiedFilesFormat())) return std::nullopt;
  wxCustomDataObject record(pvWxCopiedFilesFormat());
  if (!wxTheClipboard->GetData(record)) return std::nullopt;
  const std::u16string text = textOfBytes(record);
  // Without a newline find returns npos and substr takes the whole text, so a bare "cut" counts
  // too.
  return text.substr(0, text.find(u'\n')) == u"cut";
}

bool PVWxDropData::Offers(FXClipboardFormat format) {
  return data_.IsSupported(pvWxAssetFormat(format), wxDataObject::Get);
}

std::optional<std::u16string> PVWxDropData::Get(FXClipboardFormat format) {
  if (!Offers(format)) return std::nullopt;
  const wxDataFormat wanted = pvWxAssetFormat(format);
  const std::size_t size = data_.GetDataSize(wanted);
  if (size == 0) return std::nullopt;
  std::string bytes(size, '\0');
  if (!data_.GetDataHere(wanted, bytes.data())) return std::nullopt;
  while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  return pvFromUtf8(bytes);
}
