#pragma once

#include "engine/host/pvwritingtoolshost.h"
#include "engine/host/spelling/pvspellingpass.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

// The modeless spelling window over one pass: the misspelt word in its
// sentence, the suggestions, the word to change it to, and the answers.
// Closing it hides it and ends the host's session.
class PVWxSpellingWindow : public wxFrame {
public:
  PVWxSpellingWindow(wxWindow* owner, PVProofingHost& host);

  void Run(PVSpellingClient& client);
  // Hidden by the host: the pass lets its editor go.
  void Conceal();

  wxTextCtrl* GetSentence() const { return sentence_; }
  wxTextCtrl* GetChangeTo() const { return changeTo_; }
  wxListBox* GetSuggestions() const { return suggestions_; }
  wxStaticText* GetStatus() const { return status_; }

private:
  wxButton* AddButton(wxSizer& column, int message, void (PVWxSpellingWindow::*answer)());
  void ShowCurrent();
  void Ignore();
  void IgnoreAll();
  void Add();
  void Change();
  void ChangeAll();
  void CloseByUser();

  PVProofingHost& host_;
  PVSpellingPass pass_;
  wxTextCtrl* sentence_ = nullptr;
  wxTextCtrl* changeTo_ = nullptr;
  wxListBox* suggestions_ = nullptr;
  wxStaticText* status_ = nullptr;
  std::vector<wxButton*> wordButtons_;
  wxButton* change_ = nullptr;
  wxButton* changeAll_ = nullptr;
};

// The host's frame: makes the spelling window over the owner window; none
// while the host has no spelling session.
std::unique_ptr<PVProofingFrame> pvMakeWxSpellingFrame(PVProofingHost& host, wxWindow* owner);
