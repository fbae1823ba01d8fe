#pragma once

#include "engine/html/pvimagemaprecord.h"
#include "panes/html/pvimagemaplink.h"

#include <wx/dialog.h>

class PVDocEditor;
class PVNode;
class wxCheckBox;
class wxTextCtrl;

// The image-map link dialog (title 3890): a server-side map with its file
// (box 106, edit 102, Browse 104) and a client-side map with its name (box
// 107, edit 101), each box enabling its edits; OK runs the model's checks
// and stays open while they refuse.
class PVWxImageMapLinkDialog : public wxDialog {
public:
  PVWxImageMapLinkDialog(wxWindow* parent, PVImageMapLink& model, PVDocEditor* editor);

  // OK's checks on the values shown; true when the dialog may close.
  bool TryAccept();

private:
  void TakeValues();
  void UpdateEnabling();
  void OnOk(wxCommandEvent& event);

  PVImageMapLink& model_;
  PVDocEditor* editor_;  // not owned
  wxCheckBox* server_ = nullptr;
  wxCheckBox* client_ = nullptr;
  wxTextCtrl* file_ = nullptr;
  wxTextCtrl* name_ = nullptr;
  wxWindow* browse_ = nullptr;
};

// The dialog over the image; on OK the record takes the chosen map name or
// map file. False when it was cancelled.
bool pvWxAskImageMapLink(wxWindow* parent, PVDocEditor* editor, const PVNode* image, PVImageMapRecord& record);
