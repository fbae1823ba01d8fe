/*
 * Carries the application's window requests to the main frame, its toolbars and the user interface
 * object. CreateMainFrame sets frame_ once the frame is complete and DestroyMainFrame clears it,
 * so the methods that dereference it test for null first. Full-screen and workbook requests go
 * through the frame's toolbars, which may be absent too and are tested separately.
 */
#include "shell/wx/frame/pvwxfrontend.h"

#include "base/core/pvformat.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocument.h"
#include "shell/wx/docwindow/pvgtkprinters.h"
#include "shell/wx/docwindow/pvwxdocframe.h"

#include "shell/app/pvapp.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/dialogs/pvwxsplash.h"
#include "shell/wx/dialogs/pvwxtipsdialog.h"
#include "shell/wx/frame/pvwxfullscreen.h"
#include "shell/wx/frame/pvwxstyleeditors.h"
#include "shell/wx/bars/pvwxtoolbars.h"
#include "cmdbars/automation/pvcommandbarsobj.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/ime/gtk/pvgtkimecontext.h"
#include "platform/ime/pvimecomposition.h"
#include "shell/wx/frame/pvwxwindowid.h"
#include "platform/wx/pvwxtext.h"

#include <iterator>
#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/thread.h>
#include <wx/utils.h>

// A null argument selects the member windowed_, so interface_ then points into this object; a
// passed interface is not owned and has to outlive the front end. The callback looks gApp up at
// each call, so status text is dropped while there is no application.
PVWxFrontEnd::PVWxFrontEnd(PVUserInterface* interface) : interface_(interface ? interface : &windowed_) {
  windowed_.showStatus = [](std::u16string_view text) {
    if (gApp) gApp->SetStatusText(text);
  };
}

bool PVWxFrontEnd::CreateMainFrame(PVApp& app, std::u16string_view title) {
  // The one input context of inline composition, before any window takes text.
  if (pvGetIniBool(u"use_inline_IME", false) && !pvImeGetContext())
    pvImeInstallContext(std::make_unique<PVGtkImeContext>());
  // frame_ stays null until Create succeeds, so a half-built frame is not reachable through it. A
  // failed one goes through Destroy because the toolkit deletes its windows itself.
  auto* frame = new PVMainFrame(app, pvToWx(title));
  if (!frame->Create()) {
    frame->Destroy();
    return false;
  }
  frame_ = frame;
  wxTheApp->SetTopWindow(frame);
  pvInstallWxStyleEditors(frame);
  return true;
}

void* PVWxFrontEnd::GetMainWindow() const { return frame_; }

void PVWxFrontEnd::ShowSplash(const std::string& bitmapPath) { PVWxSplash::Create(frame_, bitmapPath); }

void PVWxFrontEnd::RunTipsDialog(PVTipsFile& tips) {
  PVWxTipsDialog dialog(frame_, tips);
  dialog.ShowModal();
  // The dialog hands the keyboard back to no window: the document's view takes it.
  FocusEditingView();
}

namespace {
constexpr PVUInt16 kMsgNotPrinted = 63664;
}  // namespace

PVPrintDestination PVWxFrontEnd::PrintActiveDocument(std::u16string_view printer) {
  // The active tab need not be a document: a docking view shown as a worksheet fails the cast and
  // gives null. The chooser then gets an empty printer list and an empty path.
  auto* document = frame_ ? dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild()) : nullptr;
  const std::u16string path = document ? document->GetDocument().GetPathName() : std::u16string();
  PVPrintDestination to = pvChoosePrintDestination(document ? pvListPrinters() : std::vector<PVPrinterEntry>(),
                                                   printer, path);
  // The error is tested first, so nothing is printed once the chooser has refused. A successful
  // PrintTo also returns here; a failed one goes on to build the message from the path and the
  // printer.
  if (!to.error.empty() || document->PrintTo(to.printer, to.file)) return to;
  std::u16string text;
  to.error = pvFormatMessageString(text, kMsgNotPrinted, path.c_str(), to.printer.c_str());
  return to;
}

void PVWxFrontEnd::FocusEditingView() {
  if (auto* document = frame_ ? dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild()) : nullptr)
    document->FocusShownView();
}

void PVWxFrontEnd::ShowMainWindow(bool maximized) {
  if (!frame_) return;
  if (maximized) frame_->Maximize(true);
  frame_->Show(true);
  frame_->Update();
}

void PVWxFrontEnd::RaiseMainWindow() {
  if (!frame_) return;
  if (frame_->IsIconized()) frame_->Iconize(false);
  frame_->Raise();
}

void PVWxFrontEnd::HideMainWindow() {
  if (frame_) frame_->Show(false);
}

bool PVWxFrontEnd::IsMainWindowVisible() const { return frame_ && frame_->IsShown(); }

void PVWxFrontEnd::RemoveMenuCommands(const std::vector<int>& commands) {
  if (frame_) frame_->RemoveMenuCommands(commands);
}

