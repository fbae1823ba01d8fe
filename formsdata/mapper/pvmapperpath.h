#pragma once

#include <optional>
#include <string>
#include <string_view>

// An item's binding path as the forms designer writes it: a two-character
// lead ("./"), element steps each ended by "/", then optionally "@" and an
// attribute name. A step is a node name with an optional "[n]", n counted
// from 1 among the same-named children.

// The path split at its last "@": the element path (with "/" appended
// when there is no attribute) and the attribute name, empty for the
// node's text. A path ending in "@" names no attribute: its "@" becomes a
// step that no node matches.
struct PVMapperTarget {
  std::u16string elementPath;
  std::u16string attribute;
};
PVMapperTarget pvSplitMapperPath(std::u16string_view path);

// One step of an element path: the node name and its position among the
// same-named children.
struct PVMapperStep {
  std::u16string name;
  long position = 1;
};

// The steps of an element path, one at a time from position 2 on.
class PVMapperSteps {
public:
  explicit PVMapperSteps(std::u16string_view elementPath) : rest_(elementPath) {}

  // The next step, none at the end of the path; a step with a "]" but no
  // "[", a "[" but no "]", or a position that is not a number from 1
  // makes the walk fail (Failed()).
  std::optional<PVMapperStep> Next();
  bool Failed() const { return failed_; }

private:
  std::u16string rest_;
  bool failed_ = false;
};
