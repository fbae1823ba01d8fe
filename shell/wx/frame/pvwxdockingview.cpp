/*
 * Keeps one panel that is either a pane of the dock manager, docked or floating, or the content of
 * a worksheet, a document window of the frame. MoveTo switches between the two: it takes the panel
 * out of the dock manager with its pane settings saved, and puts it back from them. In worksheet
 * state the manager has no entry for the panel, so showing, titles and state queries first check
 * which holder applies. The user can also float or dock a pane directly, so the recorded container
 * is refreshed before it is used.
 */
#include "shell/wx/frame/pvwxdockingview.h"

#include "base/core/pvmessages.h"
#include "shell/wx/frame/pvfloatingframe.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Serves both as the sizer's border around the inner window and as the number of highlight rings,
// so the inner window doesn't cover the highlight.
constexpr int kInnerMargin = 2;

}  // namespace

PVWxDockingView::PVWxDockingView(wxAuiMDIParentFrame& frame, wxAuiManager& dock,
                                 const PVDockingHost::ViewOptions& options, bool hookChildren)
    : PVDockingViewBase(options.viewId, options.name, 0, hookChildren), frame_(frame), dock_(dock),
      panel_(new wxPanel(&frame, wxID_ANY, wxDefaultPosition, wxSize(240, options.height))),
      title_(pvToWx(pvLoadMessage(static_cast<PVUInt16>(options.titleMessage)))) {
  // The inner window: the view's contents come with the inspector, the
  // element list and the asset chooser.
  auto* inner = new wxPanel(panel_, wxID_ANY);
  auto* innerSizer = new wxBoxSizer(wxVERTICAL);
  innerSizer->Add(new wxStaticText(inner, wxID_ANY, title_), 0, wxALL, 4);
  inner->SetSizer(innerSizer);
  inner_ = inner;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(inner_, 1, wxEXPAND | wxALL, kInnerMargin);
  panel_->SetSizer(sizer);
  panel_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintHighlight(); });
  panel_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { Focus(); });
  panel_->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxPoint(0, 0) : panel_->ScreenToClient(at);  // from the keyboard: top left
    ShowContextMenu(at, frame_.IsFullScreen());
  });

  wxAuiPaneInfo info;
  info.Name(GetPaneName()).Caption(title_).BestSize(240, options.height).MinSize(160, 80).FloatingSize(260, 220);
  if (options.side == PVDockingHost::kLeft) info.Left();
  else info.Right();
  // Adding a pane lays nothing out yet; it takes its place at the manager's next Update.
  dock_.AddPane(panel_, info);
  HookTree(inner_);
}

wxString PVWxDockingView::GetPaneName() const { return pvToWx(GetName()); }

// Hiding a worksheet destroys its window but leaves the container at kWorksheet, so a later show
// opens a new one instead of docking the view.
void PVWxDockingView::ShowView(bool show) {
  if (GetContainer() == Container::kWorksheet) {
    if (show && !worksheet_) OpenWorksheet();
    else if (show) worksheet_->Activate();
    else if (worksheet_) CloseWorksheet();
    return;
  }
  dock_.GetPane(panel_).Show(show);
  dock_.Update();
}

bool PVWxDockingView::IsVisible() const {
  if (GetContainer() == Container::kWorksheet) return worksheet_ != nullptr;
  return dock_.GetPane(panel_).IsShown();
}

void PVWxDockingView::Focus() {
  if (inner_) inner_->SetFocus();
}

void PVWxDockingView::SetTitle(const wxString& title) {
  title_ = title;
  panel_->SetLabel(title);
  // For a view in a worksheet the lookup finds no valid pane, and only the worksheet's title below
  // changes.
  wxAuiPaneInfo& pane = dock_.GetPane(panel_);
  if (pane.IsOk()) {
    pane.Caption(title);
    if (pane.frame) pane.frame->SetTitle(title);
    dock_.Update();
  }
  if (worksheet_) worksheet_->SetTitle(title);
}

// Dragging changes the pane in the dock manager without going through MoveTo, so the state is read
// back from there. A worksheet has no pane to read.
void PVWxDockingView::SyncContainer() {
  if (GetContainer() == Container::kWorksheet) return;
  const wxAuiPaneInfo& pane = dock_.GetPane(panel_);
  if (pane.IsOk()) SetContainer(pane.IsFloating() ? Container::kFloating : Container::kDocked);
}

PVPaneState PVWxDockingView::GetState() {
  SyncContainer();
  PVPaneState state;
  state.name = GetName();
  state.container = static_cast<std::int32_t>(GetContainer());
  state.shown = IsVisible();
  state.canDock = CanDock();
  return state;
}

// Restores a saved state; the right to dock is set first because MoveTo consults it.
void PVWxDockingView::ApplyState(const PVPaneState& state) {
  SetCanDock(state.canDock);
  SyncContainer();
  const auto container = static_cast<Container>(state.container);
  if (container == Container::kWorksheet) {
    if (GetContainer() != Container::kWorksheet) {
      dock_.GetPane(panel_).Show(state.shown);  // so that the move keeps the state
      MoveTo(Container::kWorksheet);
    }
    ShowView(state.shown);
    return;
  }
  if (GetContainer() == Container::kWorksheet) MoveTo(Container::kDocked);
  dock_.GetPane(panel_).Dockable(state.canDock);
  // The docking layout placed the pane already; a pane that may not dock floats.
  if (!state.canDock) MoveTo(Container::kFloating);
  SyncContainer();
}

