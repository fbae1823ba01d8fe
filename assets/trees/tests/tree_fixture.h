#pragma once

#include "assets/namespace/fxnamespace.h"
#include "assets/trees/fxmemorytreecontrol.h"
#include "assets/trees/fxtreepartner.h"
#include "base/tests/temp_folder.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A clock and timers the test moves on by hand; due timers tick in order.
class ManualHost : public FXTreeHost {
public:
  std::int64_t NowMs() const override { return now; }
  void StartTimer(int id, int ms) override { timers[id] = {ms, now + ms}; }
  void StopTimer(int id) override { timers.erase(id); }
  bool IsShiftDown() const override { return shift; }
  bool Running(int id) const { return timers.count(id) != 0; }

  // Moves the clock on, ticking every timer that falls due on the way.
  template <typename Tick>
  void Advance(int ms, Tick tick) {
    const std::int64_t end = now + ms;
    for (;;) {
      int next = 0;
      std::int64_t due = end + 1;
      for (const auto& [id, timer] : timers)
        if (timer.due < due) due = timer.due, next = id;
      if (!next) break;
      now = due;
      timers[next].due += timers[next].interval;
      tick(next);
    }
    now = end;
  }

  struct Timer {
    int interval = 0;
    std::int64_t due = 0;
  };
  std::int64_t now = 1000;
  bool shift = false;
  std::map<int, Timer> timers;
};

// What the partner was told, one line each.
class RecordingPartner : public FXTreePartner {
public:
  void FolderChosen(const std::u16string& path) override { calls.push_back(u"chosen " + path); }
  void KeyboardBrowsingStarted(const std::u16string& path) override { calls.push_back(u"browsing " + path); }
  void ItemRenamed(const std::u16string& from, const std::u16string& to) override {
    calls.push_back(u"renamed " + from + u" " + to);
  }
  void SuspendRefresh() override { calls.push_back(u"suspend"); }
  void ResumeRefresh() override { calls.push_back(u"resume"); }
  void Refresh() override { calls.push_back(u"refresh"); }
  void AssetPageChosen(const std::u16string& url, bool readOnly) override {
    calls.push_back(u"page " + url + (readOnly ? u" read-only" : u""));
  }
  std::vector<std::u16string> calls;
};

// A temporary tree of folders, a namespace whose root holds it as "Home"
// and "File System", the control, host, partner and a profile.
class TreeFixture : public ::testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    pvSetUserInterface(&ui);
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  void MakeFolders(std::initializer_list<const char*> names) {
    for (const char* name : names) std::filesystem::create_directories(folder.Native(name));
  }
  std::u16string Path(const std::string& name) const { return folder.Wide(name); }
  // The item at a chain of texts from the root.
  FXTreeItem At(std::initializer_list<std::u16string_view> texts) const {
    FXTreeItem item = control.GetRoot();
    for (std::u16string_view text : texts) {
      if (item == kFXNoItem) return item;
      item = control.Child(item, text);
    }
    return item;
  }

  TempFolder folder;
  FXNamespace space{{{u"Home", folder.Wide("home")}, {u"Desktop", folder.Wide("home/Desktop")},
                     {u"File System", u"/"}}};
  FXMemoryTreeControl control;
  ManualHost host;
  RecordingPartner partner;
  PVHeadlessUserInterface ui{false};
  PVRegistry registry{folder.Native("registry.dat")};
  PVAppProfile profile{registry, u"Quenta"};
};
