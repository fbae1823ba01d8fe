/*
 * Carries values and calls between Duktape scripts and automation objects. An IDispatch reaches a
 * script as a Proxy whose traps find the member's DISPID, turn script values into VARIANTs, call
 * Invoke and push the result, which may be another such Proxy. Native pointers sit under hidden
 * keys of script objects, and finalizers give back the references and array copies those objects
 * own. A failure is pushed as an Error object and reported as false; a thin outer function then
 * throws it, after the C++ locals of the inner one are gone, because a throw by longjmp would skip
 * their destructors.
 */
#include "platform/script/jscript/pvjsbridge.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvenumvariant.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/pvtypemembers.h"
#include "platform/script/pvscriptobjects.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace pvjs {
namespace {

// Script code cannot form a hidden symbol, so it can neither read nor replace the pointers kept
// under these keys.
constexpr const char* kDispatchKey = DUK_HIDDEN_SYMBOL("dispatch");
constexpr const char* kMemberKey = DUK_HIDDEN_SYMBOL("member");
constexpr const char* kArrayKey = DUK_HIDDEN_SYMBOL("safearray");
constexpr const char* kHandlerKey = DUK_HIDDEN_SYMBOL("dispatchHandler");
constexpr const char* kArrayOwnerKey = DUK_HIDDEN_SYMBOL("arrayOwner");

constexpr std::uint16_t kMsgNoMember = 63940;
constexpr std::uint16_t kMsgCallFailed = 63941;
constexpr std::uint16_t kMsgTypeMismatch = 63942;
constexpr std::uint16_t kMsgArgumentCount = 63943;
constexpr std::uint16_t kMsgCannotPass = 63944;
constexpr std::uint16_t kMsgCannotCreate = 63945;
constexpr std::uint16_t kMsgNoMonikers = 63946;
constexpr std::uint16_t kMsgNoSuchMember = 63957;

// Days from 30 December 1899 (the automation date's origin) to 1 January 1970.
constexpr double kDateEpochDays = 25569.0;
constexpr double kMillisecondsPerDay = 86400000.0;

// Automation arguments in the order DISPPARAMS wants them (the last first),
// cleared when they go.
class Arguments {
public:
  // Clearing releases the strings, arrays and object references that Take put into the values.
  ~Arguments() {
    for (VARIANT& v : values_) VariantClear(&v);
  }
  // The script values from index `first` on; false when one cannot be passed.
  bool Take(duk_context* ctx, duk_idx_t first, duk_idx_t count) {
    values_.resize(static_cast<std::size_t>(count));
    // All values are initialised before the first is converted, so when a conversion fails halfway
    // the destructor finds nothing undefined.
    for (VARIANT& v : values_) VariantInit(&v);
    // With three arguments, the first goes to slot 2, the second to slot 1 and the third to slot
    // 0.
    for (duk_idx_t i = 0; i < count; ++i)
      if (!ToVariant(ctx, first + i, values_[static_cast<std::size_t>(count - 1 - i)])) return false;
    return true;
  }
  void Append(VARIANT value) { values_.insert(values_.begin(), value); }
  // The result points into values_, so it is good only while this object lives and its values stay
  // unchanged.
  DISPPARAMS Params() {
    return {values_.data(), nullptr, static_cast<UINT>(values_.size()), 0};
  }

private:
  std::vector<VARIANT> values_;
};

// The description is filled only for a failure; hr may be the exception's own code in place of
// DISP_E_EXCEPTION.
struct CallResult {
  HRESULT hr = S_OK;
  std::u16string description;
};

CallResult invoke(IDispatch& object, DISPID member, WORD flags, DISPPARAMS& params, VARIANT* result) {
  EXCEPINFO exception{};
  UINT argumentError = 0;
  CallResult call;
  call.hr = object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &exception, &argumentError);
  // An object may put off filling in the exception until asked, so this has to come before
  // anything reads it.
  if (call.hr == DISP_E_EXCEPTION && exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  // Done while the exception's strings still exist and before hr is replaced below.
  if (FAILED(call.hr)) call.description = DescribeFailure(call.hr, exception);
  // An exception's number is the failure it records: its code, or its
  // error number as a failure of the scripting facility.
  if (call.hr == DISP_E_EXCEPTION) {
    // An exception with error number 1004 and no scode becomes 0x800A03EC. With neither set, hr
    // stays DISP_E_EXCEPTION.
    if (FAILED(exception.scode))
      call.hr = exception.scode;
    else if (exception.wCode != 0)
      call.hr = static_cast<HRESULT>(0x800A0000u | exception.wCode);
  }
  // The caller of Invoke owns these three strings, whether it uses them or not.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return call;
}

// The name is taken by value because GetIDsOfNames wants a pointer to writable text.
HRESULT memberId(IDispatch& object, std::u16string name, DISPID& id) {
  LPOLESTR names[] = {name.data()};
  return object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
}

// A number key such as 3 becomes the name 3; a key that is neither string nor number gives an
// empty name.
std::u16string keyOf(duk_context* ctx, duk_idx_t index) {
  if (duk_is_string(ctx, index)) return FromUtf8(ctx, index);
  if (duk_is_number(ctx, index)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", duk_get_number(ctx, index));
    return pvFromUtf8(text);
  }
  return u"";
}

// Whether a property read needs arguments (an indexed property: item(index)).
bool needsArguments(const FUNCDESC& get) {
  for (SHORT i = 0; i < get.cParams; ++i)
    if (!(get.lprgelemdescParam[i].paramdesc.wParamFlags & (PARAMFLAG_FOPT | PARAMFLAG_FOUT))) return true;
  return false;
}

// Whether the member is a method, from the object's type information; none
// when the object gives none. A property read that needs arguments is called
// as a method is.
std::optional<bool> isMethodByType(IDispatch& object, DISPID id) {
  UINT count = 0;
  PVComPtr<ITypeInfo> type;
  if (FAILED(object.GetTypeInfoCount(&count)) || count == 0 ||
      FAILED(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, type.Put())) || !type)
    return std::nullopt;
  // A method is looked for first, so a member listed both as a method and as a property read is
  // treated as a method.
  if (pvFindMember(*type.Get(), id, INVOKE_FUNC)) return true;
  if (const FUNCDESC* get = pvFindMember(*type.Get(), id, INVOKE_PROPERTYGET)) return needsArguments(*get);
  return std::nullopt;
}

