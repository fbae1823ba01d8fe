#pragma once

#include "remote/ftp/log/pvftplogview.h"

#include <wx/frame.h>

#include <string>
#include <string_view>

class PVAppProfile;
class wxTextCtrl;

// An FTP log window: a top-level frame with menu 28037 and keys of table
// 28000, holding one text area in a fixed-pitch face that shows either the
// owner's conversation or the program's transactions journal. Owners embed
// it and destroy it with themselves; closing it only hides it. It opens
// where the last log window was (the profile keeps the place between runs).
class PVFtpLogWnd : public wxFrame {
public:
  static constexpr int kMenu = 28037;
  static constexpr int kAccelerators = 28000;
  static constexpr int kClearLog = 28156;
  static constexpr int kHide = 28157;
  static constexpr int kSelectAll = 28162;
  static constexpr int kSaveAsText = 28163;
  static constexpr int kConversationView = 28165;
  static constexpr int kTransactionsView = 28166;
  static constexpr int kAlwaysOnTop = 28167;
  static constexpr int kCopy = 57634;
  // The characters the text area shows at most; the stored texts keep growing.
  static constexpr std::size_t kTextLimit = 1 << 20;

  // The window, hidden; the profile (not owned, may be null) keeps the placement.
  PVFtpLogWnd(std::u16string_view title, PVAppProfile* profile);
  ~PVFtpLogWnd() override;

  // Appends to the conversation; shows it when the window shows the conversation.
  void AppendConversation(std::u16string_view text);
  const PVFtpLogView& View() const { return view_; }
  wxTextCtrl* TextArea() const { return text_; }

  // Writes the text of the view in force to the file (".txt" added to a name
  // without an extension); a failure is reported in a message box.
  void SaveAsText(const wxString& path);

  // Shows the journal again in every visible window in the transactions view.
  static void RefreshTransactionsViews();

private:
  void ShowCurrentText();
  void ShowText(const std::u16string& text);
  void StorePlacement();
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void ChooseFileAndSave();

  PVFtpLogView view_;
  PVAppProfile* profile_;
  wxTextCtrl* text_ = nullptr;
};
