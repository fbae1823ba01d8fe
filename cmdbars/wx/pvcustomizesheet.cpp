/*
 * Runs the Customize dialog as a notebook in which a page object holds the state and a panel shows
 * it in controls. The constructor attaches the pages to the toolbar manager and fills them before
 * it builds the panels, since a panel may read its page while it is constructed. A tab change runs
 * in two halves: the old page commits and is deactivated, then the new one is activated and its
 * panel redrawn. The dialog is also the Toolbars page's host, answering its questions with message
 * boxes and a name dialog. The destructor resets the pages and ends the customize session.
 */
#include "cmdbars/wx/pvcustomizesheet.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "cmdbars/wx/pvnewtoolbardialog.h"
#include "cmdbars/wx/pvwxcommandspanel.h"
#include "cmdbars/wx/pvwxmenupanel.h"
#include "cmdbars/wx/pvwxtoolbarspanel.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

namespace {

constexpr int kSheetTitle = 7046;
constexpr int kCloseCaption = 3798;

wxString sheetMessage(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

}  // namespace

// setup_ is declared ahead of commandsPage_, so it already holds the moved setup when
// commandsPage_ reads setup_.macroSets. Reordering the members in the class would break this.
PVCustomizeSheet::PVCustomizeSheet(wxWindow* parent, PVToolBarManager& manager, PVCustomizeSheetSetup setup)
    : wxDialog(parent, wxID_ANY, sheetMessage(kSheetTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      manager_(manager),
      setup_(std::move(setup)),
      commandsPage_(setup_.macroSets) {
  toolbarsPage_.AttachManager(manager_);
  toolbarsPage_.Fill(setup_.bars);
  commandsPage_.AttachManager(manager_);
  // Categories have to be in place before the Commands panel is built, because its constructor
  // makes one bar per category and does not look for new ones later.
  for (PVCommandCategory& category : pvFixedCommandCategories()) commandsPage_.AddCategory(std::move(category));
  commandsPage_.AddMacroCategories(setup_.documentType ? std::optional<std::u16string_view>(*setup_.documentType)
                                                       : std::nullopt);

  book_ = new wxNotebook(this, wxID_ANY);
  toolbarsPanel_ = new PVWxToolbarsPanel(book_, toolbarsPage_);
  commandsPanel_ =
      new PVWxCommandsPanel(book_, commandsPage_, manager_, {setup_.commandImage, setup_.drag, setup_.dropAt});
  book_->AddPage(toolbarsPanel_, "Toolbars");
  book_->AddPage(commandsPanel_, "Commands");
  // The Menu page exists only while the active set has an unlocked menu bar. Otherwise menuPage_
  // and menuPanel_ stay null and the notebook has two tabs.
  const PVCmdBars* shown = manager_.GetCmdBarMgr().GetActiveSet();
  const PVCmdBar* menuBar = shown ? shown->FindBar(PVCmdBar::kMenuBarName) : nullptr;
  if (menuBar && !menuBar->IsLocked()) {
    menuPage_ = std::make_unique<PVMenuPage>(manager_.GetCmdBarMgr(), setup_.fixedCommand);
    menuPage_->AttachManager(manager_);
    menuPage_->SetMacroSets(setup_.macroSets);
    menuPage_->RebuildTree();
    menuPanel_ = new PVWxMenuPanel(book_, *menuPage_);
    book_->AddPage(menuPanel_, "Menu");
  }

  // No Cancel: the one button closes, and Escape still cancels.
  auto* close = new wxButton(this, wxID_OK, sheetMessage(kCloseCaption));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(close);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(book_, 1, wxEXPAND | wxALL, 6);
  sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  SetSizerAndFit(sizer);
  SetEscapeId(wxID_CANCEL);

  book_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &PVCustomizeSheet::OnPageChanging, this);
  book_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PVCustomizeSheet::OnPageChanged, this);
  Bind(wxEVT_BUTTON, &PVCustomizeSheet::OnClose, this, wxID_OK);
  Bind(wxEVT_BUTTON, &PVCustomizeSheet::OnCancel, this, wxID_CANCEL);

  // A remembered index may no longer fit: 2 with only two tabs fails 2 < 2 and falls back to 0.
  const int first = gLastCustomizePage >= 0 && gLastCustomizePage < static_cast<int>(book_->GetPageCount())
                        ? gLastCustomizePage
                        : 0;
  // ChangeSelection sends no page events, so the first page is activated by hand here.
  book_->ChangeSelection(static_cast<std::size_t>(first));
  PageAt(first).OnSetActive(first);
  commandsPanel_->ShowState();
}

// The pages are reset while the manager reference and setup_ are still usable. The panels are
// child windows, destroyed by the base class after the page members, so a panel's destructor must
// not touch its page.
PVCustomizeSheet::~PVCustomizeSheet() {
  toolbarsPage_.OnReset();
  commandsPage_.OnReset();
  if (menuPage_) menuPage_->OnReset();
  pvCloseCustomizeSheet(manager_.GetCmdBarMgr(), setup_.productCode);
}

void PVCustomizeSheet::ShowToolbarsPage() { toolbarsPanel_->ShowState(); }

// Indexes follow the AddPage order: 0 Toolbars, 1 Commands, 2 Menu. An index that matches neither
// 1 nor an existing Menu page gives the Toolbars page.
PVCustomizePage& PVCustomizeSheet::PageAt(int index) {
  if (index == 2 && menuPage_) return *menuPage_;
  return index == 1 ? static_cast<PVCustomizePage&>(commandsPage_) : toolbarsPage_;
}

// A toolbar name that does not commit vetoes the change before OnKillActive runs, so the Toolbars
// page stays active. The old index is negative when no page was selected.
void PVCustomizeSheet::OnPageChanging(wxBookCtrlEvent& event) {
  const int old = event.GetOldSelection();
  if (old == 0 && !toolbarsPanel_->CommitName()) {
    event.Veto();
    return;
  }
  if (old >= 0) PageAt(old).OnKillActive();
}

void PVCustomizeSheet::OnPageChanged(wxBookCtrlEvent& event) {
  const int index = event.GetSelection();
  PageAt(index).OnSetActive(index);
  if (index == 0)
    toolbarsPanel_->ShowState();
  else if (index == 1)
    commandsPanel_->ShowState();
  else if (menuPanel_)
    menuPanel_->ShowState();
}

// The name needs committing only while the Toolbars tab is up, since leaving that tab has already
// done it. A name that fails keeps the dialog open.
void PVCustomizeSheet::OnClose(wxCommandEvent&) {
  if (book_->GetSelection() == 0 && !toolbarsPanel_->CommitName()) return;
  toolbarsPage_.OnOk();
  EndModal(wxID_OK);
}

// Unlike OnClose, this does not commit the name being edited, so a bad name cannot hold the dialog
// open.
void PVCustomizeSheet::OnCancel(wxCommandEvent&) {
  toolbarsPage_.OnCancel();
  EndModal(wxID_CANCEL);
}

bool PVCustomizeSheet::Ask(int number) {
  return wxMessageBox(sheetMessage(number), GetTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) == wxYES;
}

void PVCustomizeSheet::Tell(int number) { wxMessageBox(sheetMessage(number), GetTitle(), wxOK | wxICON_WARNING, this); }

std::optional<std::u16string> PVCustomizeSheet::AskNewToolbarName() {
  // Names are checked against the active set at each call; with no active set, no name counts as
  // taken.
  PVNewToolbarDialog dialog(this, [this](const std::u16string& name) {
    const PVCmdBars* set = manager_.GetCmdBarMgr().GetActiveSet();
    return set && set->FindBar(name);
  });
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.GetToolbarName();
}

void PVCustomizeSheet::FloatNewBar(PVCustomToolBar& bar, int offset) {
  if (setup_.floatNewBar) setup_.floatNewBar(bar, offset);
}

// A bar window that has no bar in the manager gets an empty caption.
std::u16string PVCustomizeSheet::CaptionOf(const PVCustomToolBar& bar) const {
  const PVCmdBar* model = manager_.GetCmdBarMgr().FindBarByWindow(&bar);
  return model ? model->GetName() : std::u16string();
}
