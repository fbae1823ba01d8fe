/*
 * Walks the parser's general entity sets by index and builds one PVEntityDefSet from each, looking
 * up every name and text handle in that table's own pools. An index with no table is skipped, so a
 * set's place in the result can be lower than its parser index.
 */
#include "parser/builders/pventitysetsfromparser.h"

#include "parser/dtd/pventities.h"
#include "parser/input/pvparsertypes.h"

namespace {

// The upper bound relies on the numeric order of the kind constants.
bool keptKind(PVUInt32 kind) {
  return kind != 0 && kind != kEntityDoctype && kind <= kEntityInternalPi;
}

PVEntityDefSet copySet(const EntityDefinitions& definitions, const PVWChar* name) {
  PVEntityDefSet set(name ? name : u"");
  for (const EntityDefinitionData& d : definitions.definitions) {
    if (!keptKind(d.kind)) continue;
    PVEntitySetEntry entry;
    entry.name = definitions.names.ViewAt(d.name);
    entry.kind = static_cast<PVUInt16>(d.kind);
    entry.text = definitions.texts.ViewAt(d.text);
    entry.publicId = definitions.texts.ViewAt(d.publicId);
    entry.notation = definitions.texts.ViewAt(d.notation);
    set.Add(std::move(entry));
  }
  return set;
}

}  // namespace

PVSharedEntitySets pvEntitySetsFromParserTables() {
  auto sets = std::make_shared<PVEntitySetList>();
  for (std::size_t i = 0; i < generalEntitySetCount(); ++i)
    if (const EntityDefinitions* definitions = generalEntitySet(i))
      sets->push_back(copySet(*definitions, generalEntitySetName(i)));
  return sets;
}
