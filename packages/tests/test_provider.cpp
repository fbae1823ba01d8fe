/*
 * Exercises a package provider through its COM interfaces: how it scores names, what it keeps
 * open, where packages are extracted and how it describes itself. Three tests build the provider
 * directly through makeProvider and need no registration; the last registers the server with
 * qntool and reaches it through the class registry. The helpers turn COM results into plain values
 * and use EXPECT, so a failed call is recorded but does not stop the test. For that reason the
 * tests assert that a package is not null before they dereference it.
 */
#include "packages/server/pvqacclasses.h"
#include "packages/server/pvqacprovider.h"
#include "packages/tests/packagetestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvpicture.h"
#include "platform/com/pvtypelib.h"
#include "platform/registry/pvregistry.h"

namespace {

constexpr const char* kDocBookDtd = "/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd";

// The caller gets only the interface pointer from QueryInterface.
// ReleasingTheProviderRemovesEveryFolder relies on that: resetting this one pointer must end the
// provider.
PVComPtr<IQPSProvider> makeProvider() {
  PVComPtr<IQPSProvider> provider;
  (new PVQacProvider)->QueryInterface(IID_IQPSProvider, provider.PutVoid());
  return provider;
}

// The value starts at 0, which none of the tests expects as a score, so a CanOpen that fails
// without writing shows up in the caller's comparison too.
LONG score(IQPSProvider& provider, std::u16string_view name) {
  LONG value = 0;
  EXPECT_EQ(provider.CanOpen(Text(name), &value), S_OK);
  return value;
}

// Returns null when Open hands out no object, so a test of a failing open passes the expected code
// and ignores the result.
PVComPtr<IQACPackage> openPackage(IQPSProvider& provider, const std::string& path, HRESULT expected = S_OK) {
  PVComPtr<IUnknown> opened;
  EXPECT_EQ(provider.Open(Text(pvFromUtf8(path)), opened.Put()), expected);
  PVComPtr<IQACPackage> package;
  if (opened) opened->QueryInterface(IID_IQACPackage, package.PutVoid());
  return package;
}

// Reads the package's QAC_STORAGE_ROOT property, the folder its files were extracted to. If
// several values are listed the last one wins, and with none the result is empty. The last test
// appends file names straight to this string, so the root has to end with a separator.
std::string storageRoot(IQACPackage& package) {
  PVComPtr<IEnumUnknown> roots;
  EXPECT_EQ(package.GetProperties(Text(u"QAC_PROP_NS"), Text(u"QAC_STORAGE_ROOT"), roots.Put()), S_OK);
  std::string root;
  for (IUnknown* next = nullptr; roots && roots->Next(1, &next, nullptr) == S_OK;) {
    PVComPtr<IQACProperty> property;
    PVComPtr<IUnknown>(next)->QueryInterface(IID_IQACProperty, property.PutVoid());
    VARIANT value{};
    property->get_Value(&value);
    // The text is copied into root before VariantClear frees the BSTR. A value that is not a
    // string counts as an empty root.
    root = value.vt == VT_BSTR ? pvToUtf8(pvBstrView(value.bstrVal)) : "";
    VariantClear(&value);
  }
  return root;
}

const std::string kDocBookManifest = manifest(
    "1.0", asset("docbookx.css", "data/Display/docbookx.css", "QAC_CSS") +
               asset("docbookx.dtd", "docbookx.dtd", "QAC_DTD"));

TEST_F(PackageTest, TheProviderScoresAndKeepsWhatItOpened) {
  const PVComPtr<IQPSProvider> provider = makeProvider();
  const std::string path = MakePackage(kDocBookManifest, {{"docbookx.dtd", "<!-- dtd -->"}});
  // Only the end of the name counts, in either case: ".qac" gives 48 and anything else 16.
  // "/x.qac/journal" gets 16 because the extension belongs to the folder, while a bare ".qac" is
  // enough for 48.
  const struct {
    std::u16string name;
    LONG score;
  } before[] = {{u"/x/journal.QAC", 48}, {u"/x/journal.qac", 48}, {u"/x/journal.zip", 16},
                {u"/x/journal", 16},     {u"/x.qac/journal", 16}, {u".qac", 48}};
  for (const auto& c : before) EXPECT_EQ(score(*provider.Get(), c.name), c.score) << pvToUtf8(c.name);
  // Each of these calls has just one bad argument, so the code returned can be tied to it: a null
  // or empty name gives E_INVALIDARG, a null out pointer E_POINTER.
  LONG value = 0;
  EXPECT_EQ(provider->CanOpen(nullptr, &value), E_INVALIDARG);
  EXPECT_EQ(provider->CanOpen(Text(u""), &value), E_INVALIDARG);
  EXPECT_EQ(provider->CanOpen(Text(u"a.qac"), nullptr), E_POINTER);
  PVComPtr<IUnknown> none;
  EXPECT_EQ(provider->Open(Text(u""), none.Put()), E_INVALIDARG);
  EXPECT_EQ(provider->Open(Text(u"a.qac"), nullptr), E_POINTER);

  const PVComPtr<IQACPackage> first = openPackage(*provider.Get(), path);
  ASSERT_TRUE(first);
  // A path the provider already holds rises from 48 to 64.
  EXPECT_EQ(score(*provider.Get(), pvFromUtf8(path)), 64);
  std::string upper = path;
  // Replaces the last three characters, so "journal.qac" becomes "journal.QAC". The extension
  // still matches, which gives 48, but the path is no longer the held one, which would give 64.
  upper.replace(upper.size() - 3, 3, "QAC");
  EXPECT_EQ(score(*provider.Get(), pvFromUtf8(upper)), 48) << "held names compare with case";
  // The deleted file serves as a marker: had the second open extracted the archive again, the file
  // would be back.
  std::filesystem::remove(std::filesystem::path(storageRoot(*first.Get())) / "docbookx.dtd");
  const PVComPtr<IQACPackage> again = openPackage(*provider.Get(), path);
  EXPECT_EQ(again.Get(), first.Get());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(storageRoot(*first.Get())) / "docbookx.dtd"))
      << "the second open extracts nothing";
  EXPECT_EQ(ExtractionFolders().size(), 1u);

  // One file name in two folders: two packages, two folders.
  const std::string other = MakePackage(kDocBookManifest, {}, "journal.qac", "two");
  const PVComPtr<IQACPackage> second = openPackage(*provider.Get(), other);
  ASSERT_TRUE(second);
  EXPECT_NE(storageRoot(*second.Get()), storageRoot(*first.Get()));
  EXPECT_EQ(ExtractionFolders().size(), 2u);

  // The temporary stream is destroyed at the end of the statement, so the text is on disk before
  // Open reads the file.
  std::ofstream(root_ / "plain.qac") << "no archive";
  openPackage(*provider.Get(), (root_ / "plain.qac").string(), E_FAIL);
  // A failed open is not kept: the path scores 48 for its extension, not 64, and the folder count
  // stays at 2.
  EXPECT_EQ(score(*provider.Get(), pvFromUtf8((root_ / "plain.qac").string())), 48);
  EXPECT_EQ(ExtractionFolders().size(), 2u);
}

