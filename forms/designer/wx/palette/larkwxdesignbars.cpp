/*
 * Places the designer's bars in a main frame as wxAUI panes, under the frame's own docking manager
 * or, when it has none, under one kept here. The constructor adds the layout, script and tool bars
 * hidden, while the object bar's window comes and goes on request. Pane changes show once the
 * manager's Update runs; most methods call it at once, but RefreshObjectBar puts it off through
 * DelayRecalcLayout. A null m_pPalette means there is no object bar window. The remaining methods
 * run the dialogs and look up pictures and colours for the bars' logic.
 */
#include "forms/designer/wx/palette/larkwxdesignbars.h"

#include "forms/designer/wx/palette/larkwxpalettebar.h"
#include "forms/framework/catalogue/larkcontrolcatalogue.h"
#include "forms/framework/catalogue/larkinsertocxdlg.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxinsertocxdialog.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

namespace lark_design_bars {

constexpr PVUInt16 kTextObjectBar = 63411, kTextNameTitle = 63415, kTextNameLabel = 63416, kTextLayoutBar = 63417,
                   kTextScriptBar = 63418, kTextToolBar = 63419;

// The docking manager tells panes apart by name, so the name is built from the bar's id: id 7
// gives "bar7".
wxString paneName(PVUInt32 id) { return wxString::Format("bar%u", unsigned(id)); }

// The windows of a sizer and of the sizers in it.
void reparentSizerWindows(wxSizer& sizer, wxWindow& parent) {
  // Windows must be children of the window their sizer lays out. Spacers have neither a window nor
  // a sizer and are passed over.
  for (wxSizerItem* item : sizer.GetChildren()) {
    if (wxWindow* window = item->GetWindow()) window->Reparent(&parent);
    else if (wxSizer* inner = item->GetSizer()) reparentSizerWindows(*inner, parent);
  }
}

// The frame's content, laid out by its sizer, moves onto one window: the
// docking manager lays out the frame. A plain window: no keyboard
// navigation of its own takes Tab from the form.
wxWindow* wrapContent(wxFrame& frame) {
  auto* content = new wxWindow(&frame, wxID_ANY);
  if (wxSizer* sizer = frame.GetSizer()) {
    // The false keeps the frame from deleting its old sizer, which is handed to the content window
    // two lines on.
    frame.SetSizer(nullptr, false);
    reparentSizerWindows(*sizer, *content);
    content->SetSizer(sizer);
  }
  // The focus the frame gives its content goes on to the content's first window, as it did before.
  content->Bind(wxEVT_SET_FOCUS, [content](wxFocusEvent& event) {
    const wxWindowList& children = content->GetChildren();
    if (!children.empty()) children.front()->SetFocus();
    else event.Skip();
  });
  return content;
}

}  // namespace lark_design_bars

LarkWxDesignBars::LarkWxDesignBars(wxFrame& frame, std::function<void(PVUInt32)> onCommand)
    : m_frame(frame), m_onCommand(std::move(onCommand)), m_pManager(wxAuiManager::GetManager(&frame)) {
  // A frame whose panes a docking manager lays out already takes the bars among them.
  if (!m_pManager) {
    // Wrapped before the manager takes the frame, so that no sizer of the frame is left to compete
    // with the manager's layout.
    wxWindow* content = lark_design_bars::wrapContent(frame);
    m_ownManager.SetManagedWindow(&frame);
    m_ownManager.AddPane(content, wxAuiPaneInfo().Name("content").CenterPane());
    // Pointing at the member also records who owns the manager; the destructor compares the two to
    // choose its way out.
    m_pManager = &m_ownManager;
  }
  // The order of these calls sets the bars' order, since AddHostBar uses the number of bars so far
  // as the position: layout 0, script 1, tool bars from 2. The tool bars' captions count from 1.
  AddHostBar(larkbars::kLayoutBar, pvToWx(pvMessageString(lark_design_bars::kTextLayoutBar)));
  AddHostBar(larkbars::kScriptBar, pvToWx(pvMessageString(lark_design_bars::kTextScriptBar)));
  for (int i = 0; i < larkbars::kToolBarCount; ++i)
    AddHostBar(larkbars::kFirstToolBar + PVUInt32(i), pvToWx(pvMessageWith(lark_design_bars::kTextToolBar, i + 1)));
  m_pManager->Update();
}

