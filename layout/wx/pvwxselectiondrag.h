#pragma once

#include "engine/clipboard/pvdragoffer.h"

#include <wx/dataobj.h>

class PVWxDisplayWindow;

// A drag offer as the toolkit's data object: the formats in the offer's
// order, walked with its enumerator, their bytes from the offer.
class PVWxDragDataObject : public wxDataObject {
public:
  explicit PVWxDragDataObject(PVDragOffer offer) : offer_(std::move(offer)) {}

  wxDataFormat GetPreferredFormat(Direction dir = Get) const override;
  size_t GetFormatCount(Direction dir = Get) const override;
  void GetAllFormats(wxDataFormat* formats, Direction dir = Get) const override;
  size_t GetDataSize(const wxDataFormat& format) const override;
  bool GetDataHere(const wxDataFormat& format, void* buffer) const override;
  bool SetData(const wxDataFormat&, size_t, const void*) override { return false; }

private:
  PVDragOffer offer_;
};

// Drags the window's selection: other programs receive its text; a drop in
// one of the program's document windows carries the move out itself, and a
// move that ended in another program deletes the range. False when the
// drag could not start.
bool pvWxDragSelection(PVWxDisplayWindow& window);
