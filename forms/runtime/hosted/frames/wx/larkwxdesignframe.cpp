/*
 * Joins the toolkit's window, menu and events to the design frame's logic, which CLarkFrame holds.
 * A menu event is turned from its id into a command number, offered to printing first and then to
 * CLarkFrame, which calls back through the private window interface for the title, rulers, status
 * text and placement. The form's window and the script editor sit in the same sizer, and ShowPane
 * decides which one fills it. Work that would close the window or hide the control being handled
 * is posted with CallAfter, so that it runs once the current event is over.
 */
#include "forms/runtime/hosted/frames/wx/larkwxdesignframe.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/wx/palette/larkwxdesignbars.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/designer/wx/larkwxformprinting.h"
#include "forms/designer/wx/properties/larkwxpropertybar.h"
#include "forms/designer/wx/rulers/larkwxrulerbar.h"
#include "forms/designer/wx/script/larkwxscriptview.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/ole/larkoleview.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "resources/pvmenuresource.h"
#include "resources/wx/pvwxmenuitems.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>

namespace {

constexpr std::uint16_t kMsgSaveFormAs = 63481;  // the save dialog's title

}  // namespace

LarkWxDesignFrame::LarkWxDesignFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(640, 480)),
      m_view(std::make_unique<CLarkOleView>()), m_doc(std::make_unique<CLarkOleDoc>()) {
  m_view->CreateViewOb();
  m_view->RegisterObjectKinds();
  m_frame = std::make_unique<CLarkFrame>(*m_view, *m_doc, static_cast<ILarkFrameWindow&>(*this));
  // The horizontal ruler runs over the vertical one's corner; the vertical one down the form's left edge.
  // Both are there before the form's window, which may ask them to follow it.
  const PVInt32 units = CLarkFrame::ReadRulerUnits();
  // A unit chosen on one ruler goes to the frame's logic, not straight to that bar, because both
  // rulers must agree: SetRulerUnits below sets the two together.
  const auto askUnits = [this](PVInt32 chosen) { m_frame->SetRulerUnits(chosen); };
  m_horzRuler = new LarkWxRulerBar(this, units, true, askUnits);
  m_vertRuler = new LarkWxRulerBar(this, units, false, askUnits);
  m_window = new LarkWxFormWindow(this, *m_view, wxHSCROLL | wxVSCROLL);
  m_design = std::make_unique<LarkWxDesignWindow>(*m_window, *m_view);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_vertRuler, 0, wxEXPAND);
  row->Add(m_window, 1, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_horzRuler, 0, wxEXPAND);
  sizer->Add(row, 1, wxEXPAND);
  m_scriptView = new CLarkWxScriptView(this);
  sizer->Add(m_scriptView, 1, wxEXPAND);
  // A hidden window takes no room in its sizer, so the form's row fills the frame until ShowPane
  // swaps the two.
  m_scriptView->Hide();
  m_scriptView->m_onClose = [this] { m_frame->OnCommand(ILarkDesignFrame::kCmdShowScripts); };
  // The editor takes every key it is given: the menu's F7 goes back to the form from it too.
  m_scriptView->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_F7 || event.HasAnyModifiers()) return event.Skip();
    // The switch hides and disables the editor whose key event is still being handled, so it waits
    // until this handler has returned.
    CallAfter([this] { m_frame->OnCommand(ILarkDesignFrame::kCmdShowScripts); });
  });
  SetSizer(sizer);
  CreateStatusBar();
  m_frame->Panes().Attach(*m_view, *m_scriptView, static_cast<ILarkPaneWindow&>(*this));
  if (const auto popups = pvLoadMenuResource(kMenu)) {
    // The toolkit's menu ids stay below 0x7FFF: each command gets one of the frame's own.
    SetMenuBar(pvMakeResourceMenuBar(*popups, [this](wxMenu& into, const PVMenuItem& command) {
      // Ids follow on without gaps, so each one is also an index: the first command gets
      // wxID_HIGHEST + 1 and entry 0, the third wxID_HIGHEST + 3 and entry 2. CommandOfMenuId
      // reverses this sum, so the two must change together.
      const int id = wxID_HIGHEST + 1 + int(m_menuCommands.size());
      m_menuCommands.push_back(PVUInt32(command.command));
      into.Append(id, wxString::FromUTF8(pvToUtf8(command.text)), wxString::FromUTF8(pvToUtf8(command.help)));
    }));
  }
  Bind(wxEVT_MENU, &LarkWxDesignFrame::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &LarkWxDesignFrame::OnUpdateMenu, this);
  Bind(wxEVT_CLOSE_WINDOW, &LarkWxDesignFrame::OnClose, this);
  m_window->Bind(wxEVT_SIZE, &LarkWxDesignFrame::OnSize, this);
  Bind(wxEVT_ACTIVATE, &LarkWxDesignFrame::OnActivate, this);
  m_autoSaveTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_frame->OnAutoSaveTimer(); });
  m_doc->OnNewDocument();
  m_frame->OnCreate();
  m_frame->ShowIdleStatus();
  // With a shared property bar configured, the first design frame docks it at its right.
  m_propertyBar = LarkWxPropertyBar::InstallIn(*this);
  // The frame's content becomes the centre of its bars' docking manager.
  // Only when asked for: a floating bar still takes the keyboard from the form.
  if (LarkGetSettings()->m_bFrameBars) {
    m_bars = std::make_unique<LarkWxDesignBars>(*this, [this](PVUInt32 id) { m_frame->OnCommand(id); });
    m_frame->Bars().SetWindow(m_bars.get());
  }
  // A frame shown in design mode shows its bars; floating ones need the frame on the screen first.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    // This covers a form opened before the frame is shown; ShowForm does the same for a frame
    // already on the screen.
    if (event.IsShown() && m_view->IsDesignMode()) m_frame->Bars().OnActivateForm(true, IsIconized());
    event.Skip();
  });
}

