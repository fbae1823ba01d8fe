/*
 * Reads a drop through the two data objects that MakeDataObject puts into the drop target. Offers
 * works from the format alone, while Get needs the target to have fetched the data first.
 */
#include "assets/wx/pvwxdropoffer.h"

#include "assets/wx/pvwxclipboardport.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

// The target owns the composite and the composite owns both parts, so the pointers handed out stay
// valid only while the target keeps this data object.
void PVWxDropOffer::MakeDataObject(wxDropTarget& target, wxCustomDataObject*& files, wxTextDataObject*& text) {
  auto* composite = new wxDataObjectComposite;
  files = new wxCustomDataObject(pvWxAssetFormat(FXClipboardFormat::kFiles));
  text = new wxTextDataObject;
  composite->Add(files, true);
  composite->Add(text);
  target.SetDataObject(composite);
}

bool PVWxDropOffer::Offers(FXClipboardFormat format) {
  const wxDataFormat matching = target_.GetMatchingPair();
  if (format == FXClipboardFormat::kFiles) return matching == files_.GetFormat();
  if (format == FXClipboardFormat::kUnicodeText) return matching == text_.GetFormat();
  return false;
}

std::optional<std::u16string> PVWxDropOffer::Get(FXClipboardFormat format) {
  if (!Offers(format)) return std::nullopt;
  if (format == FXClipboardFormat::kUnicodeText) return pvFromWx(text_.GetText());
  const std::string bytes(static_cast<const char*>(files_.GetData()), files_.GetSize());
  return pvFromUtf8(bytes.substr(0, bytes.find('\0')));
}