// A function that calls one member of an object as a method.
void pushMethod(duk_context* ctx, IDispatch* object, DISPID id);

// get: the property's value, or a function for a method. Pushes the result
// or an error; false for an error.
bool getMember(duk_context* ctx) {
  IDispatch* object = DispatchOf(ctx, 0);
  if (!object) return duk_push_undefined(ctx), true;
  // The language itself asks for symbols, for instance when it converts an object, and automation
  // members have names only.
  if (duk_is_symbol(ctx, 1)) return duk_push_undefined(ctx), true;
  const std::u16string name = keyOf(ctx, 1);
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(memberId(*object, name, id))) {
    // Conversions and inspection ask for members no object has.
    if (name == u"toString" || name == u"valueOf" || name == u"toJSON" || name == u"constructor" ||
        name == u"then")
      return duk_push_undefined(ctx), true;
    PushError(ctx, DISP_E_MEMBERNOTFOUND, pvMessageWith(kMsgNoMember, name));
    return false;
  }
  const std::optional<bool> method = isMethodByType(*object, id);
  // Nothing is called yet: reading the member gives a function, and the script's parentheses then
  // call it.
  if (method.value_or(false)) return pushMethod(ctx, object, id), true;
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  const CallResult call = invoke(*object, id, DISPATCH_PROPERTYGET, none, &result);
  if (SUCCEEDED(call.hr)) {
    PushVariant(ctx, result);
    // The script's value has its own copy or reference by now, so the VARIANT's can go.
    VariantClear(&result);
    return true;
  }
  // Without type information a member that is no property without
  // arguments is taken for a method.
  if (!method && (call.hr == DISP_E_MEMBERNOTFOUND || call.hr == DISP_E_BADPARAMCOUNT ||
                  call.hr == DISP_E_PARAMNOTOPTIONAL))
    return pushMethod(ctx, object, id), true;
  PushError(ctx, call.hr, call.description);
  return false;
}

// The target is at 0, the key at 1 and the new value at 2. Two answers are given: the pushed
// boolean tells the engine whether the assignment was accepted, and the returned one whether an
// error is to be thrown.
bool setMember(duk_context* ctx) {
  IDispatch* object = DispatchOf(ctx, 0);
  if (!object) return duk_push_false(ctx), true;
  const std::u16string name = keyOf(ctx, 1);
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(memberId(*object, name, id))) {
    PushError(ctx, DISP_E_MEMBERNOTFOUND, pvMessageWith(kMsgNoMember, name));
    return false;
  }
  VARIANT value;
  VariantInit(&value);
  if (!ToVariant(ctx, 2, value)) {
    PushError(ctx, DISP_E_TYPEMISMATCH, pvMessageString(kMsgCannotPass));
    return false;
  }
  // Invoke expects the new value of a property as an argument named DISPID_PROPERTYPUT, hence one
  // argument and one name.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &named, 1, 1};
  CallResult call = invoke(*object, id, DISPATCH_PROPERTYPUT, params, nullptr);
  // An object is first assigned like any other value; only if that fails is it assigned as a
  // reference, for properties that accept nothing else.
  if (FAILED(call.hr) && value.vt == VT_DISPATCH) call = invoke(*object, id, DISPATCH_PROPERTYPUTREF, params, nullptr);
  // Cleared before the result is tested, so that both ways out give the value back.
  VariantClear(&value);
  if (FAILED(call.hr)) {
    PushError(ctx, call.hr, call.description);
    return false;
  }
  duk_push_true(ctx);
  return true;
}

// Calls the member with the arguments from index `first` on.
bool callMember(duk_context* ctx, IDispatch& object, DISPID id, duk_idx_t first, duk_idx_t count) {
  Arguments arguments;
  if (!arguments.Take(ctx, first, count)) {
    PushError(ctx, DISP_E_TYPEMISMATCH, pvMessageString(kMsgCannotPass));
    return false;
  }
  DISPPARAMS params = arguments.Params();
  VARIANT result;
  VariantInit(&result);
  // Both flags are passed because a script writes a method call and an indexed property read the
  // same way, as in item(1); the object decides which it is.
  const CallResult call = invoke(object, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, params, &result);
  if (FAILED(call.hr)) {
    PushError(ctx, call.hr, call.description);
    return false;
  }
  PushVariant(ctx, result);
  VariantClear(&result);
  return true;
}