// The order matters. The timer and the activation handler use the frame's logic and the view, so
// they are silenced first. The bars are taken out of the logic before they are deleted, so that it
// keeps no pointer to them. The design window and the logic hold references to the view and go
// before it is shut down.
LarkWxDesignFrame::~LarkWxDesignFrame() {
  m_autoSaveTimer.Stop();
  Unbind(wxEVT_ACTIVATE, &LarkWxDesignFrame::OnActivate, this);
  m_frame->Bars().SetWindow(nullptr);
  m_bars.reset();
  m_propertyBar.reset();
  m_design.reset();
  m_frame.reset();
  m_view->Shutdown();
}

bool LarkWxDesignFrame::OpenForDesign(const std::string& path) {
  return m_doc->OnOpenDocument(path) && ShowForm(false);
}

bool LarkWxDesignFrame::OpenCopyForRunning(const std::string& path) {
  return m_doc->OpenRunCopy(path) && ShowForm(true);
}

// Shows the opened form in design mode and, for a run, then sends the command that leaves it. The
// result is read back from the view's mode, so a run that did not start gives false and
// OpenRunCopy drops its frame.
bool LarkWxDesignFrame::ShowForm(bool run) {
  // A form opened for design stays in design: it does not start running.
  m_view->SetDesignFlag(true);
  m_view->ApplyMode(true);
  const wxSize client = m_window->GetClientSize();
  // Opening a form need not resize the window, so no size event can be counted on and the view is
  // given the present size here.
  m_view->OnSize({client.x, client.y}, false);
  FollowView();
  if (IsShown()) m_frame->Bars().OnActivateForm(true, IsIconized());
  Refresh();
  m_window->SetFocus();
  if (run) m_frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  return !run || !m_view->IsDesignMode();
}

void LarkWxDesignFrame::PostCommand(PVUInt32 id) {
  CallAfter([this, id] { m_frame->OnCommand(id); });
}

// Close() raises the close event, so a posted close still passes through OnClose and may be
// refused there.
void LarkWxDesignFrame::PostClose() {
  CallAfter([this] { Close(); });
}

void LarkWxDesignFrame::SetTitle(const std::string& title) { wxFrame::SetTitle(wxString::FromUTF8(title)); }

