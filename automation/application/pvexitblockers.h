#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The programs that keep the editor from exiting: pairs of a program's name
// and the message shown when the user tries to close, in the order they
// were registered; one pair per name.
class PVExitBlockers {
public:
  // Adds the pair unless the name is already listed.
  void Prevent(std::u16string_view name, std::u16string_view message);
  // Removes the first pair of that name.
  void Allow(std::u16string_view name);
  // The message of the first pair; none when nothing blocks the exit.
  std::optional<std::u16string> FirstMessage() const;
  void Clear() { entries_.clear(); }

private:
  std::vector<std::pair<std::u16string, std::u16string>> entries_;
};
