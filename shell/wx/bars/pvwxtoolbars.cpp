/*
 * Builds the frame's command bars and shows the toolbars among them as wxAuiToolBar panes of the
 * dock manager. DockBar, CreateBarWindows and CreateUserBar add a toolbar as a pane and put a
 * PVWxBarWindow for it into barWindows_, which owns these windows and is searched to get from a
 * toolbar to its bar and back. FillToolbar turns a bar's visible controls into tools and leaves
 * the toolbar alone when they are the same as before. Layout requests are gathered by
 * ScheduleLayout into one update, commands enter through HandleCommand and UpdateCommand, and
 * button drags run through the shared drag_ object.
 */
#include "shell/wx/bars/pvwxtoolbars.h"

#include "base/core/pvmessages.h"
#include "base/streams/pvfilesys.h"
#include "cmdbars/pvbarsetnames.h"
#include "cmdbars/pvtbrfile.h"
#include "engine/html/pvprogramlist.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvmenuresource.h"
#include "shell/app/pvapp.h"
#include "platform/registry/pvappprofile.h"
#include "cmdbars/pvbarfaces.h"
#include "cmdbars/pvbarplacement.h"
#include "cmdbars/pvcmdbarids.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "shell/bars/pvbarmenus.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "shell/bars/pvcommandids.h"
#include "shell/bars/pvtoolbarcombo.h"
#include "shell/workspace/pvdockingmodule.h"
#include "cmdbars/pviconswitcher.h"
#include "shell/app/pvmodule.h"
#include "cmdbars/pvtoolbars.h"
#include "shell/wx/frame/pvmainframe.h"
#include "cmdbars/wx/accessible/pvatkbars.h"
#include "cmdbars/wx/accessible/pvwxaccessibletoolbar.h"
#include "cmdbars/wx/pvcontrolpress.h"
#include "cmdbars/wx/pvcustomizesheet.h"
#include "cmdbars/wx/pvtoolindex.h"
#include "cmdbars/wx/pvwxmacrosdialog.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/bars/pvwxeditboxbutton.h"
#include "shell/wx/bars/pvwxfacecombo.h"
#include "shell/wx/frame/pvwxfullscreen.h"
#include "shell/wx/bars/pvwxmacrocombo.h"
#include "shell/wx/bars/pvwxmenubarwindow.h"
#include "shell/wx/bars/pvwxprogramicon.h"
#include "shell/wx/bars/pvwxstylecombo.h"

#include <wx/aui/auibar.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <map>

namespace {

// The toolbar bitmap resources, registered in this order.
const std::vector<int> kBitmapResources = {144, 188, 236, 157, 150, 160, 152, 192, 27000,
                                           155, 159, 148, 224, 220, 226, 232, 234, 4001};
constexpr int kFirstNameOfChars = 7113;
constexpr int kSecondNameOfChars = 7114;
constexpr int kViewMenuTitle = 303;
constexpr int kViewMenuFirstCommand = 20204;
constexpr int kOwnModeViewName = 8841;
constexpr int kStyleCombo = 20417;
constexpr int kFaceCombo = 20419;
constexpr int kFirstShippedBarId = 59406;

// The cast keeps the low 16 bits, so a number has to lie between 0 and 65535 to name the message
// meant.
std::u16string message(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

}  // namespace

// A toolbar pane of the dock manager as the window of the bar it is bound
// to: the bars of every set that share it take turns. Its tools are the
// buttons of the bound bar's visible controls. A window whose pane starts
// hidden takes its tools at its first show, or as soon as anything asks for
// them (its controls' places, its accessible buttons, a saved layout).
class PVWxBarWindow : public PVCustomToolBar {
public:
  // Ties the toolbar to its accessible counterpart and to the mouse handlers. No tools are made
  // here: they come with OnButtonsShown, once a bar is bound.
  PVWxBarWindow(PVMainFrame& frame, PVWxToolbars& toolbars, wxAuiToolBar& toolbar, int barId,
                PVWxAccessibleToolbar::CommandStrings commandStrings)
      : PVCustomToolBar(toolbars.GetToolBarManager(), barId),
        frame_(frame),
        toolbars_(toolbars),
        dock_(frame.GetDockManager()),
        toolbar_(toolbar),
        // Read while it waits, the tools are the answer: no change to announce.
        accessible_(toolbar, commandStrings, [this] {
          if (waiting_) Fill(false);
        }),
        commandStrings_(std::move(commandStrings)) {
    pvExposeAccessibleBar(toolbar_, accessible_);
    toolbar_.Bind(wxEVT_MOTION, &PVWxBarWindow::OnMotion, this);
    toolbar_.Bind(wxEVT_LEAVE_WINDOW, &PVWxBarWindow::OnLeave, this);
  }
  ~PVWxBarWindow() override { pvForgetAccessibleBar(toolbar_); }
  // Tools are made before the pane shows, so the next layout already has their size. A call that
  // would change nothing schedules no layout.
  void ShowBar(bool show) override {
    // For a toolbar it does not manage, GetPane returns the dock manager's null pane, which IsOk
    // tells from a real one.
    wxAuiPaneInfo& pane = dock_.GetPane(&toolbar_);
    if (!pane.IsOk() || pane.IsShown() == show) return;
    if (show) FillIfWaiting();
    pane.Show(show);
    toolbars_.ScheduleLayout();
  }
  bool IsBarShown() const override {
    const wxAuiPaneInfo& pane = dock_.GetPane(&toolbar_);
    return pane.IsOk() && pane.IsShown();
  }
  void OnTitleChanged(const std::u16string& title) override {
    toolbar_.SetName(pvToWx(title));
    wxAuiPaneInfo& pane = dock_.GetPane(&toolbar_);
    pane.Caption(pvToWx(title));
    // An author's bar keeps its set's key in the name its place is saved under.
    const std::u16string saved = pvFromWx(pane.name);
    // A pane whose name is no qualified title keeps that name when the title changes.
    if (pvIsQualifiedBarTitle(saved)) pane.Name(pvToWx(pvQualifiedBarTitle(pvBarTitleKey(saved), title)));
    toolbars_.ScheduleLayout();
  }
  // Answers only for tools that hold a child window, such as a combo box; for a plain button or an
  // unknown id it returns false and leaves rect as it was. Right and bottom are one past the last
  // pixel, while wxRect counts that pixel in: a control at left 10 that is 100 wide has GetRight
  // 109 and gives 10 and 110. The place is relative to the toolbar.
  bool GetControlRect(int id, PVCBControl::Rect& rect) const override {
    // A waiting bar has no tools to search yet, so they are made even in this const call.
    const_cast<PVWxBarWindow*>(this)->FillIfWaiting();
    wxAuiToolBarItem* item = toolbar_.FindTool(frame_.ToWindowId(id));
    const wxWindow* window = item ? item->GetWindow() : nullptr;
    if (!window) return false;
    const wxRect placed = window->GetRect();
    rect = {placed.GetLeft(), placed.GetTop(), placed.GetRight() + 1, placed.GetBottom() + 1};
    return true;
  }
  wxAuiToolBar& GetToolbar() const { return toolbar_; }
  PVCmdBar& GetBar() const { return *BoundBar(); }
  // The tools of a window that waits for its first show, made now.
  void FillIfWaiting() {
    if (waiting_) Fill(true);
  }
  bool IsWaiting() const { return waiting_; }
  // The tools made anew when they differ from those shown (a waiting
  // window makes them at its first show).
  void Refill() {
    // A window without a first fill has nothing to bring up to date, and its tools will be read
    // fresh when they are made.
    if (!waiting_ && shown_) Fill(true);
  }

protected:
  void OnButtonsShown() override {
    if (!BoundBar()) return;
    wxAuiPaneInfo& pane = dock_.GetPane(&toolbar_);
    // Only a window that was never filled and whose pane is hidden waits. Once shown_ holds tools,
    // a hidden bar is brought up to date at once, as a shown one is.
    if (!shown_ && pane.IsOk() && !pane.IsShown()) waiting_ = true;
    else Fill(true);
    // A bar the author just made takes its bar's name as its caption.
    if (pane.IsOk() && pane.caption.empty()) pane.Caption(pvToWx(BoundBar()->GetName()));
    toolbars_.ScheduleLayout();
  }
  void Repaint() override { OnControlsChanged(); }
  void RecalculateLayout() override { toolbars_.ScheduleLayout(); }

private:
  // The status bar shows the prompt of the button under the mouse, as it
  // does a menu entry's.
  void OnMotion(wxMouseEvent& event) {
    // Skipped first, so that the toolbar's own hover handling still gets the event.
    event.Skip();
    wxAuiToolBarItem* tool = toolbar_.FindToolByPosition(event.GetX(), event.GetY());
    // Separators have another kind and control tools carry a window; both count as no button and
    // clear the prompt.
    const int id = tool && tool->GetKind() == wxITEM_NORMAL && !tool->GetWindow() ? tool->GetId() : wxID_NONE;
    // Motion events come in a stream, so the status text is written only when the mouse reaches
    // another tool.
    if (id == promptShown_) return;
    promptShown_ = id;
    const std::u16string text = id == wxID_NONE ? std::u16string() : commandStrings_(id);
    // The prompt ends at the first newline and the tip follows it: "Saves the document\nSave"
    // shows "Saves the document". Without a newline find gives npos, and substr then keeps the
    // whole text.
    frame_.ShowStatusText(pvToWx(text.substr(0, text.find(u'\n'))));
  }
  void OnLeave(wxMouseEvent& event) {
    event.Skip();
    if (promptShown_ == wxID_NONE) return;
    promptShown_ = wxID_NONE;
    frame_.ShowStatusText(wxString());
  }
  void Fill(bool announce) {
    // Lowered before the tools are made, so that a question arriving during the fill does not
    // start a second one.
    waiting_ = false;
    if (!BoundBar()) return;
    toolbars_.FillToolbar(toolbar_, *BoundBar(), shown_);
    if (announce) pvRefreshAccessibleBar(toolbar_);
  }

