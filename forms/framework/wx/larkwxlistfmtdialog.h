#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/lists/larkfmtlistdrag.h"
#include "forms/framework/wx/larkwxflexdialog.h"

#include <string>

#include <wx/font.h>
#include <wx/vlbox.h>

class wxBoxSizer;
class wxButton;

// The window of the format-list dialogs: the list (control 27668) with
// New, Delete, Up and Down at its right, OK and Cancel, and the fields of
// the selected entry below, which the derived dialog adds. The logic says
// what the list holds and which commands are open; this forwards the
// controls' events to it and shows its answers. It opens at the size the
// user last gave a dialog of its template id.
class LarkWxListFmtDialog : public CLarkFlexDialog {
public:
  LarkWxListFmtDialog(wxWindow* parent, PVUInt32 templateId, PVUInt16 titleMessage);

  // The list's two fonts: the dialog's, and the smaller second one of the type and value columns.
  const wxFont& SecondFont() const { return m_secondFont; }
  wxVListBox& List();

protected:
  // Derived dialogs put their fields into FieldSizer and call Finish.
  wxBoxSizer* FieldSizer() { return m_pFields; }
  void Finish();
  // The list, the buttons and the fields show the logic's state again.
  void ShowState();
  // Entries may be dragged to another place (off unless a dialog allows it).
  void AllowDragging(bool allow) { m_drag.SetAllowed(allow); }

  virtual int EntryCount() const = 0;
  virtual int Selection() const = 0;
  // The list commands 27681, 27675, 27682, 27683; false when the fields did not validate.
  virtual bool RunCommand(int id) = 0;
  virtual bool SelectEntry(int index) = 0;
  // A dragged entry dropped at another place; false when the fields did not validate.
  virtual bool MoveEntry(int from, int to) = 0;
  virtual bool IsCommandEnabled(int id) const = 0;
  virtual void DrawEntry(wxDC& dc, const wxRect& rect, int index) const = 0;
  // The fields show the selected entry.
  virtual void LoadFields() = 0;
  virtual bool AcceptOK() = 0;
  virtual void CancelEdits() = 0;
  // The message of the validation that failed.
  virtual std::u16string FailureText() const = 0;
  void ReportFailure();

  static wxString Message(PVUInt16 number);
  // A text of the forms toolkit (8-bit).
  static wxString FromLark(const std::string& text) { return wxString::From8BitData(text.data(), text.size()); }

private:
  class EntryList;
  void OnCommand(wxCommandEvent& event);
  void OnListSelect(wxCommandEvent& event);
  void OnListDoubleClick(wxMouseEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  EntryList* m_pList;
  wxBoxSizer* m_pFields;
  wxFont m_secondFont;
  CLarkFmtListDrag m_drag;
};

// A format-list dialog over its logic (a CLarkListFmtDlg): the list's
// entries, selection, moves, OK and Cancel go to it; the derived dialog
// adds its fields, commands and drawing.
template <class DialogLogic>
class LarkWxListFmtDialogOver : public LarkWxListFmtDialog {
public:
  const DialogLogic& Logic() const { return m_logic; }

protected:
  // The logic is made of what the dialog edits (and what else the logic needs).
  template <class... Edited>
  LarkWxListFmtDialogOver(wxWindow* parent, PVUInt16 titleMessage, Edited&... edited)
      : LarkWxListFmtDialog(parent, DialogLogic::kTemplate, titleMessage), m_logic(edited...) {}

  int EntryCount() const override { return int(m_logic.GetEntries().size()); }
  int Selection() const override { return m_logic.GetSelection(); }
  bool SelectEntry(int index) override { return m_logic.OnSelect(index); }
  bool MoveEntry(int from, int to) override { return m_logic.OnMoveTo(from, to); }
  bool AcceptOK() override { return m_logic.OnOK(); }
  void CancelEdits() override { m_logic.OnCancel(); }

  DialogLogic m_logic;
};
