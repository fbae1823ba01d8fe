#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

#include <optional>
#include <string>
#include <string_view>

// The binding paths of form objects, as the forms designer writes them and
// the form control and the forms mapper walk them through the editor's DOM
// objects: a two-character lead ("./", not looked at), element steps each
// ended by "/", then optionally "@" and an attribute name. A step is a node
// name with an optional "[n]", n counted from 1 among the children of that
// name (every node type counts).

// The editor's DOM node interfaces, as the paths are walked by.
inline constexpr IID kQFDomNodeInterface = pvGuid("F0C72558-6D13-11D2-BD0A-00A024C36143");
inline constexpr IID kQFDomElementInterface = pvGuid("F0C72559-6D13-11D2-BD0A-00A024C36143");

// The path split at its last "@": the element path (with "/" appended when
// there is no attribute) and the attribute name, empty for none. A path
// ending in "@" names no attribute: its "@" becomes a step no node matches.
struct QFXPathTarget {
  std::u16string elementPath;
  std::u16string attribute;
};
QFXPathTarget qfSplitXPath(std::u16string_view path);

// How the n of a step is read: the form control reads it as the C
// library's strtol does (leading blanks, a sign, decimal digits), the
// mapper takes the leading decimal digits only. No digits give 0.
enum class QFStepNumber { kStrtol, kLeadingDigits };

// One step: the node name (compared exactly) and its position.
struct QFXPathStep {
  std::u16string name;
  long position = 1;
};

// The steps of an element path, one at a time from position 2 on.
class QFXPathSteps {
public:
  QFXPathSteps(std::u16string_view elementPath, QFStepNumber numbers) : rest_(elementPath), numbers_(numbers) {}

  // The next step, none at the end of the path; a step with a "]" but no
  // "[", a "[" but no "]", or a position below 1 makes the walk fail
  // (Failed()).
  std::optional<QFXPathStep> Next();
  bool Failed() const { return failed_; }

private:
  std::u16string rest_;
  QFStepNumber numbers_;
  bool failed_ = false;
};

// Walks the element path from `start` through the nodes' firstChild,
// nextSibling and nodeName: true with the node reached, false when a step
// fails or a call fails. A path without steps reaches start itself; from a
// null start every step fails.
bool qfWalkXPath(IDispatch* start, std::u16string_view elementPath, QFStepNumber numbers,
                 PVComPtr<IDispatch>& reached);

// The form control's look-up (GetNodeByXPath): the node, or the attribute
// node (getAttributeNode of the element reached), that the whole path
// reaches from `parent` taken as a DOM node; null when parent is no DOM
// node, the walk fails or the element has no such attribute.
PVComPtr<IDispatch> qfNodeByXPath(std::u16string_view path, IDispatch* parent);

// Whether the element part of the path reaches a node from `parent` taken
// as a DOM node (the attribute is not looked at), as the form control's
// CheckAllNodesExist asks of every bound object.
bool qfXPathElementExists(std::u16string_view path, IDispatch* parent);
