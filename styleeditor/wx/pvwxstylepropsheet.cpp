/*
 * Hosts the style pages in a notebook dialog, with a selector choice above them, and works on a
 * sheet the caller owns. Picking a selector tells the sheet, and the visible page then takes the
 * rule from it; hidden pages catch up through Shown when they are turned to. RunModal prepares the
 * opening page before the modal loop and reports whether OK ended it. The install function
 * registers a handler that checks the requested parent window and runs one dialog per request.
 */
#include "styleeditor/wx/pvwxstylepropsheet.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvhelprequests.h"
#include "platform/wx/pvwxtext.h"
#include "styleeditor/propsheet/pvstylepropsheet.h"
#include "styleeditor/pvstylecommands.h"
#include "styleeditor/wx/pvwxstylepages.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace {

constexpr PVUInt16 kMsgFont = 63522, kMsgLayout = 63523, kMsgContent = 63524, kMsgRule = 64019;
PVWxStylePropSheet* gRunningStyleSheet = nullptr;

wxString sheetText(PVUInt16 number) {
  const PVWChar* found = pvLoadMessage(number);
  return found ? pvToWx(found) : wxString();
}

// Depth-first search through the child windows that compares addresses only, so wanted is never
// dereferenced and may be a pointer to no window at all.
bool isWindowUnder(const wxWindow* window, const void* wanted) {
  if (window == wanted) return true;
  for (const wxWindow* child : window->GetChildren())
    if (isWindowUnder(child, wanted)) return true;
  return false;
}

// A window a command names must be one of the program's windows.
wxWindow* existingWindow(void* given) {
  // The cast happens once the address was found among the existing windows. The caller must pass
  // the wxWindow pointer itself, since a pointer to another base of the object could differ.
  for (wxWindow* top : wxTopLevelWindows)
    if (isWindowUnder(top, given)) return static_cast<wxWindow*>(given);
  return nullptr;
}

}  // namespace

PVWxStylePropSheet::PVWxStylePropSheet(wxWindow* parent, PVStylePropSheet& sheet)
    : wxDialog(parent, wxID_ANY, "Style", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      sheet_(sheet) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* selectorRow = new wxBoxSizer(wxHORIZONTAL);
  selectorRow->Add(new wxStaticText(this, wxID_ANY, sheetText(kMsgRule)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  selectors_ = new wxChoice(this, PVStylePropSheet::kSelectorBox, wxDefaultPosition, wxSize(220, -1));
  for (const std::u16string& entry : sheet.SelectorTexts()) selectors_->Append(pvToWx(entry));
  if (selectors_->GetCount() > 0) selectors_->SetSelection(0);
  selectorRow->Add(selectors_);
  top->Add(selectorRow, 0, wxALL, 8);

  notebook_ = new wxNotebook(this, wxID_ANY);
  auto add = [this](PVWxStylePage* page, PVUInt16 caption) {
    // pages_ must grow in step with the notebook's tabs, because ShownPage uses the notebook's
    // index in it.
    pages_.push_back(page);
    notebook_->AddPage(page, sheetText(caption));
  };
  add(new PVWxStyleFontPage(notebook_, sheet, sheet.FontPage()), kMsgFont);
  add(new PVWxStyleLayoutPage(notebook_, sheet, sheet.LayoutPage()), kMsgLayout);
  if (auto* pseudo = dynamic_cast<PVStylePropSheetPseudo*>(&sheet))
    add(new PVWxStyleContentPage(notebook_, sheet, pseudo->ContentPage()), kMsgContent);
  top->Add(notebook_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->AddButton(new wxButton(this, wxID_HELP));
  buttons->Realize();
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  SetSize(wxSize(std::max(GetSize().GetWidth(), 560), std::max(GetSize().GetHeight(), 520)));

  selectors_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { SelectEntry(event.GetSelection()); });
  // Bound after the pages are added, so selection events sent while adding them do not reach
  // Shown.
  notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PVWxStylePropSheet::OnPageChanged, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnHelp(); }, wxID_HELP);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Pages without a preview do not build the result as they change, so it is built here before
    // the dialog ends.
    sheet_.BuildResult();
    EndModal(wxID_OK);
  }, wxID_OK);
}

PVWxStylePropSheet* PVWxStylePropSheet::GetRunning() { return gRunningStyleSheet; }

bool PVWxStylePropSheet::RunModal() {
  // The plain sheet opens on the font page, the others on their content.
  const std::size_t first = pages_.size() > 2 ? pages_.size() - 1 : 0;
  // ChangeSelection sends no page event, so Shown is called directly. With three pages first is 2,
  // with two it is 0.
  if (notebook_->GetSelection() != int(first)) notebook_->ChangeSelection(first);
  pages_[first]->Shown();
  gRunningStyleSheet = this;
  const int answer = ShowModal();
  gRunningStyleSheet = nullptr;
  return answer == wxID_OK;
}

PVWxStylePage* PVWxStylePropSheet::ShownPage() const {
  const int shown = notebook_->GetSelection();
  return shown >= 0 && std::size_t(shown) < pages_.size() ? pages_[std::size_t(shown)] : nullptr;
}

void PVWxStylePropSheet::SelectEntry(int index) {
  if (selectors_->GetSelection() != index) selectors_->SetSelection(index);
  sheet_.Select(index);
  if (PVWxStylePage* page = ShownPage()) page->Shown();
}

void PVWxStylePropSheet::OnPageChanged(wxBookCtrlEvent& event) {
  event.Skip();
  if (PVWxStylePage* page = ShownPage()) page->Shown();
}

void PVWxStylePropSheet::OnHelp() {
  if (PVWxStylePage* page = ShownPage()) pvShowHelpContext(static_cast<unsigned long>(page->HelpTopic()));
}

void pvInstallWxStylePropSheet() {
  pvSetStylePropSheetWindow([](PVStylePropSheet& sheet, void* parentWindow) {
    // Without a requested parent the application's top window serves; a parent that is not found
    // refuses the request before a dialog is made.
    wxWindow* parent = parentWindow ? existingWindow(parentWindow) : wxTheApp->GetTopWindow();
    if (parentWindow && !parent) return false;
    PVWxStylePropSheet dialog(parent, sheet);
    return dialog.RunModal();
  });
}
