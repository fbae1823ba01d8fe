/*
 * Opens real archives built by the fixture and checks the results, the assets and properties
 * offered, and the extraction folders left on disk. The open helper makes a package and opens it
 * in one step; the assets helper lists everything it offers through an unfiltered enumerator. The
 * folder checks depend on lifetimes, since a folder disappears when the last reference to its
 * package goes. The last two tests need no archive and cover the configured limits and the store's
 * enumerators.
 */
#include "packages/reader/pvqacpackage.h"
#include "packages/reader/pvqacproperty.h"
#include "packages/tests/packagetestsupport.h"
#include "platform/os/pvconfigvalues.h"

namespace {

struct Opened {
  HRESULT result;
  PVComPtr<PVQacPackage> package;
};

// The package comes back even when opening failed, so that a test can check that it offers
// nothing. The result is taken before the pointer is moved away.
Opened open(const std::string& path, const PVZipLimits& limits = {}) {
  PVComPtr<PVQacPackage> package = pvMakeQacPackage();
  const HRESULT result = package->Open(pvFromUtf8(path), limits);
  return {result, std::move(package)};
}

// Empty texts match any namespace and any name, so the list holds all assets, in the store's
// order.
std::vector<std::string> assets(PVQacPackage& package) {
  PVComPtr<IEnumUnknown> all;
  EXPECT_EQ(package.GetAssets(Text(u""), Text(u""), all.Put()), S_OK);
  return assetListing(all.Get());
}

// Each manifest next to what opening it gives: the result and the assets offered.
TEST_F(PackageTest, ManifestsOpenOrFailAsTheirVersionsSetsAndPropertiesSay) {
  const std::string css = "book { display: block }";
  const std::string plain = asset("docbook.css", "data/docbook.css");
  // Each row is one manifest, and all are packed with the same file, data/docbook.css. Major
  // version 1 is accepted in several spellings, including ".1", where the empty part before the
  // dot is skipped. A broken property or an escaping URI fails the whole open, whereas an asset
  // without _QAC_USE_AS_PROP is merely not offered and one whose file is missing still is.
  const struct {
    const char* what;
    std::string manifest;
    HRESULT result;
    // Expected in the store's order, by namespace and then name, whatever the manifest's order: b
    // of NS2, z of NS1 and a of NS2 are listed as NS1/z, NS2/a, NS2/b.
    std::vector<std::string> assets;
  } cases[] = {
      {"version 1", manifest("1", plain), S_OK, {"DOCBOOK/docbook.css"}},
      {"version 1.0", manifest("1.0", plain), S_OK, {"DOCBOOK/docbook.css"}},
      {"version 1.7", manifest("1.7", plain), S_OK, {"DOCBOOK/docbook.css"}},
      {"version 01", manifest("01", plain), S_OK, {"DOCBOOK/docbook.css"}},
      {"version .1", manifest(".1", plain), S_OK, {"DOCBOOK/docbook.css"}},
      {"version 2.0", manifest("2.0", plain), E_FAIL, {}},
      {"version 0.9", manifest("0.9", plain), E_FAIL, {}},
      {"no version", manifest(nullptr, plain), E_FAIL, {}},
      {"a declaration and a comment before the root",
       manifest("1", plain, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"), S_OK,
       {"DOCBOOK/docbook.css"}},
      {"letters as type 3",
       manifest("1", "<QPS_PROPS QPS_PROPS_NAME=\"QAC_PROPERTIES\"><QPS_ATTR QPS_ATTR_NAME=\"Width\" "
                     "QPS_ATTR_VAL=\"wide\" QPS_ATTR_TYPE=\"3\"/></QPS_PROPS>" + plain),
       E_FAIL, {}},
      {"a property without a type",
       manifest("1", "<QPS_PROPS QPS_PROPS_NAME=\"QAC_PROPERTIES\"><QPS_ATTR QPS_ATTR_NAME=\"Width\" "
                     "QPS_ATTR_VAL=\"3\"/></QPS_PROPS>"),
       E_FAIL, {}},
      {"a set without QPS_PROPS_NAME", manifest("1", "<QPS_PROPS/>" + plain), E_FAIL, {}},
      {"a set of an unknown kind", manifest("1", "<QPS_PROPS QPS_PROPS_NAME=\"QAC_OTHER\"><junk/></QPS_PROPS>" + plain),
       S_OK, {"DOCBOOK/docbook.css"}},
      {"an asset without _QAC_USE_AS_PROP", manifest("1", asset("", "data/docbook.css")), S_OK, {}},
      {"an asset without Name", manifest("1", asset("docbook.css", "")), S_OK, {"DOCBOOK/docbook.css"}},
      {"an asset whose file is missing", manifest("1", asset("gone.css", "data/gone.css")), S_OK,
       {"DOCBOOK/gone.css"}},
      {"an asset of the default namespace",
       manifest("1", "<QPS_PROPS QPS_PROPS_NAME=\"QAC_ASSET_PROPERTIES\"><QPS_ATTR QPS_ATTR_NAME=\"_QAC_USE_AS_PROP\" "
                     "QPS_ATTR_VAL=\"x\" QPS_ATTR_TYPE=\"8\"/></QPS_PROPS>"),
       S_OK, {"QAC_DEFAULT_NS/x"}},
      {"an empty asset namespace", manifest("1", asset("docbook.css", "data/docbook.css", "")), E_FAIL, {}},
      {"assets in namespace and name order",
       manifest("1", asset("b", "data/docbook.css", "NS2") + asset("z", "data/docbook.css", "NS1") +
                         asset("a", "data/docbook.css", "NS2")),
       S_OK, {"NS1/z", "NS2/a", "NS2/b"}},
      {"a URI leaving the folder", manifest("1", asset("evil", "../evil.css")), E_FAIL, {}},
      {"a URI from the root", manifest("1", asset("evil", "/tmp/evil.css")), E_FAIL, {}},
      {"a URI with a drive letter", manifest("1", asset("evil", "C:evil.css")), E_FAIL, {}},
      {"a URI with an empty part", manifest("1", asset("evil", "data//docbook.css")), E_FAIL, {}},
      {"a URI with a backslash parent", manifest("1", asset("evil", "data\\..\\..\\evil.css")), E_FAIL, {}},
      {"a malformed manifest", "<QPS_ROOT><QPS_PROPS>", E_FAIL, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that the package and its folder are gone before the next turn;
    // otherwise the folder count below would grow with each successful case.
    const Opened opened = open(MakePackage(c.manifest, {{"data/docbook.css", css}}));
    EXPECT_EQ(opened.result, c.result);
    EXPECT_EQ(assets(*opened.package.Get()), c.assets);
    EXPECT_EQ(ExtractionFolders().size(), c.result == S_OK ? 1u : 0u) << "a failed open leaves no folder";
  }
  EXPECT_TRUE(ExtractionFolders().empty()) << "a package's folder goes with it";
}

TEST_F(PackageTest, AssetFilesLieBelowTheStorageRootUnderTheirUrisForm) {
  const std::string css = "section { display: block }";
  // The URI and the archive entry differ in case only. The second asset has no URI at all and must
  // still be offered.
  const Opened opened = open(MakePackage(manifest("1", asset("display.css", "Data/Display/DocBookX.css") +
                                                           asset("none.css", "")),
                                         {{"data/display/docbookx.css", css}}));
  ASSERT_EQ(opened.result, S_OK);
  const std::string root = opened.package->FolderPath();
  // The path is joined to the URI without a separator below, so it has to end in one.
  ASSERT_EQ(root.back(), '/');
  EXPECT_EQ(Read(root + "Data/Display/DocBookX.css"), css) << "written under the URI's form of the name";

  PVComPtr<IEnumUnknown> found;
  ASSERT_EQ(opened.package->GetAssets(Text(u"DOCBOOK"), Text(u"none.css"), found.Put()), S_OK);
  IUnknown* first = nullptr;
  ASSERT_EQ(found->Next(1, &first, nullptr), S_OK);
  PVComPtr<IQACAsset> none;
  // The temporary takes over the reference that Next returned and drops it at the end of the
  // statement; the asset pointer holds its own from QueryInterface.
  ASSERT_EQ(PVComPtr<IUnknown>(first)->QueryInterface(IID_IQACAsset, none.PutVoid()), S_OK);
  BSTR uri = nullptr;
  EXPECT_EQ(none->get_URI(&uri), E_FAIL) << "an asset without a Name has no URI";
  EXPECT_EQ(uri, nullptr);
  PVComPtr<IEnumUnknown> own;
  ASSERT_EQ(none->GetProperties(Text(u""), Text(u""), own.Put()), S_OK);
  // Besides the one from the manifest, the asset carries two properties in a private namespace.
  // Byte order explains the sequence: "Q" sorts before "_", and after the common "_QAC_ASSET_NAME"
  // the "S" of NAMESPACE sorts before "_".
  EXPECT_EQ(propertyListing(own.Get()),
            (std::vector<std::string>{"QAC_DEFAULT_NS/_QAC_USE_AS_PROP", "_QAC_ASSET_PRIVATE_NS/_QAC_ASSET_NAMESPACE_P",
                                      "_QAC_ASSET_PRIVATE_NS/_QAC_ASSET_NAME_P"}));
}

TEST_F(PackageTest, PropertiesAreTypedAndFilteredByNamespaceAndName) {
  // The manifest helper already writes a QAC_PROPERTIES set holding the version, so this is a
  // second set of that kind and the properties of both are expected together. The unknown element
  // at its end must neither fail the open nor appear in the listing.
  const Opened opened = open(MakePackage(manifest("1.3", "<QPS_PROPS QPS_PROPS_NAME=\"QAC_PROPERTIES\">"
                                                         "<QPS_ATTR QPS_ATTR_NAME=\"Width\" QPS_ATTR_VAL=\"42\" QPS_ATTR_TYPE=\"3\" QPS_ATTR_DESC=\"d\"/>"
                                                         "<QPS_ATTR QPS_ATTR_NAME=\"QAC_STORAGE_ROOT\" QPS_ATTR_NAMESPACE=\"QAC_PROP_NS\" QPS_ATTR_VAL=\"mine\" QPS_ATTR_TYPE=\"8\"/>"
                                                         "<QPS_ATTR QPS_ATTR_NAME=\"On\" QPS_ATTR_VAL=\"true\" QPS_ATTR_TYPE=\"11\"/>"
                                                         "<skipped/></QPS_PROPS>")));
  ASSERT_EQ(opened.result, S_OK);
  PVComPtr<IEnumUnknown> roots;
  ASSERT_EQ(opened.package->GetProperties(Text(u"QAC_PROP_NS"), Text(u"QAC_STORAGE_ROOT"), roots.Put()), S_OK);
  std::vector<std::string> values;
  // Each pointer from Next arrives with a reference, which the temporary in the body takes over
  // and releases.
  for (IUnknown* next = nullptr; roots->Next(1, &next, nullptr) == S_OK;) {
    PVComPtr<IQACProperty> property;
    PVComPtr<IUnknown>(next)->QueryInterface(IID_IQACProperty, property.PutVoid());
    VARIANT value{};
    property->get_Value(&value);
    values.push_back(value.vt == VT_BSTR ? pvToUtf8(pvBstrView(value.bstrVal)) : "?");
    // Cleared on every turn, because get_Value initializes its target without freeing what it
    // held.
    VariantClear(&value);
  }
  // Both properties have the same namespace and name, and equal keys keep the order in which they
  // were added. A reader that takes the last one gets the real folder, not the manifest's "mine".
  EXPECT_EQ(values, (std::vector<std::string>{"mine", opened.package->FolderPath()})) << "the storage root comes last";

  PVComPtr<IEnumUnknown> all;
  ASSERT_EQ(opened.package->GetProperties(Text(u""), Text(u""), all.Put()), S_OK);
  // Three properties come from this set and one from the version set; QAC_NAME and the second
  // QAC_STORAGE_ROOT are not in the manifest, so opening the package added them.
  EXPECT_EQ(propertyListing(all.Get()),
            (std::vector<std::string>{"QAC_DEFAULT_NS/On", "QAC_DEFAULT_NS/QAC_VERSION", "QAC_DEFAULT_NS/Width",
                                      "QAC_PROP_NS/QAC_NAME", "QAC_PROP_NS/QAC_STORAGE_ROOT",
                                      "QAC_PROP_NS/QAC_STORAGE_ROOT"}));
  PVComPtr<IEnumUnknown> width;
  ASSERT_EQ(opened.package->GetProperties(Text(u""), Text(u"Width"), width.Put()), S_OK);
  IUnknown* first = nullptr;
  ASSERT_EQ(width->Next(1, &first, nullptr), S_OK);
  PVComPtr<IQACProperty> property;
  PVComPtr<IUnknown>(first)->QueryInterface(IID_IQACProperty, property.PutVoid());
  VARIANT value{};
  property->get_Value(&value);
  // Type "3" is the number of VT_I4, so the text "42" must arrive as an integer.
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 42);
  BSTR description = nullptr;
  property->get_Description(&description);
  EXPECT_EQ(take(description), "d");

  PVComPtr<IEnumUnknown> none;
  // A null filter is an error, unlike an empty one, which matches anything. The target pointer is
  // checked before the filters.
  EXPECT_EQ(opened.package->GetProperties(nullptr, Text(u""), none.Put()), E_INVALIDARG);
  EXPECT_EQ(opened.package->GetAssets(Text(u""), nullptr, none.Put()), E_INVALIDARG);
  EXPECT_EQ(opened.package->GetAssets(Text(u""), Text(u""), nullptr), E_POINTER);
}

TEST_F(PackageTest, VersionTextsGiveMajorAndMinor) {
  // The rows fix how loose the parsing is: empty parts are skipped, so "..2..5" gives 2 and 5, and
  // " 01.2x" gives 1 and 2 despite the space, the zero and the trailing letter. Letters alone
  // count as 0, while a text with no part left, such as "...", gives no number.
  const struct {
    std::u16string text;
    std::optional<long> major;
    long minor;
  } cases[] = {{u"1", 1, 0}, {u"1.7", 1, 7}, {u" 01.2x", 1, 2}, {u".1", 1, 0}, {u"..2..5", 2, 5},
               {u"abc", 0, 0}, {u"", std::nullopt, 0}, {u"...", std::nullopt, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.text));
    const std::optional<PVQacVersionNumber> number = pvParseQacVersion(c.text);
    // Asserted, not expected, because the fields are read through the optional below.
    ASSERT_EQ(number.has_value(), c.major.has_value());
    if (!number) continue;
    EXPECT_EQ(number->major, *c.major);
    EXPECT_EQ(number->minor, c.minor);
  }
}

TEST_F(PackageTest, DamagedArchivesAndPassedLimitsFailTheOpenAndLeaveNoFolder) {
  const std::string text(20000, 'x');
  const std::string path = MakePackage(manifest("1", asset("big.txt", "big.txt")), {{"big.txt", text}});
  // The limits are given in the order entries, bytes per entry, bytes in all, ratio. The archive
  // holds at least the manifest and big.txt, so one entry is too few.
  EXPECT_EQ(open(path, {1, 1 << 30, 1 << 30, 200}).result, E_FAIL) << "more entries than allowed";
  // One byte less than the 20000 of big.txt.
  EXPECT_EQ(open(path, {10, 19999, 1 << 30, 200}).result, E_FAIL) << "an entry past its limit";
  // Exactly the size of big.txt, so the manifest's own bytes carry the total past the limit.
  EXPECT_EQ(open(path, {10, 1 << 30, 20000, 200}).result, E_FAIL) << "the package past its limit";
  // The same archive opens under the default limits, which shows that the archive itself is sound.
  EXPECT_EQ(open(path).result, S_OK);

  // A stored entry with one byte changed fails its CRC.
  const std::string stored = (root_ / "stored.qac").string();
  // Stored without compression, so that the text can be found in the archive's bytes.
  const std::string command = "cd '" + (root_ / "one" / "content").string() + "' && zip -q -0 -r -X '" + stored + "' .";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string bytes = Read(stored);
  const std::size_t at = bytes.find(text.substr(0, 100));
  ASSERT_NE(at, std::string::npos);
  // The match is where the entry's data starts, and 5000 lies well within its 20000 bytes, so the
  // headers and sizes stay intact and only the content differs.
  bytes[at + 5000] = 'y';
  std::ofstream(stored, std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_EQ(open(stored).result, E_FAIL);

  std::ofstream(root_ / "plain.qac") << "no archive";
  EXPECT_EQ(open((root_ / "plain.qac").string()).result, E_FAIL);
  // An empty path is refused as an argument, apart from the E_FAIL of a file that cannot be read
  // as a package.
  EXPECT_EQ(open("").result, E_INVALIDARG);
  // Each package above was a temporary that ended with its statement, so even the one that opened
  // has no folder by now.
  EXPECT_TRUE(ExtractionFolders().empty());
}

TEST_F(PackageTest, AManifestOverFourMebibytesIsRefused) {
  // The spaces alone number 4194314, ten more than 4 MiB. They sit in an XML comment and compress
  // to little, so it is the unpacked size of an otherwise valid manifest that is tested.
  const std::string padding = "<!--" + std::string((4 << 20) + 10, ' ') + "-->";
  EXPECT_EQ(open(MakePackage(manifest("1", asset("a", "") + padding))).result, E_FAIL);
  EXPECT_TRUE(ExtractionFolders().empty());
}

}  // namespace

namespace {

// Gives two usable numbers, one text that is no number, and nothing for any other name.
std::optional<std::u16string> configured(std::u16string_view name) {
  if (name == u"package_max_entries") return u"7";
  if (name == u"package_max_entry_bytes") return u"4096";
  if (name == u"package_max_bytes") return u"lots";
  return std::nullopt;
}

TEST(PackageLimits, AreReadFromTheConfigurationWhereSetToANumber) {
  // Read before the lookup is installed, so these are the built-in values, such as 64 MiB for an
  // entry.
  const PVZipLimits defaults = pvQacPackageLimits();
  EXPECT_EQ(defaults.maxEntries, 10000u);
  EXPECT_EQ(defaults.maxEntryBytes, std::uint64_t(64) << 20);
  EXPECT_EQ(defaults.maxBytes, std::uint64_t(512) << 20);
  EXPECT_EQ(defaults.maxRatio, 200u);
  pvSetConfigLookup(configured);
  const PVZipLimits set = pvQacPackageLimits();
  // Removed before the checks, so that no later test sees this configuration.
  pvSetConfigLookup(nullptr);
  EXPECT_EQ(set.maxEntries, 7u);
  EXPECT_EQ(set.maxEntryBytes, 4096u);
  EXPECT_EQ(set.maxBytes, defaults.maxBytes) << "a value that is no number keeps the default";
}

TEST(PackageEnumerators, HandOutSnapshotsThatSkipResetAndClone) {
  PVQacStore<IQACProperty> store;
  // The property is a temporary; the store's own reference keeps it alive after the statement.
  for (const char16_t* name : {u"a", u"b", u"c"}) store.Add(pvMakeQacTextProperty({1, 0}, u"NS", name, u"v").Get());
  PVComPtr<IEnumUnknown> items;
  ASSERT_EQ(store.Enumerate(Text(u"NS"), Text(u""), items.Put()), S_OK);
  EXPECT_EQ(items->Skip(1), S_OK);
  PVComPtr<IEnumUnknown> copy;
  ASSERT_EQ(items->Clone(copy.Put()), S_OK);
  // The clone starts at the position of the original, after "a". Reading it to the end must not
  // move the original, which still has two items to give below.
  EXPECT_EQ(propertyListing(copy.Get()), (std::vector<std::string>{"NS/b", "NS/c"}));
  IUnknown* fetched[3] = {};
  ULONG count = 0;
  // Fewer items than asked for is S_FALSE, with the number delivered in the count.
  EXPECT_EQ(items->Next(3, fetched, &count), S_FALSE);
  EXPECT_EQ(count, 2u);
  // The array holds plain pointers, so the references that Next handed out are released by hand.
  for (ULONG i = 0; i < count; ++i) fetched[i]->Release();
  EXPECT_EQ(items->Skip(1), S_FALSE);
  EXPECT_EQ(items->Reset(), S_OK);
  EXPECT_EQ(propertyListing(items.Get()), (std::vector<std::string>{"NS/a", "NS/b", "NS/c"}));
}

}  // namespace
