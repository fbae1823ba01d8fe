#pragma once

#include <string>
#include <string_view>

// Tag tips: after the mouse rests over an element or a tracked change, a
// small window shows its label and attributes, or who made the change and
// when. A first tip comes after 800 ms of rest, later ones after 200 ms
// while the user moves from object to object, and an 800 ms cool-down
// follows when the mouse leaves. The window layer feeds the events in and
// carries the timers and the tip window out.

// What is under the mouse: nothing, a node or a revision mark; two records
// are the same object when their pointers are.
struct PVHoverRecord {
  enum Kind { kNothing = 0, kNode = 1, kRevisionMark = 2 };
  Kind kind = kNothing;
  const void* object = nullptr;
  bool operator==(const PVHoverRecord& other) const { return object == other.object; }
};

class PVTagTipHost {
public:
  virtual ~PVTagTipHost() = default;
  virtual bool ShowsTagTips() const = 0;
  virtual PVHoverRecord HitTestForTip() = 0;
  // Builds and shows the tip of the object (nothing when it has none to show).
  virtual void ShowTipFor(const PVHoverRecord& hover) = 0;
  virtual void HideTip() = 0;
  virtual void StartTimer(int timer, int milliseconds) = 0;
  virtual void KillTimer(int timer) = 0;
};

class PVTagTips {
public:
  static constexpr int kShowTimer = 101;
  static constexpr int kCoolDownTimer = 102;
  static constexpr int kLeaveTimer = 103;
  static constexpr int kFirstDelay = 800;
  static constexpr int kNextDelay = 200;
  static constexpr int kCoolDown = 800;
  static constexpr int kLeavePoll = 100;

  explicit PVTagTips(PVTagTipHost& host) : host_(host) {}

  // The process-wide switch (messages 1526 and 1527).
  static void SetEnabled(bool on);
  static bool IsEnabled();

  void OnMouseMove();
  void OnTimer(int timer);
  // A click, an activation or a menu: the tip goes. For a key the object
  // also becomes the dismissed one, whose tip does not come back until the
  // mouse reaches another object.
  void OnDismiss(bool byKey);
  void OnDisable();

  bool IsTipShown() const { return tipShown_; }

private:
  PVTagTipHost& host_;
  PVHoverRecord current_;
  PVHoverRecord dismissed_;
  bool tipShown_ = false;
  bool coolDown_ = false;
};

// The tip text wrapped: a run (text between line or form feeds) longer than
// 100 characters is cut into pieces of at most 100, at a blank where one is,
// joined by a line feed and four blanks; the blank cut at begins the next piece.
std::u16string pvTipWrapText(std::u16string_view text);

// Where a tip of the size goes for the cursor: below and right of it, or
// above and left when it would pass the screen's right or bottom edge.
struct PVTipPlacement {
  int x = 0, y = 0;
};
PVTipPlacement pvPlaceTip(int cursorX, int cursorY, int width, int height, int screenRight, int screenBottom);
