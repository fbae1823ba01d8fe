// The StyleBridge server as macros meet it: registered by qntool, created
// by its ProgID in the process, described by its type library, and gone
// again after unregistration.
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

namespace {

constexpr char16_t kProgId[] = u"PVOutputEnabler.ActiveDocumentStyles";

TEST(StyleBridgeRegistration, RegisteredCreatedByProgIdAndUnregistered) {
  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " register " + QN_STYLEBRIDGE).c_str()), 0);
  PVRegistry registry(pvDefaultRegistryPath());
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  const std::u16string classKey = pvClassKey(CLSID_ActiveDocumentStyles);
  EXPECT_EQ(registry.GetString(pvProgIdKey(kProgId) + u"\\CurVer", u""), u"PVOutputEnabler.ActiveDocumentStyles.1");
  EXPECT_EQ(registry.GetString(pvProgIdKey(u"PVOutputEnabler.ActiveDocumentStyles.1"), u""), u"ActiveDocumentStyles Class");
  EXPECT_EQ(registry.GetString(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  EXPECT_TRUE(registry.HasKey(classKey + u"\\Programmable"));
  EXPECT_EQ(registry.GetString(classKey + u"\\TypeLib", u""), pvFormatGuid(LIBID_PVOutputEnablerLib));

  pvSetClassRegistry(&registry);
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(kProgId, &clsid), S_OK);
  PVComPtr<IDispatch> styles;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, styles.PutVoid()), S_OK);
  std::u16string name = u"GetLastError";
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  ASSERT_EQ(styles->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
  EXPECT_EQ(id, 3);
  DISPPARAMS none{};
  VARIANT text;
  VariantInit(&text);
  ASSERT_EQ(styles->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &text, nullptr, nullptr), S_OK);
  EXPECT_EQ(text.vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(text.bstrVal), u"");
  VariantClear(&text);
  PVComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(styles->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IActiveDocumentStyles), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(LoadRegTypeLib(LIBID_PVOutputEnablerLib, 1, 0, 0, library.Put()), S_OK);
  PVComPtr<ITypeInfo> coclass;
  EXPECT_EQ(library->GetTypeInfoOfGuid(CLSID_ActiveDocumentStyles, coclass.Put()), S_OK);
  styles.Reset();
  pvSetClassRegistry(nullptr);

  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " unregister " + QN_STYLEBRIDGE).c_str()), 0);
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_FALSE(registry.HasKey(classKey));
  EXPECT_FALSE(registry.HasKey(pvProgIdKey(kProgId)));
  EXPECT_FALSE(registry.HasKey(u"Classes\\TypeLib\\" + pvFormatGuid(LIBID_PVOutputEnablerLib)));
}

}  // namespace
