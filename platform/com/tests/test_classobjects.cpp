/*
 * Checks how objects are created from a class id, either by a class object registered in the
 * process or by a server library named in the registry, and how ProgIDs, categories, running
 * objects and the registrar behave. Tests on ClassRegistryTest get their own registry file, which
 * SetUp installs for the class functions, so keys written through registry_ are the ones those
 * functions find. Factory plays the program's class object, and its counts show which references
 * are still held. The tests that load a library save the registry file first, then set its
 * permissions, then create the object.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvrunningobjects.h"
#include "platform/com/tests/pvcomtestobject.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr CLSID kThing = pvGuid("5A1C0E2B-0000-4000-8000-00000000A001");
constexpr CLSID kUnknownClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000A002");

// A class object whose objects are new test objects; it counts them.
class Factory final : public IClassFactory {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  // The count never destroys anything, since the tests keep the factory on the stack. It starts at
  // zero, so what a test reads is exactly the number of references that others hold.
  ULONG AddRef() override { return ++count; }
  ULONG Release() override { return --count; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // Each call hands out the same member, so two creations show up as a count of 2 on made, not
    // as two objects. Tests can therefore compare the pointer they receive with the address of
    // made.
    return made.QueryInterface(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

  ULONG count = 0;
  PVTestObject made;
};

// Gives a test a private registry in a temporary folder named after the process id, so test
// programs running at the same time do not share a file.
class ClassRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("qn-com-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    registry_ = std::make_unique<PVRegistry>((folder_ / "registry.dat").string());
    // From here on the class functions work on this registry. They are given a plain pointer,
    // while registry_ remains the owner.
    pvSetClassRegistry(registry_.get());
  }
  void TearDown() override {
    // The registry is uninstalled before it is destroyed, so that the class functions are never
    // left with a pointer to a freed object. The folder goes last, once nothing uses the file in
    // it.
    pvSetClassRegistry(nullptr);
    registry_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<PVRegistry> registry_;
};

}  // namespace

TEST_F(ClassRegistryTest, ARegisteredClassObjectServesCreationsUntilRevoked) {
  Factory factory;
  DWORD cookie = 0;
  ASSERT_EQ(CoRegisterClassObject(kThing, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  DWORD second = 0;
  // One class id takes one registration at a time, even for the same factory and flags. The
  // refused call must add no reference, or the count of 1 checked further down would be 2.
  EXPECT_EQ(CoRegisterClassObject(kThing, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &second),
            CO_E_OBJISREG);
  PVComPtr<IUnknown> a, b;
  ASSERT_EQ(CoCreateInstance(kThing, nullptr, CLSCTX_ALL, IID_IUnknown, a.PutVoid()), S_OK);
  ASSERT_EQ(CoCreateInstance(kThing, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, b.PutVoid()), S_OK);
  EXPECT_EQ(factory.made.count, 2u);
  PVComPtr<IUnknown> refused;
  // Any non-null outer object makes Factory refuse, and that error has to reach the caller
  // unchanged.
  EXPECT_EQ(CoCreateInstance(kThing, &factory.made, CLSCTX_ALL, IID_IUnknown, refused.PutVoid()),
            CLASS_E_NOAGGREGATION);
  a.Reset();
  b.Reset();
  // Both objects are released by now, so the one reference left is the registration's own; those
  // taken on the factory during the creations were given back.
  EXPECT_EQ(factory.count, 1u) << "the registration holds the class object";
  ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
  EXPECT_EQ(factory.count, 0u);
  // A cookie is good for one revocation; the second finds nothing and must not release the factory
  // again.
  EXPECT_EQ(CoRevokeClassObject(cookie), CO_E_OBJNOTREG);
  // This test wrote no key for the class, so once the class object is revoked there is no other
  // way to create it.
  EXPECT_EQ(CoCreateInstance(kThing, nullptr, CLSCTX_ALL, IID_IUnknown, a.PutVoid()), REGDB_E_CLASSNOTREG);
}

TEST_F(ClassRegistryTest, ProgIdsAreFoundInTheClassesKey) {
  // A ProgID leads to its class through a CLSID subkey that holds the class id as text. It is
  // written here as Test.Thing and looked up in lower case.
  registry_->SetString(pvProgIdKey(u"Test.Thing") + u"\\CLSID", u"", pvFormatGuid(kThing));
  CLSID clsid = GUID_NULL;
  EXPECT_EQ(CLSIDFromProgID(u"test.thing", &clsid), S_OK) << "without regard to case";
  EXPECT_EQ(clsid, kThing);
  EXPECT_EQ(CLSIDFromProgID(u"Test.Missing", &clsid), CO_E_CLASSSTRING);
  // The key exists this time but its text does not parse as a class id; the answer is the same
  // error as for a missing ProgID.
  registry_->SetString(pvProgIdKey(u"Test.Broken") + u"\\CLSID", u"", u"not a guid");
  EXPECT_EQ(CLSIDFromProgID(u"Test.Broken", &clsid), CO_E_CLASSSTRING);
}

TEST_F(ClassRegistryTest, InProcessServersLoadOnlyFromAbsolutePathsInAPrivateRegistry) {
  constexpr CLSID kServed = pvGuid("5A1C0E2B-0000-4000-8000-00000000A003");
  const std::u16string server = pvClassKey(kServed) + u"\\InprocServer32";
  struct Case {
    const char* what;
    std::u16string path;
    bool othersMayWrite;
    HRESULT result;
  };
  const std::u16string library = pvFromUtf8(QN_COM_TEST_SERVER);
  // The third and last rows name the same library and differ only in the file's permission, so
  // that alone decides between failure and success. A class without a key gives
  // REGDB_E_CLASSNOTREG, while a key whose server is refused or cannot be used gives
  // CO_E_SERVER_EXEC_FAILURE.
  const Case cases[] = {
      {"not registered", u"", false, REGDB_E_CLASSNOTREG},
      {"a relative path", u"server/libserver.so", false, CO_E_SERVER_EXEC_FAILURE},
      {"a registry others may write", library, true, CO_E_SERVER_EXEC_FAILURE},
      {"a library without the entry point", u"/lib/x86_64-linux-gnu/libm.so.6", false, CO_E_SERVER_EXEC_FAILURE},
      {"the user's own registry", library, false, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.path.empty())
      registry_->DeleteKey(server);
    else
      registry_->SetString(server, u"", c.path);
    // The file has to exist before its permissions can be changed, and it has to hold this row's
    // path.
    ASSERT_TRUE(registry_->Save());
    // The group write bit is set or cleared in each row, so the result depends neither on the mode
    // the file was created with nor on the row before.
    std::filesystem::permissions(registry_->GetPath(), std::filesystem::perms::group_write,
                                 c.othersMayWrite ? std::filesystem::perm_options::add
                                                  : std::filesystem::perm_options::remove);
    PVComPtr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(kServed, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.PutVoid()), c.result);
    // A failed creation must leave the pointer null, so callers may test either the result or the
    // pointer.
    EXPECT_EQ(static_cast<bool>(object), c.result == S_OK);
  }
}

TEST_F(ClassRegistryTest, ALocalServerThatIsNotRunningHereIsNotReached) {
  // The key names a program that could be started, yet the creation must fail. The error differs
  // from REGDB_E_CLASSNOTREG, which shows that the class was found and only its server was not
  // reached.
  registry_->SetString(pvClassKey(kUnknownClass) + u"\\LocalServer32", u"", u"/usr/bin/true");
  PVComPtr<IUnknown> object;
  EXPECT_EQ(CoCreateInstance(kUnknownClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, object.PutVoid()),
            CO_E_SERVER_EXEC_FAILURE);
}

TEST_F(ClassRegistryTest, ClassesAreFoundByTheCategoriesTheyImplement) {
  constexpr GUID kControls = pvGuid("40FC6ED4-2438-11CF-A3DB-080036F12502");
  constexpr GUID kOther = pvGuid("5A1C0E2B-0000-4000-8000-0000000000C1");
  const GUID both[] = {kControls, kOther};
  const GUID one[] = {kOther};
  ASSERT_EQ(pvRegisterClassCategories(kThing, both), S_OK);
  ASSERT_EQ(pvRegisterClassCategories(kUnknownClass, one), S_OK);
  // kThing carries both categories and kUnknownClass only kOther, so this lookup gives one class
  // and the next gives two.
  EXPECT_EQ(pvClassesImplementing(kControls), std::vector<CLSID>{kThing});
  EXPECT_EQ(pvClassesImplementing(kOther).size(), 2u);
  EXPECT_TRUE(pvClassesImplementing(pvGuid("5A1C0E2B-0000-4000-8000-0000000000C2")).empty());
  // A second registry object reads the same file from disk. The test never calls Save, so finding
  // the key proves that the registration wrote the file itself.
  PVRegistry file(registry_->GetPath());
  ASSERT_EQ(file.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_TRUE(file.HasKey(pvClassKey(kThing) + u"\\Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}"));
}

// Running objects are looked up without the class registry, hence a plain TEST with no fixture.
TEST(RunningObjects, AStrongRegistrationHoldsTheObjectUntilRevoked) {
  PVTestObject object;
  PVComPtr<IUnknown> found;
  EXPECT_EQ(GetActiveObject(kThing, nullptr, found.Put()), MK_E_UNAVAILABLE);
  DWORD registration = 0;
  ASSERT_EQ(RegisterActiveObject(&object, kThing, ACTIVEOBJECT_STRONG, &registration), S_OK);
  // A strong registration takes one reference of its own. As the object is on the stack, the
  // registration has to be revoked before the test returns.
  EXPECT_EQ(object.count, 1u);
  ASSERT_EQ(GetActiveObject(kThing, nullptr, found.Put()), S_OK);
  EXPECT_EQ(found.Get(), static_cast<IUnknown*>(&object));
  found.Reset();
  ASSERT_EQ(RevokeActiveObject(registration, nullptr), S_OK);
  EXPECT_EQ(object.count, 0u);
  EXPECT_EQ(GetActiveObject(kThing, nullptr, found.Put()), MK_E_UNAVAILABLE);
  // The registration number is spent after the first revocation, and a second use is an error, not
  // a silent success.
  EXPECT_EQ(RevokeActiveObject(registration, nullptr), E_INVALIDARG);
}

// A server module and the program that loads it share one class registry:
// the module's object reaches a class object that the program registered.
TEST_F(ClassRegistryTest, AServerModuleCreatesTheProgramsClassesThroughTheOneRegistry) {
  constexpr CLSID kProbe = pvGuid("5A1C0E2B-0000-4000-8000-00000000A004");
  registry_->SetString(pvClassKey(kProbe) + u"\\InprocServer32", u"", pvFromUtf8(QN_COM_TEST_SERVER));
  ASSERT_TRUE(registry_->Save());
  std::filesystem::permissions(registry_->GetPath(), std::filesystem::perms::group_write,
                               std::filesystem::perm_options::remove);
  Factory factory;
  DWORD cookie = 0;
  // The context has to include CLSCTX_INPROC_SERVER, because that is the one the probe class asks
  // for when it creates kThing from inside the library.
  ASSERT_EQ(CoRegisterClassObject(kThing, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  PVComPtr<IUnknown> object;
  EXPECT_EQ(CoCreateInstance(kProbe, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.PutVoid()), S_OK);
  // The pointer is the address of the test's own member, so the request went from the program into
  // the library and back to the program's factory. With a separate registry in the library, kThing
  // would not have been found.
  EXPECT_EQ(object.Get(), static_cast<IUnknown*>(&factory.made));
  object.Reset();
  // Revoked before factory goes out of scope, since the registration holds a pointer to it.
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
}

TEST_F(ClassRegistryTest, TheRegistrarWritesAServerClassWholeAndRemovesIt) {
  constexpr CLSID kClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000A005");
  constexpr GUID kLibrary = pvGuid("5A1C0E2B-0000-4000-8000-00000000A006");
  constexpr GUID kApp = pvGuid("5A1C0E2B-0000-4000-8000-00000000A007");
  constexpr GUID kCategory = pvGuid("5A1C0E2B-0000-4000-8000-00000000A008");
  const GUID categories[] = {kCategory};
  const PVServerClass serverClass{kClass, u"Test.Thing.1", u"Test.Thing", u"Thing Class", categories, true};
  const PVServerModule module{u"/opt/test/Thing.so", &kLibrary, &kApp};
  const std::u16string key = pvClassKey(kClass);
  // A key left under the class beforehand. Registering has to replace the class's key as a whole;
  // merging into it would leave this one behind.
  registry_->SetString(key + u"\\Stale", u"", u"left from before");

  ASSERT_EQ(pvRegisterServerClass(serverClass, module), S_OK);
  ASSERT_EQ(pvRegisterAppId(kApp, u"Test", module.path), S_OK);
  EXPECT_FALSE(registry_->HasKey(key + u"\\Stale"));
  const std::u16string id = pvFormatGuid(kClass);
  // What registration must have written, as key, value name and text. Both ProgIDs lead to the
  // class id, and the one without a version also names the current version in CurVer. The last
  // row's key ends in Thing.so, the file name of the module's path without its folder.
  const struct {
    std::u16string key, name, value;
  } expected[] = {
      {u"Classes\\Test.Thing.1", u"", u"Thing Class"},
      {u"Classes\\Test.Thing.1\\CLSID", u"", id},
      {u"Classes\\Test.Thing", u"", u"Thing Class"},
      {u"Classes\\Test.Thing\\CLSID", u"", id},
      {u"Classes\\Test.Thing\\CurVer", u"", u"Test.Thing.1"},
      {key, u"", u"Thing Class"},
      {key, u"AppID", pvFormatGuid(kApp)},
      {key + u"\\ProgID", u"", u"Test.Thing.1"},
      {key + u"\\VersionIndependentProgID", u"", u"Test.Thing"},
      {key + u"\\InprocServer32", u"", u"/opt/test/Thing.so"},
      {key + u"\\InprocServer32", u"ThreadingModel", u"Apartment"},
      {key + u"\\TypeLib", u"", pvFormatGuid(kLibrary)},
      {u"Classes\\AppID\\" + pvFormatGuid(kApp), u"", u"Test"},
      {u"Classes\\AppID\\Thing.so", u"AppID", pvFormatGuid(kApp)},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(pvToUtf8(e.key + u" " + e.name));
    EXPECT_EQ(registry_->GetString(e.key, e.name), e.value);
  }
  EXPECT_TRUE(registry_->HasKey(key + u"\\Programmable"));
  EXPECT_EQ(pvClassesImplementing(kCategory), std::vector<CLSID>{kClass});
  CLSID found{};
  EXPECT_EQ(CLSIDFromProgID(u"Test.Thing", &found), S_OK);
  EXPECT_EQ(found, kClass);

  // Removal gets the same descriptions as registration, as the ProgID and AppID keys lie outside
  // the class's own key and have to be found by name.
  ASSERT_EQ(pvUnregisterServerClass(serverClass), S_OK);
  ASSERT_EQ(pvUnregisterAppId(kApp, module.path), S_OK);
  EXPECT_FALSE(registry_->HasKey(key));
  EXPECT_FALSE(registry_->HasKey(u"Classes\\Test.Thing"));
  EXPECT_FALSE(registry_->HasKey(u"Classes\\Test.Thing.1"));
  EXPECT_FALSE(registry_->HasKey(u"Classes\\AppID\\Thing.so"));
  // Only this module's entries go; the AppID key above them stays, because other applications keep
  // their entries there too.
  EXPECT_TRUE(registry_->HasKey(u"Classes\\AppID"));
  EXPECT_TRUE(pvClassesImplementing(kCategory).empty());
}
