/*
 * Copies the attributes of the wanted classes from a start tag's list into a new object, in two
 * passes: the first adds up the sizes to reserve, the second adds the entries.
 */
#include "model/nodes/pvextraattrs.h"

#include "parser/instance/pvxmlattrs.h"

// The parser side of the extra attributes: building them from the parser's
// attribute list of a start tag.

PVExtraAttrs* PVExtraAttrs::FromStartTag(const XmlAttrList* list, PVUInt32 mask) {
  // Also keeps a null list away from the loops below.
  if (!StartTagHasClass(list, mask)) return nullptr;
  auto* extra = new PVExtraAttrs;
  std::size_t poolSize = 0, count = 0;
  for (const XmlAttrEntry& entry : list->entries) {
    if (!(PVUInt32(entry.kind) & mask)) continue;
    ++count;
    poolSize += std::u16string_view(xmlAttrName(list, &entry)).size() +
                std::u16string_view(xmlAttrValue(list, &entry)).size() + 2;
  }
  extra->entries_.reserve(count);
  extra->pool_.reserve(poolSize);
  // Positions close up over entries left out: position 3 after two non-ordinary entries outside
  // the mask is stored as 1.
  PVUInt32 skipped = 0;
  for (const XmlAttrEntry& entry : list->entries) {
    if (PVUInt32(entry.kind) & mask)
      extra->Add(PVUInt32(entry.kind), xmlAttrName(list, &entry), xmlAttrValue(list, &entry),
                 PVUInt32(entry.position) - skipped);
    else if (entry.kind != kXmlAttrOrdinary)
      ++skipped;
  }
  return extra;
}

bool PVExtraAttrs::StartTagHasClass(const XmlAttrList* list, PVUInt32 mask) {
  if (!list) return false;
  for (const XmlAttrEntry& entry : list->entries)
    if (PVUInt32(entry.kind) & mask) return true;
  return false;
}
