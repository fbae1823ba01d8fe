#pragma once

#include "automation/pvclipboardaccess.h"

#include <functional>

// The Clipboard object's access to the desktop's clipboard. Formats map to
// the toolkit's: "Text" and "Unicode Text" are UTF-8 text, "Drag-Drop Data"
// a list of URIs, "Bitmap" and "DIB Bitmap" image data, a registered name
// the format of that name; the others have no counterpart and are never
// offered.
class PVWxClipboardAccess final : public PVClipboardAccess {
public:
  // hasOwnerView: whether a view is active to own the clipboard; by default
  // whether a document is active.
  explicit PVWxClipboardAccess(std::function<bool()> hasOwnerView = {});

  bool Open() override;
  void Close() override;
  std::vector<UINT> Formats() override;
  bool Offers(UINT format) override;
  std::optional<std::u16string> GetUnicodeText() override;
  bool SetUnicodeText(std::u16string_view text) override;
  void Empty() override;
  HRESULT GetDataObject(IDataObject** data) override;

private:
  std::function<bool()> hasOwnerView_;
  bool opened_ = false;
};
