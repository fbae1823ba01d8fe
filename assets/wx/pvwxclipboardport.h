#pragma once

#include "assets/pvfxclipboard.h"

#include <wx/dataobj.h>

// The asset formats on the desktop's clipboard. Text is the toolkit's text;
// "FXXmlText", "FXXmlFile" and "PVFtpFile" are targets of those names
// holding UTF-8; files are a URI list together with the file managers'
// "x-special/gnome-copied-files" ("copy" or "cut", then the URIs).
class PVWxClipboardPort : public FXClipboardPort {
public:
  bool Open() override;
  void Close() override;
  void Empty() override;
  bool Put(const FXClipboardContent& content) override;
  bool Offers(FXClipboardFormat format) override;
  std::optional<std::u16string> Get(FXClipboardFormat format) override;
  std::optional<bool> FilesCut() override;
};

// The toolkit's format of an asset format.
wxDataFormat pvWxAssetFormat(FXClipboardFormat format);
// The file managers' record of copied or cut files.
wxDataFormat pvWxCopiedFilesFormat();

// What a drop offers, over the toolkit's data object of the drop.
class PVWxDropData : public FXTransferData {
public:
  explicit PVWxDropData(wxDataObject& data) : data_(data) {}
  bool Offers(FXClipboardFormat format) override;
  std::optional<std::u16string> Get(FXClipboardFormat format) override;

private:
  wxDataObject& data_;
};
