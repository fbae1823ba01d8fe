/*
 * Runs the designer bars of one design frame: it makes and destroys the object bar, remembers the
 * current tool and shows or hides the main frame's other bars. Activation, minimising and
 * restoring lead to ShowFrameBars, which creates or destroys the object bar and then sets the
 * others from the shared settings and the script pane's state. The toggle commands write to those
 * same settings, so a choice made there counts at the next showing. The current tool is held here
 * and not only in the object bar, so it outlives the bar and is given to the next one. Calls that
 * need the main frame's window do nothing or return a default while none is set.
 */
#include "forms/designer/palette/larkdesignbars.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/kinds/larkpalettetools.h"

#include <algorithm>

namespace {

// The tool list must have at least one entry, or the subspan is out of range. The ids can include
// 0, which callers have to skip.
std::span<const PVUInt32> paletteToolIds() { return LarkGetPaletteTools().subspan(1); }

// Select, the ActiveX ids and the ids of the tool list.
bool isTool(PVUInt32 id) {
  if (id == CObjectBar::kSelectTool || ILarkDesignFrame::IsActiveXTool(id)) return true;
  const std::span<const PVUInt32> tools = paletteToolIds();
  // Without the test for 0, a 0 entry in the list would count as a tool.
  return id && std::find(tools.begin(), tools.end(), id) != tools.end();
}

}  // namespace

CLarkDesignBars::CLarkDesignBars(ILarkDesignBarsOwner& owner, PVAppProfile* profile)
    : m_owner(owner), m_pProfile(profile) {}

// The bar's placement is saved through the window here, so a window still set must outlive this
// object.
CLarkDesignBars::~CLarkDesignBars() { DestroyObjectBar(); }

void CLarkDesignBars::SetWindow(ILarkDesignBarsWindow* window) {
  // Done while m_pWindow still holds the old window, which is needed to read the placement and
  // close the bar's window.
  if (!window) DestroyObjectBar();
  m_pWindow = window;
}

bool CLarkDesignBars::CreateObjectBar() {
  if (m_pObjectBar) return true;
  if (!m_pWindow) return false;
  // The host base is private, so the conversion has to be made here, inside the class; make_unique
  // could not do it.
  ILarkObjectBarHost& host = *this;
  m_pObjectBar = std::make_unique<CDragObjectBar>(host, m_pProfile);
  const std::span<const PVUInt32> tools = paletteToolIds();
  m_pObjectBar->SetKindButtons(tools);
  m_pObjectBar->SetButtonSizes(larkbars::kToolButtonSide, larkbars::kToolButtonSide, larkbars::kToolImageWidth,
                               larkbars::kToolImageHeight);
  m_pObjectBar->CreateKindList();
  m_pObjectBar->SetKindListPlaceholder();
  for (const PVUInt32 id : tools)
    if (id) m_pObjectBar->AddToKindList(LarkString(id), id);
  m_pObjectBar->SetCurrentTool(m_nTool);
  // The entries' buttons follow the tools; the rows are wrapped and laid out again.
  m_pObjectBar->LoadActiveXEntries();
  const LarkSettings& settings = *LarkGetSettings();
  const PVInt32 side = settings.m_nObjectBarDock;
  // kDockLeft is tested first; of the other values 0 floats and the rest dock at the right.
  const auto dock = side == CObjectBar::kDockLeft ? ILarkDesignBarsWindow::Dock::kLeft
                    : side                         ? ILarkDesignBarsWindow::Dock::kRight
                                                   : ILarkDesignBarsWindow::Dock::kFloating;
  if (!m_pWindow->CreateObjectBarWindow(*m_pObjectBar, dock, settings.m_ptObjectBarFloat,
                                        settings.m_bShowObjectBar != 0)) {
    // Dropped directly and not through DestroyObjectBar: there is no window whose placement could
    // be saved. A later call can try again.
    m_pObjectBar.reset();
    return false;
  }
  return true;
}

