#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

// Watches folders for entries made, removed or renamed by anyone, and tells
// which folder changed. Reports arrive through the main loop of the
// process's default context (the toolkit's loop in the program).
class FXFolderMonitor {
public:
  using Listener = std::function<void(const std::u16string& folder)>;

  explicit FXFolderMonitor(Listener listener);
  ~FXFolderMonitor();
  FXFolderMonitor(const FXFolderMonitor&) = delete;
  FXFolderMonitor& operator=(const FXFolderMonitor&) = delete;

  // Watches exactly these folders from now on; a folder that cannot be
  // watched is left out.
  void WatchOnly(const std::set<std::u16string>& folders);
  std::size_t GetWatchedCount() const { return watches_.size(); }

private:
  struct Watch;
  static void OnChanged(void* monitor, void* file, void* other, int event, void* watch);

  Listener listener_;
  std::map<std::u16string, std::unique_ptr<Watch>> watches_;
};
