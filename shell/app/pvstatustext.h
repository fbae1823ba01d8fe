#pragma once

#include <mutex>
#include <string>
#include <string_view>

// The status text the main frame keeps: any thread may set it; the copy is
// replaced under a lock that is released before the frame is told, so that a
// caller on another thread never holds it while the interface thread shows
// the text.
class PVStatusText {
public:
  // Replaces the kept copy when the text differs; true when it changed.
  bool Set(std::u16string_view text);
  std::u16string Get() const;

private:
  mutable std::mutex lock_;
  std::u16string text_;
};
