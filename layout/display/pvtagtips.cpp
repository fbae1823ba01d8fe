/*
 * Decides when a tag tip appears and goes, and wraps and places its text. Mouse moves start the
 * show timer; when it fires, the object under the mouse is tested again and a leave timer begins
 * to poll. Once the mouse has left, a cool-down timer runs, and until it ends the next tip needs
 * only the short delay.
 */
#include "layout/display/pvtagtips.h"

namespace {

bool gTipsEnabled = true;
constexpr std::size_t kMaxRun = 100;
constexpr std::u16string_view kContinuation = u"\n    ";

bool IsRunBreak(char16_t c) { return c == u'\n' || c == u'\f'; }

// Appends the run cut into pieces of at most kMaxRun characters.
void AppendWrappedRun(std::u16string& out, std::u16string_view run) {
  bool first = true;
  while (run.size() > kMaxRun) {
    std::size_t cut = kMaxRun;
    // If the character after a full piece is a blank, the piece ends on a word and the cut stays
    // at 100.
    if (run[kMaxRun] != u' ') {
      // The search skips index 0, because a cut there would remove nothing and the loop would not
      // end. A blank at index 95 is found at 94 in the substring, so the cut is 95.
      const std::size_t blank = run.substr(1, kMaxRun - 1).rfind(u' ');
      if (blank != std::u16string_view::npos) cut = blank + 1;
    }
    if (!first) out += kContinuation;
    out += run.substr(0, cut);
    run.remove_prefix(cut);
    first = false;
  }
  if (!first) out += kContinuation;
  out += run;
}

}  // namespace

void PVTagTips::SetEnabled(bool on) { gTipsEnabled = on; }
bool PVTagTips::IsEnabled() { return gTipsEnabled; }

void PVTagTips::OnMouseMove() {
  if (!host_.ShowsTagTips()) return;
  const PVHoverRecord hover = host_.HitTestForTip();
  // With a tip up and a null object in the new record, the comparison below now finds both equal
  // and returns; the leave timer then hides the tip.
  if (hover.kind == PVHoverRecord::kNothing) current_ = {};
  if (!gTipsEnabled) return;
  if (tipShown_) {
    if (hover == current_) return;
    host_.HideTip();
    tipShown_ = false;
    current_ = hover;
    host_.StartTimer(kShowTimer, kNextDelay);
    return;
  }
  // Every move over an object starts its wait again: tips come after rest.
  if (hover.kind == PVHoverRecord::kNothing) return;
  if (!coolDown_) {
    current_ = hover;
    host_.StartTimer(kShowTimer, kFirstDelay);
  } else if (!(hover == dismissed_)) {
    current_ = hover;
    host_.StartTimer(kShowTimer, kNextDelay);
    dismissed_ = {};
    // Without this the pending cool-down could end during the new wait and bring back the long
    // delay.
    host_.KillTimer(kCoolDownTimer);
  }
}

void PVTagTips::OnTimer(int timer) {
  if (!host_.ShowsTagTips()) return;
  // Each timer is stopped as it fires, so polling goes on only where a case starts it again.
  host_.KillTimer(timer);
  switch (timer) {
    case kShowTimer: {
      const PVHoverRecord hover = host_.HitTestForTip();
      if (hover.kind != PVHoverRecord::kNothing && hover == current_ && !(hover == dismissed_)) {
        host_.ShowTipFor(hover);
        tipShown_ = true;
      }
      // Set even if no tip was shown, so the move to the next object already gets the short delay.
      coolDown_ = true;
      host_.StartTimer(kLeaveTimer, kLeavePoll);
      break;
    }
    case kLeaveTimer: {
      const PVHoverRecord hover = host_.HitTestForTip();
      if (hover.kind == PVHoverRecord::kNothing || !(hover == current_)) {
        host_.HideTip();
        tipShown_ = false;
        host_.StartTimer(kCoolDownTimer, kCoolDown);
        dismissed_ = {};
        if (hover.kind == PVHoverRecord::kNothing) current_ = {};
      }
      if (hover.kind != PVHoverRecord::kNothing) host_.StartTimer(kLeaveTimer, kLeavePoll);
      break;
    }
    case kCoolDownTimer:
      coolDown_ = false;
      break;
    default:
      break;
  }
}

void PVTagTips::OnDismiss(bool byKey) {
  if (!host_.ShowsTagTips()) return;
  host_.KillTimer(kShowTimer);
  host_.HideTip();
  // Must come before current_ is cleared, or the dismissed object would be lost.
  if (byKey) dismissed_ = current_;
  current_ = {};
  tipShown_ = false;
  coolDown_ = false;
}

// Does not ask ShowsTagTips, so a tip still goes when the host no longer wants tips.
void PVTagTips::OnDisable() {
  host_.HideTip();
  current_ = {};
  tipShown_ = false;
  coolDown_ = false;
}

std::u16string pvTipWrapText(std::u16string_view text) {
  bool longRun = false;
  // Using <= lets a text that ends in a break finish with one empty run; start then passes the
  // size and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = start;
    while (end < text.size() && !IsRunBreak(text[end])) ++end;
    longRun = longRun || end - start > kMaxRun;
    start = end + 1;
  }
  if (!longRun) return std::u16string(text);
  std::u16string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsRunBreak(text[end])) ++end;
    AppendWrappedRun(out, text.substr(start, end - start));
    if (end < text.size()) out += text[end];
    start = end + 1;
  }
  return out;
}

PVTipPlacement pvPlaceTip(int cursorX, int cursorY, int width, int height, int screenRight, int screenBottom) {
  constexpr int kBelowCursor = 20;
  constexpr int kBottomGap = 5;
  PVTipPlacement place;
  place.x = cursorX + width > screenRight ? screenRight - width : cursorX;
  // With the cursor at 1000, height 60 and screen bottom 1080, 1080 exceeds 1075, so the tip goes
  // to 920.
  place.y = cursorY + height + kBelowCursor > screenBottom - kBottomGap ? cursorY - height - kBelowCursor
                                                                        : cursorY + kBelowCursor;
  return place;
}