// The order matters: the placement is read while the window exists, and the window goes before the
// bar it was made over.
void CLarkDesignBars::DestroyObjectBar() {
  if (!m_pObjectBar) return;
  if (m_pWindow) {
    m_pObjectBar->SavePlacement(m_pWindow->GetObjectBarPlacement());
    m_pWindow->DestroyObjectBarWindow();
  }
  m_pObjectBar.reset();
}

bool CLarkDesignBars::SelectTool(PVUInt32 id) {
  // With the list of kinds, the tools are the ids it lists.
  const bool tool = m_pObjectBar && m_pObjectBar->HasKindList() ? m_pObjectBar->KindListHas(id) : isTool(id);
  if (!tool) return false;
  m_nTool = id;
  PostCurrentTool();
  return true;
}

// The check mark does not depend on the enabled state, so the current tool stays marked while it
// cannot be used.
std::optional<LarkCommandState> CLarkDesignBars::QueryTool(PVUInt32 id) const {
  if (!isTool(id)) return std::nullopt;
  bool enabled = m_owner.HasPrimaryView() && m_owner.IsDesignMode() && m_owner.CanUseTool(id);
  return LarkCommandState{enabled, m_nTool == id ? 1 : 0};
}

CLarkOb* CLarkDesignBars::CreateActiveXObject(PVUInt32 id) const {
  return m_pObjectBar ? m_pObjectBar->CreateActiveXObject(id) : nullptr;
}

void CLarkDesignBars::PostCurrentTool() {
  if (m_pObjectBar) m_pObjectBar->SetCurrentTool(m_nTool);
}

// The owner is told even when the state does not change; the bars are touched only on a change.
// Without a primary view nothing happens and the remembered state stays.
void CLarkDesignBars::ShowFrameBars(bool show) {
  if (!m_owner.HasPrimaryView()) return;
  m_owner.OnFrameBarsShown(show);
  if (show == m_bBarsShown) return;
  if (show) {
    // A bar made now shows the current tool already.
    if (m_pObjectBar) SelectTool(m_nTool);
    else CreateObjectBar();
  } else {
    DestroyObjectBar();
  }
  if (m_pWindow) m_pWindow->TellStatusBarsShown(show);
  // Set before the window test, so the state is also kept for a frame without a window.
  m_bBarsShown = show;
  if (!m_pWindow) return;
  const LarkSettings& settings = *LarkGetSettings();
  const bool scriptPane = m_owner.IsScriptPaneShown();
  // The script bar needs the script pane and the layout bar its absence, so one call does not show
  // both. On hiding, this bar goes even when inactive frames keep theirs, since the return for
  // that case comes after it.
  if (settings.m_bShowScriptBar) m_pWindow->ShowBar(larkbars::kScriptBar, show && scriptPane);
  // Bars of inactive frames stay as they are unless they go with the frame.
  if (!settings.m_bShowInactiveBars && !show) return;
  if (settings.m_bShowLayoutBar) m_pWindow->ShowBar(larkbars::kLayoutBar, show && !scriptPane);
  for (int i = 0; i < larkbars::kToolBarCount; ++i)
    m_pWindow->ShowBar(larkbars::kFirstToolBar + PVUInt32(i), show && settings.m_bShowToolBars[i]);
}

// Losing activation hides the bars in any mode; becoming active outside design mode or minimised
// changes nothing.
void CLarkDesignBars::OnActivateForm(bool activate, bool minimised) {
  if (!activate) ShowFrameBars(false);
  else if (m_owner.IsDesignMode() && !minimised) ShowFrameBars(true);
}

void CLarkDesignBars::OnMinimise() {
  if (!LarkGetSettings()->m_bKeepBars) ShowFrameBars(false);
}

void CLarkDesignBars::OnRestore() {
  if (m_owner.IsDesignMode()) ShowFrameBars(true);
}

