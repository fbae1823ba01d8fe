/*
 * Implements the type tests, conversions, character and array functions, and finds any built-in
 * function by its name. A caller looks up a key with pvVbFindBuiltin, then uses the entry's
 * argument limits and object flag to prepare the argument list for its call pointer. The functions
 * here index that list directly, so the entry's minimum count must be met before the call. The
 * only shared state is the lookup map, built once at the first search.
 */
#include "platform/script/vbscript/pvvbbuiltins.h"

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvbarrays.h"
#include "platform/script/vbscript/pvvbclassobject.h"
#include "platform/script/vbscript/pvvberrobject.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"
#include "platform/script/vbscript/pvvblibraryobject.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/script/vbscript/pvvbvalues.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

using Args = PVVbFunctionArguments;

// One instance for each target type, so the conversions in the table differ only in their template
// argument.
template <VARTYPE kType>
PVVbVariant convert(Args& a) {
  return pvVbConvert(a[0].Get(), kType);
}

PVVbVariant isEmpty(Args& a) { return PVVbVariant::Boolean(a[0].Type() == VT_EMPTY); }
PVVbVariant isNull(Args& a) { return PVVbVariant::Boolean(a[0].Type() == VT_NULL); }
PVVbVariant isArray(Args& a) { return PVVbVariant::Boolean(pvVbArrayOf(a[0].Get()) != nullptr); }
// Nothing counts as an object too, since only the type is tested and not the pointer.
PVVbVariant isObject(Args& a) {
  return PVVbVariant::Boolean(a[0].Type() == VT_DISPATCH || a[0].Type() == VT_UNKNOWN);
}
// Text is numeric when it converts to a Double; the trial result holds no resources and needs no
// clearing. Dates and Null are not in the list and give False.
PVVbVariant isNumeric(Args& a) {
  const VARTYPE type = a[0].Type();
  if (type == VT_BSTR) {
    VARIANT number;
    VariantInit(&number);
    return PVVbVariant::Boolean(SUCCEEDED(VariantChangeType(&number, &a[0].Get(), 0, VT_R8)));
  }
  return PVVbVariant::Boolean(type == VT_EMPTY || type == VT_I2 || type == VT_I4 || type == VT_R4 || type == VT_R8 ||
                              type == VT_CY || type == VT_UI1 || type == VT_BOOL || type == VT_DECIMAL);
}

PVVbVariant varType(Args& a) {
  // Arrays of another element type are reported alike: 8192 + 12 = 8204.
  if (pvVbArrayOf(a[0].Get())) return PVVbVariant::Integer(static_cast<SHORT>(VT_ARRAY | VT_VARIANT));
  return PVVbVariant::Integer(static_cast<SHORT>(a[0].Type()));
}

// The name of the object's interface as its type information gives it; a
// class's hidden default interface ("_Document") by the class's own name.
std::u16string interfaceName(IDispatch& object) {
  // Objects without type information, or whose type information fails, are all named "Object".
  UINT count = 0;
  PVComPtr<ITypeInfo> info;
  if (FAILED(object.GetTypeInfoCount(&count)) || count == 0 ||
      FAILED(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put())) || !info)
    return u"Object";
  BSTR name = nullptr;
  if (FAILED(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr))) return u"Object";
  // The text is copied before the BSTR is freed, as the view only points into it.
  std::u16string text(pvBstrView(name));
  SysFreeString(name);
  // A name that is a lone underscore keeps it.
  if (text.size() > 1 && text.front() == u'_') text.erase(0, 1);
  return text.empty() ? u"Object" : text;
}

PVVbVariant typeName(Args& a) {
  const VARIANT& v = a[0].Get();
  // Arrays go first because the switch compares the whole type, which for an array carries the
  // VT_ARRAY flag and would reach the default case.
  if (pvVbArrayOf(v)) return PVVbVariant::String(u"Variant()");
  switch (v.vt) {
    case VT_EMPTY: return PVVbVariant::String(u"Empty");
    case VT_NULL: return PVVbVariant::String(u"Null");
    case VT_I2: return PVVbVariant::String(u"Integer");
    case VT_I4: return PVVbVariant::String(u"Long");
    case VT_R4: return PVVbVariant::String(u"Single");
    case VT_R8: return PVVbVariant::String(u"Double");
    case VT_CY: return PVVbVariant::String(u"Currency");
    case VT_DATE: return PVVbVariant::String(u"Date");
    case VT_BSTR: return PVVbVariant::String(u"String");
    case VT_BOOL: return PVVbVariant::String(u"Boolean");
    case VT_UI1: return PVVbVariant::String(u"Byte");
    case VT_DECIMAL: return PVVbVariant::String(u"Decimal");
    case VT_ERROR: return PVVbVariant::String(u"Error");
    case VT_UNKNOWN: return PVVbVariant::String(u"Unknown");
    case VT_DISPATCH:
      // The null test must come before the casts and before interfaceName, which dereferences the
      // pointer.
      if (!v.pdispVal) return PVVbVariant::String(u"Nothing");
      // The script's own instances report no type information, so interfaceName would call them
      // "Object"; their declared class name is read from the definition instead.
      if (auto* instance = dynamic_cast<PVVbClassObject*>(v.pdispVal))
        return PVVbVariant::String(instance->Definition().tree->name);
      if (auto* own = dynamic_cast<PVVbLibraryObject*>(v.pdispVal)) return PVVbVariant::String(own->TypeName());
      if (dynamic_cast<PVVbErrObject*>(v.pdispVal)) return PVVbVariant::String(u"ErrObject");
      return PVVbVariant::String(interfaceName(*v.pdispVal));
    default: return PVVbVariant::String(u"Unknown");
  }
}