// The throw stands out here on purpose. By the time it runs, getMember has returned and its
// strings and COM pointers are destroyed; a throw inside getMember would skip that.
duk_ret_t trapGet(duk_context* ctx) { return getMember(ctx) ? 1 : duk_throw(ctx); }
duk_ret_t trapSet(duk_context* ctx) { return setMember(ctx) ? 1 : duk_throw(ctx); }

duk_ret_t trapHas(duk_context* ctx) {
  IDispatch* object = DispatchOf(ctx, 0);
  DISPID id = DISPID_UNKNOWN;
  // The order matters: the object is tested before it is used, and a symbol never reaches the name
  // lookup. An unknown name is answered with false and not with an error.
  const bool found = object && !duk_is_symbol(ctx, 1) && SUCCEEDED(memberId(*object, keyOf(ctx, 1), id));
  duk_push_boolean(ctx, found);
  return 1;
}

// apply (target, this, arguments): the object called as a function calls its default member.
bool applyDefault(duk_context* ctx) {
  IDispatch* object = DispatchOf(ctx, 0);
  if (!object) return duk_push_undefined(ctx), true;
  const duk_idx_t count = static_cast<duk_idx_t>(duk_get_length(ctx, 2));
  // The trap's own three arguments fill indexes 0 to 2, so the unpacked ones start at 3, the index
  // handed to callMember.
  for (duk_idx_t i = 0; i < count; ++i) duk_get_prop_index(ctx, 2, static_cast<duk_uarridx_t>(i));
  return callMember(ctx, *object, DISPID_VALUE, 3, count);
}
duk_ret_t trapApply(duk_context* ctx) { return applyDefault(ctx) ? 1 : duk_throw(ctx); }

// The proxy's target; it holds the reference and gives it back when collected.
duk_ret_t targetFunction(duk_context*) { return 0; }

// Finalizer of both the proxy targets and the method functions. The pointer is set to null after
// the release, so a second run would not release the object again.
duk_ret_t releaseDispatch(duk_context* ctx) {
  duk_get_prop_string(ctx, 0, kDispatchKey);
  if (auto* object = static_cast<IDispatch*>(duk_get_pointer(ctx, -1))) object->Release();
  duk_pop(ctx);
  duk_push_pointer(ctx, nullptr);
  duk_put_prop_string(ctx, 0, kDispatchKey);
  return 0;
}

// Object and member are read from the function itself and not from this, so a method still works
// when the script stores it in a variable and calls it from there.
bool methodCall(duk_context* ctx) {
  duk_push_current_function(ctx);
  duk_get_prop_string(ctx, -1, kDispatchKey);
  auto* object = static_cast<IDispatch*>(duk_get_pointer(ctx, -1));
  duk_get_prop_string(ctx, -2, kMemberKey);
  const auto id = static_cast<DISPID>(duk_get_int(ctx, -1));
  // Takes the function and both properties off again, so that the stack's height below counts just
  // the script's arguments.
  duk_pop_3(ctx);
  if (!object) return duk_push_undefined(ctx), true;
  return callMember(ctx, *object, id, 0, duk_get_top(ctx));
}
duk_ret_t methodFunction(duk_context* ctx) { return methodCall(ctx) ? 1 : duk_throw(ctx); }

void pushMethod(duk_context* ctx, IDispatch* object, DISPID id) {
  duk_push_c_function(ctx, methodFunction, DUK_VARARGS);
  // The function holds a reference of its own, since a script may keep it longer than the object
  // it was read from. The finalizer set below returns it.
  object->AddRef();
  duk_push_pointer(ctx, object);
  duk_put_prop_string(ctx, -2, kDispatchKey);
  duk_push_int(ctx, id);
  duk_put_prop_string(ctx, -2, kMemberKey);
  duk_push_c_function(ctx, releaseDispatch, 1);
  duk_set_finalizer(ctx, -2);
}

// All proxies of a heap share one handler, made at first use and kept in the heap stash, which
// scripts cannot reach. The handler holds no state: each trap finds its object through the target
// it is given.
void pushHandler(duk_context* ctx) {
  duk_push_heap_stash(ctx);
  if (!duk_get_prop_string(ctx, -1, kHandlerKey)) {
    duk_pop(ctx);
    duk_push_object(ctx);
    const duk_function_list_entry traps[] = {
        {"get", trapGet, 3}, {"set", trapSet, 4}, {"has", trapHas, 2}, {"apply", trapApply, 3}, {nullptr, nullptr, 0}};
    duk_put_function_list(ctx, -1, traps);
    duk_dup_top(ctx);
    duk_put_prop_string(ctx, -3, kHandlerKey);
  }
  duk_remove(ctx, -2);
}

