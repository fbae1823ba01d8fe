/*
 * Wraps a drag offer so the toolkit can ask for its formats and bytes, and runs the blocking drag
 * of a window's selection. The drag starts on the engine, takes the text from it, and ends there
 * too, whatever the toolkit reports. Format questions go through one mapping from offer names to
 * toolkit formats, searched backwards when bytes are requested.
 */
#include "layout/wx/pvwxselectiondrag.h"

#include "engine/clipboard/pvdroptracking.h"
#include "engine/host/pvenginebase.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "style/pvstyle.h"

#include <cstring>
#include <vector>

#include <wx/dnd.h>

namespace {

wxDataFormat toolkitFormat(std::u16string_view format) {
  if (format == kFileListFormat) return wxDataFormat(wxDF_FILENAME);
  if (format == kTextFormat) return wxDataFormat(wxDF_TEXT);
  // Every name other than the file list and plain text lands here, so several names can share one
  // toolkit format.
  return wxDataFormat(wxDF_UNICODETEXT);
}

std::vector<std::u16string> offeredFormats(const PVDragOffer& offer) {
  std::vector<std::u16string> formats;
  std::unique_ptr<PVFormatEnumerator> walk = offer.EnumFormats(true);
  std::u16string format;
  std::size_t fetched = 0;
  while (walk && walk->Next(1, &format, &fetched) == PVFormatEnumerator::Result::kOk) formats.push_back(format);
  return formats;
}

// The offer's format that the toolkit's format stands for.
std::u16string offerFormat(const PVDragOffer& offer, const wxDataFormat& format) {
  // The first match in the offer's order wins; with none, the empty name goes on to GetData.
  for (const std::u16string& name : offer.Formats())
    if (toolkitFormat(name) == format) return name;
  return {};
}

}  // namespace

wxDataFormat PVWxDragDataObject::GetPreferredFormat(Direction) const {
  return toolkitFormat(offer_.Formats().front());
}

size_t PVWxDragDataObject::GetFormatCount(Direction dir) const {
  // Nothing is offered for setting, in line with SetData refusing everything.
  return dir == Get ? offeredFormats(offer_).size() : 0;
}

void PVWxDragDataObject::GetAllFormats(wxDataFormat* formats, Direction dir) const {
  if (dir != Get) return;
  // The caller's array has GetFormatCount entries; both methods walk the same enumerator, so the
  // count fits.
  for (const std::u16string& format : offeredFormats(offer_)) *formats++ = toolkitFormat(format);
}

size_t PVWxDragDataObject::GetDataSize(const wxDataFormat& format) const {
  const std::optional<std::string> data = offer_.GetData(offerFormat(offer_, format));
  return data ? data->size() : 0;
}

bool PVWxDragDataObject::GetDataHere(const wxDataFormat& format, void* buffer) const {
  const std::optional<std::string> data = offer_.GetData(offerFormat(offer_, format));
  if (!data) return false;
  // The toolkit sizes the buffer from GetDataSize, so both calls must get the same bytes from the
  // offer.
  std::memcpy(buffer, data->data(), data->size());
  return true;
}

bool pvWxDragSelection(PVWxDisplayWindow& window) {
  PVDocDisplay* display = window.GetDisplay();
  PVDocEditor* editor = display ? display->GetEditor() : nullptr;
  if (!editor || !gEngine || !gEngine->BeginDragFrom(*editor)) return false;
  std::u16string text = gEngine->GetDragText();
  if (text.empty()) {
    // BeginDragFrom has already succeeded, so this early way out has to end the drag itself.
    gEngine->EndDragFrom();
    return false;
  }
  PVWxDragDataObject data{PVDragOffer(std::move(text))};
  wxDropSource source(data, &window);
  // Returns only when the drag is over. A cancelled drag still makes the function return true,
  // since only wxDragError counts as failure.
  const wxDragResult result = source.DoDragDrop(wxDrag_AllowMove);
  pvFinishSelectionDrag(*gEngine, result == wxDragMove);
  return result != wxDragError;
}