  PVMainFrame& frame_;
  PVWxToolbars& toolbars_;
  wxAuiManager& dock_;
  wxAuiToolBar& toolbar_;
  std::optional<PVWxToolbars::Tools> shown_;  // none until the first fill
  bool waiting_ = false;  // hidden since it was made, its tools not made yet
  // Must be declared before commandStrings_. Members are built in the order of their declaration,
  // and this one has to get the constructor's callback before commandStrings_ moves it away.
  PVWxAccessibleToolbar accessible_;
  PVWxAccessibleToolbar::CommandStrings commandStrings_;
  int promptShown_ = wxID_NONE;  // the tool whose prompt the status bar shows
};

// Connects the managers, the drag and the full screen mode with the frame; the bars themselves are
// made later by CreateBars. What is registered here with manager_ is taken back in the destructor.
PVWxToolbars::PVWxToolbars(PVMainFrame& frame, PVApp& app)
    : frame_(frame),
      app_(app),
      mainMenu_(pvLoadMenuResource(pvcmd::kMainMenu)),
      menusCarryImages_(pvSettings().icons_in_menus),
      manager_(app.GetCommandBars()),
      builtIn_(manager_.GetBuiltInSet()),
      toolBarManager_(std::make_unique<PVToolBarManager>(manager_, *this)),
      drag_(std::make_unique<PVBarDrag>(*toolBarManager_)) {
  toolBarManager_->SetShowToolTips(pvSettings().show_tooltips);
  fullScreenFrame_ = std::make_unique<PVWxFullScreenFrame>(frame_, *this);
  fullScreen_ = std::make_unique<PVFullScreenMode>(*fullScreenFrame_);
  manager_.AddListener(this);
  manager_.SetControlKeyTest([] { return wxGetKeyState(WXK_CONTROL); });
  // The toolbar combos' host follows the document at every idle, as the
  // pane table's idle visit has it.
  frame_.Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
    // The handler captures nothing of this object, so it needs no unbinding at its end. Skipping
    // the event leaves it to the other idle handlers too.
    event.Skip();
    if (PVToolbarComboHost* host = pvToolbarComboHost()) host->Refresh(false);
  });
}

// The bars' windows and the icon sets' images go with this frame: a later
// frame builds and loads them anew.
PVWxToolbars::~PVWxToolbars() {
  // The listener goes first, so that emptying the sets below no longer calls into an object that
  // is being taken apart.
  manager_.RemoveListener(this);
  manager_.SetControlKeyTest(nullptr);
  manager_.ActivateSet(nullptr);
  manager_.GetApplicationSet().Clear();
  builtIn_.Clear();
  pvIconSets().Clear();
  pvIconSetSwitcher().Forget();
  // The sink is the address of images_, and the macro dialog's and browser buttons' functions
  // capture this object. Left in place, they would point at something that no longer exists.
  pvIconSets().SetImageSink(nullptr);
  pvSetWxMacroDialogImages({});
  pvSetBrowserButtonsRefresher(nullptr);
}

void PVWxToolbars::LoadImages() {
  images_.AddBitmapResources(kBitmapResources);
  PVIconSetManager& sets = pvIconSets();
  // The sink and the folder are set before either load runs; keep that order when adding a source
  // of icons.
  sets.SetImageSink(&images_);
  sets.SetIconFolder(pvToolbarIconFolder());
  sets.LoadBuiltInSets();
  sets.LoadIndexedSets();
  pvSetWxMacroDialogImages([this](int id) { return images_.Find(id); });
}

// Cuts a strip of square cells into images for consecutive ids, cell i going to commandId + i. The
// height gives the edge of a cell, so a strip 48 wide and 16 high yields three images, and one 50
// wide yields three as well, its last two columns being ignored. It returns false and stores
// nothing when the first id has no image yet, the height is not positive, or the pixel count is
// not width times height.
bool PVWxToolbars::CopyImageStrip(int commandId, const PVImageStrip& images) {
  const int cell = images.height;
  if (!images_.Has(commandId) || cell <= 0 ||
      images.pixels.size() != static_cast<std::size_t>(images.width) * static_cast<std::size_t>(cell))
    return false;
  for (int i = 0; (i + 1) * cell <= images.width; ++i) {
    wxBitmap face = pvCellToBitmap(images, i * cell, cell);
    // The store keeps one image size, so cells of another edge are scaled to it.
    if (cell != PVWxImageStore::kImageSize) {
      face = wxBitmap(face.ConvertToImage().Scale(PVWxImageStore::kImageSize, PVWxImageStore::kImageSize,
                                                  wxIMAGE_QUALITY_HIGH));
    }
    images_.Put(commandId + i, face);
  }
  return true;
}

// Ids that already have a command record keep it, so calling this again makes no second one. The
// refresh stands last because it needs the source set above it.
void PVWxToolbars::FollowBrowserList() {
  for (int i = 0; i < PVToolBarManager::kBrowserButtons; ++i)
    if (!manager_.FindCommandRecord(PVToolBarManager::kFirstBrowserButton + i))
      manager_.CreateCommandRecord(nullptr, PVToolBarManager::kFirstBrowserButton + i, true);
  toolBarManager_->SetBrowserButtonSource([this](bool large) -> std::optional<PVBrowserButtonData> {
    const PVProgramIconSource icons{pvProgramIcon, [](int size) {
                                      return pvImageToCell(pvBlankButtonFace(size).ConvertToImage(), size);
                                    }};
    return pvBrowserButtonImages(large, icons, browserCells_);
  });
  pvSetBrowserButtonsRefresher(
      [this] { toolBarManager_->RefreshDynamicCommandData(PVToolBarManager::kBrowserData); });
  toolBarManager_->RefreshDynamicCommandData(PVToolBarManager::kBrowserData);
}

