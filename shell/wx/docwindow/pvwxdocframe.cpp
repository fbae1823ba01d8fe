#include "shell/wx/docwindow/pvwxdocframe.h"

#include "sourceview/wx/srceditwnd.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/editor/pvcommandstates.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvstartupsettings.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/docroad/pvdocmanager.h"
#include "shell/docroad/pvdocument.h"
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

PVWxDocFrame::PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager)
    : wxAuiMDIChildFrame(parent, wxID_ANY, pvToWx(document.GetTitle())), document_(document), manager_(manager) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_CLOSE_WINDOW, &PVWxDocFrame::OnClose, this);
  Bind(wxEVT_ACTIVATE, &PVWxDocFrame::OnActivate, this);
  // The frame keeps no focus while it shows plain text alone: the text does.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (plainText_ && plainText_->IsShown()) plainText_->FocusContent();
  });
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
  if (plainText_) {
    plainText_->Hide();
    GetSizer()->Detach(plainText_);
    plainText_->Destroy();
    plainText_ = nullptr;
    shownEditor_ = nullptr;
  }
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
  if ((viewHost_ || plainText_) && editor && shownEditor_ == editor) {
    if (viewHost_) viewHost_->Refresh(false);
    else plainText_->Refresh(false);
    return;
  }
  DetachEditor();
  // A document shown only as plain text has no tree to lay out.
  if (!editor || !editor->GetDocument() || editor->GetPlainTextSource()) {
    ShowPlainText();
    return;
  }
  const std::string reason = ShowDisplay();
  if (!reason.empty()) ShowPlainTextFor(reason);
}

void PVWxDocFrame::ShowLayoutRefused() {
  DetachEditor();
  ShowPlainTextFor("the layout refused it");
}

