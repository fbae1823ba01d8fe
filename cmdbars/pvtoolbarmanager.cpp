/*
 * Keeps the registered tool bar windows in step with the command data, and tells listeners when
 * user bars come and go. When texts or images for a range of command ids change, the bars showing
 * one of those ids are refreshed. The command records live behind bars_, while the host copies
 * images and makes and destroys windows, so much of the work here is calling the two in the right
 * order. Customize mode, quick drag and the button size are kept as state that later calls read.
 */
#include "cmdbars/pvtoolbarmanager.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbars.h"

#include <algorithm>

namespace {

constexpr int kNewBarTitle = 7160;

bool inRange(std::uint32_t id, std::uint32_t first) {
  // Half open: first is in the range, first plus the count is not.
  return id >= first && id < first + static_cast<std::uint32_t>(pvtoolbars::kCustomMenuCount);
}

}  // namespace

bool pvIsRunTimeButtonId(std::uint32_t id) {
  return inRange(id, pvtoolbars::kFirstTopLevelButton) || inRange(id, pvtoolbars::kFirstCustomMenu) ||
         inRange(id, pvtoolbars::kFirstSecondCustomMenu);
}

std::optional<std::u16string> pvCommandTooltipText(const PVCmdBarMgr& bars, int id) {
  // The cast lets a const manager be searched; the record is just read. A missing record and an
  // empty tooltip both give nullopt.
  const PVCommandRecord* record = const_cast<PVCmdBarMgr&>(bars).FindCommandRecord(id);
  if (!record || record->toolTip.empty()) return std::nullopt;
  return record->toolTip;
}

PVToolBarManager::PVToolBarManager(PVCmdBarMgr& bars, PVToolBarHost& host) : bars_(bars), host_(host) {}

PVToolBarManager::~PVToolBarManager() = default;

// An id outside the slots is ignored. The pane is just stored here; the tooltip follows at the
// next SetPaneCommandTexts.
void PVToolBarManager::SetPaneForCommand(int id, PVBarPane* pane) {
  if (id >= kFirstPaneCommand && id < kFirstPaneCommand + kPaneSlots)
    paneSlots_[static_cast<std::size_t>(id - kFirstPaneCommand)] = pane;
}

PVBarPane* PVToolBarManager::GetPaneForCommand(int id) const {
  if (id < kFirstPaneCommand || id >= kFirstPaneCommand + kPaneSlots) return nullptr;
  return paneSlots_[static_cast<std::size_t>(id - kFirstPaneCommand)];
}

void PVToolBarManager::SetPaneCommandTexts() {
  for (int id = kFirstPaneCommand; id < kFirstPaneCommand + kPaneSlots; ++id) {
    if (!bars_.FindCommandRecord(id)) continue;
    const PVBarPane* pane = GetPaneForCommand(id);
    if (pane) bars_.SetCommandText(id, PVCommandRecords::kToolTip, pane->GetPaneName());
    else bars_.SetCommandText(id, PVCommandRecords::kToolTip, std::nullopt);
  }
  ShowCommandsAnew(kFirstPaneCommand, kPaneSlots);
}

// Commands past the end of texts get nullopt: with a count of 3 and two texts, the third does. The
// first refusal ends the call, with earlier texts set and no bar refreshed.
bool PVToolBarManager::SetCommandTexts(int first, int count, const std::vector<std::u16string>& texts) {
  for (int i = 0; i < count; ++i) {
    const std::size_t index = static_cast<std::size_t>(i);
    if (!bars_.SetCommandText(first + i, PVCommandRecords::kToolTip,
                              index < texts.size() ? std::optional<std::u16string_view>(texts[index]) : std::nullopt))
      return false;
  }
  ShowCommandsAnew(first, count);
  return true;
}

bool PVToolBarManager::SetCommandImages(int first, int count, const PVImageStrip& images) {
  if (!host_.CopyImageStrip(first, images)) return false;
  ShowCommandsAnew(first, count);
  return true;
}

void PVToolBarManager::ShowCommandsAnew(int first, int count) {
  // Loops over a copy, so a change to barWindows_ during OnControlsChanged does not upset the
  // iteration.
  for (PVCustomToolBar* bar : std::vector<PVCustomToolBar*>(barWindows_)) {
    const auto& buttons = bar->Buttons();
    // A separator does not count even if its id lies in the range. A bar is refreshed once,
    // however many of its buttons match.
    const bool shows = std::any_of(buttons.begin(), buttons.end(), [&](const PVKitButton& button) {
      return !button.separator && button.id >= first && button.id < first + count;
    });
    if (shows) bar->OnControlsChanged();
  }
}

bool PVToolBarManager::RefreshDynamicCommandData(int kind) {
  if (kind == kPaneTexts) {
    SetPaneCommandTexts();
    return true;
  }
  if (kind != kBrowserData || !browserButtons_) return false;
  const std::optional<PVBrowserButtonData> data = browserButtons_(largeButtons_);
  // Without data the former texts and images stay in use.
  if (!data) return false;
  SetCommandImages(kFirstBrowserButton, kBrowserButtons, data->images);
  return SetCommandTexts(kFirstBrowserButton, kBrowserButtons, data->texts);
}

