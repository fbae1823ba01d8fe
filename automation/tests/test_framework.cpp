/*
 * Drives the automation framework through a small class of its own, TextHolder, whose member table
 * is matched against the type library's description of the Clipboard interface. Most tests make a
 * holder and send it raw dispatch calls through invoke, which lays out the arguments as a script
 * engine would; the framework converts them to the declared types before a handler sees them.
 * Failures are read back either from the thread's error info or from the caller's EXCEPINFO. The
 * rest cover declared defaults, which need no object, and creation with its effect on the module
 * lock.
 */
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvglobalobj.h"
#include "platform/com/pvinvokeargs.h"
#include "automation/pvtypelibrary.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvbstr.h"

#include <string>

namespace {

// An automation class over the Clipboard interface's description, to try
// the framework's dispatch: Text keeps a string, HasFormat tells whether
// its argument was given, FirstFormatName fails with a text.
class TextHolder final : public PVAutomationObject<TextHolder> {
public:
  // Picks the type library description used for names, parameters and types, so the ids in Members
  // have to be the ones declared there.
  static constexpr IID kInterface = IID_Clipboard;
  static std::span<const PVMember<TextHolder>> Members() {
    // Static, so the span returned below stays valid. Id 0 stands twice, told apart by get and
    // put. Id 4 has an entry without a handler while id 2 has no entry, and the two fail with
    // different codes.
    static constexpr PVMember<TextHolder> kMembers[] = {
        {0, INVOKE_PROPERTYGET,
         [](TextHolder& self, PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(self.text)); }},
        {0, INVOKE_PROPERTYPUT,
         [](TextHolder& self, PVInvokeArgs& args) {
           // The argument is already a string here, whatever the caller passed: a double of 2.5
           // arrives as "2.5".
           self.text = pvBstrView(args.String(0));
           return S_OK;
         }},
        {1, INVOKE_FUNC,
         [](TextHolder&, PVInvokeArgs&) { return pvReportAutomationError(u"Error: no formats here."); }},
        {7, INVOKE_PROPERTYGET,
         [](TextHolder&, PVInvokeArgs& args) {
           return args.GiveBool(S_OK, IsOptionalArgPresent(args[0]) ? VARIANT_TRUE : VARIANT_FALSE);
         }},
        {4, INVOKE_FUNC, nullptr},
    };
    return kMembers;
  }

  std::u16string text;
};

using Framework = PVAutomationTestRegistry;

// Uses EXPECT because ASSERT cannot return from a function that has a result; a failed creation
// gives back an empty pointer.
PVComPtr<IDispatch> makeHolder() {
  PVComPtr<IDispatch> object;
  EXPECT_EQ(pvCreateAutomationObject<TextHolder>(IID_IDispatch, object.PutVoid()), S_OK);
  return object;
}

// Takes over the arguments: their strings and objects are released after the call, so a caller
// must not use or clear them again.
HRESULT invoke(IDispatch& object, DISPID id, WORD flags, std::vector<VARIANT> args, VARIANT* result,
               EXCEPINFO* exception = nullptr, UINT* argumentError = nullptr) {
  // Arguments go in reverse order.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  // Only a put names its argument; for the other calls both the pointer and the count of named
  // arguments stay empty.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), (flags & DISPATCH_PROPERTYPUT) ? &put : nullptr,
                    static_cast<UINT>(reversed.size()), (flags & DISPATCH_PROPERTYPUT) ? 1u : 0u};
  const HRESULT hr = object.Invoke(id, IID_NULL, 0, flags, &params, result, exception, argumentError);
  for (VARIANT& v : reversed) VariantClear(&v);
  return hr;
}

std::u16string errorDescription(GUID* guid = nullptr, bool* hasSource = nullptr) {
  PVComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) != S_OK) return u"<none>";
  BSTR text = nullptr, source = nullptr;
  info->GetDescription(&text);
  info->GetSource(&source);
  if (guid) info->GetGUID(guid);
  // Reports the mere presence of a source, which the text of a BSTR alone would not show, since
  // null and empty read alike.
  if (hasSource) *hasSource = source != nullptr;
  std::u16string description(pvBstrView(text));
  SysFreeString(text);
  SysFreeString(source);
  return description;
}

}  // namespace

TEST_F(Framework, AFailingMethodLeavesItsTextAsTheThreadsErrorInfo) {
  PVComPtr<IDispatch> holder = makeHolder();
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(invoke(*holder.Get(), 1, DISPATCH_METHOD, {}, &result), E_FAIL);
  // Both variables start with the opposite of what is expected, so the checks prove that the error
  // info filled them in.
  GUID guid = IID_Clipboard;
  bool hasSource = true;
  EXPECT_EQ(errorDescription(&guid, &hasSource), u"Error: no formats here.");
  EXPECT_EQ(guid, GUID_NULL);
  EXPECT_FALSE(hasSource);
}