wxBitmap PVWxToolbars::MenuImage(int command) const {
  return images_.Find(pvMenuEntryImageId(command, GetCommandBars().FindControl(command)));
}

// Takes the part of the command's message after its first newline: "Opens a file\nOpen" gives
// "Open". A message without a newline is the tip as a whole. A command without a message falls
// back on its menu label, or on an empty string when the main menu did not load.
std::u16string PVWxToolbars::ToolTipOf(int command) const {
  std::u16string prompt;
  if (!app_.GetMessageString(command, prompt))
    return mainMenu_ ? pvtoolbars::MenuCommandLabel(*mainMenu_, command) : std::u16string();
  const auto newline = prompt.find(u'\n');
  return newline == std::u16string::npos ? prompt : prompt.substr(newline + 1);
}

// Makes the menu bar, then the default toolbars, then the shipped ones, all in the built-in set.
// When the menu resource did not load it returns false before anything is made.
bool PVWxToolbars::CreateBars() {
  if (!mainMenu_) return false;
  const std::vector<PVMenuItem>& menu = *mainMenu_;
  PVMenuBuildRules rules;
  rules.isHidden = [](int id) { return pvIsHiddenCommand(id, {}); };
  rules.hasRecentFileList = app_.GetRecentFileList() != nullptr;
  manager_.SetMenuRules(rules);
  PVCmdBar& menuBar = builtIn_.AddBar(PVCmdBar::kMenuBarName, true);
  const bool ownProduct = app_.GetProductCode() == PVEngineHost::kQuentaProduct;
  for (const pvtoolbars::MenuButton& button : pvtoolbars::TopLevelButtons(menu, pvcmd::kMainMenu, ownProduct, message(304))) {
    PVCBControl& popup = *menuBar.Controls().AddPopup(PVCBControl::kPopupMenu, static_cast<int>(button.id));
    // The qualified name calls the base class's SetCaption itself, past any override in a derived
    // class.
    popup.PVCBControl::SetCaption(PVCBText::Of(button.text));
    // position is the button's index in the menu resource, not among the buttons, so it finds the
    // right children even where an entry got no button.
    pvBuildControlsFromMenu(popup, menu[static_cast<std::size_t>(button.position)].children, rules);
  }
  menuBarWindow_ =
      std::make_unique<PVWxMenuBarWindow>(
          frame_, menuBar, [this](int command) { return LabelOf(command); },
          [this](wxMenu& menu, const PVCBControls* items) { AppendMenuItems(menu, items); });
  menuBar.AttachWindow(menuBarWindow_.get());

  FollowBrowserList();
  for (const pvtoolbars::Definition& definition : pvtoolbars::DefaultToolbars()) {
    PVCmdBar& bar = builtIn_.AddBar(message(definition.nameMessage), true);
    pvtoolbars::FillBar(bar, definition.buttons);
    DockBar(bar, wxString::Format("toolbar%d", definition.toolbarId), definition.toolbarId);
  }
  CreateShippedBars();
  // Given after the shipped bars are in, so that the set is complete when the uids are handed out.
  pvtoolbars::GiveBuiltInUids(builtIn_);
  // In the predecessor product's mode the resource views start shown.
  if (!ownProduct)
    for (const auto& view : frame_.GetDockingViews())
      if (view->GetName().rfind(u"Resource", 0) == 0) view->ShowView(true);
  // Only the exact text TRUE counts as true. The defaults passed here put the normal screen in
  // workbook mode and the full screen out of it.
  const bool normalWorkbook = app_.GetProfile()->GetString(u"NormalScreen", u"WasWorkbookMode", u"TRUE") == u"TRUE";
  const bool fullWorkbook = app_.GetProfile()->GetString(u"FullScreen", u"WasWorkbookMode", u"FALSE") == u"TRUE";
  fullScreen_->SetWorkbookFlags(normalWorkbook, fullWorkbook);
  fullScreenFrame_->SetWorkbookMode(normalWorkbook);
  return true;
}

// Puts a new toolbar at the default place for the bar's name. The pane is added before the window
// is bound, because OnButtonsShown looks the pane up to learn whether it starts hidden; without a
// pane it would fill the bar at once.
void PVWxToolbars::DockBar(PVCmdBar& bar, const wxString& paneName, int barId) {
  wxAuiToolBar* toolbar = MakeToolbar(bar);
  const pvtoolbars::DockPlace place = pvtoolbars::DefaultDockPlace(bar.GetName());
  wxAuiPaneInfo info;
  // The bar draws its own gripper: the dock manager turning it on would lay
  // the empty bar out as the pane is added, before its tools come.
  info.Name(paneName).Caption(pvToWx(bar.GetName())).ToolbarPane().Gripper(false);
  info.Row(place.row).Show(place.visible);
  if (!place.docked) info.Float();  // only hidden
  else if (place.bottom) info.Bottom();
  else info.Top();
  frame_.GetDockManager().AddPane(toolbar, info);
  // Makes the bar's own flag agree with the pane before the two are bound.
  bar.SetShown(place.visible);
  BindWindow(bar, *toolbar, barId);
}

// The file is read into a set of its own, so a missing file or a failed read leaves the built-in
// set as it was. In both cases the method just adds no bars.
void PVWxToolbars::CreateShippedBars() {
  PVCmdBars shipped;
  const std::u16string path = pvSharedToolbarFile(std::nullopt);
  if (!pvIsRegularFile(path.c_str()) || !pvtbr::ReadFile(path, shipped, app_.GetProductCode()).ok) return;
  // Their ids follow the frame's own bars', below the author's range.
  int number = 0;
  for (const std::u16string& name : pvtoolbars::AddShippedBars(builtIn_, shipped)) {
    // Counting starts at 1: the first bar becomes pane filebar1 with id 59406, the third filebar3
    // with id 59408.
    ++number;
    DockBar(*builtIn_.FindBar(name), wxString::Format("filebar%d", number), kFirstShippedBarId + number - 1);
  }
}

// barWindows_ owns the window, while the bar keeps a plain pointer to it. The unique_ptr keeps
// that address the same when the vector grows, so bars may hold on to it until the window is
// erased.
void PVWxToolbars::BindWindow(PVCmdBar& bar, wxAuiToolBar& toolbar, int barId) {
  barWindows_.push_back(std::make_unique<PVWxBarWindow>(frame_, *this, toolbar, barId,
                                                       [this](int windowId) { return CommandStringOf(windowId); }));
  bar.AttachWindow(barWindows_.back().get());
  barWindows_.back()->BindBar(bar);
}

// Gives the best widths of the shown bars docked at the top, grouped by dock row. The index is the
// row number, so a row without bars stays as an empty entry: bars in rows 0 and 2 give three
// entries, the middle one empty.
std::vector<std::vector<int>> PVWxToolbars::TopRowWidths() const {
  std::vector<std::vector<int>> rows;
  for (const auto& window : barWindows_) {
    const wxAuiPaneInfo& pane = frame_.GetDockManager().GetPane(&window->GetToolbar());
    if (!pane.IsOk() || !pane.IsShown() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP) continue;
    const std::size_t row = static_cast<std::size_t>(std::max(0, pane.dock_row));
    if (rows.size() <= row) rows.resize(row + 1);
    rows[row].push_back(window->GetToolbar().GetBestSize().GetWidth());
  }
  return rows;
}

