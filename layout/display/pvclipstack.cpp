/*
 * Keeps the current clip and a stack of saved ones; Restore without a matching Save changes
 * nothing.
 */
#include "layout/display/pvclipstack.h"

#include <algorithm>

std::optional<PVDocRect> PVClipStack::Current() const { return current_; }

void PVClipStack::Intersect(const PVDocRect& rect) {
  if (!current_) {
    current_ = rect;
    return;
  }
  const PVInt32 left = std::max(current_->left, rect.left), top = std::max(current_->top, rect.top);
  const PVInt32 right = std::min(current_->Right(), rect.Right()), bottom = std::min(current_->Bottom(), rect.Bottom());
  // Rectangles without a common part leave an empty clip, not none: no clip would mean that
  // drawing is unrestricted.
  current_ = PVDocRect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void PVClipStack::Save() { saved_.push_back(current_); }

void PVClipStack::Restore() {
  if (saved_.empty()) return;
  current_ = saved_.back();
  saved_.pop_back();
}

void PVClipStack::Remove() { current_.reset(); }
