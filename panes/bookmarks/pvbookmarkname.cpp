/*
 * Derives a bookmark name from a selection and picks the row that a refilled bookmark list
 * selects, with free functions that keep no state.
 */
#include "panes/bookmarks/pvbookmarkname.h"

#include "model/document/pvspan.h"
#include "model/nodes/pvcontentnode.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t kLongName = 16;
constexpr std::u16string_view kSeparators = u" \t\r\n\u00A0.,;:!?\"'()[]{}<>/\\|";
constexpr std::u16string_view kShownAsBlanks = u"\t\r\n\u00A0";

int rowOf(const std::u16string* names, int count, const std::u16string& name) {
  const auto found = std::find(names, names + count, name);
  return found == names + count ? -1 : static_cast<int>(found - names);
}

}  // namespace

bool pvIsBookmarkSeparator(char16_t c) { return kSeparators.find(c) != std::u16string_view::npos; }
bool pvIsShownAsBlank(char16_t c) { return kShownAsBlanks.find(c) != std::u16string_view::npos; }

std::optional<std::u16string> pvProposeBookmarkName(const PVSpan& selection) {
  PVNode* node = selection.GetContainer();
  const PVUInt32 start = selection.GetStart();
  PVUInt32 end = selection.GetEnd();
  if (!node || !node->CanTakeText() || end <= start) return std::nullopt;
  end = std::min(end, node->GetLength());
  // The walk stops at the first child anchored at or past start, so it relies on children being in
  // anchor order. A child anchored exactly at start leaves no text and so no name.
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (child->GetAnchor() >= start) {
      end = std::min(end, child->GetAnchor());
      break;
    }
  if (end <= start) return std::nullopt;
  std::u16string name(static_cast<const PVContentNode*>(node)->GetText() + start, end - start);
  // "The annual report of sales" is cut at the blank at index 17, giving "The annual report". With
  // no separator from index 16 on, the whole text stays.
  if (name.size() > kLongName) {
    const auto cut = std::find_if(name.begin() + kLongName, name.end(), pvIsBookmarkSeparator);
    name.erase(cut, name.end());
  }
  while (!name.empty() && pvIsBookmarkSeparator(name.back())) name.pop_back();
  // A selection of separators alone arrives here empty and is returned as an empty name, not as
  // nullopt.
  std::replace_if(name.begin(), name.end(), pvIsShownAsBlank, u' ');
  return name;
}

int pvBookmarkRowToSelect(const std::u16string* names, int count, int previousRow, bool refreshOnly,
                          const std::u16string* oldName, const std::u16string* newName) {
  if (refreshOnly) return oldName ? rowOf(names, count, *oldName) : -1;
  // With previousRow 2 and two names left, row 1 is selected; a previousRow of -1 stays -1.
  if (oldName && newName && *oldName == *newName) return count == 0 ? -1 : std::min(previousRow, count - 1);
  return newName ? rowOf(names, count, *newName) : -1;
}