// The reference is to the array inside the argument, so it is good only while the argument list
// lives.
SAFEARRAY& arrayArgument(Args& a) {
  SAFEARRAY* array = pvVbArrayOf(a[0].Get());
  if (!array) pvVbFail(pvvberr::kTypeMismatch);
  return *array;
}

// Without a second argument the dimension is 1. An erased array still has one dimension in its
// descriptor, so it needs its own test to give error 9.
UINT dimensionArgument(Args& a, const SAFEARRAY& array) {
  const LONG dimension = a.size() > 1 ? pvVbToLong(a[1].Get()) : 1;
  if (dimension < 1 || dimension > static_cast<LONG>(array.cDims) || pvVbIsErased(array))
    pvVbFail(pvvberr::kSubscriptOutOfRange);
  return static_cast<UINT>(dimension);
}

PVVbVariant upperBound(Args& a) {
  SAFEARRAY& array = arrayArgument(a);
  return PVVbVariant::Long(pvVbUpperBound(array, dimensionArgument(a, array)));
}

PVVbVariant lowerBound(Args& a) {
  SAFEARRAY& array = arrayArgument(a);
  // Called for its checks alone: a bad dimension or an erased array fails before the 0 is
  // returned.
  dimensionArgument(a, array);
  return PVVbVariant::Long(0);
}

// The argument list is handed over for moving, so its values must not be used after the call.
PVVbVariant makeArray(Args& a) { return pvVbArrayValue(std::move(a)); }

// Chr and ChrW: the character of a code (recorded macros write their
// special characters so); 5 outside the 16-bit range.
PVVbVariant character(Args& a) {
  const LONG code = pvVbToLong(a[0].Get());
  if (code < -32768 || code > 65535) pvVbFail(pvvberr::kInvalidProcedureCall);
  // Negative codes are the signed form of the upper half of the range: -1 becomes 65535 and -32768
  // becomes 0x8000.
  const char16_t c = static_cast<char16_t>(code & 0xFFFF);
  return PVVbVariant::String(std::u16string_view(&c, 1));
}

// The flag is true where a function must see the object or array itself: TypeName of an object
// would otherwise describe its default value. The order of the rows does not matter to the lookup.
constexpr PVVbBuiltin kBuiltins[] = {
    {u"Array", 0, 255, true, makeArray},
    {u"CBool", 1, 1, false, convert<VT_BOOL>},
    {u"CByte", 1, 1, false, convert<VT_UI1>},
    {u"CCur", 1, 1, false, convert<VT_CY>},
    {u"CDate", 1, 1, false, convert<VT_DATE>},
    {u"Chr", 1, 1, false, character},
    {u"ChrW", 1, 1, false, character},
    {u"CDbl", 1, 1, false, convert<VT_R8>},
    {u"CInt", 1, 1, false, convert<VT_I2>},
    {u"CLng", 1, 1, false, convert<VT_I4>},
    {u"CSng", 1, 1, false, convert<VT_R4>},
    {u"CStr", 1, 1, false, convert<VT_BSTR>},
    {u"IsArray", 1, 1, true, isArray},
    {u"IsEmpty", 1, 1, true, isEmpty},
    {u"IsNull", 1, 1, true, isNull},
    {u"IsNumeric", 1, 1, false, isNumeric},
    {u"IsObject", 1, 1, true, isObject},
    {u"LBound", 1, 2, true, lowerBound},
    {u"TypeName", 1, 1, true, typeName},
    {u"UBound", 1, 2, true, upperBound},
    {u"VarType", 1, 1, true, varType},
};

}  // namespace

const PVVbBuiltin* pvVbFindBuiltin(const std::u16string& key) {
  // The map holds pointers into the tables, so each family must return a span over storage that
  // lasts as long as the program. If two families had the same name, the later one in the list
  // would win.
  static const std::unordered_map<std::u16string, const PVVbBuiltin*> byKey = [] {
    std::unordered_map<std::u16string, const PVVbBuiltin*> map;
    for (const auto family : {std::span<const PVVbBuiltin>(kBuiltins), pvVbObjectFunctions(), pvVbStringFunctions(),
                              pvVbMathFunctions(), pvVbDateFunctions(),
                              pvVbFormatFunctions(), pvVbEscapeFunctions(), pvVbDialogFunctions()})
      for (const PVVbBuiltin& builtin : family) map[pvVbKey(builtin.name)] = &builtin;
    return map;
  }();
  // The key is compared as it is, so it must already have the form pvVbKey gives.
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}