std::optional<std::string> LarkWxDesignFrame::ChooseSaveFile(const std::string& name, const std::string& filter,
                                                              const std::string& extension) {
  // The toolkit's filter has no closing "||".
  std::string wildcard = filter;
  while (!wildcard.empty() && wildcard.back() == '|') wildcard.pop_back();
  // With "/forms/order.frm" the slash is at 6, giving the folder "/forms" and the name
  // "order.frm". A bare "order.frm" has no slash: the folder comes from the settings, and npos + 1
  // wraps to 0, so the whole name is kept.
  const std::size_t slash = name.find_last_of('/');
  const std::string folder = slash == std::string::npos ? LarkGetSettings()->m_strFormDir : name.substr(0, slash);
  wxFileDialog dialog(this, wxString::FromUTF8(pvToUtf8(pvMessageString(kMsgSaveFormAs))), wxString::FromUTF8(folder), wxString::FromUTF8(name.substr(slash + 1)),
                      wxString::FromUTF8(wildcard), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  std::string path = dialog.GetPath().utf8_string();
  // The dot is looked for after the last slash only, so a dotted folder does not count:
  // "/a.b/order" with the extension "frm" becomes "/a.b/order.frm", while "/a.b/order.txt" stays
  // as typed.
  if (!extension.empty() && path.find('.', path.find_last_of('/') + 1) == std::string::npos) path += "." + extension;
  return path;
}

void LarkWxDesignFrame::Refresh() {
  if (m_window) m_window->Refresh(false);
}

// The surface is made on the first call and kept for later ones. The frame owns it, so the caller
// must not delete it or use it after the frame is gone.
ILarkDC* LarkWxDesignFrame::GetPreviewSurface() {
  if (!m_previewSurface) m_previewSurface = std::make_unique<LarkWxMemoryDC>(LarkSize{1, 1});
  return m_previewSurface.get();
}

// The timer repeats until it is stopped, and starting it again while it runs replaces the
// interval.
void LarkWxDesignFrame::StartAutoSaveTimer(int milliseconds) { m_autoSaveTimer.Start(milliseconds); }

// Showing or hiding a child does not move its neighbours, so the panes are laid out afterwards to
// give up or take back the rulers' room.
void LarkWxDesignFrame::ShowRulers(bool show) {
  m_horzRuler->Show(show);
  m_vertRuler->Show(show);
  LayoutPanes();
}

void LarkWxDesignFrame::LayoutPanes() {
  Layout();
  // The panes' own window lays them out when the bars' docking manager holds it.
  if (m_window->GetParent() != this) m_window->GetParent()->Layout();
}

void LarkWxDesignFrame::SetRulerUnits(PVInt32 units) {
  m_horzRuler->SetUnits(units);
  m_vertRuler->SetUnits(units);
}

void LarkWxDesignFrame::MarkRulers(const LarkRect& device) {
  m_horzRuler->ShowMarker(device.left, device.Width());
  m_vertRuler->ShowMarker(device.top, device.Height());
}

// Zoom and offset are brought up to date first, so that the repaint draws the scale for the
// present scroll position.
void LarkWxDesignFrame::InvalidateRulers() {
  FollowView();
  m_horzRuler->Invalidate();
  m_vertRuler->Invalidate();
}

void LarkWxDesignFrame::FollowView() {
  // A zoom of zero or less is read as 100, which also keeps the division below from dividing by
  // zero.
  const PVInt32 zoom = m_view->GetZoom() > 0 ? m_view->GetZoom() : 100;
  const ILarkDesignWindow* window = m_view->GetDesignWindow();
  const LarkPoint scrolled = window ? window->GetScrollPosition() : LarkPoint{};
  for (LarkWxRulerBar* ruler : {m_horzRuler, m_vertRuler}) {
    ruler->Bar().SetZoom(zoom);
    // The scroll position is in zoomed pixels and the offset is in unzoomed ones: scrolled by 300
    // at a zoom of 200, the ruler starts at 150.
    ruler->Bar().SetOffset((ruler->Bar().IsHorizontal() ? scrolled.x : scrolled.y) * 100 / zoom);
  }
}

void LarkWxDesignFrame::ShowStatusText(const std::string& text) { SetStatusText(wxString::FromUTF8(text)); }

bool LarkWxDesignFrame::OpenRunCopy(const std::string& path) {
  // The copy opens below and to the right of this frame, in a frame of its own.
  auto* copy = new LarkWxDesignFrame(GetParent());
  copy->Move(GetPosition() + wxPoint(40, 80));
  if (!copy->OpenCopyForRunning(path)) {
    // A top-level window is deleted through Destroy, not delete, so that events still waiting for
    // it are dealt with first.
    copy->Destroy();
    return false;
  }
  copy->Show();
  return true;
}

PVUInt32 LarkWxDesignFrame::CommandOfMenuId(int id) const {
  // Ids under the range give a negative index and ids over it fail the size test. Both yield 0,
  // which the callers take as no command.
  const int index = id - wxID_HIGHEST - 1;
  return index >= 0 && std::size_t(index) < m_menuCommands.size() ? m_menuCommands[std::size_t(index)] : 0;
}

void LarkWxDesignFrame::OnMenu(wxCommandEvent& event) {
  const PVUInt32 command = CommandOfMenuId(event.GetId());
  if (RunPrintCommand(command)) return;
  // An id without a command, or a command the logic does not take, is passed on so that other
  // handlers can have it.
  if (!command || !m_frame->OnCommand(command)) event.Skip();
}

void LarkWxDesignFrame::OnUpdateMenu(wxUpdateUIEvent& event) {
  const PVUInt32 command = CommandOfMenuId(event.GetId());
  if (command == kCmdPrint || command == kCmdPrintPreview) {
    // While a preview is open both print items are greyed, matching RunPrintCommand, which ignores
    // them then.
    event.Enable(!m_preview);
    return;
  }
  const std::optional<LarkCommandState> state = command ? m_frame->QueryCommand(command) : std::nullopt;
  if (!state) {
    event.Skip();
    return;
  }
  event.Enable(state->enabled);
  // The item shows only on or off, so any check value other than 1 appears as unchecked.
  if (event.IsCheckable()) event.Check(state->check == 1);
}

void LarkWxDesignFrame::OnClose(wxCloseEvent& event) {
  // When the close cannot be vetoed the document is not asked at all, since its answer could not
  // stop the close.
  if (event.CanVeto() && !m_frame->CanClose()) {
    event.Veto();
    return;
  }
  Destroy();
}

void LarkWxDesignFrame::OnSize(wxSizeEvent& event) {
  // The event is bound on the form's window, so this is that window's size and not the whole
  // frame's.
  m_view->OnSize({event.GetSize().x, event.GetSize().y}, false);
  FollowView();
  event.Skip();
}

void LarkWxDesignFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  m_view->OnActivateView(event.GetActive(), m_view.get(), m_view.get());
}

