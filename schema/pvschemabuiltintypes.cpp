#include "schema/pvschemabuiltintypes.h"

#include "schema/pvschemaatomictype.h"
#include "schema/pvschemagrammar.h"
#include "schema/pvschemalisttype.h"

#include <memory>

namespace {

constexpr std::u16string_view kBuiltInNames[kPVSchemaBuiltInCount] = {
    u"anySimpleType", u"string",        u"boolean",
    u"decimal",       u"float",         u"double",
    u"duration",      u"dateTime",      u"time",
    u"date",          u"gYearMonth",    u"gYear",
    u"gMonthDay",     u"gDay",          u"gMonth",
    u"hexBinary",     u"base64Binary",  u"anyURI",
    u"QName",         u"NOTATION",      u"normalizedString",
    u"token",         u"language",      u"NMTOKEN",
    u"NMTOKENS",      u"Name",          u"NCName",
    u"ID",            u"IDREF",         u"IDREFS",
    u"ENTITY",        u"ENTITIES",      u"integer",
    u"nonPositiveInteger", u"negativeInteger", u"long",
    u"int",           u"short",         u"byte",
    u"nonNegativeInteger", u"unsignedLong", u"unsignedInt",
    u"unsignedShort", u"unsignedByte",  u"positiveInteger",
};

constexpr PVInt32 kBoolean = 2;
// The atomic types whose list type comes right after them.
constexpr PVInt32 kListItems[] = {23, 28, 30};

bool HasListAfter(PVInt32 index) {
  for (const PVInt32 item : kListItems) {
    if (item == index) return true;
  }
  return false;
}

}  // namespace

std::u16string_view pvSchemaBuiltInName(PVInt32 builtInIndex) {
  return builtInIndex >= 0 && builtInIndex < kPVSchemaBuiltInCount ? kBuiltInNames[builtInIndex]
                                                                   : std::u16string_view();
}

void pvSchemaAddBuiltInTypes(PVSchemaGrammar& grammar) {
  grammar.AddTypeDef(std::make_unique<PVSchemaTypeDef>(u"anyType"));
  for (PVInt32 index = 0; index < kPVSchemaBuiltInCount; ++index) {
    auto atomic = std::make_unique<PVSchemaAtomicType>(kBuiltInNames[index], index);
    if (index == kBoolean) {
      for (const char16_t* value : {u"true", u"false", u"1", u"0"}) atomic->AddEnumeration(value);
    }
    const PVUInt16 item = grammar.AddTypeDef(std::move(atomic));
    if (!HasListAfter(index)) continue;
    ++index;
    auto list = std::make_unique<PVSchemaListType>(kBuiltInNames[index], index);
    list->itemType = PVSchemaRef(PVUInt16(grammar.index), item);
    grammar.AddTypeDef(std::move(list));
  }
}
