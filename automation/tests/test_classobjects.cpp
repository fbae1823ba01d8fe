#include "automation/pvapplicationobj.h"
#include "automation/pvautomationclassobjects.h"
#include "automation/pvautomationids.h"
#include "automation/pvstartupobjects.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvrunningobjects.h"

namespace {

// The class objects registered and the start-up objects made, as the
// program does at start-up; both undone at the end.
class ClassObjects : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    ASSERT_EQ(pvRegisterAutomationClassObjects(), S_OK);
    ASSERT_EQ(pvCreateAutomationObjects(), S_OK);
  }
  void TearDown() override {
    pvReleaseAutomationObjects();
    pvRevokeAutomationClassObjects();
    PVAutomationTestRegistry::TearDown();
  }

  static PVComPtr<IUnknown> create(const char16_t* progId, HRESULT expected = S_OK) {
    CLSID clsid = GUID_NULL;
    EXPECT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
    PVComPtr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()), expected);
    return object;
  }
};

}  // namespace

TEST_F(ClassObjects, EveryCreationOfApplicationGivesTheOneObject) {
  PVComPtr<IUnknown> first = create(u"Quenta.Application");
  PVComPtr<IUnknown> second = create(u"Quenta.Application");
  PVComPtr<IUnknown> active;
  ASSERT_EQ(GetActiveObject(CLSID_Application, nullptr, active.Put()), S_OK);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(first.Get(), active.Get());
  EXPECT_EQ(first.Get(), pvStartupObjects().application.unknown.Get());
  // Releasing every reference leaves it alive: it goes with its class object.
  first.Reset();
  second.Reset();
  active.Reset();
  PVComPtr<IUnknown> again = create(u"Quenta.Application");
  EXPECT_EQ(again.Get(), static_cast<IUnknown*>(static_cast<IDispatch*>(pvApplicationObject())));
}

TEST_F(ClassObjects, EveryCreationOfGlobalGivesANewObject) {
  PVComPtr<IUnknown> first = create(u"Quenta.Global");
  PVComPtr<IUnknown> second = create(u"Quenta.Global");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get());
  // Both hand out the one Application object.
  PVComPtr<IDispatch> global;
  ASSERT_EQ(first->QueryInterface(IID__Global, global.PutVoid()), S_OK);
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"application")};
  DISPID id = 0;
  ASSERT_EQ(global->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(global->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  ASSERT_EQ(result.vt, VT_DISPATCH);
  PVComPtr<IUnknown> identity;
  ASSERT_EQ(result.pdispVal->QueryInterface(IID_IUnknown, identity.PutVoid()), S_OK);
  EXPECT_EQ(identity.Get(), pvStartupObjects().application.unknown.Get());
  VariantClear(&result);
  // With nothing open there is no active document; the resource manager is
  // the one made at start-up.
  ASSERT_EQ(global->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_DISPATCH);
  EXPECT_EQ(result.pdispVal, nullptr);
  ASSERT_EQ(global->Invoke(5, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  ASSERT_EQ(result.vt, VT_DISPATCH);
  ASSERT_NE(result.pdispVal, nullptr);
  PVComPtr<IUnknown> manager;
  ASSERT_EQ(result.pdispVal->QueryInterface(IID_IUnknown, manager.PutVoid()), S_OK);
  EXPECT_EQ(manager.Get(), pvStartupObjects().resourceManager.unknown.Get());
  VariantClear(&result);
}

TEST_F(ClassObjects, DocumentAndResourceManagerHaveNoClassObject) {
  for (const CLSID& clsid : {CLSID_Document, CLSID_ResourceManager}) {
    PVComPtr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()), REGDB_E_CLASSNOTREG);
  }
}

TEST_F(ClassObjects, ClassObjectsRefuseAggregationAndNullOutPointers) {
  for (const CLSID& clsid : {CLSID_Application, CLSID_Global}) {
    PVComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(clsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory, factory.PutVoid()), S_OK);
    PVComPtr<IUnknown> object;
    EXPECT_EQ(factory->CreateInstance(pvStartupObjects().application.unknown.Get(), IID_IUnknown, object.PutVoid()),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
  }
}

TEST_F(ClassObjects, TheApplicationAnswersItsMembersAndItsEventsReachSinks) {
  IDispatch* application = pvStartupObjects().application.dispatch.Get();
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  // MouseOverNode: no display, no node.
  EXPECT_EQ(application->Invoke(0x2e, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_DISPATCH);
  EXPECT_EQ(result.pdispVal, nullptr);
  VariantClear(&result);
  PVComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(application->QueryInterface(IID_IConnectionPointContainer, container.PutVoid()), S_OK);
  PVComPtr<IConnectionPoint> point;
  EXPECT_EQ(container->FindConnectionPoint(IID_DocumentEvents, point.Put()), CONNECT_E_NOCONNECTION);
  ASSERT_EQ(container->FindConnectionPoint(IID_ApplicationEvents, point.Put()), S_OK);

  // A sink that counts its calls by member id.
  struct Sink final : IDispatch {
    HRESULT QueryInterface(REFIID riid, void** object) override {
      *object = (riid == IID_IUnknown || riid == IID_IDispatch) ? this : nullptr;
      if (!*object) return E_NOINTERFACE;
      AddRef();
      return S_OK;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
      calls.push_back(id);
      return S_OK;
    }
    ULONG count = 0;
    std::vector<DISPID> calls;
  } sink;
  DWORD cookie = 0;
  ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
  pvApplicationObject()->FireQuit();
  EXPECT_EQ(sink.calls, std::vector<DISPID>{3});
  ASSERT_EQ(point->Unadvise(cookie), S_OK);
  EXPECT_EQ(sink.count, 0u);
  EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
}
