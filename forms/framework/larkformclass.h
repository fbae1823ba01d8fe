#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

class CLarkVBPSOb;
class CSLArchiveReader;
class CSLArchiveWriter;

// A class of form objects as form archives name it: its name and schema,
// its base and how to make a bare instance. Archives create objects only
// of registered classes.
struct LarkFormClass {
  const char* name;
  PVUInt16 schema;
  const LarkFormClass* base;
  CLarkVBPSOb* (*create)();  // null for a class that is never made alone
};

// Adds the class; a second class of the same name replaces the first.
void LarkRegisterFormClass(const LarkFormClass& formClass);
// The registered class of the name, compared exactly; null when none.
const LarkFormClass* LarkFindFormClass(std::string_view name);

// An object stored by its class: the class reference, the object's own
// record left to the caller. Null writes the null reference.
void LarkWriteClassOf(CSLArchiveWriter& archive, const CLarkVBPSOb* object);
// A new bare object of the class the archive names; null for the null
// reference. A name of no registered class, of one that cannot be made, or
// with another schema than the class's own is damaged data.
CLarkVBPSOb* LarkCreateFromArchive(CSLArchiveReader& archive);
// The same, restricted to a family: a class that is neither the family's
// class nor derived from it is damaged data too.
CLarkVBPSOb* LarkCreateFromArchive(CSLArchiveReader& archive, const LarkFormClass& family);
// Whether the class is the family's class or derived from it.
bool LarkIsClassOf(const LarkFormClass& formClass, const LarkFormClass& family);