void PVWxDocFrame::ShowPlainTextFor(const std::string& reason) {
  std::cerr << pvToUtf8(document_.GetTitle()) << ": shown as plain text: " << reason << '\n';
  ShowPlainText();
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

void PVWxDocFrame::ShowPlainText() {
  // Made for the editor it shows: its editor window holds that editor's
  // source controller.
  plainText_ = new PVWxSourceView(this);
  plainText_->SetModesAlone([this](int type) { return IsAvailableAsPlainText(type); });
  Place(plainText_);
  PVShellDocEditor* editor = document_.GetEditor();
  if (!editor || !editor->GetDocument() || !editor->EnterPlainTextView()) return;
  PVSourceController* controller = editor->GetSourceController();
  if (!controller) return;
  shownEditor_ = editor;
  plainText_->ShowController(*controller);
  // Placed in the window's font, which lays the text out anew.
  editor->GoToParseError();
  plainText_->FocusContent();
}

PVShellDocEditor* PVWxDocFrame::GetPlainTextEditor() const {
  return plainText_ && plainText_->IsShown() && shownEditor_ ? document_.GetEditor() : nullptr;
}

void PVWxDocFrame::Place(wxWindow* view) {
  // One view fills the frame; the other, if made, is hidden.
  wxSizer* sizer = GetSizer();
  for (wxWindow* other : {static_cast<wxWindow*>(viewHost_), static_cast<wxWindow*>(plainText_)}) {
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

void PVWxDocFrame::FocusShownView() {
  if (plainText_ && plainText_->IsShown()) plainText_->FocusContent();
  else if (viewHost_ && viewHost_->IsShown()) viewHost_->FocusHost();
}

void PVWxDocFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive()) manager_.SetActive(&document_);
  if (viewHost_) viewHost_->OnFrameActivate(event.GetActive());
  // Back in front, the plain text takes the keyboard focus.
  if (plainText_ && event.GetActive()) plainText_->FocusContent();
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
  if (GetPlainTextEditor()) {
    if (!RunPlainTextViewCommand(event.GetId())) event.Skip();
    return;
  }
  if (!viewHost_ || !viewHost_->RunViewCommand(event.GetId())) event.Skip();
}

void PVWxDocFrame::OnUpdateViewCommand(wxUpdateUIEvent& event) {
  if (GetPlainTextEditor()) {
    // Shown as plain text alone: the structured views wait until the text
    // reads as markup (a file that could not be read) or have no style
    // sheet to show it with.
    const int id = event.GetId();
    event.Enable(IsAvailableAsPlainText(pvViewTypeOfModeCommand(id)));
    event.Check(id == kCmdViewPlainText);
    return;
  }
  if (!viewHost_ || !viewHost_->UpdateViewCommand(event)) event.Skip();
}

bool PVWxDocFrame::IsAvailableAsPlainText(int viewType) const {
  const PVShellDocEditor* editor = GetPlainTextEditor();
  if (!editor || viewType == kViewPlainText) return editor != nullptr;
  return editor->GetPlainTextSource() && (viewType == kViewNormal || viewType == kViewTagsOn);
}

bool PVWxDocFrame::RunPlainTextViewCommand(int id) {
  PVShellDocEditor* editor = GetPlainTextEditor();
  if (id == kCmdViewPlainText) return true;
  if (!IsAvailableAsPlainText(pvViewTypeOfModeCommand(id))) return false;
  // The text read again as markup: once it reads, the document is laid out
  // in a new editor; until then the parser's messages say what is wrong.
  PVCommand reparse(PVDoc::kCmdReparse, nullptr);
  pvDispatchCommand(*editor, reparse);
  return true;
}

bool PVWxDocFrame::DispatchEditorCommand(int id) {
  if (viewHost_ && viewHost_->IsShown()) return viewHost_->DispatchEditorCommand(id);
  PVShellDocEditor* editor = GetPlainTextEditor();
  return editor && pvWxDispatchEditorCommand(*plainText_, *editor, kViewPlainText, id);
}

PVDocEditor* PVWxDocFrame::GetShownEditor() const {
  if (viewHost_ && viewHost_->IsShown()) return viewHost_->GetHost().GetDocEditor();
  return GetPlainTextEditor();
}

PVWxDisplayWindow* PVWxDocFrame::GetPrintedWindow() const {
  return viewHost_ && viewHost_->IsShown() ? viewHost_->GetCurrentDisplayWindow() : nullptr;
}

pvprint::PrintoutMaker PVWxDocFrame::PrintoutsOfShownView() const {
  if (PVWxDisplayWindow* window = GetPrintedWindow()) return pvprint::DisplayPrintouts(*window, document_.GetPathName());
  if (SrcEditWnd* source = GetPrintedSource()) return pvprint::SourcePrintouts(*source, document_.GetPathName());
  return {};
}

bool PVWxDocFrame::RunPrintCommand(int id) {
  if (!pvprint::IsPrintCommand(id)) return false;
  pvprint::Run(id, this, PrintoutsOfShownView(), document_.GetTitle());
  return true;
}

bool PVWxDocFrame::PrintTo(const std::u16string& printer, const std::u16string& file) {
  return pvprint::PrintTo(this, PrintoutsOfShownView(), document_.GetTitle(), printer, file);
}

PVWxSourceView* PVWxDocFrame::GetShownSourceView() const {
  if (viewHost_ && viewHost_->IsShown())
    return viewHost_->GetHost().GetViewType() == kViewPlainText ? viewHost_->GetSourceView() : nullptr;
  return GetPlainTextEditor() ? plainText_ : nullptr;
}

SrcEditWnd* PVWxDocFrame::GetPrintedSource() const {
  PVWxSourceView* view = GetShownSourceView();
  return view ? view->GetEditorWindow() : nullptr;
}

bool PVWxDocFrame::UpdatePrintCommand(int id, PVCommandState& state) const {
  if (!pvprint::IsPrintCommand(id)) return false;
  // The set-up and the header and footer go with any document; printing
  // needs a display or the plain text to print.
  state.enabled = id == pvprint::kPageSetup || id == pvprint::kHeaderFooter || GetPrintedWindow() || GetPrintedSource();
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
  return frame_->DispatchEditorCommand(id);
}

bool PVWxDocWindow::OnUpdateCommand(int id, PVCommandState& state) {
  if (!frame_) return false;
  PVDocEditor* editor = frame_->GetShownEditor();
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
  // The plain text alone.
  return kViewPlainText;
}

void PVWxDocWindow::SetRedraw(bool on) {
  if (!frame_) return;
  if (on && frame_->IsFrozen()) frame_->Thaw();
  else if (!on) frame_->Freeze();
}
