/*
 * Finds content that cannot be written as markup that reads back the same, and hands it to
 * pvRefuseToWrite. pvConstructTextRefusal only returns a verdict, where an empty refusal means the
 * text can be written; the pvCheckWritable functions for text and constructs act on that verdict
 * through refuse. PVDocumentLevelCheck keeps state between calls, so one object has to follow one
 * document from its start.
 */
#include "model/writer/pvwellformedcheck.h"

#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvextraattrs.h"
#include "model/editing/pvconstructtext.h"
#include "model/editing/pvdocumentlevel.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvpinode.h"
#include "model/writer/pvwritefailure.h"
#include "platform/text/pvprintf.h"
#include "platform/text/pvutf.h"

#include <string>
#include <string_view>

namespace {

// The first half of a surrogate pair that stands without its other half.
std::size_t loneSurrogateAt(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // The position is saved first because decoding moves the index on. A complete pair decodes to
    // a value above the surrogate range, so only a lone half is caught.
    const std::size_t at = i;
    const char32_t c = pvNextCodePoint(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) return at;
  }
  return std::u16string_view::npos;
}

PVWriteRefusal instructionRefusal(std::u16string_view text, bool xml) {
  const std::u16string_view close = xml ? u"?>" : u">";
  // The closing delimiter depends on the syntax: a>b is refused in SGML, where ">" ends the
  // instruction, but passes this test in XML. The target rules after it apply to XML only.
  if (text.find(close) != std::u16string_view::npos) return {kMsgInstructionClosedEarly, std::u16string(close)};
  if (!xml) return {};
  const std::u16string_view target = pvInstructionTarget(text);
  if (target.empty()) return {kMsgInstructionWithoutTarget, {}};
  if (pvIsReservedTarget(target)) return {kMsgReservedInstructionTarget, std::u16string(target)};
  return {};
}

void refuse(const PVWriteRefusal& refusal) {
  if (refusal) pvRefuseToWrite(refusal.message, refusal.insert);
}

}  // namespace

// Lone surrogates are looked for first, whatever the kind; for kinds other than instructions and
// comments this is the only test. The message gets the code unit as at least four hexadecimal
// digits, such as D83D.
PVWriteRefusal pvConstructTextRefusal(PVInt32 kind, std::u16string_view text, bool xml) {
  if (const std::size_t at = loneSurrogateAt(text); at != std::u16string_view::npos)
    return {kMsgLoneSurrogate, pvSprintf(u"%04X", unsigned(text[at]))};
  if (kind == kKindPI) return instructionRefusal(text, xml);
  if (kind == kKindComment && !pvIsWellFormedConstructText(kKindComment, text)) return {kMsgCommentClosedEarly, {}};
  return {};
}

void pvCheckWritableInstruction(const PVPINode& instruction, bool xml) {
  refuse(pvConstructTextRefusal(kKindPI, instruction.GetInstructionText(), xml));
}

void pvCheckWritableComment(const PVCommentNode& comment) {
  const std::u16string_view text(comment.GetText() ? comment.GetText() : u"", comment.GetLength());
  // The flag matters only to instructions, so its value changes nothing here or for plain text.
  refuse(pvConstructTextRefusal(kKindComment, text, true));
}

void pvCheckWritableText(std::u16string_view text) {
  refuse(pvConstructTextRefusal(kKindContent, text, true));
}

// Declared and extra attributes are kept apart in the element, so both lists have to be gone
// through.
void pvCheckWritableAttrValues(const PVElement& element) {
  for (PVUInt16 i = 0; i < element.GetAttrCount(); ++i) pvCheckWritableText(pvU16View(element.GetAttrValueAt(i)));
  if (const PVExtraAttrs* extra = element.PeekExtraAttrs())
    for (int i = 0; i < extra->GetCount(); ++i) pvCheckWritableText(pvU16View(extra->GetValue(i)));
}

void pvCheckWritableCharRef(const PVCharRefNode& reference, bool xml) {
  if (!xml || reference.HasName()) return;
  const PVUInt32 code = reference.GetCodePoint();
  // The upper bound is tested before the cast to a signed type, so a huge code cannot turn
  // negative on its way to the character test.
  if (code <= 0x10FFFF && pvIsReferableChar(PVInt32(code), true)) return;
  pvRefuseToWrite(kMsgCharRefOutsideCharset, pvSprintf(u"%04lX", unsigned(code)));
}

// The first element is accepted and remembered; each later one is refused under its own name.
void PVDocumentLevelCheck::Element(const PVWChar* name) {
  if (rootSeen_) pvRefuseToWrite(kMsgSecondRootElement, name ? name : u"");
  rootSeen_ = true;
}

void PVDocumentLevelCheck::Text(const PVWChar* text, PVUInt32 count) {
  for (PVUInt32 i = 0; i < count; ++i)
    if (!pvIsDocumentLevelChar(text[i])) Other();
}

void PVDocumentLevelCheck::Other() { pvRefuseToWrite(kMsgDataAtDocumentLevel); }
