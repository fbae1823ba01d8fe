#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "parser/dtd/pventities.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstringspace.h"

class PVRulesReader;
class PVRulesWriter;

// The sections of a compiled rules file that hold the parser's tables: the
// SGML declaration, the element table with its automata, the notations and
// the entity sets. Writers take the tables in force and return the offset
// of their section; readers decode into PVRulesSections and check every
// count, offset and id against the file and the tables, so that nothing is
// put in force until the whole file has been found sound.

struct PVNamedEntitySet {
  std::u16string name;
  std::unique_ptr<EntityDefinitions> set;
};

struct PVRulesSections {
  SGMLDec declaration{};
  PVStringSpace declarationStrings;
  PVRuleTables tables;
  std::vector<PVNamedEntitySet> generalSets;
  EntityDefinitions parameters;
};

std::size_t writeSgmlDecSection(PVRulesWriter& out);
std::size_t writeElementsSection(PVRulesWriter& out);
std::size_t writeNotationsSection(PVRulesWriter& out);
std::size_t writeGeneralEntitiesSection(PVRulesWriter& out);
std::size_t writeParameterEntitiesSection(PVRulesWriter& out);

void readSgmlDecSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* sections);
void readElementsSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* sections);
void readNotationsSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* sections);
void readGeneralEntitiesSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* sections);
void readParameterEntitiesSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* sections);

// Puts decoded sections in force: the declaration (keeping SHORTTAG and
// OMITTAG when they were YES), the rule tables, the notations and entities.
void installRulesSections(PVRulesSections& sections);