void PVWxDockingView::ShowContextMenu(const wxPoint& at, bool fullScreen) {
  SyncContainer();
  const std::vector<PVViewMenuItem> items = BuildContextMenu(fullScreen);
  wxMenu menu;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PVViewMenuItem& item = items[i];
    if (item.command == 0) {
      menu.AppendSeparator();
      continue;
    }
    // Local ids: the view's commands stay apart from the frame's.
    const int id = static_cast<int>(i) + 1;
    // Ids are the index plus one, as separators use up an index too: the item at index 2 gets id
    // 3, and a choice of 3 reads items[2].
    wxMenuItem* entry = item.checkable ? menu.AppendCheckItem(id, pvToWx(item.text)) : menu.Append(id, pvToWx(item.text));
    entry->Enable(item.enabled);
    if (item.checkable) entry->Check(item.checked);
  }
  const int chosen = panel_->GetPopupMenuSelectionFromUser(menu, at);
  // A dismissed menu answers wxID_NONE, which is negative and fails the range test.
  if (chosen >= 1 && chosen <= static_cast<int>(items.size())) HandleViewCommand(items[chosen - 1].command);
}

std::vector<PVHWnd> PVWxDockingView::ChildrenOf(PVHWnd window) const {
  std::vector<PVHWnd> children;
  for (wxWindow* child : static_cast<wxWindow*>(window)->GetChildren()) children.push_back(child);
  return children;
}

bool PVWxDockingView::Contains(PVHWnd window) const {
  // The walk starts at the window itself, so the panel counts as contained; a null window gives
  // false.
  for (auto* at = static_cast<wxWindow*>(window); at; at = at->GetParent())
    if (at == panel_) return true;
  return false;
}

void PVWxDockingView::InvalidateHighlight() { panel_->Refresh(false); }

void PVWxDockingView::PaintHighlight() {
  wxPaintDC dc(panel_);
  const bool lit = IsHighlighted() && !(GetOptions() & kNoHighlight);
  // This toolkit's active-caption colour is its face colour: the selection
  // colour marks the active view as an active caption does.
  dc.SetPen(wxPen(wxSystemSettings::GetColour(lit ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_BTNFACE)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  const wxSize size = panel_->GetClientSize();
  // Draws nested outlines one pixel wide: on a 240 by 320 panel, the first is 240 by 320 at 0,0
  // and the second 238 by 318 at 1,1.
  for (int inset = 0; inset < kInnerMargin; ++inset)
    dc.DrawRectangle(inset, inset, size.x - 2 * inset, size.y - 2 * inset);
}

bool PVWxDockingView::MoveTo(Container container) {
  if (container == Container::kWorksheet) {
    if (GetContainer() == Container::kWorksheet) return true;
    // Copied before DetachPane, which drops the manager's own record of the pane.
    dockedInfo_ = dock_.GetPane(panel_);
    const bool shown = dockedInfo_.IsShown();
    dock_.DetachPane(panel_);
    panel_->Hide();
    dock_.Update();
    SetContainer(Container::kWorksheet);
    // A hidden view changes container without a window; ShowView opens one when it is first shown.
    if (shown) OpenWorksheet();
    return true;
  }
  // Refused before anything is changed, so the view stays where it was.
  if (container == Container::kDocked && !CanDock()) return false;
  // The panel must be back in the manager before the lookup below, or there would be no pane to
  // float or dock.
  if (GetContainer() == Container::kWorksheet) ReturnFromWorksheet();
  wxAuiPaneInfo& pane = dock_.GetPane(panel_);
  pane.Dockable(CanDock());
  if (container == Container::kFloating) pane.Float();
  else pane.Dock();
  dock_.Update();
  SetContainer(container);
  return true;
}

void PVWxDockingView::OpenWorksheet() {
  worksheet_ = new PVControlBarWorksheet(&frame_, *this, title_);
  panel_->Reparent(worksheet_);
  worksheet_->GetSizer()->Add(panel_, 1, wxEXPAND);
  // The panel was hidden when it left its previous holder, so it has to be shown again.
  panel_->Show();
  worksheet_->Layout();
  worksheet_->Activate();
}

// The panel goes back to the frame before the worksheet is destroyed, since a window's destruction
// takes its children with it. The local pointer is needed because OnWorksheetGone clears the
// member.
void PVWxDockingView::CloseWorksheet() {
  PVControlBarWorksheet* worksheet = worksheet_;
  OnWorksheetGone();
  panel_->Hide();
  worksheet->Destroy();
}

void PVWxDockingView::OnWorksheetGone() {
  // A repeated call finds no worksheet and does nothing.
  if (!worksheet_) return;
  worksheet_->GetSizer()->Detach(panel_);
  panel_->Reparent(&frame_);
  worksheet_ = nullptr;
}

void PVWxDockingView::ReturnFromWorksheet() {
  // Taken before the worksheet closes: the view may have been shown or hidden since dockedInfo_
  // was saved, so the flag stored there can be out of date.
  const bool shown = worksheet_ != nullptr;
  if (worksheet_) CloseWorksheet();
  SetContainer(Container::kDocked);
  dockedInfo_.Show(shown).Dock();
  dockedInfo_.frame = nullptr;  // a floating frame it had is gone
  // The pane comes back docked whatever it was before; MoveTo then floats it if asked and runs the
  // Update that makes it appear.
  dock_.AddPane(panel_, dockedInfo_);
}

std::u16string PVWxDockingView::GetShownName() const { return pvFromWx(title_); }
