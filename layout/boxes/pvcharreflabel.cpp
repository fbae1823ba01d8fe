/*
 * Labels a character reference by its name or else its code point; a node of another kind gets a
 * bare "#".
 */
#include "layout/boxes/pvcharreflabel.h"

#include "model/nodes/pvcharrefnode.h"

#include <cstdio>

std::u16string pvCharRefLabel(const PVNode* node) {
  const auto* reference = pvNodeCast<PVCharRefNode>(node);
  if (!reference) return u"#";
  if (reference->HasName()) return u"#" + std::u16string(reference->GetName());
  char digits[16];
  // At least four digits: 233 becomes #x00E9.
  std::snprintf(digits, sizeof digits, "#x%04lX", static_cast<unsigned long>(reference->GetCodePoint()));
  return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}
