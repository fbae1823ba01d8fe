/*
 * Picks the replacement text for one character of output, where null means that the character goes
 * out unchanged. The XML choice runs through predefined references, the encoding, a declared
 * entity name and at last a hexadecimal reference. The SGML choice looks at the neighbouring
 * characters instead and answers with decimal references.
 */
#include "model/writer/pvescapechar.h"

#include "base/encoding/pvcharrefs.h"
#include "model/document/pventitytable.h"

const PVWChar* charEntityRefFor(PVInt32 code, const PVEntityTable* table) {
  const PVWChar* name = charEntityNameFor(code);
  if (!name) return nullptr;
  if (table && table->IsUndeclared(table->Lookup(name))) return nullptr;
  return pvEntityRefText(name);
}

const PVWChar* pvEscapeChar(PVInt32 codePoint, PVInt32 encodingCode, const PVEntityTable* table) {
  // Comes before the encoding test: an encoding can carry "<" and "&", yet they have to be
  // replaced all the same.
  if (const PVWChar* ref = predefinedEntityRef(codePoint)) return ref;
  if (pvEncodingCarries(encodingCode, codePoint)) return nullptr;
  // A named entity is used only for characters the encoding cannot carry.
  if (const PVWChar* ref = charEntityRefFor(codePoint, table)) return ref;
  return hexCharRef(mapC1ForOutput(codePoint));
}

bool pvMayStartSgmlName(PVWChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' || c >= 0x80;
}

namespace {

bool opensMarkup(std::u16string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return true;
  const PVWChar next = text[at + 1];
  if (text[at] == u'&') return next == u'#' || pvMayStartSgmlName(next);
  return next == u'/' || next == u'!' || next == u'?' || next == u'>' || pvMayStartSgmlName(next);
}

}  // namespace

const PVWChar* pvEscapeSgmlChar(std::u16string_view text, std::size_t at, PVInt32 codePoint,
                                PVInt32 encodingCode) {
  switch (codePoint) {
    case u'<':
    case u'&': return opensMarkup(text, at) ? decimalCharRef(codePoint) : nullptr;
    case u'>':
      return pvClosesSection(text, at) ? decimalCharRef(codePoint) : nullptr;
    default:
      return pvEncodingCarries(encodingCode, codePoint) ? nullptr : decimalCharRef(mapC1ForOutput(codePoint));
  }
}