// Automation dates are local times, as script dates show them.
void pushDate(duk_context* ctx, DATE date) {
  // The whole days count from the origin either way; the fraction is the time of that day.
  const double days = std::trunc(date);
  // The sign belongs to the day count alone: -1.25 is day -1 and a quarter of a day, so 6:00 on 29
  // December 1899.
  const double time = std::fabs(date - days) * kMillisecondsPerDay;
  // The civil date of the day count (days from 1970 by Howard Hinnant's algorithm).
  long long z = static_cast<long long>(days - kDateEpochDays) + 719468;
  // An era is 400 years, or 146097 days. Division rounds towards zero, so a negative z is shifted
  // first to round down.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are counted from March: 0 is March and 10 is January. For date 25569, doy is 306 and mp
  // is 10, which gives day 1 and month 1.
  const long long mp = (5 * doy + 2) / 153;
  const long long day = doy - (153 * mp + 2) / 5 + 1;
  const long long month = mp < 10 ? mp + 3 : mp - 9;
  // January and February end the counted year and so belong to the next calendar year: 369 + 4 *
  // 400 + 1 = 1970.
  const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  duk_get_global_string(ctx, "Date");
  duk_push_number(ctx, static_cast<double>(year));
  // Script months start at 0.
  duk_push_number(ctx, static_cast<double>(month - 1));
  duk_push_number(ctx, static_cast<double>(day));
  duk_push_number(ctx, 0);
  duk_push_number(ctx, 0);
  duk_push_number(ctx, 0);
  // The whole time of day goes in as milliseconds, and the constructor carries them into hours and
  // minutes: 0.25 is 21600000, or 6:00. Rounding removes the small error of the binary fraction.
  duk_push_number(ctx, std::round(time));
  duk_new(ctx, 7);
  duk_remove(ctx, -2);
}

// The local date of a script Date as an automation date; false when it is no valid date.
bool dateOf(duk_context* ctx, duk_idx_t index, DATE& out) {
  // The pushes below would shift what a negative index refers to.
  index = duk_normalize_index(ctx, index);
  double parts[7];
  const char* getters[] = {"getFullYear", "getMonth", "getDate", "getHours", "getMinutes", "getSeconds",
                           "getMilliseconds"};
  for (int i = 0; i < 7; ++i) {
    duk_push_string(ctx, getters[i]);
    // A script can replace these methods with ones that throw; the protected call turns that into
    // a plain false.
    if (duk_pcall_prop(ctx, index, 0) != DUK_EXEC_SUCCESS) return duk_pop(ctx), false;
    parts[i] = duk_get_number_default(ctx, -1, NAN);
    duk_pop(ctx);
    // The getters of an invalid Date answer NaN.
    if (std::isnan(parts[i])) return false;
  }
  // The reverse of pushDate's calculation, again with years that begin in March: 1 January 1970
  // counts in year 1969 as day 306.
  const long long y = static_cast<long long>(parts[0]) - (parts[1] < 2 ? 1 : 0);
  const long long m = static_cast<long long>(parts[1]) + 1;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<long long>(parts[2]) - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const double days = static_cast<double>(era * 146097 + doe - 719468) + kDateEpochDays;
  const double time = ((parts[3] * 60 + parts[4]) * 60 + parts[5]) * 1000 + parts[6];
  // Before the origin the time is subtracted, because the fraction counts away from zero: 6:00 on
  // day -1 is -1.25 and not -0.75.
  out = days >= 0 ? days + time / kMillisecondsPerDay : days - time / kMillisecondsPerDay;
  return true;
}

// Joins the 96-bit integer from its upper 32 and lower 64 bits, then applies the decimal scale:
// 12345 with scale 2 is 123.45. A double holds about 16 digits, so longer values are rounded.
double decimalValue(const DECIMAL& d) {
  double value = static_cast<double>(d.Hi32) * 18446744073709551616.0 + static_cast<double>(d.Lo64);
  value /= std::pow(10.0, d.scale);
  return d.sign & DECIMAL_NEG ? -value : value;
}

duk_ret_t destroyArray(duk_context* ctx) {
  duk_get_prop_string(ctx, 0, kArrayKey);
  if (auto* array = static_cast<SAFEARRAY*>(duk_get_pointer(ctx, -1))) SafeArrayDestroy(array);
  duk_pop(ctx);
  duk_push_pointer(ctx, nullptr);
  duk_put_prop_string(ctx, 0, kArrayKey);
  return 0;
}

// The opaque value of an array: an object holding a copy of it.
void pushArray(duk_context* ctx, const SAFEARRAY* array) {
  SAFEARRAY* copy = nullptr;
  // A missing array, or one that cannot be copied, reaches the script as null.
  if (!array || FAILED(SafeArrayCopy(array, &copy))) return duk_push_null(ctx);
  duk_push_bare_object(ctx);
  duk_push_pointer(ctx, copy);
  duk_put_prop_string(ctx, -2, kArrayKey);
  duk_push_c_function(ctx, destroyArray, 1);
  duk_set_finalizer(ctx, -2);
}

// The pointer still belongs to the script object. A VBArray carries the same key as the opaque
// value, so either can be passed back to an automation object.
SAFEARRAY* arrayOf(duk_context* ctx, duk_idx_t index) {
  if (!duk_is_object(ctx, index)) return nullptr;
  duk_get_prop_string(ctx, index, kArrayKey);
  auto* array = static_cast<SAFEARRAY*>(duk_get_pointer(ctx, -1));
  duk_pop(ctx);
  return array;
}

