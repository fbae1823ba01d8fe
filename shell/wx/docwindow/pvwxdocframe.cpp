#include "shell/wx/docwindow/pvwxdocframe.h"

#include "sourceview/wx/srceditwnd.h"

#include "base/core/pvfailure.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/editor/pvcommandstates.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvstartupsettings.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/docroad/pvdocmanager.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocmarkup.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/views/pvstylesheetcommands.h"
#include "shell/panes/pvvaliditypane.h"
#include "shell/views/pvviewcommands.h"
#include "shell/views/pvviewmodes.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyle.h"
#include "style/pvstyleengine.h"
#include "shell/wx/docwindow/pvwxprinting.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"

#include <iostream>

#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

PVWxDocFrame::PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager)
    : wxAuiMDIChildFrame(parent, wxID_ANY, pvToWx(document.GetTitle())), document_(document), manager_(manager) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_CLOSE_WINDOW, &PVWxDocFrame::OnClose, this);
  Bind(wxEVT_ACTIVATE, &PVWxDocFrame::OnActivate, this);
  Bind(wxEVT_MENU, &PVWxDocFrame::OnWindowCommand, this, kCmdPreviousWindow);
  Bind(wxEVT_MENU, &PVWxDocFrame::OnWindowCommand, this, kCmdNextWindow);
  for (int id : {kCmdViewBrowse, kCmdViewPlainText, kCmdViewTagsOn, kCmdViewNormal, kCmdToggleStructure, kCmdRunForm}) {
    Bind(wxEVT_MENU, &PVWxDocFrame::OnViewCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &PVWxDocFrame::OnUpdateViewCommand, this, id);
  }
  Bind(wxEVT_MENU, &PVWxDocFrame::OnViewCommand, this, kCmdLinkStyleSheet, kCmdLastLinkedStyleSheet);
  Bind(wxEVT_UPDATE_UI, &PVWxDocFrame::OnUpdateViewCommand, this, kCmdLinkStyleSheet, kCmdLastLinkedStyleSheet);
}

namespace {
// The first view of a document window: the view the document opened in
// (the open dialog's "Open in" choice, a workspace's kept view, or
// view_for_open).
int firstViewType(const PVDoc& document) {
  switch (document.GetInitialView()) {
    case 0: return IsPlainTextViewAllowed() ? kViewPlainText : kViewNormal;
    case 1: return kViewTagsOn;
    default: return kViewNormal;
  }
}
}  // namespace

PVWxDocFrame::~PVWxDocFrame() { DetachEditor(); }

PVWxDisplayWindow* PVWxDocFrame::GetDisplayWindow() const {
  return viewHost_ && viewHost_->IsShown() ? viewHost_->GetMainDisplayWindow() : nullptr;
}

void PVWxDocFrame::DetachEditor() {
  // The windows are destroyed after this frame's members: they must not
  // keep the displays, nor the displays an editor that is gone.
  if (!viewHost_) return;
  viewHost_->DetachEditor();
  viewHost_->Hide();
  GetSizer()->Detach(viewHost_);
  viewHost_->Destroy();
  viewHost_ = nullptr;
  shownEditor_ = nullptr;
}

void PVWxDocFrame::ShowContent() {
  PVShellDocEditor* editor = document_.GetEditor();
  if (viewHost_ && editor && shownEditor_ == editor) {
    viewHost_->Refresh(false);
    return;
  }
  DetachEditor();
  // A document shown only as plain text has no tree to lay out.
  if (!editor || !editor->GetDocument() || editor->GetPlainTextSource()) {
    ShowMarkup();
    return;
  }
  const std::string reason = ShowDisplay();
  if (!reason.empty()) ShowMarkupFor(reason);
}

void PVWxDocFrame::ShowLayoutRefused() {
  DetachEditor();
  ShowMarkupFor("the layout refused it");
}

void PVWxDocFrame::ShowMarkupFor(const std::string& reason) {
  std::cerr << pvToUtf8(document_.GetTitle()) << ": shown as markup: " << reason << '\n';
  ShowMarkup();
}

