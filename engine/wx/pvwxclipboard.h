#pragma once

#include "engine/clipboard/pveditorclipboard.h"

#include <string>
#include <vector>

// The editor's clipboard over the desktop's: the program's own format
// "Quenta Document Format", plain text, and file lists ("text/uri-list")
// in place of the other system's dropped-file handles.
class PVWxClipboard : public PVEditorClipboard {
public:
  static constexpr char kOwnFormatName[] = "Quenta Document Format";

  bool HasFileList() const override;
  bool HasText() const override;
  bool HasOwnFormat() const override;
  std::u16string GetUnicodeText() const override;
  // The local files of a copied file list, as full paths.
  std::vector<std::u16string> GetFileList() const override;

  // Plain text only, as a text editor copies; false when the clipboard
  // could not be opened.
  bool SetPlainText(const std::u16string& text);

  // After a copy: the markup offered both as text and in the program's own
  // format. False when the clipboard could not be opened.
  bool Announce(const std::u16string& markup) override;
};
