// The StyleBridge server as macros meet it: registered by qntool, created
// by its ProgID in the process, described by its type library, and gone
// again after unregistration.
#include "output/pagesmith/pvpagesmithclasses.h"
#include "output/server/pvoutputclasses.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvvariant.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qnbuild {
extern const char PAGESMITH[];  // the page set-up server of the build
}  // namespace qnbuild

namespace {

constexpr char16_t kProgId[] = u"PVOutputEnabler.ActiveDocumentStyles";

TEST(StyleBridgeRegistration, RegisteredCreatedByProgIdAndUnregistered) {
  // qntool runs as a process of its own and leaves its result in the registry file, so this test
  // sees the change after Load. A non-zero exit stops the test, since the checks below would then
  // read stale or missing keys.
  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " register " + QN_STYLEBRIDGE).c_str()), 0);
  PVRegistry registry(pvDefaultRegistryPath());
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  const std::u16string classKey = pvClassKey(CLSID_ActiveDocumentStyles);
  EXPECT_EQ(registry.GetString(pvProgIdKey(kProgId) + u"\\CurVer", u""), u"PVOutputEnabler.ActiveDocumentStyles.1");
  EXPECT_EQ(registry.GetString(pvProgIdKey(u"PVOutputEnabler.ActiveDocumentStyles.1"), u""), u"ActiveDocumentStyles Class");
  EXPECT_EQ(registry.GetString(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  EXPECT_TRUE(registry.HasKey(classKey + u"\\Programmable"));
  EXPECT_EQ(registry.GetString(classKey + u"\\TypeLib", u""), pvFormatGuid(LIBID_PVOutputEnablerLib));

  // From here the class lookups of this process go through the registry just loaded. It is a local
  // of the test, so the pointer is taken back further down.
  pvSetClassRegistry(&registry);
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(kProgId, &clsid), S_OK);
  PVComPtr<IDispatch> styles;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, styles.PutVoid()), S_OK);
  // GetIDsOfNames takes pointers to writable text, so the name is held in a string and not passed
  // as a literal.
  std::u16string name = u"GetLastError";
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  ASSERT_EQ(styles->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
  // Callers may bind to a DISPID once and keep it, so the test fixes the number 3 and doesn't just
  // use whatever the lookup gives.
  EXPECT_EQ(id, 3);
  DISPPARAMS none{};
  VARIANT text;
  VariantInit(&text);
  ASSERT_EQ(styles->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &text, nullptr, nullptr), S_OK);
  EXPECT_EQ(text.vt, VT_BSTR);
  // Nothing has failed yet on a new object: the last error is an empty string, still of type
  // VT_BSTR and not VT_EMPTY.
  EXPECT_EQ(pvBstrView(text.bstrVal), u"");
  VariantClear(&text);
  PVComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(styles->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IActiveDocumentStyles), S_OK);
  // Of the two interfaces asked about, just the object's own one promises rich error information.
  // S_FALSE says no without being a failure code.
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(LoadRegTypeLib(LIBID_PVOutputEnablerLib, 1, 0, 0, library.Put()), S_OK);
  PVComPtr<ITypeInfo> coclass;
  EXPECT_EQ(library->GetTypeInfoOfGuid(CLSID_ActiveDocumentStyles, coclass.Put()), S_OK);
  styles.Reset();
  pvSetClassRegistry(nullptr);

  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " unregister " + QN_STYLEBRIDGE).c_str()), 0);
  // The registry object still holds the keys it read before, so the file is read again; the checks
  // below need Load to drop what is no longer in it.
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_FALSE(registry.HasKey(classKey));
  EXPECT_FALSE(registry.HasKey(pvProgIdKey(kProgId)));
  EXPECT_FALSE(registry.HasKey(u"Classes\\TypeLib\\" + pvFormatGuid(LIBID_PVOutputEnablerLib)));
}

// The id a class's member has by its name, as a script asks for it.
DISPID memberId(IDispatch& object, const char16_t* member) {
  std::u16string name = member;
  LPOLESTR names[] = {name.data()};
  // Set before the call and returned if the name isn't found, as the HRESULT is dropped here; a
  // failed lookup then can't pass for the expected id.
  DISPID id = DISPID_UNKNOWN;
  object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  return id;
}

// Takes each class of the table through one round: register its library, read the keys, create the
// object by ProgID, ask for one member's id, unregister. A further class needs just another row.
TEST(StyleBridgeRegistration, ServersOfThePageSetUpAndTheFormatter) {
  const struct {
    const char* library;
    CLSID clsid;
    const char16_t* progId;
    // Expected as the default value of the versioned ProgID key.
    const char16_t* description;
    GUID typeLib;
    const char16_t* member;
    DISPID id;
  } classes[] = {
      {QN_STYLEBRIDGE, CLSID_FOPShell, u"PVOutputEnabler.FOPShell", u"FOPShell Class", LIBID_PVOutputEnablerLib,
       u"isJREInstalled", 3},
      {qnbuild::PAGESMITH, CLSID_Setup, u"Pagesmith.Setup", u"Setup Class", LIBID_PAGESMITHLib, u"ExportXslFoFile", 3},
  };
  for (const auto& served : classes) {
    // Names the library in a failure message, as the check lines are shared by the rows.
    SCOPED_TRACE(served.library);
    ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " register " + served.library).c_str()), 0);
    PVRegistry registry(pvDefaultRegistryPath());
    ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
    const std::u16string classKey = pvClassKey(served.clsid);
    const std::u16string versioned = std::u16string(served.progId) + u".1";
    EXPECT_EQ(registry.GetString(pvProgIdKey(served.progId) + u"\\CurVer", u""), versioned);
    EXPECT_EQ(registry.GetString(pvProgIdKey(versioned), u""), served.description);
    EXPECT_EQ(registry.GetString(classKey + u"\\VersionIndependentProgID", u""), served.progId);
    EXPECT_EQ(registry.GetString(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
    EXPECT_TRUE(registry.HasKey(classKey + u"\\Programmable"));
    EXPECT_EQ(registry.GetString(classKey + u"\\TypeLib", u""), pvFormatGuid(served.typeLib));

    pvSetClassRegistry(&registry);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(served.progId, &clsid), S_OK);
    PVComPtr<IDispatch> object;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.PutVoid()), S_OK);
    EXPECT_EQ(memberId(*object.Get(), served.member), served.id);
    object.Reset();
    pvSetClassRegistry(nullptr);

    ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " unregister " + served.library).c_str()), 0);
    ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
    EXPECT_FALSE(registry.HasKey(classKey));
    // Unregistering takes away the class's own key but has to leave the CLSID parent, under which
    // other servers have their keys.
    EXPECT_TRUE(registry.HasKey(u"Classes\\CLSID"));
    EXPECT_FALSE(registry.HasKey(pvProgIdKey(served.progId)));
    EXPECT_FALSE(registry.HasKey(u"Classes\\TypeLib\\" + pvFormatGuid(served.typeLib)));
  }
}

}  // namespace
