/*
 * Stands in for the windows, the owner and the application around the combo controls, so their
 * logic runs in tests without a window system. A fake combo window creates popup windows on
 * request, each owning its popup logic, and passes the combo's notifications to a recording owner.
 * Tests set replies, sizes and flags first, drive the control, then read what was recorded. The
 * command host is separate and takes effect only while it is installed.
 */
#pragma once

#include "forms/framework/controls/coolcombo.h"
#include "forms/framework/controls/coolcommands.h"
#include "resources/pvmenuresource.h"

#include <map>
#include <memory>
#include <vector>

// An owner that records what it is told and answers a set reply per code.
struct RecordingOwner : ICoolNotifyTarget {
  std::vector<NMCOOLCOMBO> records;
  // A code without an entry is answered with 0, the protocol's reply for codes that ask for none.
  std::map<int, std::intptr_t> replies;
  std::intptr_t OnCoolNotify(const NMCOOLCOMBO& record) override {
    records.push_back(record);
    const auto reply = replies.find(record.code);
    return reply == replies.end() ? 0 : reply->second;
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const NMCOOLCOMBO& record : records) codes.push_back(record.code);
    return codes;
  }
  // The value of the last record of a code.
  PVInt32 ValueOf(int code) const {
    // Searches from the newest record back, so an earlier notification with the same code doesn't
    // hide the latest value.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
      if (it->code == code) return it->value;
    // Also the result when the code was not received; a test that expects the value 0 needs Count
    // to tell the two apart.
    return 0;
  }
  int Count(int code) const {
    int n = 0;
    for (const NMCOOLCOMBO& record : records) n += record.code == code;
    return n;
  }
};

// A popup window that holds its logic as the real one does and records what it is asked.
struct FakePopupWindow : ICoolPopupWindow {
  // Owned here and null once the window is destroyed, so raw pointers and references to the popup
  // end with DestroyWindow.
  std::unique_ptr<CCoolComboPopup> logic;
  LarkRect moved;
  bool captured = false;
  bool destroyed = false;
  bool floating = false;
  void RedrawItem(int) override {}
  void RedrawAll() override {}
  void MoveWindow(const LarkRect& screen) override { moved = screen; }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  void DestroyWindow() override {
    destroyed = true;
    // OnDestroy has to run while the logic still exists, since the close notification comes from
    // it; only then is the logic freed.
    logic->OnDestroy();
    logic.reset();
  }
  void BecomeFloating() override {
    floating = true;
    // No new window is made: the popup gets its own current rectangle back, as if the floating
    // window had been created at the same place.
    logic->OnFloatingCreated(logic->WindowRect());
  }
  void SetupToolTips() override {}
};

// Fixed round sizes make layouts computable by hand and independent of the machine's fonts. The
// frame sizes keep their default 0, so window and client size agree.
inline CoolPopupMetrics TestMetrics() {
  CoolPopupMetrics metrics;
  metrics.edgeX = metrics.edgeY = 2;
  metrics.smallCaptionY = 18;
  metrics.textHeight = 12;
  metrics.screenWidth = 1000;
  metrics.screenHeight = 700;
  // Each character counts 6 wide whatever it is, so "More" measures 24.
  metrics.textWidth = [](const std::u16string& text) { return PVInt32(text.size()) * 6; };
  return metrics;
}

// A combo window: popups are fake windows it keeps.
struct FakeComboWindow : ICoolComboWindow {
  LarkSize size{100, 21};
  // The same 100 by 21 as the client size; the bottom edge, 121, is where a popup dropped below
  // the control starts. A test that changes one of the two has to change the other itself if it
  // needs them to match.
  LarkRect screen{100, 100, 200, 121};
  bool enabled = true;
  bool focus = false;
  bool handlesOwnUpdate = true;
  int invalidations = 0;
  std::vector<PVUInt32> posted;
  RecordingOwner owner;
  // Entries stay after their popup is destroyed, so the size counts the popups opened so far and
  // Last may return a window without logic.
  std::vector<std::unique_ptr<FakePopupWindow>> popups;
  FakePopupWindow* Last() { return popups.empty() ? nullptr : popups.back().get(); }

  void Invalidate() override { ++invalidations; }
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  bool IsControlEnabled() const override { return enabled; }
  void EnableControl(bool enable) override { enabled = enable; }
  LarkSize ClientSize() const override { return size; }
  LarkRect ScreenRect() const override { return screen; }
  CCoolComboPopup* CreatePopup(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params) override {
    auto window = std::make_unique<FakePopupWindow>();
    window->logic = std::move(popup);
    // Taken before the moves below. Moving the unique_ptr leaves the window object in place, so
    // this pointer and the reference stay valid when the vector grows.
    CCoolComboPopup* logic = window->logic.get();
    FakePopupWindow& ref = *window;
    // Stored before Create runs, so the window is already in the list when the popup lays itself
    // out and notifies its owner.
    popups.push_back(std::move(window));
    logic->Create(params, ref, TestMetrics());
    return logic;
  }
  void DestroyPopup(CCoolComboPopup& popup) override {
    for (auto& window : popups)
      if (window->logic.get() == &popup) window->DestroyWindow();
  }
  void GivePopupCapture(CCoolComboPopup&) override {}
  // The recorder's reply goes back to the control, so a test can steer it through owner.replies.
  std::intptr_t NotifyOwner(const NMCOOLCOMBO& record) override { return owner.OnCoolNotify(record); }
  // Only records the command; nothing runs it.
  void PostCommand(PVUInt32 command) override { posted.push_back(command); }
  bool HasFocusWithin() const override { return focus; }
  bool HandlesOwnUpdate() override { return handlesOwnUpdate; }
  void RunStandardUpdate(ICoolNotifyTarget&) override {}
};

// Commands: strings and accelerators given by the test, every command enabled.
struct FakeCommandHost : ICoolCommandHost {
  std::map<PVUInt32, std::u16string> strings;
  std::vector<PVResourceAccel> accels;
  std::vector<PVUInt32> run;
  std::u16string status;
  bool IsCommandEnabled(PVUInt32) override { return true; }
  std::optional<std::u16string> CommandString(PVUInt32 command) override {
    const auto found = strings.find(command);
    // A command without an entry has no string at all, which differs from an empty one.
    return found == strings.end() ? std::nullopt : std::optional(found->second);
  }
  std::vector<PVResourceAccel> Accelerators() override { return accels; }
  std::u16string KeyName(PVUInt32 key) override { return key == 0x74 ? u"F5" : u"?"; }
  void SetStatusText(const std::u16string& text) override { status = text; }
  void SetIdleStatus() override { status = u"Ready"; }
  void RunCommand(PVUInt32 command, const void*) override { run.push_back(command); }
};

// Installs a host for one scope. The destructor sets null and does not restore an earlier host, so
// scopes must not be nested; declare the host first so that it outlives the guard.
struct ScopedCommandHost {
  explicit ScopedCommandHost(ICoolCommandHost& host) { CoolSetCommandHost(&host); }
  ~ScopedCommandHost() { CoolSetCommandHost(nullptr); }
};
