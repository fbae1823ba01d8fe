/*
 * Turns a document's computed styles into text with a fixed line order. pvDumpComputedStyles walks
 * the nodes in document order, asks the engine for three styles per node and prints the node path
 * followed by the properties in number order. The name and pixel helpers supply parts of these
 * lines and fall back to a number, or to nothing, where no name or pixel size can be had.
 */
#include "style/pvstyledump.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"
#include "style/pvstyle.h"
#include "style/pvstyleengine.h"
#include "style/pvunits.h"

#include <cstdio>

namespace {

std::string nodeName(const PVNode* node, const PVDocType* docType) {
  switch (node->GetKind()) {
    case kKindComment: return "#comment";
    case kKindPI: return "#pi";
    case kKindMarkedSection: return "#marked-section";
    case kKindEntityRef: return "#entity-ref";
    case kKindCharRef: return "#char-ref";
    default: break;
  }
  // Without a document type only the pseudo-element names are looked up. An id that has no name
  // prints as its number, so 12 becomes "#12".
  const PVInt16 id = node->GetElementId();
  const PVWChar* name = docType ? docType->ElementName(id) : PVDocType::PseudoElementName(id);
  return name ? pvToUtf8(pvU16View(name)) : "#" + std::to_string(id);
}

std::string pixels(const PVStylePropValue& value, const PVUnitDevice* device) {
  const auto* length = pvStyleValueAs<PVStyleLengthValue>(&value);
  // Length kinds that come after kLengthPixels get no pixel figure, so this test depends on the
  // order of the enumeration.
  if (!length || length->GetKind() > kLengthPixels) return {};
  const PVLength record{length->GetNumber(), length->GetKind()};
  float px = 0;
  if (!record.ToPixels(device, &px, false)) return {};
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, " (%gpx)", double(px));
  return buffer;
}

void dumpStyle(std::string& out, const PVStyle& style, const char* prefix, const PVUnitDevice* device) {
  for (int id = 0; id < kStylePropCount; ++id) {
    const PVStylePropValue* value = style.FindProperty(id);
    if (!value) continue;
    const std::u16string_view name = pvStylePropertyName(id);
    out += "  " + std::string(prefix) + std::to_string(id) + " " + (name.empty() ? "#31" : pvToUtf8(name)) +
           ": " + value->ToText() + pixels(*value, device) + "\n";
  }
}

}  // namespace

std::string pvStyleNodePath(const PVNode* node, const PVDocument& document) {
  const PVDocType* docType = document.GetDocType();
  std::string path;
  // The path grows from the node upwards, each step put in front. The document root adds no step,
  // so the root itself, like a null node, ends as "/".
  for (; node && node->GetKind() != kKindDocRoot; node = node->GetParent()) {
    const std::string name = nodeName(node, docType);
    int position = 1;
    // Only earlier siblings of the same kind and element id count: a para that follows a title and
    // two other paras becomes para[3].
    for (const PVNode* s = node->GetPrev(); s; s = s->GetPrev())
      if (s->GetKind() == node->GetKind() && s->GetElementId() == node->GetElementId()) ++position;
    path = "/" + name + "[" + std::to_string(position) + "]" + path;
  }
  return path.empty() ? "/" : path;
}

std::string pvDumpComputedStyles(const PVDocument& document, const PVStyleEngine& engine,
                                 const PVUnitDevice* device) {
  std::string out;
  PVDocType* docType = document.GetDocType();
  for (const PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder()) {
    // The last argument picks the part: 0 the node itself, 1 its :before and 2 its :after,
    // matching the prefixes used below. An unstyled part has to come back as an empty style and
    // not as null, since all three are dereferenced.
    const std::unique_ptr<PVStyle> style = engine.ComputeStyle(node, docType, 0);
    const std::unique_ptr<PVStyle> before = engine.ComputeStyle(node, docType, 1);
    const std::unique_ptr<PVStyle> after = engine.ComputeStyle(node, docType, 2);
    if (!node->IsElement() && style->Empty() && before->Empty() && after->Empty()) continue;
    out += pvStyleNodePath(node, document) + "\n";
    dumpStyle(out, *style, "", device);
    dumpStyle(out, *before, ":before ", device);
    dumpStyle(out, *after, ":after ", device);
  }
  return out;
}
