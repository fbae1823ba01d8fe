// Declarations read from the script objects' dispatch maps.
#include "forms/framework/declarations/larkdeclarations.h"

#include "platform/text/pvutf.h"

#include <cstdio>
#include <optional>

namespace {

// A map's entry of this type stands for the property of its name as the object's value.
constexpr VARTYPE kDispValueMarker = 4095;

// The method's "(P1, P2 ...)" text, none when a code has no type.
std::optional<std::string> dispParamList(const char* codes, std::vector<VARTYPE>& types,
                                         const LarkKeywordFunction& keywords) {
  std::string list = "(";
  int number = 0;
  for (const char* code = codes ? codes : ""; *code; ++code) {
    VARTYPE type = VT_EMPTY;
    const unsigned byReference = LarkVtsToVarType(static_cast<unsigned char>(*code), type);
    if (type == VT_EMPTY) return std::nullopt;
    char name[16];
    std::snprintf(name, sizeof name, "P%d", ++number);
    if (number > 1) list += ", ";
    list += LarkParamText(type, true, byReference != 0, name, false, keywords);
    types.push_back(type);
  }
  return list + ")";
}

bool dispIsMethod(const SLDispatchMember& entry) {
  return (entry.flags & DISPATCH_METHOD) != 0 && (entry.flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) == 0;
}

void dispAddMethod(const SLDispatchMember& entry, std::string name, std::vector<LarkMethodRecord>& methods,
                   const LarkKeywordFunction& keywords) {
  LarkMethodRecord record;
  const std::optional<std::string> list = dispParamList(entry.params, record.paramTypes, keywords);
  if (!list) return;
  record.id = entry.id;
  record.name = std::move(name);
  record.paramList = *list;
  record.returnType = entry.type == VT_EMPTY ? VARTYPE(VT_VOID) : entry.type;
  methods.push_back(std::move(record));
}

// One map: a property's get and put entries give one record, the first value entry is held back.
void dispEnumOneMap(std::span<const SLDispatchMember> map, std::vector<LarkPropertyRecord>* properties,
                    std::vector<LarkMethodRecord>* methods, const LarkKeywordFunction& keywords) {
  std::optional<std::string> valueName;
  const std::size_t firstOfMap = properties ? properties->size() : 0;
  for (const SLDispatchMember& entry : map) {
    if (!entry.name || !*entry.name) continue;
    std::string name = pvToUtf8(entry.name);
    if (dispIsMethod(entry)) {
      if (methods) dispAddMethod(entry, std::move(name), *methods, keywords);
      continue;
    }
    if (!properties) continue;
    if (entry.type == kDispValueMarker) {
      if (!valueName) valueName = std::move(name);
      continue;
    }
    bool known = false;
    for (std::size_t i = firstOfMap; i < properties->size() && !known; ++i)
      known = (*properties)[i].id == entry.id && (*properties)[i].name == name;
    if (known) continue;
    LarkPropertyRecord& record = properties->emplace_back();
    record.id = entry.id;
    record.name = std::move(name);
    record.type = entry.type;
  }
  if (!properties || !valueName) return;
  for (std::size_t i = 0; i < properties->size(); ++i) {
    if ((*properties)[i].name != *valueName) continue;
    LarkPropertyRecord value;
    value.id = (*properties)[i].id;
    value.type = (*properties)[i].type;
    value.name = "_" + *valueName;
    properties->push_back(std::move(value));
    return;
  }
}

}  // namespace

unsigned LarkVtsToVarType(unsigned char code, VARTYPE& type) {
  const unsigned byReference = code & 0x40;
  switch (code & ~0x40u) {
  case 0x0B: type = VT_BOOL; break;
  case 0x02: type = VT_I2; break;
  case 0x03: type = VT_I4; break;
  case 0x04: type = VT_R4; break;
  case 0x05: type = VT_R8; break;
  case 0x08:
  case 0x0E: type = VT_BSTR; break;
  case 0x06:
  case 0x07:
  case 0x0C: type = VT_VARIANT; break;
  case 0x09: type = VT_DISPATCH; break;
  case 0x0D: type = VT_UNKNOWN; break;
  default: type = VT_EMPTY; break;
  }
  return byReference;
}

void LarkEnumDispatchMap(LarkDispatchMaps maps, std::vector<LarkPropertyRecord>* properties,
                         std::vector<LarkMethodRecord>* methods, const LarkKeywordFunction& keywords) {
  for (const std::span<const SLDispatchMember>& map : maps) dispEnumOneMap(map, properties, methods, keywords);
}