// Makes a toolbar and a pane for every bar of the set that has no window yet. Bars that already
// have one are passed over, so a repeated call adds nothing for them.
void PVWxToolbars::CreateBarWindows(PVCmdBars& set) {
  // The set's key in the pane's name keeps the saved layout of an author's
  // bar apart from the bars of the same name in other sets.
  const std::u16string key = manager_.SetKeyOf(set);
  for (const auto& [name, bar] : set.Bars()) {
    if (bar->GetWindow()) continue;
    wxAuiToolBar* toolbar = MakeToolbar(*bar);
    const PVBarFloatCursor::Point at = floatCursor_.Next();
    wxAuiPaneInfo info;
    // Without a key the pane gets a running number, from the same counter that CreateUserBar uses,
    // so the two do not hand out the same name.
    const wxString paneName =
        key.empty() ? wxString::Format("userbar%d", ++userBars_) : pvToWx(pvQualifiedBarTitle(key, name));
    info.Name(paneName).Caption(pvToWx(name)).ToolbarPane().Gripper(false);  // as DockBar's
    info.FloatingPosition(at.x, at.y);
    const bool shown = bar->IsVisible();
    if (shown) {
      // The toolbar has no tools to measure yet, so the width is estimated from the bar.
      // TopRowWidths is asked again for each bar and thus counts the ones placed in earlier
      // passes.
      const int width = pvEstimateBarWidth(*bar, PVButtonImageSize(), frame_.GetClientSize().GetWidth());
      const PVTopRowPlace place = pvPlaceBarInTopRow(TopRowWidths(), width, frame_.GetClientSize().GetWidth());
      info.Top().Row(place.row);
    } else {
      info.Top().Hide();
    }
    frame_.GetDockManager().AddPane(toolbar, info);
    BindWindow(*bar, *toolbar, toolBarManager_->FreeUserBarId());
  }
}

void PVWxToolbars::OnBarSetShown(PVCmdBars&) { ScheduleLayout(); }

// Removes the windows bound to bars of this set. The bar found by name must be the very same
// object, because another set can have a bar of the same name. The iterator is advanced by hand,
// since erase already returns the next element.
void PVWxToolbars::DropBarWindows(PVCmdBars& set) {
  PVCmdBars& application = manager_.GetApplicationSet();
  for (auto window = barWindows_.begin(); window != barWindows_.end();) {
    PVCmdBar* bound = (*window)->BoundBar();
    if (!bound || set.FindBar(bound->GetName()) != bound) {
      ++window;
      continue;
    }
    // A window the set shares with the application set goes back to its bar.
    PVCmdBar* shared = application.FindBar(bound->GetName());
    if (shared && shared->GetWindow() == window->get()) {
      (*window)->BindBar(*shared);
      ++window;
      continue;
    }
    wxAuiToolBar& toolbar = (*window)->GetToolbar();
    // Detached before the toolbar is destroyed, or the dock manager would keep a pane for a window
    // that is gone.
    frame_.GetDockManager().DetachPane(&toolbar);
    toolbar.Destroy();
    // The bar forgets its window before erase deletes it; otherwise its pointer would dangle.
    bound->AttachWindow(nullptr);
    window = barWindows_.erase(window);
  }
  ScheduleLayout();
}

// Gathers the changes of one event into a single update: the first call queues it and further
// calls return at once until it has run. When LayOutNow is called directly in the meantime, the
// queued call finds the flag down and does nothing.
void PVWxToolbars::ScheduleLayout() {
  if (layoutScheduled_) return;
  layoutScheduled_ = true;
  frame_.CallAfter([this] {
    if (layoutScheduled_) LayOutNow();
  });
}

void PVWxToolbars::LayOutNow() {
  // Lowered before the update, so that a change made while it runs can schedule another layout.
  layoutScheduled_ = false;
  ++layouts_;
  frame_.GetDockManager().Update();
}

// With no active set this falls back on the application set, whereas FrameOrder falls back on the
// built-in one.
PVCmdBars& PVWxToolbars::GetCommandBars() const {
  PVCmdBars* shown = manager_.GetActiveSet();
  return shown ? *shown : manager_.GetApplicationSet();
}

// Makes a bare toolbar with its context menu, focus and drag handlers. The frame is its parent;
// the caller still has to add it as a pane and pair it with a window.
wxAuiToolBar* PVWxToolbars::NewToolbarWindow() {
  // The bar draws the gripper the dock manager would give it.
  auto* toolbar = new wxAuiToolBar(&frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND | wxAUI_TB_GRIPPER);
  // The flag asks for keys such as Tab and Enter, and a bar passes the focus on instead of taking
  // keys.
  toolbar->SetWindowStyleFlag(toolbar->GetWindowStyleFlag() & ~wxWANTS_CHARS);
  toolbar->Bind(wxEVT_RIGHT_UP, [this, toolbar](wxMouseEvent& event) {
    ShowContextMenu(toolbar->ClientToScreen(event.GetPosition()));
  });
  // A bar is never the window the author types into: a click on it leaves
  // the focus with the document's view.
  toolbar->Bind(wxEVT_SET_FOCUS, [this, toolbar](wxFocusEvent& event) {
    event.Skip();
    // The focus moves only after this focus event has been dealt with. The bar may be destroyed by
    // then, in which case the weak reference is null and nothing happens.
    frame_.CallAfter([bar = wxWeakRef<wxAuiToolBar>(toolbar)] {
      if (bar) pvReturnFocusToView(*bar);
    });
  });
  BindButtonDrag(*toolbar);
  return toolbar;
}

wxAuiToolBar* PVWxToolbars::MakeToolbar(const PVCmdBar& bar) {
  wxAuiToolBar* toolbar = NewToolbarWindow();
  toolbar->SetName(pvToWx(bar.GetName()));
  return toolbar;
}

// Made at first use and then shared. Tools compare faces by identity, so a new bitmap each time
// would make every button without an image look changed and cause a needless refill.
const wxBitmap& PVWxToolbars::BlankImage() {
  if (!blankImage_.IsOk()) blankImage_ = pvBlankButtonFace(PVWxImageStore::kImageSize);
  return blankImage_;
}

// Decides whether a toolbar has to be refilled. IsSameAs asks whether two bitmaps share their
// data, not whether their pixels match, so an image that was loaded anew counts as a change. Menus
// are compared by the address of their control.
bool PVWxToolbars::Tool::operator==(const Tool& other) const {
  return kind == other.kind && command == other.command && face.IsSameAs(other.face) && text == other.text &&
         menu == other.menu;
}

// Describes a bar's tools without touching any toolbar, so that FillToolbar can compare the result
// with what is shown. Item counts from 1.
PVWxToolbars::Tools PVWxToolbars::ToolsOf(const PVCmdBar& bar) {
  Tools tools;
  for (int i = 1; i <= bar.Controls().Count(); ++i) {
    const PVCBControl& control = *bar.Controls().Item(i);
    if (!control.IsVisible()) continue;
    // A default Tool is a separator. None is put before the first tool, and a hidden control takes
    // its group mark with it: for A, a hidden B that begins a group, and C, the result is A and C
    // with no separator between.
    if (control.GetBeginGroup() && !tools.empty()) tools.push_back({});
    Tool tool;
    tool.command = control.GetId();
    if (control.GetType() == PVCBControl::kPopup) {
      tool.kind = Tool::kMenu;
      tool.text = pvtoolbars::PlainMenuText(CaptionOf(control));
      tool.menu = &control;
    } else if (pvtoolbars::ControlType(tool.command) != PVCBControl::kButton) {
      tool.kind = Tool::kControl;
    } else {
      tool.kind = Tool::kButton;
      tool.face = images_.Find(pvButtonImageId(tool.command, &control));
      if (!tool.face.IsOk()) tool.face = BlankImage();
      // The manager's own tip comes first, then one worked out from the control and the command's
      // texts.
      std::optional<std::u16string> tip = toolBarManager_->ToolTipFor(tool.command);
      if (!tip) tip = pvButtonToolTip(&control, ToolTipOf(tool.command));
      // With tool tips off the text stays empty. Switching the setting therefore makes the
      // descriptions differ, and that is what lets the refill in ShowToolTips take effect.
      if (tip && toolBarManager_->IsShowToolTips()) tool.text = std::move(*tip);
    }
    tools.push_back(std::move(tool));
  }
  return tools;
}

