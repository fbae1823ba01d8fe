/*
 * Runs a modal list of a document's style selectors beside a preview of the selected rule. Button
 * handlers hand the work to the model, then refill the list and refresh Undo and Redo, so the
 * widgets keep no rule data of their own. Run opens the model before the first fill, and each fill
 * ends by redrawing the preview. Edits reach the model as they are made; OK merely closes, while
 * Cancel and the window's close box call the model's Cancel first.
 */
#include "styleeditor/wx/pvwxstylelist.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvhelprequests.h"
#include "model/document/pvdocument.h"
#include "platform/wx/pvwxtext.h"
#include "styleeditor/propsheet/pvstylepreviewtext.h"
#include "styleeditor/pvstylecommands.h"
#include "styleeditor/wx/pvwxnewstyle.h"
#include "styleeditor/wx/pvwxstylepreview.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

constexpr PVUInt16 kMsgPreviewSample = 20399;
constexpr unsigned long kStylesHelpTopic = 150;
PVWxStyleListDlg* gRunningStyleList = nullptr;

std::u16string messageText(PVUInt16 number) {
  const PVWChar* text = pvLoadMessage(number);
  return text ? std::u16string(text) : std::u16string();
}

}  // namespace

PVWxStyleListDlg::PVWxStyleListDlg(wxWindow* parent, PVDocEditor& target)
    : wxDialog(parent, wxID_ANY, "Styles", wxDefaultPosition, wxSize(600, 440), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      target_(target), model_(target, this) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  auto* scope = new wxChoice(this, kScope);
  scope->Append("Most relevant styles");
  scope->Append("All styles");
  scope->SetSelection(0);
  left->Add(scope, 0, wxEXPAND | wxBOTTOM, 6);
  list_ = new wxListBox(this, kList, wxDefaultPosition, wxSize(220, 280));
  left->Add(list_, 1, wxEXPAND);
  body->Add(left, 0, wxEXPAND | wxALL, 8);
  preview_ = pvMakeStylePreview(this, kPreview);
  if (preview_) body->Add(preview_->GetWindow(), 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 8);
  auto* actions = new wxBoxSizer(wxVERTICAL);
  for (auto [id, label] : {std::pair{kNew, "&New..."}, {kEdit, "&Edit..."}, {kDelete, "&Delete"}, {kHelp, "&Help"}})
    actions->Add(new wxButton(this, id, label), 0, wxEXPAND | wxBOTTOM, 6);
  undo_ = new wxButton(this, kUndo, "&Undo");
  redo_ = new wxButton(this, kRedo, "&Redo");
  actions->Add(undo_, 0, wxEXPAND | wxBOTTOM, 6);
  actions->Add(redo_, 0, wxEXPAND);
  body->Add(actions, 0, wxALL, 8);
  top->Add(body, 1, wxEXPAND);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizer(top);
  Layout();

  scope->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillList(0); });
  list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowPreview(); });
  list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnEdit(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kNew);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); }, kEdit);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    model_.DeleteSelector(SelectedText());
    FillList(0);
    UpdateUndoButtons();
  }, kDelete);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { pvShowHelpContext(kStylesHelpTopic); }, kHelp);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    model_.Undo();
    FillList(0);
    UpdateUndoButtons();
  }, kUndo);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    model_.Redo();
    FillList(0);
    UpdateUndoButtons();
  }, kRedo);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    model_.Cancel();
    EndModal(wxID_CANCEL);
  }, wxID_CANCEL);
  // The close box takes the same path as the Cancel button, so closing the window also takes back
  // the edits.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
    model_.Cancel();
    EndModal(wxID_CANCEL);
  });
}

// Defined here, where the preview window's type is complete, because the header only
// forward-declares it and unique_ptr must see the whole type to delete it.
PVWxStyleListDlg::~PVWxStyleListDlg() = default;

PVWxStyleListDlg* PVWxStyleListDlg::GetRunning() { return gRunningStyleList; }

// The running pointer is set just around the modal loop; the model must be open before FillList
// reads its selectors.
void PVWxStyleListDlg::Run() {
  model_.Open();
  FillList(0);
  UpdateUndoButtons();
  gRunningStyleList = this;
  ShowModal();
  gRunningStyleList = nullptr;
}

void PVWxStyleListDlg::FillList(int select) {
  list_->Clear();
  for (const std::u16string& selector : model_.GetSelectors()) list_->Append(pvToWx(selector));
  // The wanted row is clamped because the list may have shrunk: row 4 of a list now holding 3
  // entries becomes row 2. SetSelection sends no wxEVT_LISTBOX, hence the direct ShowPreview call
  // below.
  if (!list_->IsEmpty()) list_->SetSelection(std::min(select, int(list_->GetCount()) - 1));
  ShowPreview();
}

std::u16string PVWxStyleListDlg::SelectedText() const {
  const int selected = list_->GetSelection();
  return selected == wxNOT_FOUND ? std::u16string() : pvFromWx(list_->GetString(unsigned(selected)));
}

void PVWxStyleListDlg::ShowPreview() {
  if (!preview_) return;
  const std::u16string sampleText = messageText(kMsgPreviewSample);
  const PVCssNode* rule = model_.RuleOf(SelectedText());
  // When the selection has no rule, the page is built from a fresh body rule. It is made only in
  // that case, and the dereference below chooses by the same test.
  const std::unique_ptr<PVCssNode> empty = rule ? nullptr : makeCssRuleNode(u"body");
  preview_->SetPage(pvStylePreviewPage(rule ? *rule : *empty, sampleText));
}

void PVWxStyleListDlg::UpdateUndoButtons() {
  undo_->Enable(model_.CanUndo());
  redo_->Enable(model_.CanRedo());
}

void PVWxStyleListDlg::OnNew() {
  // An empty selector changes nothing.
  PVDocument* document = target_.GetDocument();
  PVWxNewStyleDlg dialog(this, document ? document->GetDocType() : nullptr);
  if (const std::optional<std::u16string> selector = dialog.Run()) model_.EditSelector(*selector);
  FillList(0);
  UpdateUndoButtons();
}

void PVWxStyleListDlg::OnEdit() {
  // The row is read before the edit, since FillList clears the list; with nothing selected,
  // wxNOT_FOUND (-1) becomes row 0.
  const int selected = list_->GetSelection();
  model_.EditSelector(SelectedText());
  FillList(std::max(selected, 0));
  UpdateUndoButtons();
}

void pvInstallWxStyleList(wxWindow* parent) {
  // The lambda keeps the bare parent pointer, so that window must outlive the installed handler.
  pvSetStyleListWindow([parent](PVDocEditor& target) {
    PVWxStyleListDlg dialog(parent, target);
    dialog.Run();
  });
}
