#pragma once

#include <string_view>

#include <wx/dialog.h>

class wxTextCtrl;

// Asks the author about a tag with faulty attributes: the tag and its
// corrected form one above the other, attribute names in red and values in
// blue, and the answers Yes, Yes to All, Edit Source and Cancel.
class PVWxHtmlProblemDialog : public wxDialog {
public:
  PVWxHtmlProblemDialog(wxWindow* parent, std::u16string_view faulty, std::u16string_view corrected);

  // The window id of a registered control id: the toolkit takes ids below
  // 32767 only, so the registered numbers (from 0xC000) lose their top bit.
  static constexpr int WindowId(int registered) { return registered & 0x7FFF; }

  // 0 to 3 as pvAskHtmlProblem answers.
  int GetAnswer() const { return answer_; }
  wxTextCtrl* GetFaultyBox() const { return faulty_; }
  wxTextCtrl* GetCorrectedBox() const { return corrected_; }

private:
  wxTextCtrl* MakeBox(int id, std::u16string_view text);
  void Answer(int answer);

  wxTextCtrl* faulty_ = nullptr;
  wxTextCtrl* corrected_ = nullptr;
  int answer_ = 3;
};