// shown is the caller's record of the last fill. While it is unset it equals no list, not even an
// empty one, so the first call goes through for a bar without controls too.
void PVWxToolbars::FillToolbar(wxAuiToolBar& toolbar, const PVCmdBar& bar, std::optional<Tools>& shown) {
  Tools tools = ToolsOf(bar);
  if (shown == tools) return;
  AddTools(toolbar, tools);
  shown = std::move(tools);
  // Lays the new tools out; the best size below is right only after this.
  toolbar.Realize();
  // The pane takes the new row of tools' size at the next layout; an empty
  // bar keeps room for the first button the author drops on it.
  wxSize size = toolbar.GetBestSize();
  // IncTo raises a side that is too short and leaves a longer one: a width of 12 becomes 48, a
  // height of 30 stays 30.
  if (toolbar.GetToolCount() == 0) size.IncTo(wxSize(48, 26));
  toolbar.SetMinSize(size);
  wxAuiPaneInfo& pane = frame_.GetDockManager().GetPane(&toolbar);
  if (pane.IsOk()) pane.BestSize(size);
}

// Windows that still wait are left alone by Refill and pick up the new setting when their tools
// are made.
void PVWxToolbars::ShowToolTips(bool show) {
  if (toolBarManager_->IsShowToolTips() == show) return;
  toolBarManager_->SetShowToolTips(show);
  for (const auto& window : barWindows_) window->Refill();
}

void PVWxToolbars::AddTools(wxAuiToolBar& toolbar, const Tools& tools) {
  // The combo boxes and edit fields stay for the tools of their ids; the
  // others go with their tools.
  std::map<int, wxControl*> controls;
  // Collected before ClearTools, since the old items are what ties a control to its id. Reusing a
  // control keeps its entries and its state across a refill.
  for (std::size_t i = 0; i < toolbar.GetToolCount(); ++i) {
    wxAuiToolBarItem* item = toolbar.FindToolByIndex(static_cast<int>(i));
    if (auto* control = dynamic_cast<wxControl*>(item->GetWindow())) controls[item->GetId()] = control;
  }
  toolbar.ClearTools();
  for (const Tool& tool : tools) {
    switch (tool.kind) {
      case Tool::kSeparator: toolbar.AddSeparator(); break;
      case Tool::kMenu: AddMenuButton(toolbar, tool); break;
      case Tool::kButton:
        toolbar.AddTool(frame_.ToWindowId(tool.command), wxEmptyString, tool.face, pvToWx(tool.text));
        break;
      case Tool::kControl: {
        const auto kept = controls.find(frame_.ToWindowId(tool.command));
        if (kept == controls.end()) {
          AddCustomControl(toolbar, tool.command);
          break;
        }
        toolbar.AddControl(kept->second);
        // A control taken over leaves the map, so the loop at the end destroys just those no tool
        // claimed.
        controls.erase(kept);
        break;
      }
    }
  }
  for (const auto& [id, control] : controls) control->Destroy();
}

// Gives prompt, newline and tip for a tool's window id. The command's own message comes first,
// then the menu entry's help joined with the tip, then the tip alone. An empty message counts as
// none.
std::u16string PVWxToolbars::CommandStringOf(int windowId) const {
  const int command = frame_.ToCommand(windowId);
  std::u16string text;
  if (app_.GetMessageString(command, text) && !text.empty()) return text;
  // The prompt of the command's menu entry, as the menu shows it, before
  // the tip, as a command's text holds both.
  if (mainMenu_)
    if (std::u16string help = pvtoolbars::MenuCommandHelp(*mainMenu_, command); !help.empty())
      return help + u"\n" + ToolTipOf(command);
  return ToolTipOf(command);  // a command without a prompt is its tip alone
}

// Gives a question mark where there is no tip, so that a menu entry or button does not end up
// without text.
std::u16string PVWxToolbars::LabelOf(int command) const {
  const std::u16string tip = ToolTipOf(command);
  return tip.empty() ? std::u16string(u"?") : tip;
}

// The control's own caption wins, even when its text is empty; only an unset or null one falls
// back on the command's label.
std::u16string PVWxToolbars::CaptionOf(const PVCBControl& control) const {
  if (!control.GetCaption().IsUnset() && !control.GetCaption().IsNull()) return control.GetCaption().Text();
  return LabelOf(control.GetId());
}

void PVWxToolbars::AddMenuButton(wxAuiToolBar& toolbar, const Tool& tool) {
  const PVCBControl& control = *tool.menu;
  const int windowId = frame_.ToWindowId(control.GetId());
  toolbar.AddTool(windowId, wxEmptyString, BlankImage(), pvToWx(tool.text));
  toolbar.SetToolDropDown(windowId, true);
  // The button and its arrow both open the menu of its items below it.
  auto open = [this, &toolbar, &control, windowId] {
    // Built anew at each press from the children the control has at that moment. It can live on
    // the stack because PopupMenu returns only once the menu is closed.
    wxMenu menu;
    AppendMenuItems(menu, control.FindChildren());
    const wxRect rect = toolbar.GetToolRect(windowId);
    toolbar.PopupMenu(&menu, rect.GetBottomLeft());
  };
  toolbar.Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [open](wxAuiToolBarEvent&) { open(); }, windowId);
  toolbar.Bind(wxEVT_TOOL, [open](wxCommandEvent&) { open(); }, windowId);
}

// Turns popup controls into menu entries and calls itself for those that are submenus. Hidden
// controls and those of other types are left out, and a null items appends nothing. A group mark
// gives a separator only when an entry already stands above it.
void PVWxToolbars::AppendMenuItems(wxMenu& menu, const PVCBControls* items) {
  for (int i = 1; items && i <= items->Count(); ++i) {
    const PVCBControl& item = *items->Item(i);
    if (!item.IsVisible() || item.GetType() != PVCBControl::kPopup) continue;
    if (item.GetBeginGroup() && menu.GetMenuItemCount() > 0) menu.AppendSeparator();
    if (item.GetPopupKind() != PVCBControl::kMenuItem) {
      auto* sub = new wxMenu;
      AppendMenuItems(*sub, item.FindChildren());
      // The menu takes ownership of sub here, so it is not deleted in this method.
      menu.AppendSubMenu(sub, pvToWx(CaptionOf(item)));
      continue;
    }
    auto* entry = new wxMenuItem(&menu, frame_.ToWindowId(item.GetId()), pvToWx(CaptionOf(item)));
    if (menusCarryImages_)
      if (const wxBitmap image = images_.Find(pvMenuEntryImageId(item.GetId(), &item)); image.IsOk())
        entry->SetBitmap(image);
    // Appended after the bitmap is set, the order that some ports of wxWidgets need for the image
    // to show.
    menu.Append(entry);
  }
}

// Makes the child window for a command that is not a plain button. The size box returns early and
// gets no tool tip here. Of the other ids, two have combo boxes of their own and the rest become
// macro combos.
void PVWxToolbars::AddCustomControl(wxAuiToolBar& toolbar, int id) {
  const int windowId = frame_.ToWindowId(id);
  const int width = pvtoolbars::ControlWidth(id);
  if (id == pvtoolbars::kSizeBox) {
    auto* box = new PVWxEditBoxButton(&toolbar, windowId);
    BindControlDrag(toolbar, *box);
    toolbar.AddControl(box);
    return;
  }
  wxComboBox* combo = nullptr;
  if (id == kStyleCombo) combo = new PVWxStyleCombo(&toolbar, windowId, width, app_);
  else if (id == kFaceCombo) combo = new PVWxFaceCombo(&toolbar, windowId, width, app_.GetDocuments());
  else combo = new PVWxMacroCombo(&toolbar, windowId, width, app_);
  const std::u16string tip = ToolTipOf(id);
  if (!tip.empty()) combo->SetToolTip(pvToWx(tip));
  BindControlDrag(toolbar, *combo);
  toolbar.AddControl(combo);
}