LarkWxDesignBars::~LarkWxDesignBars() {
  if (m_pManager == &m_ownManager) {
    // A manager must let go of its frame before it is destroyed. The bars stay children of the
    // frame, which destroys them with itself.
    m_ownManager.UnInit();
    return;
  }
  // The other manager lives on: the bars leave it.
  DestroyObjectBarWindow();
  for (const auto& [id, bar] : m_hostBars) {
    // Detached before it is destroyed, so the surviving manager keeps no pane for a dead window.
    m_pManager->DetachPane(bar);
    bar->Destroy();
  }
  m_pManager->Update();
}

void LarkWxDesignBars::AddHostBar(PVUInt32 id, const wxString& caption) {
  // The window id keeps the bar's distance from the layout bar, which itself gets wxID_HIGHEST +
  // 100.
  auto* bar = new wxAuiToolBar(&m_frame, int(id - larkbars::kLayoutBar) + wxID_HIGHEST + 100);
  bar->AddLabel(wxID_ANY, caption);
  bar->Realize();
  // The keys stay with the form.
  bar->SetCanFocus(false);
  // The bar enters the map after its pane is added, so the first bar gets position 0. Its pane
  // stays hidden until ShowBar.
  m_pManager->AddPane(bar, wxAuiPaneInfo().Name(lark_design_bars::paneName(id)).Caption(caption).ToolbarPane().Top().Position(int(m_hostBars.size())).Hide());
  m_hostBars[id] = bar;
}

// The object bar is not in the map: its window can be absent, and the answer is then null.
wxWindow* LarkWxDesignBars::GetBar(PVUInt32 id) const {
  if (id == larkbars::kObjectBar) return m_pPalette;
  const auto found = m_hostBars.find(id);
  return found == m_hostBars.end() ? nullptr : found->second;
}

// Expects no object bar window to exist, since m_pPalette is overwritten. The palette measures
// itself in its constructor, so its minimum size is ready for the pane. floatAt counts only when
// the dock is neither left nor right.
bool LarkWxDesignBars::CreateObjectBarWindow(CDragObjectBar& bar, Dock dock, LarkPoint floatAt, bool shown) {
  m_pPalette = new LarkWxPaletteBar(&m_frame, bar, m_onCommand);
  wxAuiPaneInfo pane;
  pane.Name(lark_design_bars::paneName(larkbars::kObjectBar))
      .Caption(pvToWx(pvMessageString(lark_design_bars::kTextObjectBar)))
      .BestSize(m_pPalette->GetMinSize())
      .MinSize(m_pPalette->GetMinSize())
      .TopDockable(false)
      .BottomDockable(false)
      .CloseButton(false)
      .Show(shown);
  if (dock == Dock::kLeft) pane.Left();
  else if (dock == Dock::kRight) pane.Right();
  else pane.Float().FloatingPosition(floatAt.x, floatAt.y).FloatingSize(FloatingSizeOf(*m_pPalette));
  if (!m_pManager->AddPane(m_pPalette, pane)) {
    // A refused pane leaves the palette without a manager, so it is destroyed and the pointer
    // cleared for the null checks elsewhere.
    m_pPalette->Destroy();
    m_pPalette = nullptr;
    return false;
  }
  m_pManager->Update();
  return true;
}

LarkBarPlacement LarkWxDesignBars::GetObjectBarPlacement() const {
  LarkBarPlacement placement;
  if (!m_pPalette) return placement;
  const wxAuiPaneInfo& pane = m_pManager->GetPane(m_pPalette);
  placement.floating = pane.IsFloating();
  // A pane has a frame of its own only while it floats; that frame knows where the user has moved
  // it. Otherwise the remembered floating position is used.
  const wxPoint at = pane.frame ? pane.frame->GetPosition() : pane.floating_pos;
  // The default position means that none was ever set, and the placement keeps its initial value.
  if (at != wxDefaultPosition) placement.position = {at.x, at.y};
  if (pane.dock_direction == wxAUI_DOCK_LEFT) placement.alignment = CObjectBar::kDockLeft;
  else if (pane.dock_direction == wxAUI_DOCK_RIGHT) placement.alignment = CObjectBar::kDockRight;
  return placement;
}