// VBArray: `new VBArray(x)` over an opaque array value.
SAFEARRAY* thisArray(duk_context* ctx) {
  duk_push_this(ctx);
  SAFEARRAY* array = arrayOf(ctx, -1);
  duk_pop(ctx);
  return array;
}

bool arrayElement(duk_context* ctx, const SAFEARRAY& array, LONG index) {
  VARTYPE type = VT_EMPTY;
  SafeArrayGetVartype(&array, &type);
  VARIANT value;
  VariantInit(&value);
  const HRESULT hr = type == VT_VARIANT ? SafeArrayGetElement(&array, &index, &value)
                                        : SafeArrayGetElement(&array, &index, &value.llVal);
  if (FAILED(hr)) {
    PushError(ctx, hr, DescribeFailure(hr, EXCEPINFO{}));
    return false;
  }
  // The type is set only after a successful read; until then the VARIANT counts as empty.
  if (type != VT_VARIANT) value.vt = type;
  PushVariant(ctx, value);
  VariantClear(&value);
  return true;
}

duk_ret_t vbArrayConstruct(duk_context* ctx) {
  if (!duk_is_constructor_call(ctx)) return DUK_RET_TYPE_ERROR;
  SAFEARRAY* array = arrayOf(ctx, 0);
  if (!array) return DUK_RET_TYPE_ERROR;
  duk_push_this(ctx);
  duk_dup(ctx, 0);  // the opaque value keeps the array alive
  duk_put_prop_string(ctx, -2, kArrayOwnerKey);
  duk_push_pointer(ctx, array);
  // This pointer is borrowed, so no finalizer is set here: the array is destroyed with the opaque
  // value that owns it.
  duk_put_prop_string(ctx, -2, kArrayKey);
  return 0;
}

duk_ret_t vbArrayDimensions(duk_context* ctx) {
  SAFEARRAY* array = thisArray(ctx);
  if (!array) return DUK_RET_TYPE_ERROR;
  duk_push_uint(ctx, SafeArrayGetDim(array));
  return 1;
}

duk_ret_t vbArrayBound(duk_context* ctx, bool upper) {
  SAFEARRAY* array = thisArray(ctx);
  if (!array) return DUK_RET_TYPE_ERROR;
  // Without an argument the first dimension is meant, as dimensions count from 1. One the array
  // does not have ends in a RangeError.
  const UINT dimension = static_cast<UINT>(duk_get_uint_default(ctx, 0, 1));
  LONG bound = 0;
  if (FAILED(upper ? SafeArrayGetUBound(array, dimension, &bound) : SafeArrayGetLBound(array, dimension, &bound)))
    return DUK_RET_RANGE_ERROR;
  duk_push_int(ctx, bound);
  return 1;
}
duk_ret_t vbArrayLBound(duk_context* ctx) { return vbArrayBound(ctx, false); }
duk_ret_t vbArrayUBound(duk_context* ctx) { return vbArrayBound(ctx, true); }

duk_ret_t vbArrayGetItem(duk_context* ctx) {
  SAFEARRAY* array = thisArray(ctx);
  if (!array) return DUK_RET_TYPE_ERROR;
  return arrayElement(ctx, *array, static_cast<LONG>(duk_to_int(ctx, 0))) ? 1 : duk_throw(ctx);
}

duk_ret_t vbArrayToArray(duk_context* ctx) {
  SAFEARRAY* array = thisArray(ctx);
  if (!array) return DUK_RET_TYPE_ERROR;
  // These starting values describe an empty range, so if the bounds cannot be read the result is
  // an empty array.
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(array, 1, &lower);
  SafeArrayGetUBound(array, 1, &upper);
  duk_push_array(ctx);
  for (LONG i = lower; i <= upper; ++i) {
    if (!arrayElement(ctx, *array, i)) return duk_throw(ctx);
    // Script arrays start at 0 whatever the lower bound: elements 1 to 3 land at 0 to 2.
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i - lower));
  }
  return 1;
}

// Enumerator: walks an object's IEnumVARIANT (its DISPID_NEWENUM member).
constexpr const char* kEnumKey = DUK_HIDDEN_SYMBOL("enum");

duk_ret_t releaseEnum(duk_context* ctx) {
  duk_get_prop_string(ctx, 0, kEnumKey);
  if (auto* e = static_cast<IEnumVARIANT*>(duk_get_pointer(ctx, -1))) e->Release();
  duk_pop(ctx);
  duk_push_pointer(ctx, nullptr);
  duk_put_prop_string(ctx, 0, kEnumKey);
  return 0;
}

IEnumVARIANT* thisEnum(duk_context* ctx) {
  duk_push_this(ctx);
  duk_get_prop_string(ctx, -1, kEnumKey);
  auto* e = static_cast<IEnumVARIANT*>(duk_get_pointer(ctx, -1));
  duk_pop_2(ctx);
  return e;
}

// Fetches the next item into the enumerator's `item` slot (undefined at the end).
void enumStep(duk_context* ctx, IEnumVARIANT& e) {
  VARIANT item;
  VariantInit(&item);
  ULONG fetched = 0;
  // At the end Next answers S_FALSE, which is a success code, so the test is for S_OK itself.
  const bool got = e.Next(1, &item, &fetched) == S_OK && fetched == 1;
  duk_push_this(ctx);
  duk_push_boolean(ctx, !got);
  duk_put_prop_string(ctx, -2, DUK_HIDDEN_SYMBOL("atEnd"));
  if (got) PushVariant(ctx, item);
  else duk_push_undefined(ctx);
  duk_put_prop_string(ctx, -2, DUK_HIDDEN_SYMBOL("item"));
  duk_pop(ctx);
  VariantClear(&item);
}

