#include "model/writer/pvwellformedcheck.h"

#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/editing/pvconstructtext.h"
#include "model/editing/pvdocumentlevel.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvpinode.h"
#include "model/writer/pvwritefailure.h"
#include "platform/text/pvprintf.h"

#include <string>
#include <string_view>

void pvCheckWritableInstruction(const PVPINode& instruction, bool xml) {
  const std::u16string text = instruction.GetInstructionText();
  const std::u16string_view close = xml ? u"?>" : u">";
  if (text.find(close) != std::u16string::npos) pvRefuseToWrite(kMsgInstructionClosedEarly, std::u16string(close));
  if (!xml) return;
  const std::u16string_view target = pvInstructionTarget(text);
  if (target.empty()) pvRefuseToWrite(kMsgInstructionWithoutTarget);
  if (pvIsReservedTarget(target)) pvRefuseToWrite(kMsgReservedInstructionTarget, std::u16string(target));
}

void pvCheckWritableComment(const PVCommentNode& comment) {
  const std::u16string_view text(comment.GetText() ? comment.GetText() : u"", comment.GetLength());
  if (!pvIsWellFormedConstructText(kKindComment, text)) pvRefuseToWrite(kMsgCommentClosedEarly);
}

void pvCheckWritableCharRef(const PVCharRefNode& reference, bool xml) {
  if (!xml || reference.HasName()) return;
  const PVUInt32 code = reference.GetCodePoint();
  if (code <= 0x10FFFF && pvIsReferableChar(PVInt32(code), true)) return;
  pvRefuseToWrite(kMsgCharRefOutsideCharset, pvSprintf(u"%04lX", unsigned(code)));
}

void PVDocumentLevelCheck::Element(const PVWChar* name) {
  if (rootSeen_) pvRefuseToWrite(kMsgSecondRootElement, name ? name : u"");
  rootSeen_ = true;
}

void PVDocumentLevelCheck::Text(const PVWChar* text, PVUInt32 count) {
  for (PVUInt32 i = 0; i < count; ++i)
    if (!pvIsDocumentLevelChar(text[i])) Other();
}

void PVDocumentLevelCheck::Other() { pvRefuseToWrite(kMsgDataAtDocumentLevel); }