void PVWxFrontEnd::SetStatusText(std::u16string_view text) {
  if (!frame_) return;
  const wxString shown = pvToWx(text);
  if (wxThread::IsMain()) {
    frame_->ShowStatusText(shown);
    return;
  }
  // Other threads never wait for the interface thread.
  PVMainFrame* frame = frame_;
  // The text is queued as a copy and shown when the interface thread next handles its events.
  // wxWidgets drops calls still queued for a window that is destroyed.
  frame->CallAfter([frame, shown] { frame->ShowStatusText(shown); });
}

void PVWxFrontEnd::SetWaitCursor(bool on) {
  // Busy cursors nest: two calls with true need two with false. The wxIsBusy test keeps a surplus
  // false from ending a cursor that was never begun.
  if (on) wxBeginBusyCursor();
  else if (wxIsBusy()) wxEndBusyCursor();
}

void PVWxFrontEnd::RecalcLayout() {
  if (frame_ && frame_->GetToolbars()) frame_->GetToolbars()->LayOutNow();
}

void PVWxFrontEnd::RequestClose() {
  // Close(false) lets the frame's close handler veto, whereas DestroyMainFrame does not ask.
  if (frame_) frame_->Close(false);
}

void PVWxFrontEnd::DestroyMainFrame() {
  if (!frame_) return;
  PVMainFrame* frame = frame_;
  // Cleared first, so that calls arriving during the teardown find no frame and a second call
  // returns at once. The style editors were installed with this frame and are removed before it
  // goes.
  frame_ = nullptr;
  pvRemoveWxStyleEditors();
  frame->Destroy();
}

void PVWxFrontEnd::RebuildViewMenu() {
  if (frame_ && frame_->GetToolbars()) frame_->GetToolbars()->RebuildViewMenu();
}

void PVWxFrontEnd::ShowToolTips(bool show) {
  if (frame_ && frame_->GetToolbars()) frame_->GetToolbars()->ShowToolTips(show);
}

bool PVWxFrontEnd::IsFullScreen() const {
  return frame_ && frame_->GetToolbars() && frame_->GetToolbars()->GetFullScreen().IsFullScreen();
}

void PVWxFrontEnd::LeaveFullScreen() {
  if (frame_ && frame_->GetToolbars()) frame_->GetToolbars()->GetFullScreen().Leave();
}

bool PVWxFrontEnd::IsWorkbookMode() const {
  // Without toolbars the answer is on, the value a PVWxFullScreenFrame starts with.
  if (!frame_ || !frame_->GetToolbars()) return true;
  PVWxToolbars& toolbars = *frame_->GetToolbars();
  const bool now = toolbars.GetFullScreenFrame().IsWorkbookMode();
  return now || (toolbars.GetFullScreen().IsFullScreen() && toolbars.GetFullScreen().GetNormalWorkbook());
}

void PVWxFrontEnd::SetWorkbookMode(bool on) {
  if (frame_ && frame_->GetToolbars()) frame_->GetToolbars()->GetFullScreenFrame().SetWorkbookMode(on);
}

long PVWxFrontEnd::GetMainWindowHandle() const { return pvX11WindowId(frame_); }

IDispatch* PVWxFrontEnd::NewCommandBarsObject() {
  if (!frame_ || !frame_->GetToolbars()) return nullptr;
  PVWxToolbars& toolbars = *frame_->GetToolbars();
  IDispatch* bars = nullptr;
  return SUCCEEDED(pvCommandBarsOf(toolbars.GetCommandBars(), toolbars, &bars)) ? bars : nullptr;
}

// The system's shapes by automation cursor type; the program's own (18 to 27)
// have no drawings here and show the arrow.
void PVWxFrontEnd::HideStatusBarPane(int pane) {
  if (frame_) frame_->HideStatusPane(pane);
}

void PVWxFrontEnd::SetMouseCursor(int cursorType) {
  static constexpr wxStockCursor kShapes[] = {
      wxCURSOR_NONE,       wxCURSOR_ARROW,  wxCURSOR_WAIT,      wxCURSOR_IBEAM,       wxCURSOR_HAND,
      wxCURSOR_HAND,       wxCURSOR_RIGHT_ARROW, wxCURSOR_RIGHT_ARROW, wxCURSOR_CROSS, wxCURSOR_SIZEWE,
      wxCURSOR_SIZENS,     wxCURSOR_SIZENESW, wxCURSOR_SIZENWSE, wxCURSOR_SIZENS,      wxCURSOR_SIZEWE,
      wxCURSOR_ARROW,      wxCURSOR_ARROWWAIT, wxCURSOR_NO_ENTRY,
  };
  // The table has 18 entries, for types 0 to 17: 3 gives the I-beam, while -1 and 18 fall outside
  // and give the arrow. Type 0 is wxCURSOR_NONE, which becomes wxNullCursor and so hands the
  // choice back to the toolkit.
  const bool known = cursorType >= 0 && cursorType < static_cast<int>(std::size(kShapes));
  const wxStockCursor shape = known ? kShapes[cursorType] : wxCURSOR_ARROW;
  wxSetCursor(shape == wxCURSOR_NONE ? wxNullCursor : wxCursor(shape));
}

bool PVWxFrontEnd::IsFullScreenWorkbookMode() const {
  return frame_ && frame_->GetToolbars() && frame_->GetToolbars()->GetFullScreen().GetFullScreenWorkbook();
}