TEST_F(Framework, ACallerAskingForTheExceptionGetsTheTextThere) {
  PVComPtr<IDispatch> holder = makeHolder();
  EXCEPINFO exception{};
  // With an EXCEPINFO to fill, the call returns DISP_E_EXCEPTION and the method's own E_FAIL moves
  // into scode.
  EXPECT_EQ(invoke(*holder.Get(), 1, DISPATCH_METHOD, {}, nullptr, &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(pvBstrView(exception.bstrDescription), u"Error: no formats here.");
  EXPECT_EQ(exception.scode, E_FAIL);
  // The caller owns the strings of an EXCEPINFO. SysFreeString accepts null, so those left unset
  // need no test.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
}

TEST_F(Framework, ErrorInfoIsSupportedForTheOwnInterfaceOnly) {
  PVComPtr<IDispatch> holder = makeHolder();
  PVComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(holder->QueryInterface(IID_ISupportErrorInfo, support.PutVoid()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_Clipboard), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  PVComPtr<IDispatch> own;
  ASSERT_EQ(holder->QueryInterface(IID_Clipboard, own.PutVoid()), S_OK);
  EXPECT_EQ(own.Get(), holder.Get()) << "the interface id answers the dispatch table";
  PVComPtr<IUnknown> none;
  EXPECT_EQ(holder->QueryInterface(IID_Selection, none.PutVoid()), E_NOINTERFACE);
}

TEST_F(Framework, ArgumentsAreConvertedToTheDeclaredTypes) {
  PVComPtr<IDispatch> holder = makeHolder();
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(invoke(*holder.Get(), 0, DISPATCH_PROPERTYPUT, {pvVariantDouble(2.5)}, nullptr), S_OK);
  ASSERT_EQ(invoke(*holder.Get(), 0, DISPATCH_PROPERTYGET, {}, &result), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(result.bstrVal), u"2.5");
  VariantClear(&result);
  // An object without a default value cannot be a string.
  VARIANT object;
  VariantInit(&object);
  object.vt = VT_DISPATCH;
  // The new object's reference goes straight into the VARIANT, and invoke releases it when it
  // clears its arguments.
  ASSERT_EQ(pvCreateAutomationObject<PVGlobalObj>(IID_IDispatch, reinterpret_cast<void**>(&object.pdispVal)), S_OK);
  // Starts at 99 so that the 0 expected below is known to be written by the call.
  UINT argumentError = 99;
  EXPECT_EQ(invoke(*holder.Get(), 0, DISPATCH_PROPERTYPUT, {object}, nullptr, nullptr, &argumentError),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argumentError, 0u);
  // The getter takes no argument, so one too many is refused instead of being ignored.
  EXPECT_EQ(invoke(*holder.Get(), 0, DISPATCH_PROPERTYGET, {pvVariantLong(1)}, &result), DISP_E_BADPARAMCOUNT);
}

TEST_F(Framework, NullAndAMissingArgumentCountAsAbsentEmptyAsGiven) {
  PVComPtr<IDispatch> holder = makeHolder();
  VARIANT null, empty;
  VariantInit(&null);
  VariantInit(&empty);
  null.vt = VT_NULL;
  struct Case {
    const char* what;
    VARIANT given;
    VARIANT_BOOL present;
  };
  const Case cases[] = {{"missing", pvVariantMissing(), VARIANT_FALSE},
                        {"null", null, VARIANT_FALSE},
                        {"empty", empty, VARIANT_TRUE},
                        {"zero", pvVariantLong(0), VARIANT_TRUE}};
  for (const Case& c : cases) {
    VARIANT result;
    VariantInit(&result);
    // Get and method are asked for together, as script engines do when they cannot tell a property
    // with arguments from a call; the entry for get alone still matches.
    ASSERT_EQ(invoke(*holder.Get(), 7, DISPATCH_PROPERTYGET | DISPATCH_METHOD, {c.given}, &result), S_OK) << c.what;
    EXPECT_EQ(result.boolVal, c.present) << c.what;
  }
  // 3.5 becomes 4, so the fraction is rounded and not cut off.
  VARIANT n = pvVariantDouble(3.5);
  LONG value = -1;
  EXPECT_EQ(pvVariantToLong(n, value), S_OK);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(n.vt, VT_I4) << "converted in place";
  VARIANT missing = pvVariantMissing();
  // A missing argument succeeds and leaves the variable untouched, so a caller puts its default
  // there before the conversion.
  value = 17;
  EXPECT_EQ(pvVariantToLong(missing, value), S_OK);
  EXPECT_EQ(value, 17) << "the default stays";
  VARIANT word;
  VariantInit(&word);
  word.vt = VT_BSTR;
  word.bstrVal = pvAllocBstr(u"many");
  // Text that is no number is an error, unlike a missing argument, and does not fall back to the
  // default.
  EXPECT_EQ(pvVariantToLong(word, value), E_INVALIDARG);
  VariantClear(&word);
}

TEST_F(Framework, LeftOutArgumentsTakeTheirDefaults) {
  ITypeInfo* selection = pvQuentaTypeInfo(IID_Selection);
  ASSERT_NE(selection, nullptr);
  struct Case {
    const char* what;
    DISPID id;
    std::vector<VARIANT> given;  // in declaration order
    std::vector<LONG> expected;  // the arguments as the member reads them
  };
  // Arguments that are given keep their places and the declared defaults fill the rest: HomeKey
  // with just 1 is read as 1 and 0. The defaults come from the library, so InsertRowsBelow without
  // an argument gets 1 and not 0.
  const Case cases[] = {
      {"MoveRight", 7, {}, {0}},
      {"MoveRight 1", 7, {pvVariantLong(1)}, {1}},
      {"InsertRowsBelow", 0x15, {}, {1}},
      {"InsertRowsBelow 3", 0x15, {pvVariantLong(3)}, {3}},
      {"HomeKey 1", 0x18, {pvVariantLong(1)}, {1, 0}},
      {"EndKey 0, 1", 0x19, {pvVariantLong(0), pvVariantLong(1)}, {0, 1}},
      {"TypeTab", 0x84, {}, {VARIANT_FALSE}},
  };
  for (const Case& c : cases) {
    // Nothing is cleared afterwards, since the cases hold only numbers, which own no memory.
    std::vector<VARIANT> reversed(c.given.rbegin(), c.given.rend());
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    PVInvokeArgs args;
    ASSERT_EQ(args.Prepare(*selection, c.id, INVOKE_FUNC, params, nullptr, nullptr), S_OK) << c.what;
    ASSERT_EQ(args.Count(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const VARIANT& arg = args[i];
      // A VT_BOOL fills only two bytes of the VARIANT, so reading it as a LONG would take in bytes
      // that were never set.
      EXPECT_EQ(arg.vt == VT_BOOL ? arg.boolVal : arg.lVal, c.expected[i]) << c.what << " argument " << i;
    }
  }
  // A string default, and a required argument still required.
  ITypeInfo* documents = pvQuentaTypeInfo(pvGuid("3BBEE989-742B-11D2-BD0A-00A024C36143"));
  ASSERT_NE(documents, nullptr);
  PVInvokeArgs open;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(open.Prepare(*documents, 6, INVOKE_FUNC, none, nullptr, nullptr), S_OK);
  ASSERT_EQ(open[0].vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(open.String(0)), u"");
  PVInvokeArgs string;
  // The same empty call that member 6 accepts fails for member 7, whose argument has no default.
  EXPECT_EQ(string.Prepare(*documents, 7, INVOKE_FUNC, none, nullptr, nullptr), DISP_E_BADPARAMCOUNT);
}

TEST_F(Framework, UndeclaredAndUnofferedMembers) {
  PVComPtr<IDispatch> holder = makeHolder();
  VARIANT result;
  VariantInit(&result);
  // An entry with a null handler answers E_NOTIMPL, while an id without an entry, declared or not,
  // answers DISP_E_MEMBERNOTFOUND.
  EXPECT_EQ(invoke(*holder.Get(), 4, DISPATCH_METHOD, {}, &result), E_NOTIMPL);
  EXPECT_EQ(invoke(*holder.Get(), 2, DISPATCH_METHOD, {}, &result), DISP_E_MEMBERNOTFOUND)
      << "declared in the library but missing from the class's table";
  EXPECT_EQ(invoke(*holder.Get(), 99, DISPATCH_METHOD, {}, &result), DISP_E_MEMBERNOTFOUND);
  UINT count = 0;
  EXPECT_EQ(holder->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(holder->GetTypeInfo(0, 0, nullptr), E_POINTER);
  // Names are found without regard to case, so the capitals still give the id of HasFormat. The
  // cast is needed because LPOLESTR points to characters that are not const.
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"HASFORMAT")};
  DISPID id = 0;
  EXPECT_EQ(holder->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 7);
}

TEST_F(Framework, CreationKeepsTheModuleLockedAndFailsCleanly) {
  // Counts are compared with this starting value, so locks already held elsewhere do not matter.
  const long before = pvModuleLockCount();
  {
    PVComPtr<IDispatch> holder = makeHolder();
    EXPECT_EQ(pvModuleLockCount(), before + 1);
  }
  EXPECT_EQ(pvModuleLockCount(), before) << "the object is gone with its last reference";
  EXPECT_EQ(pvCreateAutomationObject<TextHolder>(IID_IDispatch, nullptr), E_POINTER);
  // A pointer that is not null, so the check after the call shows that a failed creation clears
  // it.
  void* object = reinterpret_cast<void*>(1);
  pvSetAutomationAllocationFailure(true);
  EXPECT_EQ(pvCreateAutomationObject<TextHolder>(IID_IDispatch, &object), E_OUTOFMEMORY);
  // Switched off straight after the one call, because the next creation has to get far enough to
  // fail on its interface instead.
  pvSetAutomationAllocationFailure(false);
  EXPECT_EQ(object, nullptr);
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(pvCreateAutomationObject<TextHolder>(IID_Selection, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(pvModuleLockCount(), before) << "an object asked for an interface it lacks is destroyed at once";
}
