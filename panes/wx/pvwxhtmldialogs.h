#pragma once

#include "base/core/pvtypes.h"
#include "engine/html/pvembedmarkup.h"

#include <wx/dialog.h>

#include <array>

class wxTextCtrl;
class wxComboBox;

// The applet dialog (title 4080): the attributes of a dropped Java class.
class PVWxAppletDialog : public wxDialog {
public:
  static constexpr PVUInt16 kId = 102, kAlt = 103, kName = 104, kWidth = 105, kHeight = 106, kHSpace = 107,
                            kVSpace = 108, kAlign = 109, kCancel = 110, kContentLabel = 113, kContent = 114;
  PVWxAppletDialog(wxWindow* parent, PVAppletFields& fields, bool accessibility);
  // OK's work: the fields read back.
  void TakeValues();

private:
  PVAppletFields& fields_;
  wxComboBox* align_ = nullptr;
};

// The HTML tools' dialogs the engine asks for: the image dialog for 20306
// without values, the applet dialog for dropped class files, and the colour
// chooser's stand-in over the toolkit's colour dialog. The owner is the main window.
void pvInstallWxHtmlDialogs(wxWindow* owner);