bool enumOpen(duk_context* ctx) {
  IDispatch* object = DispatchOf(ctx, 0);
  PVComPtr<IEnumVARIANT> e;
  if (object) {
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // The member hands back some interface of the enumerator, which still has to be asked for
    // IEnumVARIANT.
    if (SUCCEEDED(invoke(*object, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, none, &result).hr) &&
        (result.vt == VT_UNKNOWN || result.vt == VT_DISPATCH) && result.punkVal)
      result.punkVal->QueryInterface(IID_IEnumVARIANT, e.PutVoid());
    VariantClear(&result);
  }
  // No object, no such member and no usable enumerator all end here with the same error.
  if (!e) {
    PushError(ctx, DISP_E_TYPEMISMATCH, pvMessageString(kMsgTypeMismatch));
    return false;
  }
  duk_push_this(ctx);
  duk_push_pointer(ctx, e.Get());
  duk_put_prop_string(ctx, -2, kEnumKey);
  // This reference is the script object's, returned by releaseEnum; e gives up its own when the
  // function ends.
  e->AddRef();
  duk_push_c_function(ctx, releaseEnum, 1);
  duk_set_finalizer(ctx, -2);
  duk_pop(ctx);
  // The first item is fetched at once, so a loop can test atEnd and read item before its first
  // moveNext.
  enumStep(ctx, *e.Get());
  return true;
}

duk_ret_t enumConstruct(duk_context* ctx) {
  if (!duk_is_constructor_call(ctx)) return DUK_RET_TYPE_ERROR;
  return enumOpen(ctx) ? 0 : duk_throw(ctx);
}
duk_ret_t enumAtEnd(duk_context* ctx) {
  duk_push_this(ctx);
  duk_get_prop_string(ctx, -1, DUK_HIDDEN_SYMBOL("atEnd"));
  duk_push_boolean(ctx, duk_to_boolean(ctx, -1));
  return 1;
}
duk_ret_t enumItem(duk_context* ctx) {
  duk_push_this(ctx);
  duk_get_prop_string(ctx, -1, DUK_HIDDEN_SYMBOL("item"));
  return 1;
}
duk_ret_t enumMoveNext(duk_context* ctx) {
  if (IEnumVARIANT* e = thisEnum(ctx)) enumStep(ctx, *e);
  return 0;
}
duk_ret_t enumMoveFirst(duk_context* ctx) {
  if (IEnumVARIANT* e = thisEnum(ctx)) {
    e->Reset();
    // Reset moves only the native enumerator; the stored item and end mark change with this step.
    enumStep(ctx, *e);
  }
  return 0;
}

// ActiveXObject and GetObject reach the objects of the class registry and
// the running object table, nothing else.
bool createObject(duk_context* ctx, bool active) {
  // The class name is the second argument of GetObject but the first of ActiveXObject.
  const std::u16string name = FromUtf8(ctx, active ? 1 : 0);
  PVComPtr<IDispatch> object;
  const HRESULT hr = active ? pvScriptGetActiveObject(name, object.Put()) : pvScriptCreateObject(name, object.Put());
  if (FAILED(hr)) {
    PushError(ctx, hr, pvMessageWith(kMsgCannotCreate, name));
    return false;
  }
  PushDispatch(ctx, object.Get());
  return true;
}

duk_ret_t activeXObject(duk_context* ctx) {
  if (!duk_is_constructor_call(ctx)) return DUK_RET_TYPE_ERROR;
  // A constructor that returns an object replaces the new this, so the script gets the proxy
  // itself.
  return createObject(ctx, false) ? 1 : duk_throw(ctx);
}

// GetObject(path, class): with an empty path a new object of the class, with
// none the running one; objects are not found by a file here.
bool getObject(duk_context* ctx) {
  const bool hasPath = duk_is_string(ctx, 0) && duk_get_length(ctx, 0) > 0;
  if (hasPath || !duk_is_string(ctx, 1)) {
    PushError(ctx, MK_E_UNAVAILABLE, pvMessageWith(kMsgNoMonikers, FromUtf8(ctx, 0)));
    return false;
  }
  if (!duk_is_string(ctx, 0)) return createObject(ctx, true);
  // Dropping the empty path moves the class name to index 0, where createObject looks for it in
  // this case.
  duk_remove(ctx, 0);
  return createObject(ctx, false);
}
duk_ret_t getObjectFunction(duk_context* ctx) { return getObject(ctx) ? 1 : duk_throw(ctx); }

void defineClass(duk_context* ctx, const char* name, duk_c_function construct, duk_idx_t arguments,
                 const duk_function_list_entry* methods) {
  duk_push_c_function(ctx, construct, arguments);
  duk_push_object(ctx);
  duk_put_function_list(ctx, -1, methods);
  // Instances made with new inherit the methods from this object.
  duk_put_prop_string(ctx, -2, "prototype");
  duk_put_global_string(ctx, name);
}

}  // namespace

