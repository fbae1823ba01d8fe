#pragma once

#include "assets/pvfxclipboard.h"

class wxCustomDataObject;
class wxDropTarget;
class wxTextDataObject;

// What a drop of files or text offers, known by its format during the drag
// and by its data once dropped, over a drop target made with MakeDataObject.
class PVWxDropOffer : public FXTransferData {
public:
  PVWxDropOffer(wxDropTarget& target, wxCustomDataObject& files, wxTextDataObject& text)
      : target_(target), files_(files), text_(text) {}
  // Gives the target its data object of local files (preferred) and text.
  static void MakeDataObject(wxDropTarget& target, wxCustomDataObject*& files, wxTextDataObject*& text);

  bool Offers(FXClipboardFormat format) override;
  std::optional<std::u16string> Get(FXClipboardFormat format) override;

private:
  wxDropTarget& target_;
  wxCustomDataObject& files_;
  wxTextDataObject& text_;
};
