#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

class PVCharRefNode;
class PVCommentNode;
class PVElement;
class PVPINode;

// The constructs that markup cannot carry as they stand. The writer refuses
// them rather than write what no parser reads back: each check raises a
// PVWriteFailure whose message says what is wrong, and returns when the node
// can be written.

// XML: a target that is a name other than "xml" in any case, and no "?>"
// inside. SGML: no ">" inside (the instruction close of the reference
// syntax).
void pvCheckWritableInstruction(const PVPINode& instruction, bool xml);
// No "--" inside and no "-" at the end.
void pvCheckWritableComment(const PVCommentNode& comment);
// XML: a reference by number to a character of the Char production. A
// reference by function name is SGML's and is written as read.
void pvCheckWritableCharRef(const PVCharRefNode& reference, bool xml);
// No half of a surrogate pair without its other half: no encoding writes
// one as a character that reads back.
void pvCheckWritableText(std::u16string_view text);
// The attribute values of the element, as pvCheckWritableText.
void pvCheckWritableAttrValues(const PVElement& element);

// Why the writer would refuse a comment, processing instruction (kKindPI) or
// CDATA section (kKindMarkedSection) whose text is the given one: the
// message and its insert, or no message when it writes it. The checks above
// and the commands that make such nodes ask this one rule.
struct PVWriteRefusal {
  PVUInt16 message = 0;
  std::u16string insert;
  explicit operator bool() const { return message != 0; }
};
PVWriteRefusal pvConstructTextRefusal(PVInt32 kind, std::u16string_view text, bool xml);

// What stands beside the root element of an XML document: comments,
// instructions and white space only, and the one root element.
class PVDocumentLevelCheck {
public:
  // An element at document level; the second is refused (its name is told).
  void Element(const PVWChar* name);
  // Text at document level: refused unless white space.
  void Text(const PVWChar* text, PVUInt32 count);
  // A reference or a marked section at document level: refused.
  [[noreturn]] void Other();

private:
  bool rootSeen_ = false;
};

// Message numbers of the refusals.
inline constexpr PVUInt16 kMsgInstructionWithoutTarget = 63510;
inline constexpr PVUInt16 kMsgInstructionClosedEarly = 63511;
inline constexpr PVUInt16 kMsgCommentClosedEarly = 63512;
inline constexpr PVUInt16 kMsgCharRefOutsideCharset = 63513;
inline constexpr PVUInt16 kMsgSecondRootElement = 63514;
inline constexpr PVUInt16 kMsgDataAtDocumentLevel = 63515;
inline constexpr PVUInt16 kMsgReservedInstructionTarget = 63516;
inline constexpr PVUInt16 kMsgLoneSurrogate = 63100;