std::string ToUtf8(std::u16string_view text) { return pvToUtf8(text); }

// Converts nothing: a value that is no string gives an empty text. The length is passed along so
// that a zero character does not cut the text short.
std::u16string FromUtf8(duk_context* ctx, duk_idx_t index) {
  duk_size_t length = 0;
  const char* text = duk_get_lstring(ctx, index, &length);
  return text ? pvFromUtf8(std::string_view(text, length)) : std::u16string();
}

// Pushes the error without throwing it; the caller reports false, and its outer function throws.
void PushError(duk_context* ctx, HRESULT hr, std::u16string_view description) {
  const std::string text = pvToUtf8(description);
  // The text is an argument and not the format, so a percent sign in it does no harm.
  duk_push_error_object_raw(ctx, DUK_ERR_ERROR, nullptr, 0, "%s", text.c_str());
  // Scripts see the code as a signed number: 0x80020003 is -2147352573.
  duk_push_int(ctx, hr);
  duk_put_prop_string(ctx, -2, "number");
  duk_push_lstring(ctx, text.data(), text.size());
  duk_put_prop_string(ctx, -2, "description");
}

// The object's own description wins; otherwise a message is chosen by code, and a code without one
// is shown as eight hexadecimal digits.
std::u16string DescribeFailure(HRESULT hr, const EXCEPINFO& exception) {
  if (exception.bstrDescription && SysStringLen(exception.bstrDescription) > 0)
    return std::u16string(pvBstrView(exception.bstrDescription));
  switch (hr) {
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_UNKNOWNNAME: return pvMessageString(kMsgNoSuchMember);
    case DISP_E_TYPEMISMATCH: return pvMessageString(kMsgTypeMismatch);
    case DISP_E_BADPARAMCOUNT:
    case DISP_E_PARAMNOTOPTIONAL: return pvMessageString(kMsgArgumentCount);
    default: {
      char code[16];
      std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(hr));
      return pvMessageWith(kMsgCallFailed, code);
    }
  }
}

// Leaves the VARIANT to its caller, who still has to clear it: strings and arrays are copied, and
// an object gets a further reference.
void PushVariant(duk_context* ctx, const VARIANT& value) {
  if (value.vt & VT_BYREF) {
    VARIANT direct;
    VariantInit(&direct);
    // The copy holds the value itself instead of a pointer to it, so the call goes no deeper than
    // this once more.
    if (SUCCEEDED(VariantCopyInd(&direct, &value))) PushVariant(ctx, direct);
    else duk_push_undefined(ctx);
    VariantClear(&direct);
    return;
  }
  if (value.vt & VT_ARRAY) return pushArray(ctx, value.parray);
  switch (value.vt) {
    case VT_NULL: return duk_push_null(ctx);
    case VT_BOOL: return duk_push_boolean(ctx, value.boolVal != VARIANT_FALSE);
    // The low byte decides and its sign is kept: 0xFF is -1 here and 255 for VT_UI1 below.
    case VT_I1: return duk_push_int(ctx, static_cast<signed char>(value.lVal & 0xFF));
    case VT_UI1: return duk_push_int(ctx, value.lVal & 0xFF);
    case VT_I2: return duk_push_int(ctx, value.iVal);
    case VT_UI2: return duk_push_int(ctx, static_cast<USHORT>(value.iVal));
    case VT_I4: case VT_INT: return duk_push_int(ctx, value.lVal);
    case VT_UI4: case VT_UINT: return duk_push_uint(ctx, static_cast<ULONG>(value.lVal));
    // Script numbers are doubles, so beyond 2 to the power of 53 the last digits may be lost.
    case VT_I8: return duk_push_number(ctx, static_cast<double>(value.llVal));
    case VT_UI8: return duk_push_number(ctx, static_cast<double>(value.ullVal));
    case VT_R4: return duk_push_number(ctx, value.fltVal);
    case VT_R8: return duk_push_number(ctx, value.dblVal);
    // Currency is a whole number of ten-thousandths: 12345 is 1.2345.
    case VT_CY: return duk_push_number(ctx, static_cast<double>(value.cyVal.int64) / 10000.0);
    case VT_DECIMAL: return duk_push_number(ctx, decimalValue(pvVariantDecimal(value)));
    case VT_DATE: return pushDate(ctx, value.date);
    case VT_BSTR: {
      const std::string text = pvToUtf8(pvBstrView(value.bstrVal));
      duk_push_lstring(ctx, text.data(), text.size());
      return;
    }
    case VT_DISPATCH: return PushDispatch(ctx, value.pdispVal);
    case VT_UNKNOWN: {
      PVComPtr<IDispatch> object;
      if (value.punkVal) value.punkVal->QueryInterface(IID_IDispatch, object.PutVoid());
      // An object without IDispatch leaves the pointer null, and the script gets null.
      return PushDispatch(ctx, object.Get());
    }
    default: return duk_push_undefined(ctx);
  }
}

