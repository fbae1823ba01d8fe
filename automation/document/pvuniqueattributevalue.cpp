/*
 * Finds a free attribute value by gathering the folded values in use into a set and then trying
 * numbered candidates against it. One walk over the document thus serves all the tries.
 */
#include "automation/document/pvuniqueattributevalue.h"

#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "platform/text/pvcase.h"

#include <string>
#include <unordered_set>

namespace {

// Both the set and the candidates must go through this, or values that differ only in case would
// count as different.
std::u16string folded(std::u16string text) {
  for (char16_t& c : text) c = pvToLower(c);
  return text;
}

std::u16string numbered(std::u16string_view prefix, long number) {
  std::u16string text(prefix);
  for (char c : std::to_string(number)) text += char16_t(c);
  return text;
}

// The values of the attribute in the document, folded.
std::unordered_set<std::u16string> valuesOf(const PVDocEditor& editor, const std::u16string& attribute) {
  std::unordered_set<std::u16string> values;
  const PVDocument* document = editor.GetDocument();
  // The walk starts below the root, so the root itself is not looked at.
  PVNode* first = document ? document->GetRoot()->GetFirstChild() : nullptr;
  for (PVNode* node = first; node; node = node->NextInDocOrder()) {
    if (!node->IsAttrElement()) continue;
    if (std::optional<std::u16string> value = editor.GetAttributeValue(node, attribute.c_str()))
      values.insert(folded(std::move(*value)));
  }
  return values;
}

}  // namespace

std::optional<std::u16string> pvUniqueAttributeValue(const PVDocEditor& editor, std::u16string_view attribute,
                                                     std::u16string_view prefix, long start, long tries) {
  const std::unordered_set<std::u16string> taken = valuesOf(editor, std::u16string(attribute));
  const long limit = start + tries;
  // The first candidate is the prefix alone unless the start is above 0;
  // every later one carries its number.
  std::u16string value = start > 0 ? numbered(prefix, start) : std::u16string(prefix);
  // With prefix "a", start 0 and 3 tries the candidates are "a", "a1" and "a2"; with start 5 and 2
  // tries, "a5" and "a6". Only the lookup is folded: the value returned keeps the prefix's case.
  for (long number = start; number < limit; value = numbered(prefix, ++number))
    if (!taken.count(folded(value))) return value;
  return std::nullopt;
}
