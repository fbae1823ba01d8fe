/*
 * Implements the base behaviour of an application module: its recent files, its accelerators, its
 * docking views and the routing of keys and commands. Init builds the list and the table that the
 * later calls use, and Exit writes the list back. Which view is active steers the routing, since
 * that view is asked before the module's own command map and may bring its own accelerator table.
 */
#include "shell/app/pvmodule.h"
#include "assets/pvfxfolders.h"

#include "resources/pvmenuresource.h"
#include "platform/registry/pvappprofile.h"
#include "shell/workspace/pvdockingview.h"
#include "shell/docroad/pvrecentfilelist.h"

#include <algorithm>

PVModule::PVModule(std::u16string name, int acceleratorId, std::size_t recentFileSize, unsigned flags)
    : name_(std::move(name)), acceleratorId_(acceleratorId), recentFileSize_(recentFileSize), flags_(flags) {}

// Defined here because the header only declares PVRecentFileList, and the unique_ptr needs the
// complete type to delete it.
PVModule::~PVModule() = default;

bool PVModule::Init(const PVAppProfile* profile) {
  if (recentFileSize_ > 0) {
    recentFiles_ = std::make_unique<PVRecentFileList>(name_ + u"-Recent File List", u"last_file%d", recentFileSize_);
    // Without a profile the list still exists, just with nothing read into it.
    if (profile) recentFiles_->ReadList(*profile);
  }
  if (acceleratorId_ != 0) {
    std::vector<PVAccelEntry> entries;
    for (const PVResourceAccel& a : pvLoadAcceleratorResource(acceleratorId_))
      entries.push_back({a.flags, a.key, a.command});
    accelerators_ = PVAccelTable(std::move(entries));
  }
  return true;
}

bool PVModule::CreatePanes(PVDockingHost& frame) {
  frame_ = &frame;
  return true;
}

bool PVModule::Exit(PVAppProfile* profile) {
  if (recentFiles_ && profile) recentFiles_->WriteList(*profile);
  return true;
}

void PVModule::RegisterView(PVDockingView* view) {
  // The module keeps plain pointers and does not delete its views.
  views_.push_back(view);
  view->SetOwnerModule(this);
}

void PVModule::SetViewAccelerators(PVDockingView* view, PVAccelTable table) {
  viewAccelerators_.emplace_back(view, std::move(table));
}

const PVAccelTable* PVModule::GetAccelerators() const {
  // The first entry for the active view wins. The returned pointer goes into this vector, so a
  // later SetViewAccelerators may invalidate it.
  for (const auto& [view, table] : viewAccelerators_)
    if (view == activeView_) return &table;
  return accelerators_ ? &*accelerators_ : nullptr;
}

bool PVModule::PreTranslateMessage(const PVKeyStroke& stroke) {
  if (!activeView_) return false;
  if (activeView_->TranslateKey(stroke)) return true;
  if (routeEditShortcut && routeEditShortcut(stroke)) return true;
  const PVAccelTable* table = GetAccelerators();
  if (!table) return false;
  const std::optional<std::uint16_t> command = table->Find(stroke);
  if (!command) return false;
  // A named local, so that the scope lasts through the runAccelerator call below.
  const FXCommandSourceScope fromAccelerator(kAcceleratorNotifyCode);
  if (runAccelerator) runAccelerator(*command);
  // The key counts as taken once a command was found, even when no runAccelerator is set.
  return true;
}

void PVModule::AddRecentFile(std::u16string_view path) {
  if (recentFiles_) recentFiles_->Add(path);
}

bool PVModule::RemoveRecentFile(std::u16string_view path) { return recentFiles_ && recentFiles_->Remove(path); }

bool PVModule::OnCommand(int id) {
  // Tested before the active view is asked, so a blocked command does not reach the view either.
  // Commands outside the module's map still go to the view.
  if (commandsBlocked_ && HandlesCommand(id)) return true;  // swallowed
  if (activeView_ && activeView_->HandleCommand(id)) return true;
  return RunCommand(id);
}

bool PVModule::OnUpdateCommand(int id, PVCommandState& state) {
  if (commandsBlocked_ && HandlesCommand(id)) {
    state.enabled = false;
    return true;
  }
  return RunUpdate(id, state);
}

void PVModule::SetActiveView(PVDockingView* view) {
  // Setting the same view again must not get further, or previousView_ would become the active
  // view and the real previous one would be lost.
  if (view == activeView_) return;
  previousView_ = activeView_;
  activeView_ = view;
  if (onBecameCurrent) onBecameCurrent(view ? this : nullptr);
}

// Unlike SetActiveView(nullptr), this does not call onBecameCurrent.
void PVModule::Deactivate() {
  if (!activeView_) return;
  previousView_ = activeView_;
  activeView_ = nullptr;
}