// Lists the bars of the active set in the order their windows were made. The context menu and
// BarOfCommand both work on this list, so a command leads to the bar its entry named only while
// all callers use the same order. Windows bound to another set's bar are left out, even when the
// names match.
std::vector<PVCmdBar*> PVWxToolbars::FrameOrder() const {
  const PVCmdBars* shown = manager_.GetActiveSet();
  const PVCmdBars& set = shown ? *shown : builtIn_;
  std::vector<PVCmdBar*> order;
  for (const auto& window : barWindows_)
    if (PVCmdBar* bar = window->BoundBar(); bar && set.FindBar(bar->GetName()) == bar) order.push_back(bar);
  return order;
}

// Not a plain lookup: a window found while it waits gets its tools first, so callers receive a
// filled toolbar. An unknown name gives null.
wxAuiToolBar* PVWxToolbars::FindToolbar(std::u16string_view name) const {
  for (const auto& window : barWindows_)
    if (window->BoundBar() && window->BoundBar()->GetName() == name) {
      window->FillIfWaiting();
      return &window->GetToolbar();
    }
  return nullptr;
}

void PVWxToolbars::FillWaitingBars() {
  for (const auto& window : barWindows_) window->FillIfWaiting();
}

int PVWxToolbars::CountWaitingBars() const {
  return static_cast<int>(std::count_if(barWindows_.begin(), barWindows_.end(),
                                        [](const auto& window) { return window->IsWaiting(); }));
}

namespace {

// Every module's docking views by title; the docking module's left out when asked.
std::vector<pvbarmenus::ModuleViews> moduleViews(const PVApp& app, bool withDockingModule) {
  std::vector<pvbarmenus::ModuleViews> all;
  for (const std::unique_ptr<PVModule>& module : app.GetModules()) {
    if (!withDockingModule && module.get() == app.GetDockingModule()) continue;
    pvbarmenus::ModuleViews views;
    for (PVDockingView* view : module->GetViews()) {
      const auto* windowed = dynamic_cast<const PVWxDockingView*>(view);
      // A view of another class keeps its entry, with an empty title.
      views.push_back({module.get(), view, windowed ? pvFromWx(windowed->GetTitle()) : std::u16string()});
    }
    all.push_back(std::move(views));
  }
  return all;
}

// Knows the View menu by its title or by the window id of its first entry, so a changed label does
// not hide it. Both tests are made on one menu before the next is looked at, and the first to pass
// either wins. Null when no menu does.
wxMenu* findViewMenu(wxMenuBar& menuBar, int firstCommandWindowId) {
  const wxString title = pvToWx(pvLoadMessage(kViewMenuTitle));
  for (std::size_t i = 0; i < menuBar.GetMenuCount(); ++i) {
    wxMenu* menu = menuBar.GetMenu(i);
    if (menuBar.GetMenuLabel(i) == title) return menu;
    const wxMenuItemList& items = menu->GetMenuItems();
    if (!items.empty() && items.front()->GetId() == firstCommandWindowId) return menu;
  }
  return nullptr;
}

// A docking view as the toolbar manager disables it while the author
// customizes: a view outside the main frame disables the frame around it.
class ViewPane : public PVBarPane {
public:
  ViewPane(PVWxDockingView& view, wxWindow& mainFrame) : view_(view), mainFrame_(mainFrame) {}
  std::u16string GetPaneName() const override { return pvFromWx(view_.GetTitle()); }
  void EnablePane(bool on) override {
    wxWindow* panel = view_.GetWindow();
    if (!panel) return;
    // A docked view has the main frame as its top-level parent. Disabling that would freeze the
    // whole frame, so only the panel is switched there.
    wxWindow* top = wxGetTopLevelParent(panel);
    (top && top != &mainFrame_ ? top : panel)->Enable(on);
  }
  const PVDockingView* GetView() const { return &view_; }

private:
  PVWxDockingView& view_;
  wxWindow& mainFrame_;
};

}  // namespace

// Pairs the View menu commands with the docking views they stand for. It relies on viewItems_, in
// which text i belongs to command kFirstViewCommand + i, so RebuildViewMenu calls it after filling
// that list.
void PVWxToolbars::BindViewPanes() {
  viewPanes_.clear();
  // The whole range is reset, because fewer views may be left than before and the manager would
  // otherwise keep pointers to the panes just deleted.
  for (int command = pvbarmenus::kFirstViewCommand; command <= pvbarmenus::kLastViewCommand; ++command)
    toolBarManager_->SetPaneForCommand(command, nullptr);
  const auto all = moduleViews(app_, true);
  for (const pvbarmenus::ModuleViews& views : all)
    for (const pvbarmenus::ViewEntry& entry : views)
      if (auto* windowed = dynamic_cast<PVWxDockingView*>(entry.view))
        viewPanes_.push_back(std::make_unique<ViewPane>(*windowed, frame_));
  for (std::size_t i = 0; i < viewItems_.size(); ++i) {
    const pvbarmenus::ViewEntry* entry = pvbarmenus::FindView(all, viewItems_[i]);
    for (const auto& pane : viewPanes_)
      if (entry && static_cast<const ViewPane&>(*pane).GetView() == entry->view)
        toolBarManager_->SetPaneForCommand(pvbarmenus::kFirstViewCommand + static_cast<int>(i), pane.get());
  }
  // Hands out the panes of every module, including the docking module's views, which
  // RebuildViewMenu leaves out of the menu.
  toolBarManager_->SetPaneSource([this] {
    std::vector<PVBarPane*> panes;
    for (const auto& pane : viewPanes_) panes.push_back(pane.get());
    return panes;
  });
  toolBarManager_->RefreshDynamicCommandData(PVToolBarManager::kPaneTexts);
}

// Replaces the view entries at the end of the View menu. Old entries are destroyed by their
// command ids, whichever of them exist, and new ones are appended. Without a menu bar or a View
// menu nothing changes, viewItems_ included.
void PVWxToolbars::RebuildViewMenu() {
  wxMenuBar* menuBar = frame_.GetMenuBar();
  wxMenu* menu = menuBar ? findViewMenu(*menuBar, frame_.ToWindowId(kViewMenuFirstCommand)) : nullptr;
  if (!menu) return;
  for (int command = pvbarmenus::kFirstViewCommand; command <= pvbarmenus::kLastViewCommand; ++command)
    if (menu->FindItem(frame_.ToWindowId(command))) menu->Destroy(frame_.ToWindowId(command));
  // With the entries gone, the separator an earlier run put above them is last. Taking it out
  // keeps repeated rebuilds from piling up separators.
  if (menu->GetMenuItemCount() > 0 && menu->FindItemByPosition(menu->GetMenuItemCount() - 1)->IsSeparator())
    menu->Destroy(menu->FindItemByPosition(menu->GetMenuItemCount() - 1));
  const bool ownProduct = app_.GetProductCode() == PVEngineHost::kQuentaProduct;
  const auto items = pvbarmenus::ViewMenuItems(moduleViews(app_, false), ownProduct, message(kOwnModeViewName));
  viewItems_.clear();
  if (!items.empty() && menu->GetMenuItemCount() > 0) menu->AppendSeparator();
  for (const PVViewMenuItem& item : items) {
    wxMenuItem* entry = new wxMenuItem(menu, frame_.ToWindowId(item.command), pvToWx(item.text), wxEmptyString,
                                       wxITEM_CHECK);
    menu->Append(entry);
    // ToggleView and UpdateView find the text by command minus kFirstViewCommand, so the texts
    // have to be stored in the order of the commands.
    viewItems_.push_back(item.text);
  }
  BindViewPanes();
}