// A bar of 60 by 100 gets a floating frame of 66 by 124.
wxSize LarkWxDesignBars::FloatingSizeOf(const wxWindow& bar) {
  // The floating frame's caption and border around the bar.
  return bar.GetMinSize() + wxSize(6, 24);
}

void LarkWxDesignBars::DestroyObjectBarWindow() {
  if (!m_pPalette) return;
  m_pManager->DetachPane(m_pPalette);
  m_pPalette->Destroy();
  m_pPalette = nullptr;
  m_pManager->Update();
}

void LarkWxDesignBars::RefreshObjectBar() {
  if (!m_pPalette) return;
  m_pPalette->Rebuild();
  wxAuiPaneInfo& pane = m_pManager->GetPane(m_pPalette);
  // Rebuild has already given the palette its new minimum size, so a difference here means that
  // the buttons need other room than the pane was given.
  if (pane.best_size != m_pPalette->GetMinSize()) {
    pane.BestSize(m_pPalette->GetMinSize()).MinSize(m_pPalette->GetMinSize()).FloatingSize(FloatingSizeOf(*m_pPalette));
    // The pane's floating size does not resize a frame that is already open, so the frame is set
    // directly.
    if (pane.frame) pane.frame->SetSize(FloatingSizeOf(*m_pPalette));
    DelayRecalcLayout();
  }
}

void LarkWxDesignBars::DelayRecalcLayout() {
  // The flag folds repeated requests into one: the first sets it and schedules the update, and
  // later ones return until that has run.
  if (std::exchange(m_bLayoutPending, true)) return;
  // Calls after the current event go with this object when it goes first.
  m_laterCalls.CallAfter([this] {
    // Cleared before the update, so that a request made during it schedules another.
    m_bLayoutPending = false;
    m_pManager->Update();
  });
}

bool LarkWxDesignBars::IsBarShown(PVUInt32 id) const {
  wxWindow* bar = GetBar(id);
  return bar && m_pManager->GetPane(bar).IsShown();
}

void LarkWxDesignBars::ShowBar(PVUInt32 id, bool show) {
  wxWindow* bar = GetBar(id);
  if (!bar) return;
  wxAuiPaneInfo& pane = m_pManager->GetPane(bar);
  // Nothing to change means no new layout of the whole frame.
  if (pane.IsShown() == show) return;
  pane.Show(show);
  m_pManager->Update();
}

std::optional<LarkChosenControl> LarkWxDesignBars::ChooseControl() {
  CInsertOcxDlg logic(pvClassRegistry());
  if (!LarkWxRunInsertControlDialog(&m_frame, logic)) return std::nullopt;
  return LarkChosenControl{logic.m_resultClsid, pvToUtf8(logic.m_strResultName), pvToUtf8(logic.m_strResultShortName)};
}

std::optional<std::string> LarkWxDesignBars::AskShortName(const std::string& shortName) {
  wxTextEntryDialog dialog(&m_frame, pvToWx(pvMessageString(lark_design_bars::kTextNameLabel)),
                           pvToWx(pvMessageString(lark_design_bars::kTextNameTitle)), wxString::FromUTF8(shortName));
  dialog.CentreOnParent();
  // A cancel gives nullopt, while OK on an emptied field gives an empty string; the caller can
  // tell them apart.
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.GetValue().utf8_string();
}

// Without a class registry there is no picture to look up, and the answer is nullopt.
std::optional<LarkPixels> LarkWxDesignBars::LoadToolboxPicture(const std::u16string& classIdText) {
  const PVRegistry* registry = pvClassRegistry();
  return registry ? LarkLoadToolboxBitmap(classIdText, *registry) : std::nullopt;
}

LarkColor LarkWxDesignBars::GetButtonFace() const {
  return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}
