#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

class PVNode;

// The messages of text refused for breaking markup: a closing delimiter in a
// comment, instruction or CDATA section; a character XML does not allow.
inline constexpr PVUInt16 kMsgIllFormedConstructText = 9796;
inline constexpr PVUInt16 kMsgNoXmlChar = 9797;

// The text that comments, processing instructions and CDATA sections may
// hold and still be written as well-formed markup: a comment holds no "--"
// and does not end with "-", an instruction begins with its target and
// holds no "?>", a CDATA section holds no "]]>". Other nodes take any text.

// Whether the node is a comment, instruction or CDATA section, which hold
// text only: no node goes into one.
bool pvIsConstructNode(const PVNode* node);
// Whether the node's text [start, end) may give way to the text. A
// comment's last "-" is let in: typing goes on after it.
bool pvMayReplaceConstructText(const PVNode* node, PVUInt32 start, PVUInt32 end, std::u16string_view text);
// The target an XML instruction's text opens with, up to white space;
// empty when the text does not open with a name.
std::u16string_view pvInstructionTarget(std::u16string_view text);
// "xml" in any case, which XML keeps for its declaration.
bool pvIsReservedTarget(std::u16string_view target);
// Whether the text may be the whole content of a new node of the kind.
bool pvIsWellFormedConstructText(PVInt32 kind, std::u16string_view text);
// The first code unit of the text that XML does not allow, or -1: a lone
// half of a surrogate pair counts as allowed, since typing brings a pair one
// half at a time.
PVInt32 pvFirstNonXmlChar(std::u16string_view text);
// Whether a character reference to the code point may stand in the
// document: an XML document allows the characters of XML, an SGML one the
// characters below U+110000 that are not control characters other than tab
// and line ends.
bool pvIsReferableChar(PVInt32 codePoint, bool xml);
