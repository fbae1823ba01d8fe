/*
 * Checks nodes just before they are written and calls pvRefuseToWrite for content whose markup
 * would end too early or break XML's rules. The free functions each judge one node, while
 * PVDocumentLevelCheck remembers across calls whether a root element has been met.
 */
#include "model/pvwellformedcheck.h"

#include "base/pvxmlnamechars.h"
#include "model/pvcharrefnode.h"
#include "model/pvcommentnode.h"
#include "model/pvpinode.h"
#include "model/pvwritefailure.h"
#include "platform/text/pvprintf.h"

#include <string>
#include <string_view>

namespace {

bool isXmlSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool isHighSurrogate(PVWChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(PVWChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at text[i]; i moves past it.
PVInt32 nextCodePoint(std::u16string_view text, std::size_t& i) {
  // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its
  // partner is returned as it stands.
  const PVWChar c = text[i++];
  if (isHighSurrogate(c) && i < text.size() && isLowSurrogate(text[i]))
    return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  return c;
}

// The target of an XML instruction: the name it opens with, up to white
// space or its end; empty when the text does not open with a name.
std::u16string_view xmlTarget(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !isXmlSpace(text[i])) {
    const std::size_t at = i;
    const PVInt32 c = nextCodePoint(text, i);
    if (!(at == 0 ? isXmlNameStart(c) : isXmlNameChar(c))) return {};
  }
  return text.substr(0, i);
}

bool isReservedTarget(std::u16string_view target) {
  if (target.size() != 3) return false;
  constexpr std::u16string_view kXml = u"xml";
  // Setting bit 0x20 folds ASCII capitals, so "XML" and "Xml" are reserved as well.
  for (std::size_t i = 0; i < 3; ++i)
    if ((target[i] | 0x20) != kXml[i]) return false;
  return true;
}

}  // namespace

void pvCheckWritableInstruction(const PVPINode& instruction, bool xml) {
  const std::u16string text = instruction.GetInstructionText();
  const std::u16string_view close = xml ? u"?>" : u">";
  // In XML a lone ">" may stand in the text, since only "?>" ends the instruction.
  if (text.find(close) != std::u16string::npos) pvRefuseToWrite(kMsgInstructionClosedEarly, std::u16string(close));
  if (!xml) return;
  const std::u16string_view target = xmlTarget(text);
  if (target.empty()) pvRefuseToWrite(kMsgInstructionWithoutTarget);
  if (isReservedTarget(target)) pvRefuseToWrite(kMsgReservedInstructionTarget, std::u16string(target));
}

void pvCheckWritableComment(const PVCommentNode& comment) {
  const std::u16string_view text(comment.GetText() ? comment.GetText() : u"", comment.GetLength());
  // A final '-' would run into the closing "-->", which puts "--" inside the comment.
  if (text.find(u"--") != std::u16string_view::npos || (!text.empty() && text.back() == u'-'))
    pvRefuseToWrite(kMsgCommentClosedEarly);
}

void pvCheckWritableCharRef(const PVCharRefNode& reference, bool xml) {
  if (!xml || reference.HasName()) return;
  const PVUInt32 code = reference.GetCodePoint();
  // The range is tested before the cast, because a code above 0x7FFFFFFF would not fit the signed
  // type.
  if (code <= 0x10FFFF && isXmlCharacter(PVInt32(code))) return;
  pvRefuseToWrite(kMsgCharRefOutsideCharset, pvSprintf(u"%04lX", unsigned(code)));
}

void PVDocumentLevelCheck::Element(const PVWChar* name) {
  if (rootSeen_) pvRefuseToWrite(kMsgSecondRootElement, name ? name : u"");
  rootSeen_ = true;
}

void PVDocumentLevelCheck::Text(const PVWChar* text, PVUInt32 count) {
  // Testing single units is enough, as XML white space has no character outside the BMP.
  for (PVUInt32 i = 0; i < count; ++i)
    if (!isXmlSpace(text[i])) Other();
}

void PVDocumentLevelCheck::Other() { pvRefuseToWrite(kMsgDataAtDocumentLevel); }
