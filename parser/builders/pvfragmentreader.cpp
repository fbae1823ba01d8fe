/*
 * Each call runs a PVDocBuilder of its own, so no builder state passes from one read to the next.
 */
#include "parser/builders/pvfragmentreader.h"

#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "parser/builders/pvdocbuilder.h"

#include <string>

bool pvReadMarkupFragment(PVDocument& into, std::u16string_view text, PVNode* context, PVEntityTable* entities,
                          const PVWChar* path) {
  PVDocBuilder builder;
  // Context and outside-text mode have to be set before the parse starts.
  builder.SetContextElement(context);
  builder.SetOutsideText(true);
  // The builder reads from a terminated text of its own.
  const std::u16string markup(text);
  return builder.ParseTextFrom(&into, markup.c_str(), static_cast<PVInt32>(markup.size()), entities, path ? path : u"");
}

std::unique_ptr<PVDocument> pvReadEntityText(PVDocument& document, PVEntityRefNode& node, const PVWChar* base) {
  PVDocBuilder builder;
  // The builder hands back a raw pointer; ownership is taken here.
  return std::unique_ptr<PVDocument>(builder.ParseSubDocument(&node, &document, base));
}