bool ToVariant(duk_context* ctx, duk_idx_t index, VARIANT& out) {
  // Comes first so that out can be cleared even after a false answer. Undefined stays the empty
  // VARIANT made here.
  VariantInit(&out);
  switch (duk_get_type(ctx, index)) {
    case DUK_TYPE_NONE:
    case DUK_TYPE_UNDEFINED: return true;
    case DUK_TYPE_NULL: out.vt = VT_NULL; return true;
    case DUK_TYPE_BOOLEAN: out = pvVariantBool(duk_get_boolean(ctx, index)); return true;
    case DUK_TYPE_NUMBER: {
      const double number = duk_get_number(ctx, index);
      // 5 becomes a LONG; 3000000000 and 0.5 become doubles. So does -0, because an integer would
      // lose its sign, and so does NaN, which is not equal to itself.
      const bool integral = std::trunc(number) == number && number >= std::numeric_limits<LONG>::min() &&
                            number <= std::numeric_limits<LONG>::max() && !(number == 0 && std::signbit(number));
      out = integral ? pvVariantLong(static_cast<LONG>(number)) : pvVariantDouble(number);
      return true;
    }
    case DUK_TYPE_STRING: {
      out.vt = VT_BSTR;
      out.bstrVal = pvAllocBstr(FromUtf8(ctx, index));
      return true;
    }
    case DUK_TYPE_OBJECT: {
      if (IDispatch* object = DispatchOf(ctx, index)) {
        // The VARIANT owns this reference, and VariantClear releases it.
        object->AddRef();
        out.vt = VT_DISPATCH;
        out.pdispVal = object;
        return true;
      }
      if (SAFEARRAY* array = arrayOf(ctx, index)) {
        SAFEARRAY* copy = nullptr;
        if (FAILED(SafeArrayCopy(array, &copy))) return false;
        VARTYPE type = VT_VARIANT;
        SafeArrayGetVartype(array, &type);
        out.vt = static_cast<VARTYPE>(VT_ARRAY | type);
        out.parray = copy;
        return true;
      }
      // Method functions end here as well, since DispatchOf answers null for them.
      if (duk_is_function(ctx, index)) return false;
      duk_get_global_string(ctx, "Date");
      const bool isDate = duk_instanceof(ctx, index, -1);
      duk_pop(ctx);
      if (isDate) {
        DATE date = 0;
        if (!dateOf(ctx, index, date)) return false;
        out.vt = VT_DATE;
        out.date = date;
        return true;
      }
      // Plain script objects and script arrays have no automation form and are refused.
      return false;
    }
    default: return false;
  }
}

// Makes a new proxy at each call, so reading the same object twice gives two script values that
// are not equal to each other.
void PushDispatch(duk_context* ctx, IDispatch* object) {
  if (!object) return duk_push_null(ctx);
  duk_push_c_function(ctx, targetFunction, DUK_VARARGS);
  // The mark by which pvDuktapeIsHostObject knows the target, so that typeof answers object
  // although it is a function.
  duk_set_magic(ctx, -1, PV_DUKTAPE_HOST_OBJECT_MAGIC);
  // The target holds this reference until its finalizer runs, whatever the caller does with its
  // own.
  object->AddRef();
  duk_push_pointer(ctx, object);
  duk_put_prop_string(ctx, -2, kDispatchKey);
  duk_push_c_function(ctx, releaseDispatch, 1);
  duk_set_finalizer(ctx, -2);
  pushHandler(ctx);
  duk_push_proxy(ctx, 0);
}

// The pointer is lent, without a reference of its own: a caller that keeps it has to call AddRef,
// as ToVariant does. It works for the proxy and for the bare target the traps receive.
IDispatch* DispatchOf(duk_context* ctx, duk_idx_t index) {
  if (!duk_is_object(ctx, index)) return nullptr;
  // Hidden keys reach a proxy's target past its handler.
  duk_get_prop_string(ctx, index, kDispatchKey);
  auto* object = static_cast<IDispatch*>(duk_get_pointer(ctx, -1));
  duk_pop(ctx);
  // A method function holds its object too, but is no object of its own.
  if (object && duk_is_function(ctx, index)) {
    duk_get_prop_string(ctx, index, kMemberKey);
    const bool method = !duk_is_undefined(ctx, -1);
    duk_pop(ctx);
    if (method) return nullptr;
  }
  return object;
}

void DefineBuiltins(duk_context* ctx) {
  const duk_function_list_entry vbArray[] = {{"dimensions", vbArrayDimensions, 0}, {"lbound", vbArrayLBound, 1},
                                             {"ubound", vbArrayUBound, 1},         {"getItem", vbArrayGetItem, 1},
                                             {"toArray", vbArrayToArray, 0},       {nullptr, nullptr, 0}};
  defineClass(ctx, "VBArray", vbArrayConstruct, 1, vbArray);
  const duk_function_list_entry enumerator[] = {{"atEnd", enumAtEnd, 0},       {"item", enumItem, 0},
                                                {"moveNext", enumMoveNext, 0}, {"moveFirst", enumMoveFirst, 0},
                                                {nullptr, nullptr, 0}};
  defineClass(ctx, "Enumerator", enumConstruct, 1, enumerator);
  duk_push_c_function(ctx, activeXObject, 1);
  duk_put_global_string(ctx, "ActiveXObject");
  // With a fixed count Duktape fills missing arguments with undefined, so getObject can look at
  // index 1 even when the script passed one argument.
  duk_push_c_function(ctx, getObjectFunction, 2);
  duk_put_global_string(ctx, "GetObject");
}

}  // namespace pvjs
