#include "parser/pvstarttagextras.h"

#include "parser/pvxmlattrs.h"

std::vector<PVStartTagExtra> pvStartTagExtras(const XmlAttrList* list) {
  std::vector<PVStartTagExtra> extras;
  if (!list) return extras;
  for (const XmlAttrEntry& entry : list->entries) {
    if (entry.kind == kXmlAttrOrdinary) continue;
    extras.push_back({static_cast<PVUInt32>(entry.kind), static_cast<PVUInt32>(entry.position),
                      xmlAttrName(list, &entry), xmlAttrValue(list, &entry)});
  }
  return extras;
}
