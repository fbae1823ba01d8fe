/*
 * Checks chains of message hooks on a window. The first hook on a window makes the subclasser swap
 * the window's procedure, later ones join the chain in front, and the last to leave has the
 * window's own procedure put back. A fake subclasser stands where the platform would be and one
 * shared journal records who saw which message, so the order of delivery can be compared as a
 * list. The hooks write to a journal owned by the fake, which is why it is declared ahead of them
 * in each test.
 */
#include "shell/app/pvmsghook.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Windows whose procedure is a slot: the hooks' shared procedure replaces
// the window's own, which writes what it received into the journal.
class FakeWindows : public PVWindowSubclasser {
public:
  // The subclasser is a global pointer, so one fake can be in place at a time. Hooks declared
  // after it are destroyed first and can still unhook through it.
  FakeWindows() { pvSetWindowSubclasser(this); }
  ~FakeWindows() override { pvSetWindowSubclasser(nullptr); }

  PVWindowProc Subclass(PVHWnd window) override {
    subclassed[window] = true;
    // The returned procedure is what the hooks call at the end of their chain. Its result of 100
    // lets a test see that the window's answer travels back through them.
    return [this](const PVWindowMsg& m) {
      journal.push_back("own " + std::to_string(m.message));
      return std::intptr_t{100};
    };
  }
  void Restore(PVHWnd window, PVWindowProc own) override {
    subclassed[window] = false;
    // Records whether the procedure handed out by Subclass came back, as an empty one would leave
    // the window without its own.
    restoredWithOwn = static_cast<bool>(own);
  }
  // What the window receives: through the hooks while subclassed.
  std::intptr_t Send(PVHWnd window, unsigned message) {
    // The lookup adds a window not seen before as false, so an unhooked window gets its message
    // directly.
    if (subclassed[window]) return pvHookedWindowProc({window, message, 0, 0});
    journal.push_back("own " + std::to_string(message));
    return 100;
  }

  std::map<PVHWnd, bool> subclassed;
  std::vector<std::string> journal;
  bool restoredWithOwn = false;
};

class NamedHook : public PVMsgHook {
public:
  NamedHook(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  std::intptr_t WindowProc(unsigned message, std::uintptr_t w, std::intptr_t l) override {
    journal_.push_back(name_ + " " + std::to_string(message));
    // The current message is set only during a dispatch, so it has to be read here and not after
    // Send returns.
    seenWindow = pvCurrentWindowMsg().window;
    // The base class passes the message on to the next hook or to the window. Without this call
    // the older hooks and the window would see nothing.
    return PVMsgHook::WindowProc(message, w, l);
  }
  PVHWnd seenWindow = nullptr;

private:
  std::string name_;
  std::vector<std::string>& journal_;
};

// Their addresses serve as two distinct window handles and are not read through.
int gWindowA, gWindowB;
PVHWnd const kA = &gWindowA;
PVHWnd const kB = &gWindowB;

TEST(MsgHook, TheNewerHookSeesEachMessageFirstAndTheChainEndsAtTheWindow) {
  FakeWindows windows;
  NamedHook older("older", windows.journal), newer("newer", windows.journal);
  older.HookWindow(kA);
  newer.HookWindow(kA);
  EXPECT_EQ(FindMsgHook(kA), &newer);
  EXPECT_EQ(windows.Send(kA, pvwm::kSetFocus), 100);
  EXPECT_EQ(windows.journal, (std::vector<std::string>{"newer 7", "older 7", "own 7"}));
  EXPECT_EQ(newer.seenWindow, kA);
  EXPECT_EQ(pvCurrentWindowMsg().window, nullptr);  // restored after the dispatch

  windows.journal.clear();
  // Hooking a null window means unhooking. The older hook remains, so the window has to stay
  // subclassed.
  newer.HookWindow(nullptr);
  EXPECT_TRUE(windows.subclassed[kA]);
  windows.Send(kA, pvwm::kKillFocus);
  EXPECT_EQ(windows.journal, (std::vector<std::string>{"older 8", "own 8"}));

  older.HookWindow(nullptr);
  EXPECT_FALSE(windows.subclassed[kA]);  // the window's own procedure is back
  EXPECT_TRUE(windows.restoredWithOwn);
  EXPECT_EQ(FindMsgHook(kA), nullptr);
  EXPECT_EQ(FindMsgHook(nullptr), nullptr);
}

TEST(MsgHook, UnhookingTheOlderHookLeavesTheNewerOneAndTheWindowAlone) {
  FakeWindows windows;
  NamedHook older("older", windows.journal), newer("newer", windows.journal), stranger("stranger", windows.journal);
  older.HookWindow(kA);
  newer.HookWindow(kA);
  stranger.HookWindow(kB);
  // Here the hook at the far end of the chain leaves, so the newer one must now lead straight to
  // the window. The hook on the other window is not touched.
  older.HookWindow(nullptr);
  EXPECT_EQ(older.GetHookedWindow(), nullptr);
  EXPECT_TRUE(windows.subclassed[kA]);
  windows.Send(kA, pvwm::kSetFocus);
  EXPECT_EQ(windows.journal, (std::vector<std::string>{"newer 7", "own 7"}));
  EXPECT_EQ(FindMsgHook(kB), &stranger);
}

TEST(MsgHook, TheFinalMessageUnhooksEveryHookAndStillReachesTheWindow) {
  FakeWindows windows;
  auto older = std::make_unique<NamedHook>("older", windows.journal);
  auto newer = std::make_unique<NamedHook>("newer", windows.journal);
  older->HookWindow(kA);
  newer->HookWindow(kA);
  EXPECT_EQ(windows.Send(kA, pvwm::kNcDestroy), 100);
  // Neither hook appears in the journal: the chain is taken apart before the message is passed on,
  // and only the window's own procedure sees it. The hook objects live on with no window, so
  // deleting them later has nothing left to undo.
  EXPECT_EQ(windows.journal, (std::vector<std::string>{"own 130"}));
  EXPECT_EQ(FindMsgHook(kA), nullptr);
  EXPECT_EQ(older->GetHookedWindow(), nullptr);
  EXPECT_EQ(newer->GetHookedWindow(), nullptr);
  EXPECT_FALSE(windows.subclassed[kA]);
}

TEST(MsgHook, ADeletedHookLeavesItsChain) {
  FakeWindows windows;
  NamedHook older("older", windows.journal);
  older.HookWindow(kA);
  {
    // The inner scope ends without an explicit unhook, so the destructor has to take the hook out.
    // Otherwise the chain would still point to a dead object.
    NamedHook newer("newer", windows.journal);
    newer.HookWindow(kA);
  }
  windows.Send(kA, pvwm::kSetFocus);
  EXPECT_EQ(windows.journal, (std::vector<std::string>{"older 7", "own 7"}));
}

}  // namespace
