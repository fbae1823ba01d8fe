#pragma once

#include "base/pvtypes.h"

#include <string>
#include <vector>

struct XmlAttrList;

// The namespace declarations and other special attributes of a start tag
// (class bits as the extra attributes use them), copied out of the parser's
// XML attribute list in tag order.
struct PVStartTagExtra {
  PVUInt32 classBits;
  PVUInt32 position;
  std::u16string name;
  std::u16string value;
};
std::vector<PVStartTagExtra> pvStartTagExtras(const XmlAttrList* list);
