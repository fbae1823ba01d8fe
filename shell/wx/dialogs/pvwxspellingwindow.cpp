/*
 * Leads the author through the words a spelling pass finds, in a window that doesn't block the
 * editor. Run starts the pass and ShowCurrent copies its current word into the controls; each
 * answer acts on the pass and then shows the next state, so the position lives in the pass and the
 * controls only mirror it. The host works through WxSpellingFrame, which forwards to the window
 * and destroys it at the end.
 */
#include "shell/wx/dialogs/pvwxspellingwindow.h"

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kTitle = 63540, kNotInDictionary = 63541, kChangeTo = 63542, kSuggestionsLabel = 63543;
constexpr int kIgnore = 63544, kIgnoreAll = 63545, kAdd = 63546, kChange = 63547, kChangeAll = 63548;
constexpr int kClose = 63549, kComplete = 63550, kNotWritten = 63551, kNoSuggestions = 63552;
constexpr int kGap = 6;

wxString message(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

// The sentence on one line: its breaks and tabs shown as spaces.
wxString oneLine(std::u16string text) {
  // Each character is replaced by exactly one space, so the text keeps its length and the word's
  // offset in the sentence still fits. A CR LF pair becomes two spaces.
  for (char16_t& c : text)
    if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
  return pvToWx(text);
}

// The window is a child of its owner and can be destroyed with it before this object goes. The
// weak reference then turns null, the calls do nothing and IsShown gives false.
class WxSpellingFrame : public PVProofingFrame {
public:
  explicit WxSpellingFrame(PVWxSpellingWindow* window) : window_(window) {}
  ~WxSpellingFrame() override {
    if (window_) window_->Destroy();
  }
  void Run(PVSpellingClient& client) override {
    if (window_) window_->Run(client);
  }
  void Hide() override {
    if (window_) window_->Conceal();
  }
  bool IsShown() const override { return window_ && window_->IsShown(); }
  bool HasFocus() const override {
    // Focus normally sits on a control inside the window, so the search climbs from it through its
    // parents.
    for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
      if (focus == window_.get()) return true;
    return false;
  }
  void Enable(bool enable) override {
    if (window_) window_->Enable(enable);
  }

private:
  wxWeakRef<PVWxSpellingWindow> window_;
};

}  // namespace

// The session is dereferenced here, so the host must have one before the window is made. Host and
// session are held by reference or handed to the pass, not owned here.
PVWxSpellingWindow::PVWxSpellingWindow(wxWindow* owner, PVProofingHost& host)
    : wxFrame(owner, wxID_ANY, message(kTitle), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW |
                  wxFRAME_FLOAT_ON_PARENT),
      host_(host), pass_(*host.GetSession()) {
  auto* panel = new wxPanel(this);
  auto* fields = new wxBoxSizer(wxVERTICAL);
  fields->Add(new wxStaticText(panel, wxID_ANY, message(kNotInDictionary)));
  sentence_ = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(360, 64),
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxTE_WORDWRAP);
  fields->Add(sentence_, 0, wxEXPAND | wxBOTTOM, kGap);
  fields->Add(new wxStaticText(panel, wxID_ANY, message(kChangeTo)));
  changeTo_ = new wxTextCtrl(panel, wxID_ANY);
  fields->Add(changeTo_, 0, wxEXPAND | wxBOTTOM, kGap);
  fields->Add(new wxStaticText(panel, wxID_ANY, message(kSuggestionsLabel)));
  suggestions_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxSize(-1, 120));
  fields->Add(suggestions_, 1, wxEXPAND | wxBOTTOM, kGap);
  status_ = new wxStaticText(panel, wxID_ANY, wxEmptyString);
  fields->Add(status_, 0, wxEXPAND);

  auto* answers = new wxBoxSizer(wxVERTICAL);
  // These three need only a current word; the two change buttons are kept apart because the word
  // must also be changeable.
  wordButtons_ = {AddButton(*answers, kIgnore, &PVWxSpellingWindow::Ignore),
                  AddButton(*answers, kIgnoreAll, &PVWxSpellingWindow::IgnoreAll),
                  AddButton(*answers, kAdd, &PVWxSpellingWindow::Add)};
  answers->AddSpacer(kGap);
  change_ = AddButton(*answers, kChange, &PVWxSpellingWindow::Change);
  changeAll_ = AddButton(*answers, kChangeAll, &PVWxSpellingWindow::ChangeAll);
  answers->AddStretchSpacer();
  AddButton(*answers, kClose, &PVWxSpellingWindow::CloseByUser);

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(fields, 1, wxEXPAND | wxALL, kGap * 2);
  row->Add(answers, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, kGap * 2);
  panel->SetSizer(row);
  auto* whole = new wxBoxSizer(wxVERTICAL);
  whole->Add(panel, 1, wxEXPAND);
  SetSizerAndFit(whole);
  // The fitted size becomes the minimum, so the window can grow but not shrink until controls are
  // cut off.
  SetMinSize(GetSize());

  suggestions_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { changeTo_->SetValue(event.GetString()); });
  // The field is filled first because Change takes its text from there.
  suggestions_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& event) {
    changeTo_->SetValue(event.GetString());
    Change();
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // A close that can't be refused is passed on, so the default handling destroys the window.
    // Otherwise it is vetoed and the host is asked to close, which keeps the window for another
    // Run.
    if (!event.CanVeto()) {
      event.Skip();
      return;
    }
    event.Veto();
    CloseByUser();
  });
}

