/*
 * Shows one document in a workbook tab, laid out by its style sheet or, when that fails, as plain
 * markup. ShowContent chooses between the two, and Place keeps just one view visible. The editor
 * owns the display while the frame and the display window hold plain pointers to it, so
 * DetachEditor has to clear them together. PVWxDocWindow passes the document's calls on to the
 * frame through a weak reference.
 */
#include "shell/wx/pvwxdocframe.h"

#include "base/pvfailure.h"
#include "base/pvmemstream.h"
#include "layout/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/pvdocwriter.h"
#include "shell/pvdocmanager.h"
#include "shell/pvdocument.h"
#include "shell/pvdocumenteditor.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyle.h"
#include "style/pvstyleengine.h"

#include <iostream>

#include <wx/sizer.h>
#include <wx/textctrl.h>

PVWxDocFrame::PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager)
    : wxAuiMDIChildFrame(parent, wxID_ANY, pvToWx(document.GetTitle())), document_(document), manager_(manager) {
  // Place adds the views to this sizer, which starts empty.
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_CLOSE_WINDOW, &PVWxDocFrame::OnClose, this);
  Bind(wxEVT_ACTIVATE, &PVWxDocFrame::OnActivate, this);
  Bind(wxEVT_MENU, &PVWxDocFrame::OnWindowCommand, this, kCmdPreviousWindow);
  Bind(wxEVT_MENU, &PVWxDocFrame::OnWindowCommand, this, kCmdNextWindow);
}

PVWxDocFrame::~PVWxDocFrame() { DetachEditor(); }

void PVWxDocFrame::DetachEditor() {
  // The window is destroyed after this frame's members: it must not keep
  // the display, nor the display an editor that is gone.
  if (displayWindow_) displayWindow_->SetDisplay(nullptr);
  // Only a display that is still the editor's main one is removed, so one set by somebody else
  // stays. With display_ already null nothing happens here, so repeated calls do no harm.
  if (PVDocEditor* editor = display_ ? display_->GetEditor() : nullptr; editor && editor->GetMainDisplay() == display_)
    editor->SetMainDisplay(nullptr);
  display_ = nullptr;
}

void PVWxDocFrame::ShowContent() {
  PVShellDocEditor* editor = document_.GetEditor();
  // The same editor is already on display, so a repaint is enough and the layout is kept.
  if (display_ && editor && display_->GetEditor() == editor) {
    displayWindow_->Refresh(false);
    return;
  }
  DetachEditor();
  if (!editor || !editor->GetDocument()) {
    ShowMarkup();
    return;
  }
  const std::string reason = ShowDisplay();
  if (reason.empty()) return;
  std::cerr << pvToUtf8(document_.GetTitle()) << ": shown as markup: " << reason << '\n';
  ShowMarkup();
}

// Returns an empty string on success, otherwise the reason, which ShowContent logs before it falls
// back to markup. The caller has checked that the editor and its document exist.
std::string PVWxDocFrame::ShowDisplay() {
  PVShellDocEditor* editor = document_.GetEditor();
  std::u16string styleSheet = pvDocTypeStyleSheet(*editor->GetDocument());
  if (styleSheet.empty()) return "no style sheet for the document type";
  if (!displayWindow_) displayWindow_ = new PVWxDisplayWindow(this);
  // Placed first, so that the display lays the document out at the
  // window's width here, where a refusal can still be caught.
  Place(displayWindow_);
  auto display = std::make_unique<PVDocDisplay>(displayWindow_->GetSurface(), std::move(styleSheet));
  // The pointer is kept because ownership moves to the editor below.
  display_ = display.get();
  displayWindow_->SetDisplay(display_);
  try {
    // The editor tells its main display of every change.
    editor->SetMainDisplay(std::move(display));
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    DetachEditor();
    return "the layout refused it";
  }
  // The style engine is checked only once the editor has the display; if there is none, the
  // display is taken down again.
  if (!display_->GetStyleEngine()) {
    DetachEditor();
    return "its style sheet cannot be read";
  }
  displayWindow_->SetFocus();
  return {};
}

// Makes the text control on first use and keeps it for later calls. Without a document the view is
// emptied, so no old markup stays on screen.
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
  PVMemStream text(1024);
  PVDocWriter(*editor->GetDocument()).WriteDocument(text, false, false);
  // ChangeValue, unlike SetValue, sends no text-changed event.
  markup_->ChangeValue(pvToWx(std::u16string_view(text.GetText(), text.GetLength())));
}

void PVWxDocFrame::Place(wxWindow* view) {
  // One view fills the frame; the other, if made, is hidden.
  wxSizer* sizer = GetSizer();
  for (wxWindow* other : {static_cast<wxWindow*>(displayWindow_), static_cast<wxWindow*>(markup_)}) {
    if (!other || other == view) continue;
    other->Hide();
    // Detach takes the view out of the layout without destroying it, so it can be placed again
    // later.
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
  // Only gaining activation is reported; losing it leaves the manager's active document as it was.
  if (event.GetActive()) manager_.SetActive(&document_);
}

void PVWxDocFrame::OnWindowCommand(wxCommandEvent& event) {
  wxAuiMDIParentFrame* parent = GetMDIParentFrame();
  if (event.GetId() == kCmdPreviousWindow) parent->ActivatePrevious();
  else parent->ActivateNext();
}

PVWxDocWindow::~PVWxDocWindow() {
  // The weak reference turns null if the toolkit destroyed the frame first.
  if (!frame_) return;
  // Destroy may delete the frame later, so the ties to the editor are cut now.
  frame_->DetachEditor();
  frame_->Destroy();
}

void PVWxDocWindow::Activate() {
  if (frame_) frame_->Activate();
}

void PVWxDocWindow::UpdateTitle() {
  if (frame_) frame_->SetTitle(pvToWx(frame_->GetDocument().GetTitle()));
}

void PVWxDocWindow::ShowContent() {
  if (frame_) frame_->ShowContent();
}

void PVWxDocWindow::SetRedraw(bool on) {
  if (!frame_) return;
  // Freeze calls nest, so two calls with false need two with true. Thaw on a window that isn't
  // frozen is an error, hence the test.
  if (on && frame_->IsFrozen()) frame_->Thaw();
  else if (!on) frame_->Freeze();
}
