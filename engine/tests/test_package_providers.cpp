// Opening customization packages through the provider components of the
// class registry: the choice of provider, the failure codes, the category,
// the option words, and the package's assets and properties as read.
#include "engine/settings/pvpackage.h"
#include "engine/settings/pvproviderregistry.h"
#include "engine/tests/fake_package_providers.h"
#include "packages/server/pvqacclasses.h"
#include "packages/tests/packagetestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>

namespace {

using namespace fakepackages;

// The ids differ in their first group alone, so they sort as kFirst, kSecond, kThird; the tie
// between equal scores below depends on that order.
constexpr CLSID kFirst = pvGuid("00000001-1111-2222-3333-444455556666");
constexpr CLSID kSecond = pvGuid("00000002-1111-2222-3333-444455556666");
constexpr CLSID kThird = pvGuid("00000003-1111-2222-3333-444455556666");

class PackageProviders : public ProviderRegistryTest {
protected:
  // Opens through the registry and drops the result at once, leaving the code to compare. Each
  // call also checks that success and a non-null package go together.
  HRESULT OpenPackage(DWORD mask = 0, std::u16string_view path = u"/types/book.qac") {
    PVComPtr<IUnknown> package;
    PVComPtr<IQPSProviderInfo> info;
    const HRESULT hr = pvGetProviderRegistry().OpenPackage(path, mask, package.Put(), info.Put());
    EXPECT_EQ(SUCCEEDED(hr), package.Get() != nullptr);
    return hr;
  }
  static PVComPtr<IUnknown> EmptyPackage() { return unknownOf(new FakePackage); }
  // A provider that opens an empty package and notes the names it opened.
  ProviderScript Opens(LONG score = 48, std::u16string label = u"", bool describes = false) {
    ProviderScript script;
    script.score = score;
    script.describes = describes;
    script.package = EmptyPackage;
    // The script keeps a pointer to the fixture's list, so providers made from it write into
    // opened_, and the list must still be there when they open something.
    script.opened = &opened_;
    script.label = std::move(label);
    return script;
  }