// The extraction folder lives as long as the provider, not as long as the caller's package
// pointer. The order of the resets matters: the package goes first, so that the provider is the
// only holder left when the folder is counted again.
TEST_F(PackageTest, ReleasingTheProviderRemovesEveryFolder) {
  PVComPtr<IQPSProvider> provider = makeProvider();
  PVComPtr<IQACPackage> package = openPackage(*provider.Get(), MakePackage(kDocBookManifest));
  EXPECT_EQ(ExtractionFolders().size(), 1u);
  package.Reset();
  EXPECT_EQ(ExtractionFolders().size(), 1u) << "the provider keeps the package";
  provider.Reset();
  EXPECT_TRUE(ExtractionFolders().empty());
}

TEST_F(PackageTest, TheProviderDescribesItself) {
  const PVComPtr<IQPSProvider> provider = makeProvider();
  PVComPtr<IQPSProviderInfo> info;
  ASSERT_EQ(provider->QueryInterface(IID_IQPSProviderInfo, info.PutVoid()), S_OK);
  // One variable serves all three getters, so each text is taken before the next call overwrites
  // the pointer.
  BSTR text = nullptr;
  EXPECT_EQ(info->get_Name(&text), S_OK);
  EXPECT_EQ(take(text), "QACFileReadProvider");
  EXPECT_EQ(info->get_Version(&text), S_OK);
  EXPECT_EQ(take(text), "1.0");
  EXPECT_EQ(info->get_Description(&text), S_OK);
  EXPECT_EQ(take(text), "Provide QAC persist");
  EXPECT_EQ(info->get_Name(nullptr), E_POINTER);
  PVComPtr<IPictureDisp> icon;
  ASSERT_EQ(info->get_Icon(icon.Put()), S_OK);
  VARIANT type{};
  DISPPARAMS none{};
  // IPictureDisp has no methods of its own beyond IDispatch, so the picture type is read as a
  // property through Invoke, with an empty argument list.
  ASSERT_EQ(icon->Invoke(DISPID_PICT_TYPE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &type, nullptr, nullptr), S_OK);
  EXPECT_EQ(type.lVal, PICTYPE_ICON);
  EXPECT_EQ(info->Reserved1(nullptr), E_NOTIMPL);
  PVComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(provider->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
  // S_FALSE is the regular answer for an interface without rich error information, not a failure.
  // The provider reports it for the package interface, which belongs to another object.
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IQPSProviderInfo), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IQACPackage), S_FALSE);
}