// True means the command was a print command and is used up, even if printing failed or was
// cancelled; OnMenu then looks no further.
bool LarkWxDesignFrame::RunPrintCommand(PVUInt32 command) {
  if (command != kCmdPrint && command != kCmdPrintPreview) return false;
  // The weak reference empties itself when the preview window is destroyed, so printing becomes
  // available again without any call from the preview.
  if (m_preview) return true;
  const wxString title = GetTitle();
  bool failed = false;
  if (command == kCmdPrint) {
    // Printing also returns false when the user cancels, so the printer's last error is checked
    // and only a real error brings up the message.
    failed = !LarkWxPrintForm(*this, *m_view, title) && wxPrinter::GetLastError() == wxPRINTER_ERROR;
  } else {
    m_preview = LarkWxShowFormPreview(*this, *m_view, title);
    failed = !m_preview;
  }
  if (failed) pvErrorBox(pvMessageString(kMsgNoPrinter).c_str());
  return true;
}

LarkFramePlacement LarkWxDesignFrame::GetPlacement() const {
  const wxRect rect = GetRect();
  // The toolkit's right and bottom edges are the last pixels inside, so one is added: left 100 and
  // width 640 give GetRight 739 and a stored right of 740.
  return {{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1}, IsMaximized(), IsIconized()};
}

// Maximised and minimised states are left first, so that the size is applied to a normal window.
// The rectangle is skipped for a maximised placement, and minimising comes last so that it acts on
// the finished placement.
void LarkWxDesignFrame::SetPlacement(const LarkFramePlacement& placement) {
  if (IsMaximized() && !placement.maximised) Maximize(false);
  if (IsIconized() && !placement.minimised) Iconize(false);
  const LarkRect& normal = placement.normal;
  if (!placement.maximised) SetSize(normal.left, normal.top, normal.Width(), normal.Height());
  if (placement.maximised && !IsMaximized()) Maximize(true);
  if (placement.minimised) Iconize(true);
}

void LarkWxDesignFrame::ShowPane(bool script) {
  m_window->Show(!script);
  m_scriptView->Show(script);
  m_window->Enable(!script);
  m_scriptView->Enable(script);
  // The rulers go with the form's pane; showing them or not lays the panes out.
  m_frame->UpdateRulers();
  // The focus is given last, because a window that is hidden or disabled cannot take it.
  if (script) m_scriptView->SetFocus();
  else m_window->SetFocus();
}
