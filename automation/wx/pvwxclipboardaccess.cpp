/*
 * Carries out clipboard operations on the toolkit's global clipboard, between a successful Open
 * and its Close. The opened_ flag records that this object holds the clipboard; reading, writing,
 * emptying and format queries do nothing or report nothing without it. GetDataObject stands apart:
 * its object opens the clipboard by itself when needed.
 */
#include "automation/wx/pvwxclipboardaccess.h"

#include "automation/pvclipboardformats.h"
#include "automation/wx/pvwxclipboarddataobject.h"
#include "engine/host/pvenginebase.h"
#include "platform/win/pvwindowmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

PVWxClipboardAccess::PVWxClipboardAccess(std::function<bool()> hasOwnerView)
    : hasOwnerView_(hasOwnerView ? std::move(hasOwnerView) : [] { return gActiveEditor != nullptr; }) {}

bool PVWxClipboardAccess::Open() {
  // Fails instead of nesting: a clipboard already open, here or elsewhere in the program, is left
  // as it is.
  if (opened_ || !hasOwnerView_() || wxTheClipboard->IsOpened()) return false;
  opened_ = wxTheClipboard->Open();
  return opened_;
}

void PVWxClipboardAccess::Close() {
  // Closes only what Open opened, so a stray call can't end someone else's use.
  if (opened_) wxTheClipboard->Close();
  opened_ = false;
}

std::vector<UINT> PVWxClipboardAccess::Formats() {
  std::vector<UINT> offered;
  if (!opened_) return offered;
  const UINT registered = static_cast<UINT>(pvWindowMessageRegistry().Count());
  for (UINT id = 1; id <= kClipboardFileList; ++id)
    if (Offers(id)) offered.push_back(id);
  // Registered ids run on without gaps from the first: with three registered names, the first id
  // and the two after it are tried.
  for (UINT id = kFirstRegisteredClipboardFormat; id < kFirstRegisteredClipboardFormat + registered; ++id)
    if (Offers(id)) offered.push_back(id);
  return offered;
}

bool PVWxClipboardAccess::Offers(UINT format) {
  const std::optional<wxDataFormat> wxFormat = pvWxClipboardFormat(format);
  return opened_ && wxFormat && wxTheClipboard->IsSupported(*wxFormat);
}

std::optional<std::u16string> PVWxClipboardAccess::GetUnicodeText() {
  wxTextDataObject text;
  if (!opened_ || !wxTheClipboard->GetData(text)) return std::nullopt;
  return pvFromWx(text.GetText());
}

bool PVWxClipboardAccess::SetUnicodeText(std::u16string_view text) {
  // The clipboard takes ownership of the new data object, so it is not deleted here.
  return opened_ && wxTheClipboard->SetData(new wxTextDataObject(pvToWx(text)));
}

void PVWxClipboardAccess::Empty() {
  if (opened_) wxTheClipboard->Clear();
}

HRESULT PVWxClipboardAccess::GetDataObject(IDataObject** data) { return pvCreateWxClipboardDataObject(data); }