  // With a label an entry reads like "first:/types/book.qac", which tells which provider did the
  // opening.
  std::vector<std::u16string> opened_;
};

TEST_F(PackageProviders, WithoutProvidersOrAClassRegistryNothingOpens) {
  EXPECT_EQ(OpenPackage(), kPVNoProviderWithOptions);
  PVPackage none;
  // PVPackage turns the registry's codes into results of its own, so both layers are checked for
  // the same cause.
  EXPECT_EQ(none.Open(u"/types/book.qac", 0), PVPackage::kNoneWithOptions);
  EXPECT_TRUE(none.GetAssetList().empty());

  pvSetClassRegistry(nullptr);
  // No class registry at all is a different failure from a registry that lists no provider: the
  // listing itself fails.
  EXPECT_EQ(OpenPackage(), kPVEnumProvidersFailed);
  PVPackage unlisted;
  EXPECT_EQ(unlisted.Open(u"/types/book.qac", 0), PVPackage::kNoProviders);

  // Starts as a non-null junk pointer, so the null check below proves that the call clears its
  // output even when it refuses the missing info argument.
  IUnknown* package = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(pvGetProviderRegistry().OpenPackage(u"x", 0, &package, nullptr), E_POINTER);
  EXPECT_EQ(package, nullptr);
}

TEST_F(PackageProviders, TheCategoryIsRegisteredOnceWithItsDescription) {
  const std::u16string key = u"Classes\\Component Categories\\{4A06F2E3-ABAF-4DC6-998A-FF2923FC254C}";
  // Asking for the provider registry is what writes the category; the returned object is not
  // needed here.
  pvGetProviderRegistry();
  EXPECT_EQ(registry_->GetString(key, u"0"), u"QPS Provider Components");
  registry_->SetString(key, u"0", u"Renamed by the user");
  // A second call finds the description present and leaves the user's text alone.
  pvGetProviderRegistry();
  EXPECT_EQ(registry_->GetString(key, u"0"), u"Renamed by the user");
  // Reads the file afresh. The original text there shows that the first call saved the registry,
  // and that the second, with nothing to add, did not save the renamed value.
  PVRegistry saved(registry_->GetPath());
  ASSERT_EQ(saved.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_EQ(saved.GetString(key, u"0"), u"QPS Provider Components");
}

TEST_F(PackageProviders, TheOptionWordIsAThirtyTwoBitDefaultValue) {
  struct Case {
    PVRegistry::Value value;
    DWORD options;
  };
  // Integers count when they fit 32 unsigned bits, so 0x100000000 and -1 give 0. Binary data is
  // read low byte first: 8, 0, 0, 1 is 8 + (1 << 24) = 0x01000008. Two bytes are too few, and the
  // text "8" is not parsed; both give 0.
  const Case cases[] = {
      {std::int64_t{8}, 8},
      {std::int64_t{0xFFFFFFFF}, 0xFFFFFFFF},
      {std::int64_t{0x100000000}, 0},
      {std::int64_t{-1}, 0},
      {PVRegistry::Binary{8, 0, 0, 1}, 0x01000008},
      {PVRegistry::Binary{8, 0}, 0},
      {std::u16string(u"8"), 0},
  };
  EXPECT_EQ(pvReadProviderOptions(kFirst), 0u);  // no key at all
  for (const Case& c : cases) {
    // The word is the unnamed value of the ProviderOptions subkey; each case overwrites the one
    // before.
    registry_->SetValue(pvClassKey(kFirst) + u"\\ProviderOptions", u"", c.value);
    EXPECT_EQ(pvReadProviderOptions(kFirst), c.options) << c.options;
  }
}

TEST_F(PackageProviders, OnlyProvidersWithEveryBitOfTheMaskAreAsked) {
  ProviderFactory& plain = Register(kFirst, Opens(), std::int64_t{4});
  // Two bytes of binary data read as no options, so this provider fails the mask although its
  // first byte is 8.
  ProviderFactory& twoBytes = Register(kSecond, Opens(), PVRegistry::Binary{8, 0});
  EXPECT_EQ(OpenPackage(kPVProviderTakesDocTypeIds), kPVNoProviderWithOptions);
  // The mask is applied to the registry's option words before any provider is created, so a
  // provider left out costs no instance.
  EXPECT_EQ(plain.made + twoBytes.made, 0);
  EXPECT_EQ(pvGetProviderRegistry().SelectCandidates(4).size(), 1u);

  // Bits beyond the mask do no harm: 8 | 1 passes where 4 and 0 did not.
  ProviderFactory& ids = Register(kThird, Opens(), std::int64_t{8 | 1});
  EXPECT_EQ(OpenPackage(kPVProviderTakesDocTypeIds), S_OK);
  EXPECT_EQ(ids.made, 1);
  EXPECT_EQ(OpenPackage(0), S_OK);  // every provider
  // One instance of the third from the masked open, then one of each of the three with mask 0: 1 +
  // 3 = 4.
  EXPECT_EQ(plain.made + twoBytes.made + ids.made, 4);
}

TEST_F(PackageProviders, TheBestScoreAboveSixteenOpensAndATieGoesToTheLowerClassId) {
  // The second is registered before the first, so the order of registration cannot be what settles
  // the tie at 48.
  Register(kSecond, Opens(48, u"second"));
  Register(kFirst, Opens(48, u"first", true));
  Register(kThird, Opens(16, u"third"));
  PVComPtr<IUnknown> package;
  PVComPtr<IQPSProviderInfo> info;
  ASSERT_EQ(pvGetProviderRegistry().OpenPackage(u"/types/book.qac", 0, package.Put(), info.Put()), S_OK);
  EXPECT_EQ(opened_, std::vector<std::u16string>{u"first:/types/book.qac"});
  ASSERT_TRUE(info);
  BSTR name = nullptr;
  info->get_Name(&name);
  EXPECT_EQ(take(name), "first");

  // A higher score wins whatever its place; a failing score does not count.
  factories_[2]->script.score = 64;
  // factories_ follows the order of registration: index 2 is the third provider, whose 64 is void
  // because its scoring call fails, and index 0 is the second, whose 50 then beats the first's 48.
  factories_[2]->script.scoreResult = E_FAIL;
  factories_[0]->script.score = 50;
  opened_.clear();
  EXPECT_EQ(OpenPackage(), S_OK);
  EXPECT_EQ(opened_, std::vector<std::u16string>{u"second:/types/book.qac"});
}

TEST_F(PackageProviders, AScoreOfSixteenNeverOpensAndAFailedOpenIsPassedOn) {
  // Sixteen is the edge itself: the provider is asked, but its score does not count as a claim.
  Register(kFirst, Opens(16));
  EXPECT_EQ(OpenPackage(), kPVNoProviderClaims);
  PVPackage unclaimed;
  EXPECT_EQ(unclaimed.Open(u"/types/book.qac", 0), PVPackage::kNotOpened);
  EXPECT_TRUE(opened_.empty());

  factories_[0]->script.score = 48;
  factories_[0]->script.package = nullptr;  // Open fails
  // The provider's own error code comes back unchanged, while PVPackage reports kNotOpened both
  // for this and for a package nobody claims.
  EXPECT_EQ(OpenPackage(), E_FAIL);
  PVPackage failed;
  EXPECT_EQ(failed.Open(u"/types/book.qac", 0), PVPackage::kNotOpened);
}

TEST_F(PackageProviders, ProvidersThatCannotBeMadeAreSkipped) {
  ListInCategory(kFirst);  // no server at all
  ListInCategory(kSecond);
  registry_->SetString(pvClassKey(kSecond) + u"\\LocalServer32", u"", u"/usr/bin/true");  // a program, not a library
  // Candidates were listed but none could be created, which has a code apart from the one for an
  // empty list.
  EXPECT_EQ(OpenPackage(), kPVNoProviderCreated);
  PVPackage none;
  EXPECT_EQ(none.Open(u"/types/book.qac", 0), PVPackage::kNoneCreated);

  // One registered between two opens is used by the second.
  ProviderFactory& later = Register(kThird, Opens());
  // The two unusable providers are still listed; they are passed over and do not stop the third.
  EXPECT_EQ(OpenPackage(), S_OK);
  EXPECT_EQ(later.made, 1);
}

TEST_F(PackageProviders, APackagesItemsAreReadByKindAndNameInOrder) {
  auto package = [] {
    auto* made = new FakePackage;
    // Holds a reference from the start, so the raw pointer stays valid while the lists are filled.
    const PVComPtr<IUnknown> result = unknownOf(made);
    made->assets = {unknownOf(new FakeAsset(u"QUENTA_CSS_NORMAL", u"css/normal.css")),
                    unknownOf(new FakeAsset(u"QUENTA_CSS_DEFAULT", u"css/first.css")),
                    unknownOf(new FakeAsset(std::nullopt, u"css/nameless.css")),
                    unknownOf(new FakeAsset(u"QUENTA_CSS_DEFAULT", u"css/second.css")),
                    unknownOf(new FakeProperty(u"NotAnAsset", u"x"))};
    made->properties = {unknownOf(new FakeProperty(u"Title", u"Book")),
                        unknownOf(new FakeProperty(u"Count", LONG{3})),
                        unknownOf(new FakeProperty(std::nullopt, u"nameless")),
                        unknownOf(new FakeProperty(u"title", u"lower")),
                        unknownOf(new FakeAsset(u"NotAProperty", u"y"))};
    return result;
  };
  ProviderScript script = Opens(48, u"", true);
  script.package = package;
  Register(kFirst, script);
  {
    // Lives in an inner block so that its destructor has run before the live objects are counted
    // at the end.
    PVPackage opened;
    ASSERT_EQ(opened.Open(u"/types/book.qac", 0), PVPackage::kOpened);
    EXPECT_NE(opened.GetProviderInfo(), nullptr);
    std::vector<std::u16string> assets;
    for (const PVPackageAsset* asset : opened.GetAssetList())
      assets.push_back(asset->GetUseAs().value_or(u"?") + u"=" + asset->GetFile().value_or(u"?"));
    // Sorted by name, and equal names keep the package's order, so first.css stays before
    // second.css. The nameless asset and the property among the assets are left out: five items,
    // three kept.
    EXPECT_EQ(assets, (std::vector<std::u16string>{u"QUENTA_CSS_DEFAULT=css/first.css",
                                                   u"QUENTA_CSS_DEFAULT=css/second.css",
                                                   u"QUENTA_CSS_NORMAL=css/normal.css"}));
    std::vector<std::u16string> properties;
    for (const PVPackageProperty* property : opened.GetPropertyList())
      properties.push_back(property->GetName().value_or(u"?") + u"=" + property->GetValue().value_or(u"(not a text)"));
    // Names sort by character code, capitals before small letters, so Title and title are two
    // properties. Count stays in the list though its number has no text value.
    EXPECT_EQ(properties, (std::vector<std::u16string>{u"Count=(not a text)", u"Title=Book", u"title=lower"}));
    ASSERT_NE(opened.FindProperty(u"title"), nullptr);
    EXPECT_EQ(opened.FindProperty(u"title")->GetValue(), u"lower");
    EXPECT_EQ(opened.FindProperty(u"TITLE"), nullptr);
    EXPECT_GT(gLive, 0);
  }
  // Dropping the PVPackage has to release the package with its items; a reference kept anywhere
  // would leave the count above zero.
  EXPECT_EQ(gLive, 0);
}

// The package reader of the build, registered in the private class
// registry, opens its package through the registry like any provider.
class ReaderPackage : public PackageTest {
protected:
  void TearDown() override {
    pvSetClassRegistry(nullptr);
    PackageTest::TearDown();
  }
};

TEST_F(ReaderPackage, TheBuildsPackageReaderOpensAPackageThroughTheRegistry) {
  PVRegistry registry((root_ / "registry.dat").string());
  // Must come before DllRegisterServer is called, since that function writes the reader's entries
  // into the registry set here.
  pvSetClassRegistry(&registry);
  // RTLD_NOW resolves the symbols at load, so an unresolved one fails here with dlerror's text and
  // not in the middle of a later call.
  void* module = ::dlopen(qnbuild::QACFILEREAD, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  const auto registerServer = reinterpret_cast<PVDllRegisterServer>(::dlsym(module, "DllRegisterServer"));
  ASSERT_NE(registerServer, nullptr);
  ASSERT_EQ(registerServer(), S_OK);

  const std::string path = MakePackage(manifest("1.0", asset("QUENTA_CSS_DEFAULT", "css/book.css", "QAC_CSS") +
                                                           asset("XML_DTD", "book.dtd", "QAC_DTD")),
                                       {{"css/book.css", "para { display: block }"}, {"book.dtd", "<!ELEMENT book ANY>"}});
  PVPackage package;
  ASSERT_EQ(package.Open(pvFromUtf8(path), 0), PVPackage::kOpened);
  std::vector<std::u16string> assets;
  for (const PVPackageAsset* asset : package.GetAssetList())
    assets.push_back(asset->GetUseAs().value_or(u"?") + u"=" + asset->GetFile().value_or(u"?"));
  EXPECT_EQ(assets, (std::vector<std::u16string>{u"QUENTA_CSS_DEFAULT=css/book.css", u"XML_DTD=book.dtd"}));
  const PVPackageProperty* root = package.FindProperty(u"QAC_STORAGE_ROOT");
  ASSERT_NE(root, nullptr);
  const std::optional<std::u16string> folder = root->GetValue();
  ASSERT_TRUE(folder);
  // The path is joined without a separator, so the storage root has to end in one. Reading the
  // file there shows that the package's content is really on disk.
  EXPECT_EQ(Read(pvToUtf8(*folder) + "css/book.css"), "para { display: block }");

  // Another path than a package's scores 16 with the reader: not opened.
  PVPackage other;
  EXPECT_EQ(other.Open(u"/types/book.dtd", 0), PVPackage::kNotOpened);
}

}  // namespace
