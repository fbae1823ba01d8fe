#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

class PVCommand;

// What a paste asks of the clipboard. The program's window layer installs
// its clipboard; without one, paste finds nothing.
class PVEditorClipboard {
public:
  virtual ~PVEditorClipboard() = default;
  virtual bool HasFileList() const { return false; }
  // The files of a copied file list, as full paths.
  virtual std::vector<std::u16string> GetFileList() const { return {}; }
  // Plain text (CF_TEXT in the other program's terms).
  virtual bool HasText() const = 0;
  // The program's own clipboard format ("Quenta Document Format").
  virtual bool HasOwnFormat() const { return false; }
  virtual std::u16string GetUnicodeText() const = 0;
  // After a copy: the markup offered both as text and in the program's own
  // format. False when the clipboard could not take it.
  virtual bool Announce(const std::u16string& markup) {
    (void)markup;
    return false;
  }
};

// Installs the clipboard (null removes it); gives the one it replaces.
PVEditorClipboard* pvSetEditorClipboard(PVEditorClipboard* clipboard);
PVEditorClipboard* pvEditorClipboard();

// What a paste command takes its content from: the data a drop hands it as
// the command's pointer value (a PVEditorClipboard), else the installed clipboard.
const PVEditorClipboard* pvPasteClipboard(const PVCommand& command);

// Data that a drop hands to the paste command: text, in the program's own
// format when it came as markup.
class PVDroppedData : public PVEditorClipboard {
public:
  PVDroppedData(std::u16string text, bool ownFormat) : text_(std::move(text)), ownFormat_(ownFormat) {}
  bool HasText() const override { return !text_.empty(); }
  bool HasOwnFormat() const override { return ownFormat_; }
  std::u16string GetUnicodeText() const override { return text_; }

private:
  std::u16string text_;
  bool ownFormat_;
};

// What the paste command left for its after hook: whether the clipboard held
// the program's own format, whether drop-text events are due, the pasted
// text (cleared before each paste).
struct PVPasteState {
  bool ownFormat = false;
  bool dropTextPending = false;
  bool guard = false;  // the before-drop macros are running
  std::u16string pastedText;
  // The text a drop-text event macro put in place of the dropped one; the
  // paste under way (57637) and a basic paste (8) from inside the macros
  // paste it, read as markup, in place of the clipboard.
  std::optional<std::u16string> replacementDropText;
};
PVPasteState& pvPasteState();
// The DropText a macro puts: while a paste's before-drop events run it
// replaces what the paste takes.
void pvPutDropText(std::u16string_view text);
