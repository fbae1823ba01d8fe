/*
 * Drives CSLCmdTargetWithDP through TestTarget, an object with one mapped method and a list of
 * properties that each test fills. The calls follow the COM routes of a script host: names to ids,
 * Invoke, class information and connection points. The constant tables describe the object
 * statically, while BuildTypeInfo derives a second description from the property list that stays
 * as built until ResetTypeInfo. Sink stands at the receiving end of FireEvent, recording calls and
 * running actions in mid-firing.
 */
#include "script/cmdtarget/slcmdtargetdp.h"
#include "script/cmdtarget/sleventargs.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr IID kPrimary = pvGuid("5C0B1E00-0000-4000-8000-000000000001");
constexpr IID kEvents = pvGuid("5C0B1E00-0000-4000-8000-000000000002");
constexpr CLSID kClass = pvGuid("5C0B1E00-0000-4000-8000-000000000010");

// Ping must carry the same id here as in TestTarget::DispatchMap, since one table describes the
// member and the other one calls it.
constexpr PVTlMember kPrimaryMembers[] = {{1, INVOKE_FUNC, u"Ping", u"", u"long", u""}};
constexpr PVTlMember kEventMembers[] = {{1, INVOKE_FUNC, u"Changed", u"BSTR what, long count", u"void", u""}};
constexpr PVTlInterface kInterfaces[] = {
    {u"ITestTarget", kPrimary, u"IDispatch", TYPEFLAG_FDISPATCHABLE, u"", kPrimaryMembers},
    {u"ITestTargetEvents", kEvents, u"IDispatch", 0, u"", kEventMembers}};