// The server as the editor meets it: registered by qntool, found by its
// category, opening Debian's DocBook DTD and the program's DocBook sheet.
TEST_F(PackageTest, TheRegisteredServerIsFoundByItsCategoryAndOpensAPackage) {
  // Skips before qntool runs, so a machine without the DTD keeps its registry unchanged.
  if (!std::filesystem::exists(kDocBookDtd)) GTEST_SKIP() << "docbook-xml is not installed";
  const std::string command = std::string(qnbuild::QNTOOL) + " register " + QN_QACFILEREAD;
  ASSERT_EQ(std::system(command.c_str()), 0);
  // qntool is a separate process, so its entries are visible here only after loading the registry
  // once it has finished.
  PVRegistry registry(pvDefaultRegistryPath());
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_EQ(registry.GetString(pvProgIdKey(u"QACFile.QACFileProvider") + u"\\CurVer", u""),
            u"QACFile.QACFileProvider.1");
  EXPECT_EQ(registry.GetString(u"Classes\\AppID\\QACFileRead.so", u"AppID"), u"{7655820C-FA26-431D-B7E3-67B90BBC7E24}");
  // Set before the lookups by category, class id and library id below, which need the registration
  // just loaded.
  pvSetClassRegistry(&registry);

  const std::string css = Read(std::string(QN_TESTDATA) + "/../data/Display/docbookx.css");
  const std::string dtd = Read(kDocBookDtd);
  const std::string path = MakePackage(kDocBookManifest, {{"docbookx.dtd", dtd}, {"data/Display/docbookx.css", css}});
  const std::vector<CLSID> providers = pvClassesImplementing(CATID_QPSProviderComponents);
  // Comparing the whole vector also proves that it has one element, which makes providers[0] valid
  // below.
  ASSERT_EQ(providers, std::vector<CLSID>{CLSID_QACFileProvider});
  PVComPtr<IQPSProvider> provider;
  ASSERT_EQ(CoCreateInstance(providers[0], nullptr, CLSCTX_INPROC_SERVER, IID_IQPSProvider, provider.PutVoid()), S_OK);
  PVComPtr<IQPSProvider> same;
  ASSERT_EQ(CoCreateInstance(providers[0], nullptr, CLSCTX_INPROC_SERVER, IID_IQPSProvider, same.PutVoid()), S_OK);
  EXPECT_EQ(same.Get(), provider.Get()) << "one provider per process";
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(LoadRegTypeLib(LIBID_QACFileReadLib, 1, 0, 0, library.Put()), S_OK);
  PVComPtr<ITypeInfo> providerClass;
  EXPECT_EQ(library->GetTypeInfoOfGuid(CLSID_QACFileProvider, providerClass.Put()), S_OK);
  // Scores as in the first test: 48 by name, then 64 once the package is open.
  EXPECT_EQ(score(*provider.Get(), pvFromUtf8(path)), 48);
  const PVComPtr<IQACPackage> package = openPackage(*provider.Get(), path);
  ASSERT_TRUE(package);
  EXPECT_EQ(score(*provider.Get(), pvFromUtf8(path)), 64);

  const std::string root = storageRoot(*package.Get());
  EXPECT_EQ(Read(root + "docbookx.dtd"), dtd);
  EXPECT_EQ(Read(root + "data/Display/docbookx.css"), css);
  PVComPtr<IEnumUnknown> all;
  ASSERT_EQ(package->GetAssets(Text(u""), Text(u""), all.Put()), S_OK);
  EXPECT_EQ(assetListing(all.Get()), (std::vector<std::string>{"QAC_CSS/docbookx.css", "QAC_DTD/docbookx.dtd"}));

  // A package object created by its own class id, without a provider opening a file, is valid and
  // lists no assets.
  PVComPtr<IQACPackage> empty;
  EXPECT_EQ(CoCreateInstance(CLSID_QACFileQAC, nullptr, CLSCTX_INPROC_SERVER, IID_IQACPackage, empty.PutVoid()), S_OK);
  PVComPtr<IEnumUnknown> nothing;
  ASSERT_EQ(empty->GetAssets(Text(u""), Text(u""), nothing.Put()), S_OK);
  EXPECT_TRUE(assetListing(nothing.Get()).empty());
  pvSetClassRegistry(nullptr);

  const std::string unregister = std::string(qnbuild::QNTOOL) + " unregister " + QN_QACFILEREAD;
  ASSERT_EQ(std::system(unregister.c_str()), 0);
  // The registry object still holds what the first Load read, so it is loaded again to see what
  // qntool removed.
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_FALSE(registry.HasKey(pvClassKey(CLSID_QACFileProvider)));
  EXPECT_FALSE(registry.HasKey(pvProgIdKey(u"QACFile.QACFileQAC.1")));
  EXPECT_FALSE(registry.HasKey(u"Classes\\TypeLib\\{8A2B97E4-AF53-422B-B416-E51F52208302}"));
  // Only the server's own keys go; the shared parent key stays.
  EXPECT_TRUE(registry.HasKey(u"Classes\\AppID"));
  const std::string notAServer = std::string(qnbuild::QNTOOL) + " register /lib/x86_64-linux-gnu/libm.so.6 2>/dev/null";
  // std::system returns a wait status, so the exit code 2 has to be extracted. The earlier checks
  // can compare with 0 directly, because a normal exit with code 0 is status 0.
  EXPECT_EQ(WEXITSTATUS(std::system(notAServer.c_str())), 2);
}

}  // namespace
