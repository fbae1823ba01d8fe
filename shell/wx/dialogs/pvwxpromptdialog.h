#pragma once

#include <wx/dialog.h>

#include <string>
#include <string_view>

class wxTextCtrl;

// The input dialog: the message as lines of static text, one edit field
// (pvprompt::kEdit) `width` characters wide holding the initial text and
// taking at most `maxLength` characters, OK and Cancel. Negative sizes give
// the defaults. A masked field shows no characters (for passwords).
class PVWxPromptDialog : public wxDialog {
public:
  PVWxPromptDialog(wxWindow* owner, std::u16string_view message, std::u16string_view initial, int width,
                   int maxLength, std::u16string_view caption, bool masked = false);

  // What the edit field holds.
  std::u16string Text() const;

private:
  wxTextCtrl* edit_ = nullptr;
};
