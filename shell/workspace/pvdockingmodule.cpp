/*
 * Two modules that create docked views and answer the commands, updates and keys meant for them.
 * CreatePanes fills the view pointers; until then they are null, and the other methods test them
 * before use. Key strokes and, in the first module, OnCommand fall through to PVModule when not
 * consumed here. The editing view is reached through callbacks that may be unset.
 */
#include "shell/workspace/pvdockingmodule.h"

#include "shell/workspace/pvdockingview.h"
#include "shell/pvpane.h"
#include "shell/pvpanetable.h"

#include <algorithm>
#include <array>

namespace {

// Commands that the active editing view answers first.
constexpr std::array<int, 12> kEditingViewCommands = {20202, 20203, 20204, 20206, 20207, 20208,
                                                      20210, 20424, 20425, 20426, 20724, 20828};
// Commands whose update the active editing view decides.
constexpr std::array<int, 15> kEditingViewUpdates = {20202, 20203, 20204, 20206, 20207, 20208, 20210, 20213,
                                                     20424, 20425, 20426, 20724, 20800, 20801, 20828};

template <std::size_t N>
bool contains(const std::array<int, N>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

constexpr int kShowResults = 20213;
constexpr int kElementListSecondMode = 20100;
constexpr int kElementListFirstMode = 20304;
constexpr int kToggleElementList = 20209;
constexpr int kToggleInspector = 20211;
constexpr int kResultsPane = 69;
constexpr int kInspectorModelPane = 7;

PVDockingView* makeView(PVDockingHost& frame, std::u16string name, int title, int id, PVDockingHost::Side side,
                        int height) {
  return frame.CreateDockingView({std::move(name), title, id, side, height});
}

}  // namespace

RAVERavUduzad::RAVERavUduzad(PVPaneTable& panes) : PVModule(u"RAVERavUduzad", kAcceleratorId, 0, 0), panes_(panes) {}

// Stops at the first view that cannot be made and returns false. On success both views are
// registered and start hidden, until a command shows them.
bool RAVERavUduzad::CreatePanes(PVDockingHost& frame) {
  PVModule::CreatePanes(frame);
  inspector_ = makeView(frame, u"inspector", 4218, kInspectorViewId, PVDockingHost::kRight, 200);
  if (!inspector_) return false;
  RegisterView(inspector_);
  elementList_ = makeView(frame, u"elements", 4216, kElementListViewId, PVDockingHost::kRight, 200);
  if (!elementList_) return false;
  RegisterView(elementList_);
  inspector_->ShowView(false);
  elementList_->ShowView(false);
  return true;
}

bool RAVERavUduzad::PreTranslateMessage(const PVKeyStroke& stroke) {
  // The inspector sees a key only while it is the active view, and a key it does not translate
  // goes on to the base class.
  if (inspector_ && inspector_ == GetActiveView() && inspector_->TranslateKey(stroke)) return true;
  return PVModule::PreTranslateMessage(stroke);
}

bool RAVERavUduzad::OnCommand(int id) {
  // A command the editing view answers ends here. If the callback is unset or returns false, the
  // base class still gets it.
  if (contains(kEditingViewCommands, id) && editingViewCommand && editingViewCommand(id)) return true;
  if (id == kShowResults) {
    // Showing the results pane does not consume the command: 20213 goes on to the base class as
    // well.
    if (PVPane* results = panes_.GetPane(kResultsPane)) results->Show(true);
  }
  return PVModule::OnCommand(id);
}

void RAVERavUduzad::ShowElementList(int mode) {
  if (!elementList_) return;
  // The list is shown before its mode is chosen, and filled only if it is then visible. The focus
  // moves to it last, even when it was already open.
  if (!elementList_->IsVisible()) elementList_->ShowView(true);
  elementList_->SelectMode(mode);
  if (elementList_->IsVisible()) elementList_->RefreshList();
  elementList_->Focus();
}

// Covers more than RunCommand carries out: for 20800 this is true and RunUpdate answers, but
// RunCommand returns false.
bool RAVERavUduzad::HandlesCommand(int id) const {
  return id == kElementListSecondMode || id == kElementListFirstMode || id == kToggleElementList ||
         id == kToggleInspector || contains(kEditingViewUpdates, id);
}

bool RAVERavUduzad::RunCommand(int id) {
  switch (id) {
    case kElementListSecondMode: ShowElementList(2); return true;
    case kElementListFirstMode: ShowElementList(1); return true;
    case kToggleElementList:
      // Without the view the command still counts as handled, so it is not offered further.
      if (!elementList_) return true;
      elementList_->ShowView(!elementList_->IsVisible());
      // Visibility is read again after the toggle, so the list is refreshed on showing and not on
      // hiding.
      if (elementList_->IsVisible()) elementList_->RefreshList();
      return true;
    case kToggleInspector:
      if (!inspector_) return true;
      if (inspector_->IsVisible()) {
        inspector_->ShowView(false);
      } else {
        inspector_->ShowView(true);
        // Showing the inspector also shows pane 7; hiding the inspector leaves that pane as it is.
        panes_.ShowPane(kInspectorModelPane, true);
      }
      return true;
    default: return false;
  }
}

bool RAVERavUduzad::RunUpdate(int id, PVCommandState& state) {
  if (id == kToggleElementList || id == kToggleInspector) {
    PVDockingView* view = id == kToggleElementList ? elementList_ : inspector_;
    // Only the check mark is set, so the enabled state stays as the caller gave it. A missing view
    // counts as unchecked.
    state.checked = view && view->IsVisible();
    return true;
  }
  if (contains(kEditingViewUpdates, id)) {
    // Without a callback the state stays as given, yet the update still counts as answered.
    if (editingViewUpdate) editingViewUpdate(id, state);
    return true;
  }
  return false;
}

PVInfoManagerModule::PVInfoManagerModule() : PVModule(u"InfoManager", 0, 0, 0) {}

bool PVInfoManagerModule::CreatePanes(PVDockingHost& frame) {
  PVModule::CreatePanes(frame);
  chooser_ = makeView(frame, u"assets", 8841, 0, PVDockingHost::kLeft, 300);
  if (!chooser_) return false;
  RegisterView(chooser_);
  chooser_->ShowView(false);
  return true;
}

bool PVInfoManagerModule::OnFrameClosing() {
  // The chooser's state is saved while the frame is closing; the close is allowed either way.
  if (chooser_) chooser_->SaveState();
  return true;
}

bool PVInfoManagerModule::PreTranslateMessage(const PVKeyStroke& stroke) {
  if (chooser_ && chooser_ == GetActiveView() && chooser_->TranslateKey(stroke)) return true;
  return PVModule::PreTranslateMessage(stroke);
}

bool PVInfoManagerModule::OnIdle(long) {
  if (!initialised_) {
    // Set before the call, so Initialise is not started a second time if idle processing runs
    // again inside it. CreatePanes has to come before the first idle call, since the flag is also
    // set without a chooser.
    initialised_ = true;
    if (chooser_) chooser_->Initialise(lowResources);
  }
  return false;
}

bool PVInfoManagerModule::RunUpdate(int id, PVCommandState& state) {
  // Both ends belong to the range: 28000 and 28300 are answered here, 28301 is not.
  if (id < 28000 || id > 28300) return false;
  // While a menu is being updated, 28117 is disabled unless the chooser is the active view.
  // Outside a menu update it is treated like the rest of the range.
  if (id == 28117 && updateFromMenu && GetActiveView() != chooser_) {
    state.enabled = false;
    return true;
  }
  return chooser_ != nullptr;  // the chooser's window decides: enabled as given
}
