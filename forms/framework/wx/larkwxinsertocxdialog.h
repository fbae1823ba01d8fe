#pragma once

#include "forms/framework/catalogue/larkinsertocxdlg.h"
#include "forms/framework/wx/larkwxflexdialog.h"

#include <wx/imaglist.h>
#include <wx/timer.h>

class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

// The Insert Control dialog (template 27931) over its logic: one row per
// registered control with its picture, the selected control's server path,
// OK and Cancel. The rows show the default pictures of bitmap 27941 at once;
// each 10-millisecond tick of the timer brings one control's own picture.
class LarkWxInsertOcxDialog : public CLarkFlexDialog {
public:
  LarkWxInsertOcxDialog(wxWindow* parent, CInsertOcxDlg& logic);
  ~LarkWxInsertOcxDialog() override;

  wxListCtrl& List() { return *m_pList; }
  const wxImageList& Images() const { return m_images; }
  // The default pictures, 16 pixels wide, green (0, 255, 0) standing for the
  // background: a plain class (5), a control (6), a control with its server (7).
  static wxBitmap DefaultPictures();

private:
  void OnTick(wxTimerEvent& event);
  void OnSelected(wxListEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void FitColumn();

  CInsertOcxDlg& m_logic;
  wxListCtrl* m_pList;
  wxTextCtrl* m_pServerPath;
  wxImageList m_images{16, 16, true, 100};
  wxTimer m_timer;
};

// Runs the dialog modally over the logic; true for OK (the logic then holds the result).
bool LarkWxRunInsertControlDialog(wxWindow* parent, CInsertOcxDlg& logic);