// The first entry is the default interface that scripts call; the source flag on the second marks
// the one the object itself calls on its sinks.
constexpr PVTlImplType kImplemented[] = {{u"ITestTarget", IMPLTYPEFLAG_FDEFAULT},
                                         {u"ITestTargetEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlCoclass kClasses[] = {{u"TestTarget", kClass, 0, u"", kImplemented}};
constexpr PVTlLibrary kLibrary{u"TestTargets", pvGuid("5C0B1E00-0000-4000-8000-0000000000C1"), 1, 0, 0, u"",
                               kInterfaces, kClasses, {}};

// The cast drops const merely to suit the signature of GetIDsOfNames. The text is a literal, so
// nothing may write through the pointer.
LPOLESTR oleText(const char16_t* s) { return const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(s)); }

std::u16string typeName(ITypeInfo& info) {
  BSTR name = nullptr;
  // MEMBERID_NIL asks for the name of the type itself and not of a member. The returned BSTR
  // belongs to the caller, hence the copy before it is freed.
  info.GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  std::u16string result(pvU16View(name));
  SysFreeString(name);
  return result;
}

// Holds a raw VARIANT without a destructor, so copying a Property copies pointers and takes no
// reference. The owning TestTarget clears the value.
struct Property {
  std::u16string name;
  VARTYPE type;
  VARIANT value;
};

// A script object with a dispatch map of one member and whatever dynamic
// properties a test gives it.
class TestTarget final : public CSLCmdTargetWithDP {
public:
  // Passing false leaves both interface ids unset, which the test of unreported ids depends on.
  explicit TestTarget(bool withIIDs = true) {
    if (withIIDs) SetIIDs(&kPrimary, &kEvents);
  }
  std::vector<Property> properties;
  std::vector<int> commands;
  // Connections made less connections ended.
  int advises = 0;

  HRESULT GetClassID(CLSID& out) override {
    out = kClass;
    return S_OK;
  }
  void OnAdvise(bool advised) override { advises += advised ? 1 : -1; }
  // Records the id before deciding, so a refused command shows up in the list as well.
  bool OnCommand(int id) override {
    commands.push_back(id);
    return id == 100;
  }
  bool OnUpdateCommand(int id, SLCommandState& state) override {
    state.enabled = true;
    return id == 100;
  }

protected:
  // Protected because the reference count ends the object's life; a test cannot delete it or put
  // it on the stack. The values taken over by addProperty are released here.
  ~TestTarget() override {
    for (Property& p : properties) VariantClear(&p.value);
  }
  std::span<const SLDispatchMember> DispatchMap() const override {
    // Static because the returned span merely points at the table, which has to outlive the call.
    static const SLDispatchMember kMap[] = {{u"Ping", 1, DISPATCH_METHOD, &Ping}};
    return kMap;
  }
  HRESULT GetTypeLib(LCID, ITypeLib** library) override { return pvLoadTypeLibData(kLibrary, library); }
  int GetDynamicPropertyCount() override { return static_cast<int>(properties.size()); }
  std::u16string GetDynamicPropertyName(int index) override { return properties[index].name; }
  VARTYPE GetDynamicPropertyType(int index) override { return properties[index].type; }
  HRESULT GetDynamicPropertyValue(int index, VARIANT& value) override {
    // VariantCopy first clears its destination, so the caller has to pass an initialised VARIANT.
    return VariantCopy(&value, &properties[index].value);
  }
  HRESULT SetDynamicPropertyValue(int index, const VARIANT& value) override {
    // Releases the old value and stores the new one as it comes, without converting it to the
    // declared type.
    return VariantCopy(&properties[index].value, &value);
  }

private:
  static HRESULT Ping(CSLCmdTarget&, DISPPARAMS&, VARIANT* result) {
    // The result is null when the caller has no use for it.
    if (result) *result = pvVariantLong(42);
    return S_OK;
  }
};

PVComPtr<TestTarget> makeTarget(bool withIIDs = true) { return PVComPtr<TestTarget>::Share(new TestTarget(withIIDs)); }

// The target takes over whatever the VARIANT owns; the caller must not clear it afterwards.
void addProperty(TestTarget& target, std::u16string name, VARTYPE type, VARIANT value) {
  target.properties.push_back({std::move(name), type, value});
}

PVComPtr<IProvideMultipleClassInfo> multiInfo(TestTarget& target) {
  PVComPtr<IProvideMultipleClassInfo> info;
  EXPECT_EQ(target.QueryInterface(IID_IProvideMultipleClassInfo, info.PutVoid()), S_OK);
  return info;
}

TEST(ScriptCommandTarget, WithoutDynamicPropertiesTheStaticClassIsIndexZero) {
  PVComPtr<TestTarget> target = makeTarget();
  PVComPtr<IProvideMultipleClassInfo> info = multiInfo(*target.Get());
  ULONG count = 0;
  ASSERT_EQ(info->GetMultiTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  PVComPtr<ITypeInfo> first;
  // Starts at a value the call would not give, so that the zero below shows it was written.
  DWORD flags = 99;
  ASSERT_EQ(info->GetInfoOfIndex(0, MULTICLASSINFO_GETTYPEINFO, first.Put(), &flags, nullptr, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(typeName(*first.Get()), u"TestTarget");
  EXPECT_EQ(flags, 0u);
  IID primary{}, source{};
  // The flag bits choose which outputs are filled; the places for the others may be null.
  ASSERT_EQ(info->GetInfoOfIndex(0, MULTICLASSINFO_GETIIDPRIMARY | MULTICLASSINFO_GETIIDSOURCE, nullptr, nullptr,
                                 nullptr, &primary, &source),
            S_OK);
  EXPECT_EQ(primary, kPrimary);
  EXPECT_EQ(source, kEvents);
  EXPECT_EQ(info->GetInfoOfIndex(1, MULTICLASSINFO_GETIIDPRIMARY, nullptr, nullptr, nullptr, &primary, nullptr),
            E_INVALIDARG);
  PVComPtr<ITypeInfo> classInfo;
  ASSERT_EQ(info->GetClassInfo(classInfo.Put()), S_OK);
  EXPECT_EQ(typeName(*classInfo.Get()), u"TestTarget");
}

TEST(ScriptCommandTarget, InfoOfIndexNeedsTheBuildAndUnsetIIDsAreReported) {
  PVComPtr<TestTarget> target = makeTarget(false);
  PVComPtr<IProvideMultipleClassInfo> info = multiInfo(*target.Get());
  IID primary{};
  // The same call is made before and after GetMultiTypeInfoCount. With ids set, the test above
  // gets S_OK after that step, so the second E_FAIL here comes from the unset primary id.
  EXPECT_EQ(info->GetInfoOfIndex(0, MULTICLASSINFO_GETIIDPRIMARY, nullptr, nullptr, nullptr, &primary, nullptr),
            E_FAIL);
  ULONG count = 0;
  ASSERT_EQ(info->GetMultiTypeInfoCount(&count), S_OK);
  EXPECT_EQ(info->GetInfoOfIndex(0, MULTICLASSINFO_GETIIDPRIMARY, nullptr, nullptr, nullptr, &primary, nullptr),
            E_FAIL);
  // Starts as a real id to show that a failing GetGUID still overwrites it with zeros.
  GUID guid = kClass;
  EXPECT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid), E_INVALIDARG);
  EXPECT_EQ(guid, GUID{});
  PVComPtr<TestTarget> withEvents = makeTarget();
  ASSERT_EQ(multiInfo(*withEvents.Get())->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid), S_OK);
  EXPECT_EQ(guid, kEvents);
  EXPECT_EQ(multiInfo(*withEvents.Get())->GetGUID(2, &guid), E_INVALIDARG);
}

TEST(ScriptCommandTarget, DynamicPropertiesAreFoundCaseInsensitivelyAtTheLowerIndex) {
  PVComPtr<TestTarget> target = makeTarget();
  addProperty(*target.Get(), u"Width", VT_I4, pvVariantLong(10));
  // Differs from the first name by case alone. Even the exact spelling WIDTH then yields index 0,
  // so this second property cannot be reached by name.
  addProperty(*target.Get(), u"WIDTH", VT_I4, pvVariantLong(20));
  for (const char16_t* spelling : {u"Width", u"WIDTH", u"width"}) {
    LPOLESTR names[] = {oleText(spelling)};
    DISPID id = 0;
    ASSERT_EQ(target->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, slDynamicPropertyId(0));
  }
  // By the rules of IDispatch, names after the first are argument names, and a dynamic property
  // has none.
  LPOLESTR two[] = {oleText(u"Width"), oleText(u"x")};
  DISPID ids[2] = {};
  EXPECT_EQ(target->GetIDsOfNames(IID_NULL, two, 2, 0, ids), DISP_E_NONAMEDARGS);
  LPOLESTR ping[] = {oleText(u"ping")};
  ASSERT_EQ(target->GetIDsOfNames(IID_NULL, ping, 1, 0, ids), S_OK);
  EXPECT_EQ(ids[0], 1);
}

TEST(ScriptCommandTarget, InvokeGetsAndPutsDynamicPropertiesWithOneArgument) {
  PVComPtr<TestTarget> target = makeTarget();
  addProperty(*target.Get(), u"Width", VT_I4, pvVariantLong(10));
  const DISPID id = slDynamicPropertyId(0);
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(target->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, 10);
  // A get without a place for the result is refused, whereas the put below passes null there and
  // succeeds.
  EXPECT_EQ(target->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr), E_POINTER);
  VARIANT args[2] = {pvVariantLong(7), pvVariantLong(8)};
  DISPPARAMS two{args, nullptr, 2, 0};
  EXPECT_EQ(target->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &two, nullptr, nullptr, nullptr),
            DISP_E_BADPARAMCOUNT);
  // Uses the same array but counts one argument, so args[0], the 7, is stored. No named argument
  // is needed for the put.
  DISPPARAMS one{args, nullptr, 1, 0};
  ASSERT_EQ(target->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(target->properties[0].value.lVal, 7);
  EXPECT_EQ(target->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // Ids from the dispatch map go through the same Invoke and keep working beside the dynamic ones.
  ASSERT_EQ(target->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, 42);
}

// The dynamic class's dispinterface, reached from the class information.
PVComPtr<ITypeInfo> dynamicInterface(TestTarget& target) {
  PVComPtr<ITypeInfo> coclass, dispinterface;
  EXPECT_EQ(multiInfo(target)->GetClassInfo(coclass.Put()), S_OK);
  // The ASSERT macros cannot be used in a function that returns a value, so a missing class is
  // answered with a null pointer for the caller to test.
  if (!coclass) return {};
  HREFTYPE ref = 0;
  // Entry 0 is the class's default interface. The reference number has meaning only within the
  // type information that gave it, so it is resolved through the same coclass.
  EXPECT_EQ(coclass->GetRefTypeOfImplType(0, &ref), S_OK);
  EXPECT_EQ(coclass->GetRefTypeInfo(ref, dispinterface.Put()), S_OK);
  return dispinterface;
}

TEST(ScriptCommandTarget, ByValueAndByReferenceTypesAreDescribedAsGetAndPut) {
  struct Case {
    VARTYPE type;
    HRESULT build;
    VARTYPE described;  // VT_PTR: to the base type
  };
  // A VARIANT is accepted by reference but not by value, and a plain VT_UNKNOWN is refused too.
  // One such property makes the whole build fail.
  const Case cases[] = {{VT_BSTR, S_OK, VT_BSTR},
                        {VT_I4 | VT_BYREF, S_OK, VT_PTR},
                        {VT_VARIANT | VT_BYREF, S_OK, VT_PTR},
                        {VT_VARIANT, E_FAIL, 0},
                        {VT_UNKNOWN, E_FAIL, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PVComPtr<TestTarget> target = makeTarget();
    VARIANT empty;
    // The value stays empty throughout, which shows that these types are described from the
    // declared type alone.
    VariantInit(&empty);
    addProperty(*target.Get(), u"Value", c.type, empty);
    ASSERT_EQ(target->BuildTypeInfo(), c.build);
    EXPECT_EQ(target->IsTypeInfoBuilt(), c.build == S_OK);
    if (c.build != S_OK) continue;
    PVComPtr<ITypeInfo> dispinterface = dynamicInterface(*target.Get());
    ASSERT_TRUE(dispinterface);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(dispinterface->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, target->DynamicInterfaceId());
    // One property gives two functions, the get at index 0 and the put at index 1.
    ASSERT_EQ(attr->cFuncs, 2);
    FUNCDESC* get = nullptr;
    FUNCDESC* put = nullptr;
    ASSERT_EQ(dispinterface->GetFuncDesc(0, &get), S_OK);
    ASSERT_EQ(dispinterface->GetFuncDesc(1, &put), S_OK);
    EXPECT_EQ(get->invkind, INVOKE_PROPERTYGET);
    EXPECT_EQ(get->memid, slDynamicPropertyId(0));
    EXPECT_EQ(get->elemdescFunc.tdesc.vt, c.described);
    if (c.described == VT_PTR) {
      // With the by-reference bit masked off, VT_I4 | VT_BYREF has to appear as VT_PTR leading to
      // VT_I4.
      EXPECT_EQ(get->elemdescFunc.tdesc.lptdesc->vt, c.type & ~VT_BYREF);
    }
    EXPECT_EQ(put->invkind, INVOKE_PROPERTYPUT);
    ASSERT_EQ(put->cParams, 1);
    EXPECT_EQ(put->lprgelemdescParam[0].paramdesc.wParamFlags, PARAMFLAG_FIN);
    EXPECT_EQ(put->elemdescFunc.tdesc.vt, VT_VOID);
  }
}

TEST(ScriptCommandTarget, AnObjectPropertyNeedsAnObjectAndAFailedBuildIsTriedAgain) {
  PVComPtr<TestTarget> target = makeTarget();
  // VT_USERDEFINED declares an object property, whose type is taken from the object held. The
  // number 3 has none to offer, so the build fails.
  addProperty(*target.Get(), u"Child", VT_USERDEFINED, pvVariantLong(3));
  PVComPtr<ITypeInfo> info;
  EXPECT_EQ(multiInfo(*target.Get())->GetClassInfo(info.Put()), E_FAIL);
  EXPECT_FALSE(target->IsTypeInfoBuilt());

  PVComPtr<TestTarget> child = makeTarget();
  // The old value is cleared before its fields are overwritten by hand, as an owned pointer would
  // otherwise be lost.
  VariantClear(&target->properties[0].value);
  target->properties[0].value.vt = VT_DISPATCH;
  // Share takes a further reference and Detach hands it to the VARIANT, whose clearing releases
  // it. The pointer named child keeps its own.
  target->properties[0].value.pdispVal = PVComPtr<IDispatch>::Share(child.Get()).Detach();
  PVComPtr<ITypeInfo> dispinterface = dynamicInterface(*target.Get());
  ASSERT_TRUE(dispinterface);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(dispinterface->GetTypeAttr(&attr), S_OK);
  ASSERT_EQ(attr->cFuncs, 1);  // no put
  FUNCDESC* get = nullptr;
  ASSERT_EQ(dispinterface->GetFuncDesc(0, &get), S_OK);
  ASSERT_EQ(get->elemdescFunc.tdesc.vt, VT_PTR);
  ASSERT_EQ(get->elemdescFunc.tdesc.lptdesc->vt, VT_USERDEFINED);
  PVComPtr<ITypeInfo> childType;
  // The description is a pointer to a user-defined type, so the reference number sits one level
  // down. It leads to the child's own default interface.
  ASSERT_EQ(dispinterface->GetRefTypeInfo(get->elemdescFunc.tdesc.lptdesc->hreftype, childType.Put()), S_OK);
  EXPECT_EQ(typeName(*childType.Get()), u"ITestTarget");
  ULONG count = 0;
  ASSERT_EQ(multiInfo(*target.Get())->GetMultiTypeInfoCount(&count), S_OK);
  // The dynamic class is counted in addition to the static one, which stood alone at index 0 in
  // the first test.
  EXPECT_EQ(count, 2u);
}

TEST(ScriptCommandTarget, EveryObjectHasItsOwnDynamicInterfaceAndResetRebuilds) {
  PVComPtr<TestTarget> a = makeTarget(), b = makeTarget();
  EXPECT_NE(a->DynamicInterfaceId(), b->DynamicInterfaceId());
  addProperty(*a.Get(), u"One", VT_I4, pvVariantLong(1));
  ASSERT_EQ(a->BuildTypeInfo(), S_OK);
  IID primary{};
  // Once dynamic properties are built, index 0 reports the dynamic interface in place of kPrimary.
  ASSERT_EQ(multiInfo(*a.Get())->GetInfoOfIndex(0, MULTICLASSINFO_GETIIDPRIMARY, nullptr, nullptr, nullptr, &primary,
                                                 nullptr),
            S_OK);
  EXPECT_EQ(primary, a->DynamicInterfaceId());
  // Added after the build, so the description still holds the two functions of One. After the
  // reset, two properties with a get and a put each make four.
  addProperty(*a.Get(), u"Two", VT_I4, pvVariantLong(2));
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(dynamicInterface(*a.Get())->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->cFuncs, 2);  // described as built
  a->ResetTypeInfo();
  ASSERT_EQ(dynamicInterface(*a.Get())->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->cFuncs, 4);
}

// A sink that records its calls and runs an action inside the handler.
class Sink final : public IDispatch {
public:
  // What Invoke returns to the firing object; a test sets it to play a failing handler.
  HRESULT answer = S_OK;
  std::vector<std::u16string> calls;
  // Runs after the call is recorded and may release the last outside reference to this sink or to
  // the source.
  std::function<void()> during;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    // Does not answer to the event interface's own id, so Advise has to be content with IDispatch.
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  ULONG Release() override {
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const ULONG left = --count;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
    // Ids and numbers are written as one digit, which holds for 0 to 9. Event 1 with "size" and 3
    // gives "1 size 3".
    std::u16string call = std::u16string(1, static_cast<char16_t>(u'0' + id));
    // Arguments come last first.
    for (UINT i = params->cArgs; i-- > 0;) {
      const VARIANT& v = params->rgvarg[i];
      call += u" " + (v.vt == VT_BSTR ? std::u16string(pvU16View(v.bstrVal)) : std::u16string(1, u'0' + v.lVal));
    }
    calls.push_back(call);
    if (during) during();
    return answer;
  }
  ULONG count = 0;
};

struct Connected {
  Sink* sink;
  DWORD cookie;
};

// Leaves the connection point as the owner of the new sink. The raw pointer returned is therefore
// valid only while that connection, or a firing, holds the sink.
Connected connect(TestTarget& target) {
  PVComPtr<IConnectionPoint> point;
  EXPECT_EQ(target.FindConnectionPoint(kEvents, point.Put()), S_OK);
  auto* sink = new Sink;
  // The count starts at zero, so without this reference a temporary AddRef and Release inside
  // Advise would delete the sink.
  sink->AddRef();
  DWORD cookie = 0;
  EXPECT_EQ(point->Advise(sink, &cookie), S_OK);
  sink->Release();
  return {sink, cookie};
}

TEST(ScriptCommandTarget, FiresToEverySinkInOrderWithArgumentsInDeclaredOrder) {
  PVComPtr<TestTarget> target = makeTarget();
  Connected first = connect(*target.Get()), second = connect(*target.Get());
  EXPECT_EQ(target->advises, 2);
  SLEventArgs args;
  // Arguments are added as the event declares them. DISPPARAMS carries them reversed, and the sink
  // reads from the end to restore the order.
  args.String(u"size").Long(3);
  ASSERT_EQ(target->FireEvent(1, args), S_OK);
  EXPECT_EQ(first.sink->calls, std::vector<std::u16string>{u"1 size 3"});
  EXPECT_EQ(second.sink->calls, std::vector<std::u16string>{u"1 size 3"});
  PVComPtr<IConnectionPoint> wrong;
  EXPECT_EQ(target->FindConnectionPoint(kPrimary, wrong.Put()), CONNECT_E_NOCONNECTION);
}

TEST(ScriptCommandTarget, SinkErrorsStopTheFiringOnlyWhenRethrown) {
  struct Case {
    HRESULT answer;
    bool rethrow;
    HRESULT fired;
    std::size_t secondCalls;
  };
  // With rethrow on, E_FAIL ends the firing before the second sink is called; with it off, the
  // error is swallowed. The two DISP_E codes mean that a sink does not handle this event, so they
  // never stop the others.
  const Case cases[] = {{E_FAIL, true, E_FAIL, 0},
                        {E_FAIL, false, S_OK, 1},
                        {DISP_E_MEMBERNOTFOUND, true, S_OK, 1},
                        {DISP_E_UNKNOWNNAME, true, S_OK, 1}};
  for (const Case& c : cases) {
    PVComPtr<TestTarget> target = makeTarget();
    target->SetRethrow(c.rethrow);
    Connected first = connect(*target.Get()), second = connect(*target.Get());
    first.sink->answer = c.answer;
    SLEventArgs none;
    EXPECT_EQ(target->FireEvent(2, none), c.fired);
    EXPECT_EQ(second.sink->calls.size(), c.secondCalls);
  }
}

TEST(ScriptCommandTarget, ASinkMayUnadviseItselfOrDropTheSourceInItsHandler) {
  PVComPtr<TestTarget> target = makeTarget();
  Connected first = connect(*target.Get()), second = connect(*target.Get());
  first.sink->during = [&] {
    PVComPtr<IConnectionPoint> point;
    target->FindConnectionPoint(kEvents, point.Put());
    // Removes the connection while its sink is still inside Invoke. FireEvent must hold a
    // reference of its own, or the handler would return into a deleted object.
    point->Unadvise(first.cookie);  // the sink's last reference but the firing's
  };
  // Taken beforehand because target becomes null in mid-firing.
  TestTarget* raw = target.Get();
  second.sink->during = [&] { target.Reset(); };  // the source's last reference but the firing's
  SLEventArgs none;
  EXPECT_EQ(raw->FireEvent(1, none), S_OK);
  // A null target proves that the second handler ran, even though the first one removed its
  // connection during the same firing.
  EXPECT_FALSE(target);
}

TEST(ScriptCommandTarget, CommandsAndTheirUpdatesReachTheObjectFirst) {
  PVComPtr<TestTarget> target = makeTarget();
  EXPECT_TRUE(target->OnCmdMsg(100, 0, nullptr));
  EXPECT_FALSE(target->OnCmdMsg(101, 0, nullptr));
  SLCommandState state;
  // Code 0 carries out a command and -1 asks for its state. Code 5 is neither, so it is refused
  // although the id is known.
  EXPECT_TRUE(target->OnCmdMsg(100, -1, &state));
  EXPECT_TRUE(state.enabled);
  EXPECT_FALSE(target->OnCmdMsg(100, 5, &state));
  // The refused 101 was offered to the object too, while the state query and the unknown code did
  // not reach OnCommand.
  EXPECT_EQ(target->commands, (std::vector<int>{100, 101}));
}

}  // namespace