std::string PVWxDocFrame::ShowDisplay() {
  PVShellDocEditor* editor = document_.GetEditor();
  std::u16string styleSheet = pvDocTypeStyleSheet(*editor->GetDocument());
  if (styleSheet.empty()) return "no style sheet for the document type";
  viewHost_ = new PVWxViewHost(this);
  shownEditor_ = editor;
  // Placed first, so that the displays lay the document out at the
  // window's width.
  Place(viewHost_);
  try {
    viewHost_->CreateViews(*editor, styleSheet, firstViewType(document_));
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    DetachEditor();
    return "the layout refused it";
  }
  PVWxDisplayWindow* window = viewHost_->GetMainDisplayWindow();
  if (!window->GetDisplay() || !window->GetDisplay()->GetStyleEngine()) {
    DetachEditor();
    return "its style sheet cannot be read";
  }
  viewHost_->FocusHost();
  return {};
}

void PVWxDocFrame::ShowMarkup() {
  if (!markup_) {
    markup_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxTE_RICH2);
    markup_->SetFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
  }
  Place(markup_);
  PVShellDocEditor* editor = document_.GetEditor();
  if (!editor || !editor->GetDocument()) {
    markup_->Clear();
    return;
  }
  const std::optional<PVPlainTextSource>& plainText = editor->GetPlainTextSource();
  markup_->ChangeValue(pvToWx(plainText ? plainText->text : pvDocumentMarkup(*editor->GetDocument())));
  // A file whose markup could not be read shows where it went wrong.
  if (plainText && plainText->errorLine > 0) {
    const long position = markup_->XYToPosition(0, plainText->errorLine - 1);
    if (position >= 0) {
      markup_->SetInsertionPoint(position);
      markup_->ShowPosition(position);
    }
  }
}

void PVWxDocFrame::Place(wxWindow* view) {
  // One view fills the frame; the other, if made, is hidden.
  wxSizer* sizer = GetSizer();
  for (wxWindow* other : {static_cast<wxWindow*>(viewHost_), static_cast<wxWindow*>(markup_)}) {
    if (!other || other == view) continue;
    other->Hide();
    sizer->Detach(other);
  }
  if (!sizer->GetItem(view)) sizer->Add(view, 1, wxEXPAND);
  view->Show();
  Layout();
}

void PVWxDocFrame::OnClose(wxCloseEvent& event) {
  // The document decides; closing it destroys this frame.
  if (event.CanVeto() && !document_.CanCloseFrame()) {
    event.Veto();
    return;
  }
  document_.OnCloseDocument();
}

void PVWxDocFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive()) manager_.SetActive(&document_);
  if (viewHost_) viewHost_->OnFrameActivate(event.GetActive());
}

void PVWxDocFrame::UpdateTitle() {
  const wxString title = (document_.IsModified() ? wxString("*") : wxString()) + pvToWx(document_.GetTitle());
  if (GetTitle() != title) SetTitle(title);
}

void PVWxDocFrame::OnWindowCommand(wxCommandEvent& event) {
  wxAuiMDIParentFrame* parent = GetMDIParentFrame();
  if (event.GetId() == kCmdPreviousWindow) parent->ActivatePrevious();
  else parent->ActivateNext();
}

void PVWxDocFrame::OnViewCommand(wxCommandEvent& event) {
  if (!viewHost_ || !viewHost_->RunViewCommand(event.GetId())) event.Skip();
}

void PVWxDocFrame::OnUpdateViewCommand(wxUpdateUIEvent& event) {
  if (!viewHost_ || !viewHost_->UpdateViewCommand(event)) event.Skip();
}

PVWxDisplayWindow* PVWxDocFrame::GetPrintedWindow() const {
  return viewHost_ && viewHost_->IsShown() ? viewHost_->GetCurrentDisplayWindow() : nullptr;
}

