#pragma once

#include "script/textblock/srtextblockctrllogic.h"

class ISRClipboard;

// The text-block control with the standard edit commands: cut, copy, paste,
// clear and select all. Copy puts the plain text and the format runs on the
// clipboard; paste restores the formats when both are there and fit.
class CSRTextBlockCtrl : public CSRTextBlockCtrlLogic {
public:
  using CSRTextBlockCtrlLogic::CSRTextBlockCtrlLogic;

  // The clipboard is borrowed; without one copy and paste do nothing.
  void SetClipboard(ISRClipboard* clipboard) { m_clipboard = clipboard; }

  // Runs one of the commands of sreditcommands.h; false when it is not one.
  virtual bool OnCommand(int id);
  // Whether a command is enabled; false for commands not handled here.
  virtual bool IsCommandEnabled(int id) const;

  void Copy();
  void OnEditCut();
  void OnEditClear();
  void OnEditPaste();
  void OnEditSelectAll() { SetSel(0, -1); }

protected:
  // Whether paste takes the clipboard's format runs; false pastes plain text.
  virtual bool PastesFormats() const { return true; }

private:
  bool HasSelection() const { return TextBlock().HasSelection(); }
  void DeleteSelection();

  ISRClipboard* m_clipboard = nullptr;
};
