/*
 * Decides which text comments, processing instructions and CDATA sections can hold without their
 * markup breaking, and which characters may be entered or referred to. An edit to an existing node
 * is judged on the text it would leave behind, while text for a new node is judged as it stands.
 * Both paths read an instruction's target with the same scanner. Nothing here changes a node;
 * callers get an answer and act on it.
 */
#include "model/editing/pvconstructtext.h"

#include "base/xml/pvxmlnamechars.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

bool holdsAny(std::u16string_view text, std::u16string_view delimiter) {
  return text.find(delimiter) != std::u16string_view::npos;
}

}  // namespace

bool pvIsConstructNode(const PVNode* node) {
  if (!node) return false;
  const PVInt32 kind = node->GetKind();
  return kind == kKindComment || kind == kKindPI || (kind == kKindMarkedSection && node->IsCDataSection());
}

bool pvMayReplaceConstructText(const PVNode* node, PVUInt32 start, PVUInt32 end, std::u16string_view text) {
  if (!node || !node->HasText() || !pvIsConstructNode(node)) return true;
  const PVInt32 kind = node->GetKind();
  const std::u16string_view old(static_cast<const PVContentNode*>(node)->GetText(), node->GetLength());
  // This must precede the substr calls, which throw when the position lies past the end.
  if (start > end || end > old.size()) return false;
  // The whole result is built because a delimiter can form across a seam: deleting "x" from "-x-"
  // leaves "--", though neither the old text nor the new piece holds it.
  std::u16string result(old.substr(0, start));
  result += text;
  result += old.substr(end);
  if (kind == kKindComment) return !holdsAny(result, u"--");
  // An instruction keeps a target: only a new one, given no text, is empty,
  // and no edit spoils a target that was a name ("<?plain<?>").
  if (kind == kKindPI) {
    if (result.empty() || !isXmlNameStart(result.front()) || holdsAny(result, u"?>")) return false;
    // A text whose target was already unreadable, such as "plain<", stays editable; one with a
    // readable target must keep one.
    return !pvInstructionTarget(result).empty() || pvInstructionTarget(old).empty();
  }
  // Only CDATA sections get this far, as other marked sections returned at the top.
  return !holdsAny(result, u"]]>");
}

std::u16string_view pvInstructionTarget(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !pvIsXmlSpace(text[i])) {
    const std::size_t at = i;
    // pvNextCodePoint advances i, so a surrogate pair is tested as one character; at keeps the
    // position where it began.
    const PVInt32 c = PVInt32(pvNextCodePoint(text, i));
    if (!(at == 0 ? isXmlNameStart(c) : isXmlNameChar(c))) return {};
  }
  return text.substr(0, i);
}

bool pvIsReservedTarget(std::u16string_view target) {
  constexpr std::u16string_view kXml = u"xml";
  if (target.size() != kXml.size()) return false;
  // Setting bit 0x20 folds ASCII capitals: 'X' (0x58) becomes 'x' (0x78).
  for (std::size_t i = 0; i < kXml.size(); ++i)
    if ((target[i] | 0x20) != kXml[i]) return false;
  return true;
}

bool pvIsWellFormedConstructText(PVInt32 kind, std::u16string_view text) {
  switch (kind) {
    case kKindComment:
      // A final "-" would run into the closing "-->" and form "--" inside the comment.
      return !holdsAny(text, u"--") && !text.ends_with(u'-');
    case kKindPI: {
      const std::u16string_view target = pvInstructionTarget(text);
      return !target.empty() && !pvIsReservedTarget(target) && !holdsAny(text, u"?>");
    }
    case kKindMarkedSection:
      return !holdsAny(text, u"]]>");
    default:
      return true;
  }
}

PVInt32 pvFirstNonXmlChar(std::u16string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const PVWChar c = text[k];
    if ((c < 0xD800 || c > 0xDFFF) && !isXmlCharacter(c)) return PVInt32(c);
  }
  return -1;
}

bool pvIsReferableChar(PVInt32 codePoint, bool xml) {
  if (xml) return isXmlCharacter(codePoint);
  if (codePoint < 0 || codePoint > 0x10FFFF) return false;
  return codePoint >= 0x20 || codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD;
}