bool PVWxDocFrame::RunPrintCommand(int id) {
  if (!pvprint::IsPrintCommand(id)) return false;
  pvprint::PrintoutMaker make;
  SrcEditWnd* source = viewHost_ && viewHost_->IsShown() && viewHost_->GetHost().GetViewType() == kViewPlainText &&
                                     viewHost_->GetSourceView()
                                 ? viewHost_->GetSourceView()->GetEditorWindow()
                                 : nullptr;
  if (PVWxDisplayWindow* window = GetPrintedWindow()) make = pvprint::DisplayPrintouts(*window, document_.GetPathName());
  else if (source) make = pvprint::SourcePrintouts(*source, document_.GetPathName());
  else if (const std::optional<std::u16string> text = GetPrintedText())
    make = pvprint::TextPrintouts(*text, document_.GetPathName());
  pvprint::Run(id, this, make, document_.GetTitle());
  return true;
}

std::optional<std::u16string> PVWxDocFrame::GetPrintedText() const {
  if (viewHost_ && viewHost_->IsShown()) {
    if (viewHost_->GetHost().GetViewType() != kViewPlainText || !viewHost_->GetSourceView()) return std::nullopt;
    return viewHost_->GetSourceView()->GetShownText();
  }
  if (markup_ && markup_->IsShown()) return pvFromWx(markup_->GetValue());
  return std::nullopt;
}

bool PVWxDocFrame::UpdatePrintCommand(int id, PVCommandState& state) const {
  if (!pvprint::IsPrintCommand(id)) return false;
  // The set-up and the header and footer go with any document; printing
  // needs a display to print.
  state.enabled = id == pvprint::kPageSetup || id == pvprint::kHeaderFooter || GetPrintedWindow() || GetPrintedText().has_value();
  return true;
}

PVWxDocWindow::~PVWxDocWindow() {
  if (!frame_) return;
  frame_->DetachEditor();
  frame_->Destroy();
}

void PVWxDocWindow::Activate() {
  if (frame_) frame_->Activate();
}

void PVWxDocWindow::UpdateTitle() {
  if (frame_) frame_->UpdateTitle();
}

void PVWxDocWindow::ShowContent() {
  if (frame_) frame_->ShowContent();
}

void PVWxDocWindow::ShowLayoutRefused() {
  if (frame_) frame_->ShowLayoutRefused();
}

void PVWxDocWindow::ReleaseEditor() {
  if (frame_) frame_->DetachEditor();
}

bool PVWxDocWindow::Post(std::function<void()> work) {
  if (!frame_) return false;
  // A window closed meanwhile takes its work with it.
  frame_->CallAfter([frame = wxWeakRef<PVWxDocFrame>(frame_), work = std::move(work)] {
    if (frame && !frame->IsBeingDeleted()) work();
  });
  return true;
}

bool PVWxDocWindow::OnCommand(int id) {
  if (!frame_) return false;
  if (frame_->RunPrintCommand(id)) return true;
  PVWxViewHost* views = frame_->GetViewHost();
  return views && views->IsShown() && views->DispatchEditorCommand(id);
}

bool PVWxDocWindow::OnUpdateCommand(int id, PVCommandState& state) {
  if (!frame_) return false;
  PVWxViewHost* views = frame_->GetViewHost();
  PVDocEditor* editor = views && views->IsShown() ? views->GetHost().GetDocEditor() : nullptr;
  if (id == kCmdValidityPane) {
    state.text = pvValidityPaneText(editor, GetViewType());
    return true;
  }
  if (frame_->UpdatePrintCommand(id, state)) return true;
  // The editor's own commands, as its last command and the caret left them.
  const std::optional<bool> enabled = editor ? editor->GetCurrentCommandStates().IsEnabled(id) : std::nullopt;
  if (!enabled) return false;
  state.enabled = *enabled;
  return true;
}

int PVWxDocWindow::GetViewType() const {
  if (!frame_) return 0;
  PVWxViewHost* views = frame_->GetViewHost();
  if (views && views->IsShown()) return views->GetHost().GetViewType();
  // The markup text alone: the file's plain text.
  return kViewPlainText;
}

void PVWxDocWindow::SetRedraw(bool on) {
  if (!frame_) return;
  if (on && frame_->IsFrozen()) frame_->Thaw();
  else if (!on) frame_->Freeze();
}
