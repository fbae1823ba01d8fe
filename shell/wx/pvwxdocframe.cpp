#include "shell/wx/pvwxdocframe.h"

#include "base/pvmemstream.h"
#include "model/pvdocwriter.h"
#include "shell/pvdocmanager.h"
#include "shell/pvdocument.h"
#include "shell/pvdocumenteditor.h"
#include "platform/wx/pvwxtext.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

PVWxDocFrame::PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager)
    : wxAuiMDIChildFrame(parent, wxID_ANY, pvToWx(document.GetTitle())), document_(document), manager_(manager) {
  markup_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxTE_RICH2);
  markup_->SetFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(markup_, 1, wxEXPAND);
  SetSizer(sizer);
  Bind(wxEVT_CLOSE_WINDOW, &PVWxDocFrame::OnClose, this);
  Bind(wxEVT_ACTIVATE, &PVWxDocFrame::OnActivate, this);
  Bind(wxEVT_MENU, &PVWxDocFrame::OnWindowCommand, this, kCmdPreviousWindow);
  Bind(wxEVT_MENU, &PVWxDocFrame::OnWindowCommand, this, kCmdNextWindow);
}

void PVWxDocFrame::ShowMarkup() {
  PVShellDocEditor* editor = document_.GetEditor();
  if (!editor || !editor->GetDocument()) {
    markup_->Clear();
    return;
  }
  PVMemStream text(1024);
  PVDocWriter(*editor->GetDocument()).WriteDocument(text, false, false);
  markup_->ChangeValue(pvToWx(std::u16string_view(text.GetText(), text.GetLength())));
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
}

void PVWxDocFrame::OnWindowCommand(wxCommandEvent& event) {
  wxAuiMDIParentFrame* parent = GetMDIParentFrame();
  if (event.GetId() == kCmdPreviousWindow) parent->ActivatePrevious();
  else parent->ActivateNext();
}

PVWxDocWindow::~PVWxDocWindow() {
  if (frame_) frame_->Destroy();
}

void PVWxDocWindow::Activate() {
  if (frame_) frame_->Activate();
}

void PVWxDocWindow::UpdateTitle() {
  if (frame_) frame_->SetTitle(pvToWx(frame_->GetDocument().GetTitle()));
}

void PVWxDocWindow::ShowContent() {
  if (frame_) frame_->ShowMarkup();
}

void PVWxDocWindow::SetRedraw(bool on) {
  if (!frame_) return;
  if (on && frame_->IsFrozen()) frame_->Thaw();
  else if (!on) frame_->Freeze();
}