void PVWxToolbars::ToggleView(int command) {
  // The command two after the first gives index 2, the third text. One past the list takes its
  // name from ToolbarViewName; a command below the first would wrap to a huge index and end up
  // there too.
  const std::size_t index = static_cast<std::size_t>(command - pvbarmenus::kFirstViewCommand);
  const std::u16string name = index < viewItems_.size() ? viewItems_[index]
                                                        : pvbarmenus::ToolbarViewName(command, message(kOwnModeViewName));
  const auto all = moduleViews(app_, true);
  const pvbarmenus::ViewEntry* entry = name.empty() ? nullptr : pvbarmenus::FindView(all, name);
  if (entry && entry->view) entry->view->ShowView(!entry->view->IsVisible());
}

// Names the view just as ToggleView does, so that the check mark and the click concern the same
// view; change both together. On false, UpdateCommand disables the entry.
bool PVWxToolbars::UpdateView(int command, PVCommandState& state) {
  const std::size_t index = static_cast<std::size_t>(command - pvbarmenus::kFirstViewCommand);
  const std::u16string name = index < viewItems_.size() ? viewItems_[index]
                                                        : pvbarmenus::ToolbarViewName(command, message(kOwnModeViewName));
  return pvbarmenus::UpdateViewCommand(moduleViews(app_, true), name, state);
}

// Shows a hidden bar and leaves its place alone. One that is visible and floating is moved to 50,
// 50 instead, and a docked visible one stays as it is.
void PVWxToolbars::ShowNamedBar(int nameMessage) {
  PVCmdBar* bar = GetCommandBars().FindBar(message(nameMessage));
  wxAuiToolBar* toolbar = FindToolbar(message(nameMessage));
  if (!bar || !toolbar) return;
  if (!bar->IsVisible()) {
    bar->SetVisible(true);
    return;
  }
  wxAuiPaneInfo& pane = frame_.GetDockManager().GetPane(toolbar);
  if (!pane.IsFloating()) return;
  pane.FloatingPosition(50, 50);
  ScheduleLayout();
}

// True means the command belongs to the bars, even when no view or bar could act on it; false
// leaves it to the caller.
bool PVWxToolbars::HandleCommand(int command) {
  if (command == pvtoolbars::kFullScreenCommand) {
    fullScreen_->Toggle();
    return true;
  }
  if (command >= pvbarmenus::kFirstViewCommand && command <= pvbarmenus::kLastViewCommand) {
    ToggleView(command);
    return true;
  }
  if (PVCmdBar* bar = pvbarmenus::BarOfCommand(FrameOrder(), command)) {
    bar->SetVisible(!bar->IsVisible());
    return true;
  }
  if (command == pvbarmenus::kShowFirstCharBar || command == pvbarmenus::kShowSecondCharBar) {
    ShowNamedBar(command == pvbarmenus::kShowFirstCharBar ? kFirstNameOfChars : kSecondNameOfChars);
    return true;
  }
  if (command == pvtoolbars::kCustomizeCommand) {
    OpenCustomizeSheet();
    return true;
  }
  return false;
}

// Gives the state of the commands HandleCommand carries out. kMoreBarsCommand appears only here,
// where it is disabled, and the two commands that show a named bar are not covered, so for them
// the answer is false and the state is untouched.
bool PVWxToolbars::UpdateCommand(int command, PVCommandState& state) {
  if (command == pvtoolbars::kFullScreenCommand) {
    // While full screen is on it can always be left, document window or not.
    const bool childVisible = frame_.GetClientWindow() && frame_.GetClientWindow()->GetPageCount() > 0;
    state.enabled = childVisible || fullScreen_->IsFullScreen();
    state.checked = fullScreen_->IsFullScreen();
    return true;
  }
  if (command >= pvbarmenus::kFirstViewCommand && command <= pvbarmenus::kLastViewCommand) {
    if (!UpdateView(command, state)) state.enabled = false;
    return true;
  }
  if (const PVCmdBar* bar = pvbarmenus::BarOfCommand(FrameOrder(), command)) {
    state.enabled = true;
    state.checked = bar->IsVisible();
    return true;
  }
  if (command == pvbarmenus::kMoreBarsCommand) {
    state.enabled = false;
    return true;
  }
  if (command == pvtoolbars::kCustomizeCommand) {
    state.enabled = pvtoolbars::CustomizationEnabled();
    return true;
  }
  return false;
}

// The entries carry the frame's window ids, so a choice reaches the frame as an ordinary menu
// command. Nothing opens while the customize sheet is up.
void PVWxToolbars::ShowContextMenu(const wxPoint& at) {
  if (customizing_ || !pvbarmenus::IsToolbarContextMenuEnabled()) return;
  wxMenu menu;
  for (const PVViewMenuItem& item : pvbarmenus::ToolbarContextMenu(FrameOrder())) {
    if (item.command == 0) {
      menu.AppendSeparator();
      continue;
    }
    wxMenuItem* entry = item.checkable ? menu.AppendCheckItem(frame_.ToWindowId(item.command), pvToWx(item.text))
                                       : menu.Append(frame_.ToWindowId(item.command), pvToWx(item.text));
    entry->Enable(item.enabled);
    // Check is valid only for entries made checkable, hence the test.
    if (item.checkable) entry->Check(item.checked);
  }
  frame_.PopupMenu(&menu, frame_.ScreenToClient(at));
}

void PVWxToolbars::OpenCustomizeSheet() {
  if (!pvtoolbars::CustomizationEnabled()) return;
  // Holds back the context menu while the sheet is open. The inner block destroys the sheet and
  // its setup before the flag is lowered again.
  customizing_ = true;
  {
    PVCustomizeSheetSetup setup;
    // Only windows that the manager can match to a bar are offered to the sheet.
    for (const auto& window : barWindows_)
      if (manager_.FindBarByWindow(window.get())) setup.bars.push_back(window.get());
    setup.floatNewBar = [this](PVCustomToolBar& bar, int offset) { FloatNewBar(bar, offset); };
    setup.commandImage = [this](int command) { return MenuImage(command); };
    setup.drag = drag_.get();
    setup.dropAt = [this](const wxPoint& screen) { return DropAt(screen); };
    if (PVEngineMacros* macros = pvEngineMacros())
      if (const PVMacroSet* documentSet = macros->GetDocMacroSet(nullptr)) setup.documentType = documentSet->GetLabel();
    // Looked up at each call instead of once, and null when there are no macros, so the sheet has
    // to expect null.
    setup.macroSets = [](bool document) -> PVMacroSet* {
      PVEngineMacros* macros = pvEngineMacros();
      return !macros ? nullptr : document ? macros->GetDocMacroSet(nullptr) : macros->GetAppMacroSet();
    };
    setup.fixedCommand = [](int id) { return pvIsFixedCommand(id, {}); };
    setup.productCode = app_.GetProductCode();
    PVCustomizeSheet sheet(&frame_, *toolBarManager_, std::move(setup));
    sheet.ShowModal();
  }
  customizing_ = false;
}

// Makes a window, has the manager pair it with a bar, and returns that bar, or null when either
// step gives nothing. Positions 1 to 5 mean left, top, right, bottom and floating; any other
// number docks at the top. Only position 2 looks for a top row with room for the bar's width.
PVCmdBar* PVWxToolbars::CreateToolbar(std::u16string_view name, int position) {
  PVCustomToolBar* window = toolBarManager_->CreateUserBar(name);
  if (!window) return nullptr;
  manager_.OnBarCreated(*window, name);
  PVCmdBar* bar = manager_.FindBarByWindow(window);
  if (!bar) return nullptr;
  // The cast rests on CreateUserBar below, which makes PVWxBarWindow objects.
  wxAuiToolBar& toolbar = static_cast<PVWxBarWindow*>(window)->GetToolbar();
  wxAuiPaneInfo& pane = frame_.GetDockManager().GetPane(&toolbar);
  switch (position) {
    case 1: pane.Left(); break;
    case 2:
      pane.Top().Row(
          pvPlaceBarInTopRow(TopRowWidths(), toolbar.GetBestSize().GetWidth(), frame_.GetClientSize().GetWidth()).row);
      break;
    case 3: pane.Right(); break;
    case 4: pane.Bottom(); break;
    case 5: pane.Float(); break;
    default: pane.Top(); break;
  }
  pane.Caption(pvToWx(name)).Show();
  ScheduleLayout();
  return bar;
}

