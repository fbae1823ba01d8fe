/*
 * Turns the runs reported by the colour scanners into attribute bits, one byte per character of a
 * line. Both run methods check the colouring settings first, then map the kind of run to a bit
 * pattern that Mark ORs in. Bits are only ever added, so overlapping runs may arrive in any order.
 */
#include "sourceview/colour/srceditcoloursink.h"

#include "sourceview/colour/srceditmarkupsyntax.h"

#include <algorithm>

void SrcEditAttributeSink::Mark(PVInt32 start, PVInt32 end, PVUInt8 bits) {
  // Clamping both ends drops the part of a run outside the line; an empty or reversed range marks
  // nothing.
  end = std::min<PVInt32>(end, PVInt32(attributes_.size()));
  for (PVInt32 i = std::max(start, 0); i < end; ++i) attributes_[std::size_t(i)] |= bits;
}

void SrcEditAttributeSink::ScriptRun(PVInt32 start, PVInt32 end, PVInt32 kind) {
  if (!colouring_.script) return;
  switch (kind) {
    case kScriptKeyword: Mark(start, end, 0x21); break;
    case kScriptNumber: Mark(start, end, 0x81); break;
    case kScriptDoubleQuoted:
    case kScriptSingleQuoted: Mark(start, end, 0x11); break;
    case kScriptComment1:
    case kScriptComment2: Mark(start, end, 0x09); break;
    default: Mark(start, end, 0x01); break;
  }
}

void SrcEditAttributeSink::MarkupRun(PVInt32 start, PVInt32 end, PVInt32 kind, PVInt32, PVInt32 flavour) {
  const bool scriptKind = kind == kStateScriptBody || kind == kStateScriptTag;
  // Quoted values in a SCRIPT tag have kinds of their own, so they follow the html setting.
  if (scriptKind ? !colouring_.script : !colouring_.html) return;
  switch (kind) {
    case kStateTag:
      Mark(start, end, flavour == kFlavourStartTag ? 0x06 : flavour == kFlavourEndTag ? 0x02 : 0x20);
      break;
    case kStateMarkedSection:
    case kStateDeclaration:
    case kStateSubset:
    case kStateOtherMarkup: Mark(start, end, 0x20); break;
    case kStateComment: Mark(start, end, 0x08); break;
    case kStateServerBlock: Mark(start, end, 0x80); break;
    case kStateScriptBody: Mark(start, end, 0x01); break;
    case kStateScriptTag: Mark(start, end, 0x07); break;
    case kRunSingleQuoted:
    case kRunDoubleQuoted: Mark(start, end, 0x10); break;
    case kRunEntityRef:
      if (colouring_.entityRefs) Mark(start, end, 0x40);
      break;
    default: break;
  }
}