void PVToolBarManager::AddBar(PVCustomToolBar* bar) { barWindows_.push_back(bar); }

void PVToolBarManager::RemoveBar(PVCustomToolBar* bar) {
  std::erase(barWindows_, bar);
  bars_.ForgetBarWindow(bar);
}

PVCustomToolBar* PVToolBarManager::FindBar(int barId) const {
  const auto found = std::find_if(barWindows_.begin(), barWindows_.end(),
                                  [barId](const PVCustomToolBar* bar) { return bar->GetBarId() == barId; });
  return found == barWindows_.end() ? nullptr : *found;
}

// Gives the lowest user id that no registered bar has, or -1 when all are taken. A new bar has to
// reach AddBar before the next call, or the same id comes out again.
int PVToolBarManager::FreeUserBarId() const {
  for (int id = PVCustomToolBar::kFirstUserBarId; id < PVCustomToolBar::kMenuBarId; ++id)
    if (!FindBar(id)) return id;
  return -1;
}

PVCustomToolBar* PVToolBarManager::CreateUserBar(std::u16string_view title) {
  const int id = FreeUserBarId();
  PVCustomToolBar* bar = id == -1 ? nullptr : host_.CreateUserBar(id);
  if (!bar) return nullptr;
  if (customizing_ || quickDrag_) {
    // Declared outside the inner block because title becomes a view of it and is still read by
    // OnBarCreated.
    std::u16string numbered;
    if (title.empty()) {
      // Numbers count from 1: the first user id gives 1, the third gives 3.
      pvFormatMessageString(numbered, kNewBarTitle, id - PVCustomToolBar::kFirstUserBarId + 1);
      title = numbered;
    }
    bars_.OnBarCreated(*bar, title);
  }
  NotifyBar(id, PVBarNotifyListener::kCreated);
  return bar;
}

void PVToolBarManager::DestroyUserBar(PVCustomToolBar& bar) {
  // Read before the host destroys the bar, since the notification at the end still needs the id.
  const int id = bar.GetBarId();
  bars_.ForgetBarWindow(&bar);
  // The model hears of the deletion while the bar still exists.
  if (customizing_ || bar.IsCustomizeMode() || quickDrag_) bars_.OnBarDeleted(bar);
  host_.DestroyUserBar(bar);
  NotifyBar(id, PVBarNotifyListener::kDestroyed);
}

void PVToolBarManager::AddBarNotifyListener(PVBarNotifyListener* listener) {
  // Adding a listener a second time has no effect, so it is told once per event.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void PVToolBarManager::RemoveBarNotifyListener(PVBarNotifyListener* listener) { std::erase(listeners_, listener); }

void PVToolBarManager::NotifyBar(int barId, PVBarNotifyListener::Code code) {
  // A listener may go while it is told.
  const std::vector<PVBarNotifyListener*> listeners = listeners_;
  // The second look-up skips a listener that an earlier one removed; one added during the round
  // waits for the next event.
  for (PVBarNotifyListener* listener : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) listener->OnBarNotify(barId, code);
}

void PVToolBarManager::SetCoolLook(bool on, int style) {
  coolLook_ = on;
  coolLookStyle_ = style;
}

void PVToolBarManager::SetCustomizeMode(bool on) {
  customizing_ = on;
  for (PVCustomToolBar* bar : barWindows_) bar->SetCustomizeMode(on);
}

void PVToolBarManager::EnableModulePanes(bool on) {
  if (!panes_) return;
  for (PVBarPane* pane : panes_()) pane->EnablePane(on);
}

void PVToolBarManager::OnEnterCustomize() {
  SetCustomizeMode(true);
  EnableModulePanes(false);
}

void PVToolBarManager::OnLeaveCustomize() {
  SetCustomizeMode(false);
  bars_.SetCustomizeSelection(nullptr, -1);
  EnableModulePanes(true);
}

void PVToolBarManager::OnButtonSizeChanged(bool large) {
  // Set first, because the browser data refresh below asks for data of this size.
  largeButtons_ = large;
  host_.ApplyButtonSize(large);
  RefreshDynamicCommandData(kBrowserData);
  RefreshDynamicCommandData(kPaneTexts);
}

std::optional<std::u16string> PVToolBarManager::ToolTipFor(int id) const {
  if (std::optional<std::u16string> text = pvCommandTooltipText(bars_, id)) {
    // Shortens the returned copy; the command record keeps its full text.
    if (text->size() > kToolTipLimit) text->resize(kToolTipLimit);
    return text;
  }
  // An empty string rather than nullopt lets a caller tell a run-time button without a text from
  // an id with no tooltip at all.
  if (pvIsRunTimeButtonId(static_cast<std::uint32_t>(id))) return std::u16string();
  return std::nullopt;
}
