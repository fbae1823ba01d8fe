#pragma once

#include "shell/bars/pvaccelerators.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/app/pvkeys.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVAppProfile;
class PVDockingHost;
class PVDockingView;
class PVRecentFileList;

// An application module: a command target with a name, an optional
// accelerator table, an optional recent-file list and docking views made on
// the main frame. The application calls its modules in list order at
// start-up, frame creation, idle time, key translation, command routing,
// status prompts, frame closing and exit.
class PVModule {
public:
  PVModule(std::u16string name, int acceleratorId, std::size_t recentFileSize, unsigned flags);
  PVModule(const PVModule&) = delete;
  PVModule& operator=(const PVModule&) = delete;
  virtual ~PVModule();

  // Makes the recent-file list ("<name>-Recent File List", "last_file%d")
  // and reads it, loads the accelerators; false stops start-up.
  virtual bool Init(const PVAppProfile* profile);
  // Records the frame; false stops frame creation.
  virtual bool CreatePanes(PVDockingHost& frame);
  virtual bool OnFrameClosing() { return true; }
  // Writes the recent-file list.
  virtual bool Exit(PVAppProfile* profile);
  virtual void OnMenusRebuilt() {}
  // The active view's table when it has one, else the module's.
  virtual const PVAccelTable* GetAccelerators() const;
  // Without an active view nothing is translated; else the view, then the
  // frame's edit-shortcut routing, then the module's accelerators.
  virtual bool PreTranslateMessage(const PVKeyStroke& stroke);
  virtual bool OnIdle(long) { return false; }
  virtual void AddRecentFile(std::u16string_view path);
  virtual bool RemoveRecentFile(std::u16string_view path);
  virtual void UpdateViewCommand(PVCommandState& state, PVDockingView*) { state.enabled = true; }
  virtual bool GetMessageString(int, std::u16string&) { return false; }
  virtual void OnDocumentEvent(int, int, void*) {}

  // Command routing: true when the module took the command. With commands
  // blocked, a command of the module's own map is swallowed (taken without
  // running) and its update disables it.
  virtual bool OnCommand(int id);
  virtual bool OnUpdateCommand(int id, PVCommandState& state);

  // Makes the view the active one (the previous one remembered); tells the
  // application which module is current.
  void SetActiveView(PVDockingView* view);
  void Deactivate();
  PVDockingView* GetActiveView() const { return activeView_; }
  PVDockingView* GetPreviousView() const { return previousView_; }

  // The command the frame's edit-shortcut routing and the key translation of
  // the module's accelerators answer to; set by the application.
  std::function<bool(const PVKeyStroke&)> routeEditShortcut;
  std::function<void(PVModule*)> onBecameCurrent;
  // The command an accelerator chose goes here.
  std::function<void(int)> runAccelerator;

  const std::u16string& GetName() const { return name_; }
  PVRecentFileList* GetRecentFileList() const { return recentFiles_.get(); }
  void SetCommandsBlocked(bool blocked) { commandsBlocked_ = blocked; }
  PVDockingHost* GetFrame() const { return frame_; }
  const std::vector<PVDockingView*>& GetViews() const { return views_; }
  void SetViewAccelerators(PVDockingView* view, PVAccelTable table);

protected:
  void RegisterView(PVDockingView* view);
  // The module's own command map.
  virtual bool HandlesCommand(int) const { return false; }
  virtual bool RunCommand(int) { return false; }
  virtual bool RunUpdate(int, PVCommandState&) { return false; }

private:
  std::u16string name_;
  int acceleratorId_;
  std::optional<PVAccelTable> accelerators_;
  std::size_t recentFileSize_;
  std::unique_ptr<PVRecentFileList> recentFiles_;
  unsigned flags_;
  PVDockingHost* frame_ = nullptr;
  std::vector<PVDockingView*> views_;                        // made by the frame
  std::vector<std::pair<PVDockingView*, PVAccelTable>> viewAccelerators_;
  PVDockingView* activeView_ = nullptr;
  PVDockingView* previousView_ = nullptr;
  bool commandsBlocked_ = false;
};
