#pragma once

#include "platform/com/pvtypeinfo.h"
#include "platform/com/pvvariant.h"
#include "script/cmdtarget/slcmdtarget.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// The events, methods and properties a scriptable thing on a form declares
// to the script editor and the module writers, read from an ActiveX
// control's type information or from a script object's dispatch map, with
// the parameter-list texts handlers and declarations are written with.
// Failing calls end their step quietly: a count of 0, an empty record or an
// empty parameter list.

// The words of the form's script language by code (0-7 the type names, 8 the
// separator, 11 "ByVal ", 12 " As "); empty means no keyword function.
using LarkKeywordFunction = std::function<std::string(int code)>;
// The VBScript words.
LarkKeywordFunction LarkVBScriptKeywords();

inline constexpr std::size_t kLarkMaxDeclaredParams = 15;

struct LarkEventRecord {
  MEMBERID id = MEMBERID_NIL;
  std::string name;
  std::vector<VARTYPE> paramTypes;  // at most 15; the record's 0 end is implied
  std::string paramList;
};

struct LarkMethodRecord {
  MEMBERID id = MEMBERID_NIL;
  std::string name;
  std::string paramList;
  VARTYPE returnType = VT_EMPTY;
  std::vector<VARTYPE> paramTypes;
};

// A named value; owns its variant.
struct LarkValueItem {
  std::string name;
  VARIANT value{};

  LarkValueItem() = default;
  LarkValueItem(std::string itemName, const VARIANT& itemValue);
  LarkValueItem(const LarkValueItem& other);
  LarkValueItem& operator=(const LarkValueItem& other);
  ~LarkValueItem() { VariantClear(&value); }
};

struct LarkPropertyRecord {
  MEMBERID id = MEMBERID_NIL;
  std::string name;
  VARTYPE type = VT_EMPTY;
  bool accessor = false;  // from an accessor function, not a data member
  bool shown = false;     // offered for editing
  GUID typeGuid{};        // of the user-defined type the property refers to
  // n > 0: n constants of an enumeration; n < 0: -n predefined values of the control.
  int valueCount = 0;
  std::vector<LarkValueItem> values;
};

std::string LarkVarTypeKeyword(VARTYPE type, const LarkKeywordFunction& keywords);
std::string LarkParamText(VARTYPE type, bool typed, bool byReference, std::string_view name, bool optional,
                          const LarkKeywordFunction& keywords);
std::string LarkTypeInfoParamList(ITypeInfo& info, const FUNCDESC& function, bool typed,
                                  const LarkKeywordFunction& keywords);
void LarkResolveUserType(VARTYPE& type, ITypeInfo& info, HREFTYPE reference);

int LarkCollectTypeInfoEvents(IUnknown& object, std::vector<LarkEventRecord>& records, bool typed,
                              const LarkKeywordFunction& keywords);
int LarkCollectTypeInfoMethods(IUnknown& object, std::vector<LarkMethodRecord>& records,
                               const LarkKeywordFunction& keywords);
int LarkCollectTypeInfoProperties(IUnknown& object, std::vector<LarkPropertyRecord>& records,
                                  bool predefinedValues);
const LarkPropertyRecord* LarkFindPropertyRecord(MEMBERID id, std::span<const LarkPropertyRecord> records);

bool LarkGetClassInfo(IUnknown& object, PVComPtr<ITypeInfo>& info);
bool LarkGetEventTypeInfo(IUnknown& object, PVComPtr<ITypeInfo>& info);
bool LarkGetDispatchTypeInfo(IUnknown& object, PVComPtr<ITypeInfo>& info);

// One parameter code of a dispatch map: the by-reference bit (0x40 or 0);
// type is 0 for a code without a type.
unsigned LarkVtsToVarType(unsigned char code, VARTYPE& type);

// The dispatch map of a class and its base maps, most derived first.
using LarkDispatchMaps = std::span<const std::span<const SLDispatchMember>>;
// Either list may be null.
void LarkEnumDispatchMap(LarkDispatchMaps maps, std::vector<LarkPropertyRecord>* properties,
                         std::vector<LarkMethodRecord>* methods, const LarkKeywordFunction& keywords);
