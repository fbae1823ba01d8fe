/*
 * Reads what the class registry records about a class by building key paths below the CLSID key
 * and querying the registry passed in. Nothing is parsed or loaded, so the class id text is used
 * as the key name exactly as given.
 */
#include "platform/com/pvclasskeys.h"

#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"

namespace {

std::u16string classesKey() { return std::u16string(kPVClassesKey) + u"\\CLSID"; }

std::u16string classKey(std::u16string_view classIdText) { return classesKey() + u"\\" + std::u16string(classIdText); }

}  // namespace

std::vector<std::u16string> pvClassKeyNames(const PVRegistry& registry) { return registry.SubKeys(classesKey()); }

std::optional<std::u16string> pvClassSubKeyValue(const PVRegistry& registry, std::u16string_view classIdText,
                                                 std::u16string_view subKey) {
  return registry.GetString(classKey(classIdText) + u"\\" + std::u16string(subKey), u"");
}

PVClassKeyFacts pvReadClassKey(const PVRegistry& registry, std::u16string_view classIdText) {
  PVClassKeyFacts facts;
  const std::u16string key = classKey(classIdText);
  // Leaves early so that a missing class gives defaults throughout rather than a mix.
  if (!registry.HasKey(key)) return facts;
  facts.name = registry.GetString(key, u"");
  facts.isControl = registry.HasKey(key + u"\\Control");
  facts.isInsertable = registry.HasKey(key + u"\\Insertable");
  for (const char16_t* server : {u"\\InprocServer32", u"\\InprocHandler32", u"\\LocalServer32"})
    facts.hasServerKey = facts.hasServerKey || registry.HasKey(key + server);
  facts.progId = pvClassSubKeyValue(registry, classIdText, u"ProgID").value_or(u"");
  // Stays optional, unlike progId: a key without a default value differs from one whose value is
  // empty.
  facts.inprocServer = pvClassSubKeyValue(registry, classIdText, u"InprocServer32");
  return facts;
}
