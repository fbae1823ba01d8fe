/*
 * Reads and writes the desktop clipboard through wxTheClipboard, converting between the engine's
 * UTF-16 strings and the toolkit's. Every method first puts an OpenClipboard on the stack, which
 * keeps the clipboard open until the method returns. When it cannot be opened, queries answer
 * false or empty and writes answer false.
 */
#include "engine/wx/pvwxclipboard.h"

#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

const wxDataFormat& OwnFormat() {
  static const wxDataFormat format(PVWxClipboard::kOwnFormatName);
  return format;
}

// Opens the clipboard for the scope; closed again when it was opened here.
class OpenClipboard {
public:
  // A clipboard that was open already is used as it is and opened_ stays false, so the destructor
  // does not close it under whoever opened it.
  OpenClipboard() : opened_(!wxTheClipboard->IsOpened() && wxTheClipboard->Open()) {}
  ~OpenClipboard() {
    if (opened_) wxTheClipboard->Close();
  }
  bool IsOpen() const { return opened_ || wxTheClipboard->IsOpened(); }

private:
  bool opened_;
};

}  // namespace

bool PVWxClipboard::HasFileList() const {
  OpenClipboard clipboard;
  return clipboard.IsOpen() && wxTheClipboard->IsSupported(wxDF_FILENAME);
}

bool PVWxClipboard::HasText() const {
  OpenClipboard clipboard;
  return clipboard.IsOpen() && (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT));
}

bool PVWxClipboard::HasOwnFormat() const {
  OpenClipboard clipboard;
  return clipboard.IsOpen() && wxTheClipboard->IsSupported(OwnFormat());
}

std::u16string PVWxClipboard::GetUnicodeText() const {
  OpenClipboard clipboard;
  if (!clipboard.IsOpen()) return {};
  wxTextDataObject text;
  // No text and no access both give an empty string, so a caller cannot tell them apart.
  if (!wxTheClipboard->GetData(text)) return {};
  return pvFromWx(text.GetText());
}

std::vector<std::u16string> PVWxClipboard::GetFileList() const {
  OpenClipboard clipboard;
  std::vector<std::u16string> files;
  wxFileDataObject list;
  if (!clipboard.IsOpen() || !wxTheClipboard->GetData(list)) return files;
  for (const wxString& name : list.GetFilenames()) files.push_back(pvFromWx(name));
  return files;
}

bool PVWxClipboard::Announce(const std::u16string& markup) {
  OpenClipboard clipboard;
  if (!clipboard.IsOpen()) return false;
  const std::string bytes = pvToUtf8(markup);
  auto* both = new wxDataObjectComposite;
  // The composite takes ownership of the objects added to it; true makes the text the preferred
  // format.
  both->Add(new wxTextDataObject(pvToWx(markup)), true);
  auto* own = new wxCustomDataObject(OwnFormat());
  // SetData copies the bytes, so the local string may go at the end of the method.
  own->SetData(bytes.size(), bytes.data());
  both->Add(own);
  return wxTheClipboard->SetData(both);
}

bool PVWxClipboard::SetPlainText(const std::u16string& text) {
  OpenClipboard clipboard;
  return clipboard.IsOpen() && wxTheClipboard->SetData(new wxTextDataObject(pvToWx(text)));
}
