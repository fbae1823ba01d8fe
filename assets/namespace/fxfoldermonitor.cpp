/*
 * Keeps one GIO directory monitor for each watched folder and passes entry changes to a single
 * listener. WatchOnly brings the set of monitors in line with the wanted folders, and OnChanged
 * filters the events and reports the folder of the Watch it was given.
 */
#include "assets/namespace/fxfoldermonitor.h"

#include "platform/text/pvutf.h"

#include <gio/gio.h>

#include <sys/stat.h>

// GLib holds this object's address as signal data, so it must not move while connected; the map
// therefore owns it through a pointer. The destructor disconnects the handler before letting the
// monitor go.
struct FXFolderMonitor::Watch {
  FXFolderMonitor* owner = nullptr;
  std::u16string folder;
  GFileMonitor* monitor = nullptr;

  ~Watch() {
    if (!monitor) return;
    g_signal_handlers_disconnect_by_data(monitor, this);
    g_file_monitor_cancel(monitor);
    g_object_unref(monitor);
  }
};

FXFolderMonitor::FXFolderMonitor(Listener listener) : listener_(std::move(listener)) {}

FXFolderMonitor::~FXFolderMonitor() = default;

void FXFolderMonitor::OnChanged(void*, void*, void*, int event, void* data) {
  // Attribute changes of entries leave the tree of folders as it was.
  if (event == G_FILE_MONITOR_EVENT_ATTRIBUTE_CHANGED || event == G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT ||
      event == G_FILE_MONITOR_EVENT_CHANGED)
    return;
  auto* watch = static_cast<Watch*>(data);
  // The listener gets a reference to the Watch's own string, which lives only as long as that
  // folder is watched.
  if (watch->owner->listener_) watch->owner->listener_(watch->folder);
}

void FXFolderMonitor::WatchOnly(const std::set<std::u16string>& folders) {
  // Folders wanted before and now keep their running monitor; only the others are dropped.
  for (auto each = watches_.begin(); each != watches_.end();)
    each = folders.count(each->first) ? std::next(each) : watches_.erase(each);
  for (const std::u16string& folder : folders) {
    if (folder.empty() || watches_.count(folder)) continue;
    const std::string local = pvToUtf8(folder);
    struct stat info {};
    // stat follows links, so a link to a folder is watched too. A folder skipped here is not
    // recorded, and the next call tries it again.
    if (stat(local.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
    GFile* file = g_file_new_for_path(local.c_str());
    GFileMonitor* monitor = g_file_monitor_directory(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
    g_object_unref(file);
    if (!monitor) continue;
    auto watch = std::make_unique<Watch>();
    watch->owner = this;
    watch->folder = folder;
    watch->monitor = monitor;
    g_signal_connect(monitor, "changed", G_CALLBACK(&FXFolderMonitor::OnChanged), watch.get());
    watches_.emplace(folder, std::move(watch));
  }
}