// The event is queued and not handled here, so the caller finishes before the command runs.
// AddPendingEvent stores a copy, which is why a local event will do.
void PVWxToolbars::SendCommand(int id) {
  wxCommandEvent event(wxEVT_MENU, frame_.ToWindowId(id));
  frame_.GetEventHandler()->AddPendingEvent(event);
}

// Floats the bar at the client area's top left corner, moved right and down by the offset: with
// that corner at 100, 80 on the screen, an offset of 20 gives 120, 100. A bar whose window is not
// in barWindows_ is ignored.
void PVWxToolbars::FloatNewBar(PVCustomToolBar& bar, int offset) {
  const auto found = std::find_if(barWindows_.begin(), barWindows_.end(),
                                  [&bar](const auto& window) { return window.get() == &bar; });
  if (found == barWindows_.end()) return;
  wxAuiPaneInfo& pane = frame_.GetDockManager().GetPane(&(*found)->GetToolbar());
  if (const PVCmdBar* model = manager_.FindBarByWindow(&bar)) pane.Caption(pvToWx(model->GetName()));
  const wxPoint origin = frame_.ClientToScreen(wxPoint(0, 0));
  pane.Float().FloatingPosition(origin.x + offset, origin.y + offset).Show();
  ScheduleLayout();
}

// The window starts without a bar, so it has no tools until one is bound. The caller gets a plain
// pointer, valid until the window is erased from barWindows_.
PVCustomToolBar* PVWxToolbars::CreateUserBar(int barId) {
  wxAuiToolBar* toolbar = NewToolbarWindow();
  wxAuiPaneInfo info;
  // TopRowWidths has one entry more than the highest row in use, so its size is the number of the
  // next free row: bars in rows 0 and 1 put this one in row 2.
  info.Name(wxString::Format("userbar%d", ++userBars_)).ToolbarPane().Top().Row(TopRowWidths().size());
  frame_.GetDockManager().AddPane(toolbar, info);
  barWindows_.push_back(std::make_unique<PVWxBarWindow>(frame_, *this, *toolbar, barId,
                                                       [this](int windowId) { return CommandStringOf(windowId); }));
  ScheduleLayout();
  return barWindows_.back().get();
}

// Works from the outside in: mouse capture, pane, toolbar, then the window object. Erasing deletes
// the very object bar refers to, so it must not be used after that.
void PVWxToolbars::DestroyUserBar(PVCustomToolBar& bar) {
  const auto found = std::find_if(barWindows_.begin(), barWindows_.end(),
                                  [&bar](const auto& window) { return window.get() == &bar; });
  if (found == barWindows_.end()) return;
  wxAuiToolBar& toolbar = (*found)->GetToolbar();
  // wxWidgets expects a window to give up the mouse capture before it is destroyed, and a drag may
  // still hold it.
  if (toolbar.HasCapture()) toolbar.ReleaseMouse();
  frame_.GetDockManager().DetachPane(&toolbar);
  toolbar.Destroy();
  barWindows_.erase(found);
  ScheduleLayout();
}

PVWxBarWindow* PVWxToolbars::WindowOf(const wxAuiToolBar* toolbar) const {
  for (const auto& window : barWindows_)
    if (&window->GetToolbar() == toolbar) return window.get();
  return nullptr;
}

void PVWxToolbars::BindButtonDrag(wxAuiToolBar& toolbar) {
  toolbar.Bind(wxEVT_LEFT_DOWN, [this, &toolbar](wxMouseEvent& event) { OnButtonPress(toolbar, event); });
  toolbar.Bind(wxEVT_LEFT_UP, [this, &toolbar](wxMouseEvent& event) { OnButtonRelease(toolbar, event); });
  // wxWidgets requires a window that captures the mouse to handle the loss of it. The release
  // would then not arrive here, so the drag ends without a drop.
  toolbar.Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { drag_->Cancel(); });
}

void PVWxToolbars::BindControlDrag(wxAuiToolBar& toolbar, wxWindow& control) {
  // A press on the control in customize mode (or with Alt held) drags the
  // tool it sits in, as a press on the bar would; else the control has it.
  pvInterceptControlPress(control, [this, &toolbar](const wxPoint& screen) {
    // The press is rebuilt as an event of the toolbar, in its coordinates, so that OnButtonPress
    // serves both cases. It skips a press it does not take; one left unskipped has begun a drag,
    // and true then reports the press as taken.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(toolbar.ScreenToClient(screen));
    press.SetAltDown(wxGetKeyState(WXK_ALT));
    press.Skip(false);
    OnButtonPress(toolbar, press);
    return !press.GetSkipped();
  });
}

// Starts a drag when the press hits a tool and drag_ accepts it. Otherwise the event is skipped,
// and the toolbar treats it as a normal click; an accepted press is kept from it, so the button
// does not fire.
void PVWxToolbars::OnButtonPress(wxAuiToolBar& toolbar, wxMouseEvent& event) {
  PVWxBarWindow* window = WindowOf(&toolbar);
  const int index = window ? pvToolIndexAt(toolbar, event.GetPosition(), false) : -1;
  if (index < 0 || !drag_->Press(*window, index, event.AltDown())) {
    event.Skip();
    return;
  }
  // The bars take no focus: the view keeps it while a button is dragged.
  toolbar.CaptureMouse();
}

// Only the toolbar where the drag began ends it; any other release passes on to the toolbar's own
// handling.
void PVWxToolbars::OnButtonRelease(wxAuiToolBar& toolbar, wxMouseEvent& event) {
  if (!drag_->IsDragging() || drag_->GetSourceBar() != WindowOf(&toolbar)) {
    event.Skip();
    return;
  }
  if (toolbar.HasCapture()) toolbar.ReleaseMouse();
  // The target is worked out now, from the position of this release; only the drop itself waits.
  const PVBarDrop drop = DropAt(toolbar.ClientToScreen(event.GetPosition()));
  // The drop may destroy the bar whose handler this is: it runs after it.
  frame_.CallAfter([this, drop] { drag_->Drop(drop); });
}

// Finds what lies under a screen point: a bar with the tool index there, else the dock area, else
// a default PVBarDrop for a point over neither.
PVBarDrop PVWxToolbars::DropAt(const wxPoint& screen) const {
  // Floating bars lie above the docked ones: they are asked first.
  for (const bool floating : {true, false})
    for (const auto& window : barWindows_) {
      wxAuiToolBar& toolbar = window->GetToolbar();
      if (frame_.GetDockManager().GetPane(&toolbar).IsFloating() != floating) continue;
      if (!toolbar.IsShownOnScreen() || !toolbar.GetScreenRect().Contains(screen)) continue;
      return {PVBarDrop::kOnBar, window.get(), pvToolIndexAt(toolbar, toolbar.ScreenToClient(screen), true)};
    }
  // The frame's client area outside the documents' window is where bars dock.
  const wxWindow* documents = frame_.GetClientWindow();
  const wxRect client(frame_.ClientToScreen(wxPoint(0, 0)), frame_.GetClientSize());
  // Asked only after the bars, since docked bars lie in this same area and would otherwise be
  // taken for empty dock space. Without a documents' window the whole client area counts.
  if (client.Contains(screen) && (!documents || !documents->GetScreenRect().Contains(screen)))
    return {PVBarDrop::kOnDockArea, nullptr, 0};
  return {};
}