// The result points into the shared settings, so writing through it changes them directly.
std::optional<CLarkDesignBars::Toggle> CLarkDesignBars::ToggleOf(PVUInt32 id) const {
  LarkSettings& settings = *LarkGetSettings();
  if (id == larkbars::kCmdObjectBar) return Toggle{&settings.m_bShowObjectBar, larkbars::kObjectBar};
  if (id == larkbars::kCmdLayoutBar) return Toggle{&settings.m_bShowLayoutBar, larkbars::kLayoutBar};
  if (id == larkbars::kCmdScriptBar) return Toggle{&settings.m_bShowScriptBar, larkbars::kScriptBar};
  if (id >= larkbars::kCmdFirstToolBar && id < larkbars::kCmdFirstToolBar + larkbars::kToolBarCount) {
    // The tool bar commands and bars run in parallel: command 60592 gives i = 2, setting 2 and bar
    // 28562.
    const PVUInt32 i = id - larkbars::kCmdFirstToolBar;
    return Toggle{&settings.m_bShowToolBars[i], larkbars::kFirstToolBar + i};
  }
  return std::nullopt;
}

// The setting flips even when the bar does not exist, and the command still counts as handled.
bool CLarkDesignBars::OnToggleCommand(PVUInt32 id) {
  const std::optional<Toggle> toggle = ToggleOf(id);
  if (!toggle) return false;
  *toggle->setting = !*toggle->setting;
  if (m_pWindow && m_pWindow->HasBar(toggle->bar)) m_pWindow->ShowBar(toggle->bar, *toggle->setting != 0);
  return true;
}

// This query also writes: the bar's real state replaces the setting, so the next toggle flips what
// is on the screen. A bar that does not exist leaves its setting alone.
std::optional<LarkCommandState> CLarkDesignBars::QueryToggle(PVUInt32 id) {
  const std::optional<Toggle> toggle = ToggleOf(id);
  if (!toggle) return std::nullopt;
  const bool exists = m_pWindow && m_pWindow->HasBar(toggle->bar);
  if (!exists) return LarkCommandState{false, 0};
  const bool shown = m_pWindow->IsBarShown(toggle->bar);
  *toggle->setting = shown;
  bool enabled = m_owner.IsDesignMode();
  // The same split as in ShowFrameBars: layout without the script pane, script with it.
  if (id == larkbars::kCmdLayoutBar) enabled = enabled && !m_owner.IsScriptPaneShown();
  if (id == larkbars::kCmdScriptBar) enabled = enabled && m_owner.IsScriptPaneShown();
  return LarkCommandState{enabled, shown ? 1 : 0};
}

void CLarkDesignBars::DelayRecalcLayout() {
  if (m_pWindow) m_pWindow->DelayRecalcLayout();
}

// Without a window there is nobody to ask, so the answer is none; the next two calls do the same.
std::optional<LarkChosenControl> CLarkDesignBars::ChooseControl() {
  return m_pWindow ? m_pWindow->ChooseControl() : std::nullopt;
}

std::optional<std::string> CLarkDesignBars::AskShortName(const std::string& shortName) {
  return m_pWindow ? m_pWindow->AskShortName(shortName) : std::nullopt;
}

std::optional<LarkPixels> CLarkDesignBars::LoadToolboxPicture(const std::u16string& classIdText) {
  return m_pWindow ? m_pWindow->LoadToolboxPicture(classIdText) : std::nullopt;
}

// A fixed light grey takes the place of the system's colour while there is no window, so the bar
// gets a usable colour either way.
LarkColor CLarkDesignBars::GetButtonFace() const {
  return m_pWindow ? m_pWindow->GetButtonFace() : LarkRGB(0xD4, 0xD0, 0xC8);
}

// A change reported while the bar is still being constructed finds m_pObjectBar null and is
// ignored.
void CLarkDesignBars::OnBarChanged() {
  if (m_pWindow && m_pObjectBar) m_pWindow->RefreshObjectBar();
}