wxButton* PVWxSpellingWindow::AddButton(wxSizer& column, int number, void (PVWxSpellingWindow::*answer)()) {
  // The parent is the sentence field's panel, so that field must be made before the first button.
  auto* button = new wxButton(sentence_->GetParent(), wxID_ANY, message(number));
  button->Bind(wxEVT_BUTTON, [this, answer](wxCommandEvent&) { (this->*answer)(); });
  column.Add(button, 0, wxEXPAND | wxBOTTOM, kGap / 2);
  return button;
}

void PVWxSpellingWindow::Run(PVSpellingClient& client) {
  status_->SetLabel(wxEmptyString);
  pass_.Start(client);
  ShowCurrent();
  // Centred only when hidden, so a window the author has moved stays where it is on a new run.
  if (!IsShown()) CentreOnParent();
  Show();
  Raise();
}

void PVWxSpellingWindow::Conceal() {
  pass_.Forget();
  Hide();
}

// Everything is emptied first, so with no word left the fields stay blank, the answers are
// disabled and only Close still works.
void PVWxSpellingWindow::ShowCurrent() {
  const PVFoundWord* word = pass_.Current();
  sentence_->Clear();
  suggestions_->Clear();
  changeTo_->Clear();
  for (wxButton* button : wordButtons_) button->Enable(word != nullptr);
  change_->Enable(word && word->changeable);
  changeAll_->Enable(word && word->changeable);
  if (!word) {
    status_->SetLabel(message(kComplete));
    return;
  }
  sentence_->SetValue(oneLine(word->sentence));
  const long first = long(word->offsetInSentence);
  // The end is exclusive: a five-letter word at offset 4 is marked from 4 to 9.
  sentence_->SetStyle(first, first + long(word->text.size()), wxTextAttr(*wxRED, wxNullColour,
                                                                          sentence_->GetFont().Bold()));
  for (const std::u16string& suggestion : pass_.Suggestions()) suggestions_->Append(pvToWx(suggestion));
  if (suggestions_->IsEmpty()) {
    // With nothing to suggest, the word itself is offered for editing by hand.
    changeTo_->SetValue(pvToWx(word->text));
    status_->SetLabel(message(kNoSuggestions));
  } else {
    suggestions_->SetSelection(0);
    // Selecting from code sends no list event, so the field has to be filled here as well.
    changeTo_->SetValue(suggestions_->GetString(0));
    status_->SetLabel(wxEmptyString);
  }
}

void PVWxSpellingWindow::Ignore() {
  pass_.Ignore();
  ShowCurrent();
}

void PVWxSpellingWindow::IgnoreAll() {
  pass_.IgnoreAll();
  ShowCurrent();
}

void PVWxSpellingWindow::Add() {
  const bool written = pass_.Add();
  ShowCurrent();
  // Set after ShowCurrent, which writes the status itself and would wipe this message.
  if (!written) status_->SetLabel(message(kNotWritten));
}

void PVWxSpellingWindow::Change() {
  // When the pass turns the change down, the controls are left alone and the typed text survives.
  if (pass_.Change(pvFromWx(changeTo_->GetValue()))) ShowCurrent();
}

void PVWxSpellingWindow::ChangeAll() {
  if (pass_.ChangeAll(pvFromWx(changeTo_->GetValue()))) ShowCurrent();
}

void PVWxSpellingWindow::CloseByUser() { host_.CloseFrame(); }

std::unique_ptr<PVProofingFrame> pvMakeWxSpellingFrame(PVProofingHost& host, wxWindow* owner) {
  // Checked before the window is made, because its constructor dereferences the session.
  if (!host.GetSession()) return nullptr;
  return std::make_unique<WxSpellingFrame>(new PVWxSpellingWindow(owner, host));
}
