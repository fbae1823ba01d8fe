/*
 * Guards one string with a mutex; Get returns a copy, so readers keep no reference into it.
 */
#include "shell/app/pvstatustext.h"

bool PVStatusText::Set(std::u16string_view text) {
  const std::lock_guard<std::mutex> guard(lock_);
  if (text_ == text) return false;
  text_ = text;
  return true;
}

std::u16string PVStatusText::Get() const {
  const std::lock_guard<std::mutex> guard(lock_);
  return text_;
}
