// Where a document type's customization comes from: the integration
// server's package, the host's package, the content server's match and the
// package beside the type's file, and what a package or a server object
// puts into the customization; then the document builder taking it on the
// road.
#include "base/streams/pvfilestream.h"
#include "engine/host/pvenginehost.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvdoctypecustomization.h"
#include "engine/settings/pvdoctypesources.h"
#include "engine/settings/pvpackage.h"
#include "engine/settings/pvpackagepaths.h"
#include "engine/settings/pvresourceserver.h"
#include "engine/tests/fake_package_providers.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fakepackages;
using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;

// Runs the search for a customization against a fake host, fake package providers and a fake
// content server, and checks which source is asked, under what name, and what reaches the
// customization. Provide registers a provider that notes each name it opens in a shared list and
// serves a made-up package; the customization then asks the host for its sources, so the host's
// fields must be set before the search. The last tests take the same road through the document
// builder, with real files on disk.
constexpr CLSID kPlainProvider = pvGuid("00000021-1111-2222-3333-444455556666");
constexpr CLSID kIdProvider = pvGuid("00000022-1111-2222-3333-444455556666");

// As built it offers no source at all: no integration server, no package path and no content
// server. Each test switches on just the one it needs.
class SourcesHost final : public PVEngineHost {
public:
  // One text for every id; it comes back as the application name among the rules sent to the
  // content server.
  std::u16string GetProductText(int) const override { return u"quenta4"; }
  bool IsIntegrationServerAttached() override { return integration; }
  // Derived from the path, so the two answers cannot disagree.
  bool HasPackagePath() override { return !packagePath.empty(); }
  std::u16string GetPackagePath() override { return packagePath; }
  PVResourceServer* GetResourceServer() override { return server; }

  bool integration = false;
  std::u16string packagePath;
  // Not owned; the fixture that sets it keeps the server as a member.
  PVResourceServer* server = nullptr;
};

// A package of assets (use-as, file) and text properties, in the order given.
PVComPtr<IUnknown> packageOf(const Pairs& assets, const Pairs& properties = {}) {
  // Every call makes a new package with new assets and properties, so two openings do not share
  // objects.
  auto* package = new FakePackage;
  for (const auto& [useAs, file] : assets) package->assets.push_back(unknownOf(new FakeAsset(useAs, file)));
  for (const auto& [name, value] : properties)
    package->properties.push_back(unknownOf(new FakeProperty(name, value)));
  return unknownOf(package);
}

Pairs entriesOf(const PVResourceList* list) {
  Pairs entries;
  // A null list gives no entries, so a test can ask for resources even when no package was opened.
  for (std::int32_t i = 0; list && i < list->GetCount(); ++i)
    entries.emplace_back(list->GetAt(i)->GetName(), list->GetAt(i)->GetValue());
  return entries;
}

class CustomizationSources : public ProviderRegistryTest {
protected:
  // A provider that notes what it opened (with its label) and serves the package.
  ProviderFactory& Provide(const CLSID& clsid, std::u16string label, std::int64_t options, Pairs assets = {},
                           Pairs properties = {}) {
    ProviderScript script;
    // The pairs are captured by copy because the provider calls this after Provide has returned.
    script.package = [assets, properties] { return packageOf(assets, properties); };
    // Each opening adds the label, a colon and the name, as in plain:/site/all.qac, which shows
    // both who was asked and for what.
    script.opened = &opened_;
    script.label = std::move(label);
    // The factory is returned so that a test can read how many providers it made.
    return Register(clsid, std::move(script), options);
  }

  SourcesHost host_;
  std::vector<std::u16string> opened_;
  PVDocTypeKey key_{u"book", PVDocTypeKey::kDtd, u"", u"/types/docbook/docbookx.dtd", u"file:///work/book.xml"};
};

TEST_F(CustomizationSources, WithoutAnySourceNoProviderIsEvenMade) {
  ProviderFactory& provider = Provide(kPlainProvider, u"plain", 0);
  PVManagedDocTypeCustomization customization(&host_);
  EXPECT_FALSE(customization.FindSource(key_));
  // A registered provider is not even created while the host names no source.
  EXPECT_EQ(provider.made, 0);
  EXPECT_EQ(customization.GetPackage(), nullptr);
  EXPECT_TRUE(entriesOf(customization.FindPrimaryResources()).empty());
}

TEST_F(CustomizationSources, TheIntegrationServerOpensTheSystemIdentifierWithTheProvidersOfItsIds) {
  host_.integration = true;
  // Both providers offer the same kind with different files, so the value read below tells whose
  // package was taken. The one registered with 8 is opened and the one with 0 is not.
  Provide(kPlainProvider, u"plain", 0, {{u"QUENTA_CSS_NORMAL", u"plain.css"}});
  Provide(kIdProvider, u"ids", 8, {{u"QUENTA_CSS_NORMAL", u"ids.css"}});
  PVManagedDocTypeCustomization customization(&host_);
  ASSERT_TRUE(customization.FindSource(key_));
  EXPECT_EQ(opened_, std::vector<std::u16string>{u"ids:/types/docbook/docbookx.dtd"});
  EXPECT_EQ(customization.GetCssNormal(std::nullopt), u"ids.css");
}

TEST_F(CustomizationSources, AHostThatNamesAPackageOpensItForEveryType) {
  host_.packagePath = u"/site/all.qac";
  Provide(kPlainProvider, u"plain", 0, {{u"QUENTA_MACROS", u"site.mcr"}});
  for (const char16_t* systemId : {u"a.dtd", u"/elsewhere/b.dtd"}) {
    // A new customization for each type; the host's package is opened once for each, hence two
    // equal entries at the end.
    PVManagedDocTypeCustomization customization(&host_);
    key_.systemId = systemId;
    EXPECT_TRUE(customization.FindSource(key_));
    EXPECT_EQ(customization.GetMacros(std::nullopt), u"site.mcr");
  }
  EXPECT_EQ(opened_, (std::vector<std::u16string>{u"plain:/site/all.qac", u"plain:/site/all.qac"}));
}

TEST(SiblingPackages, ThePackageBesideTheTypeFileReplacesTheLastSegmentsExtension) {
  // Only a dot in the last segment counts, after either kind of slash: the dot in the folder a.b
  // is left alone and the extension is appended. Of book.v2.xsd only the last part is replaced,
  // giving book.v2.qac, while a leading dot counts as the start of an extension, so .hidden
  // becomes .qac. The name of 3000 characters must come through uncut.
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"/types/docbook/docbookx.dtd", u"/types/docbook/docbookx.qac"},
      {u"/types/docbook/docbook", u"/types/docbook/docbook.qac"},
      {u"/types/a.b/docbook", u"/types/a.b/docbook.qac"},
      {u"C:\\types\\a.b\\docbook", u"C:\\types\\a.b\\docbook.qac"},
      {u"/types/book.v2.xsd", u"/types/book.v2.qac"},
      {u"/types/.hidden", u"/types/.qac"},
      {u"/t/" + std::u16string(3000, u'x') + u".dtd", u"/t/" + std::u16string(3000, u'x') + u".qac"},
  };
  for (const auto& [typeFile, package] : cases) EXPECT_EQ(pvSiblingPackageName(typeFile), package) << pvToUtf8(typeFile);
}

TEST_F(CustomizationSources, ASiblingPackageIsOpenedByItsOwnName) {
  Provide(kPlainProvider, u"plain", 0, {{u"QUENTA_CSS_NORMAL", u"n.css"}});
  PVManagedDocTypeCustomization customization(&host_);
  // Without a type file there is no name to derive; nothing is opened, as the single entry below
  // confirms.
  EXPECT_FALSE(customization.OpenSiblingPackage(u""));
  EXPECT_TRUE(customization.OpenSiblingPackage(u"/types/a.b/docbook"));
  EXPECT_EQ(opened_, std::vector<std::u16string>{u"plain:/types/a.b/docbook.qac"});
}

TEST_F(CustomizationSources, PackageAssetsLieUnderTheStorageRootAndNeverOutsideIt) {
  const std::filesystem::path root = folder_ / "pkg";
  // Creates the root as well, which must exist for canonical to resolve it below.
  std::filesystem::create_directories(root / "css");
  // A link inside the root that leads out of it: out/passwd looks like a path under the root but
  // does not stay there once resolved.
  std::filesystem::create_symlink("/etc", root / "out");
  const std::u16string rootText = pvFromUtf8(root.string());
  // Three assets have to drop out: the absolute path, the one that climbs above the root and the
  // one through the link. The path css/../book.dtd also climbs but ends inside, so it stays as
  // book.dtd under the root. None of the listed files is created, so an asset need not exist to be
  // listed.
  Provide(kPlainProvider, u"plain", 0,
          {{u"QUENTA_CSS_NORMAL", u"css/normal.css"},
           {u"QUENTA_MACROS", u"first.mcr"},
           {u"QUENTA_MACROS", u"second.mcr"},
           {u"QUENTA_CSS_TAGSON", u"/etc/passwd"},
           {u"QUENTA_CSS_STRUCT", u"../../outside.css"},
           {u"QUENTA_CSS_DEFAULT", u"out/passwd"},
           {u"XML_DTD", u"css/../book.dtd"}},
          {{u"QAC_STORAGE_ROOT", rootText}, {u"Owner", u"docs team"}});
  PVManagedDocTypeCustomization customization(&host_);
  ASSERT_TRUE(customization.OpenPackage(u"/types/book.qac", false));
  EXPECT_EQ(customization.GetRoot(), rootText);
  // Asset paths start from the resolved root, while GetRoot gives the property's text as written;
  // the two differ if the temporary folder is itself reached through a link.
  const std::u16string real = pvFromUtf8(std::filesystem::canonical(root).string());
  // The package lists its assets by use-as, those of one use-as in the provider's order.
  EXPECT_EQ(entriesOf(customization.FindPrimaryResources()),
            (Pairs{{u"QUENTA_CSS_NORMAL", real + u"/css/normal.css"},
                   {u"QUENTA_MACROS", real + u"/first.mcr"},
                   {u"QUENTA_MACROS", real + u"/second.mcr"},
                   {u"XML_DTD", real + u"/book.dtd"}}));
  // Properties are ordered by name too: Owner comes first although it was given second.
  EXPECT_EQ(entriesOf(customization.FindSecondaryResources()),
            (Pairs{{u"Owner", u"docs team"}, {u"QAC_STORAGE_ROOT", rootText}}));
}

TEST_F(CustomizationSources, WithoutAStorageRootAnAssetPathIsItsFileText) {
  Provide(kPlainProvider, u"plain", 0, {{u"QUENTA_CSS_NORMAL", u"css/normal.css"}, {u"XML_DTD", u"/abs/book.dtd"}});
  PVManagedDocTypeCustomization customization(&host_);
  ASSERT_TRUE(customization.OpenPackage(u"/types/book.qac", false));
  // The relative path is kept just as written, and the absolute one is left out because there is
  // no root for it to lie under.
  EXPECT_EQ(entriesOf(customization.FindPrimaryResources()), (Pairs{{u"QUENTA_CSS_NORMAL", u"css/normal.css"}}));
}

// A content server with one customization object for every match.
class OneMatchServer final : public PVResourceServer {
public:
  class Object final : public PVServerResource {
  public:
    explicit Object(Pairs assets) : assets_(std::move(assets)) {}
    std::u16string GetName() override { return u"match"; }
    void FillCustomization(PVCustomization& customization) override {
      // Adds every pair unchecked, so two values of one kind both get in and any objection must
      // come from the code under test.
      for (const auto& [kind, value] : assets_) customization.GetPrimaryResources().Add(kind, value);
    }
    std::u16string GetRoot() override { return u"/server/root"; }

  private:
    Pairs assets_;
  };
  std::int32_t GetResourceCount() override { return 0; }
  // Offers no list of resources; a match is the one way to get an object from this server.
  std::unique_ptr<PVServerResource> GetResource(std::int32_t) override { return nullptr; }
  std::unique_ptr<PVServerResource> MatchCustomization(PVMatchingRules& rules) override {
    // Notes the rules before answering, so an empty list means that the server was never asked for
    // a match.
    for (std::int32_t i = 0; i < rules.GetCount(); ++i)
      if (auto rule = rules.GetItem(i)) sent.emplace_back(rule->GetName(), rule->GetValue());
    // The object gets its own copy of the assets and does not depend on the server afterwards.
    return std::make_unique<Object>(assets);
  }
  std::uint32_t GetOptions() override { return options; }
  bool IsConnected() override { return connected; }

  bool connected = true;
  Pairs assets;
  Pairs sent;
  std::uint32_t options = 0;
};

class ServerCustomizations : public ::testing::Test {
protected:
  void SetUp() override {
    // The failed check reports through the user interface, and the headless one keeps what was
    // shown for the test to read.
    pvSetUserInterface(&ui_);
    host_.server = &server_;
    // Two values of one kind, on purpose: the tests below differ in whether the server asks for
    // that to be checked.
    server_.assets = {{u"QUENTA_XML_RULES", u"a.rlx"}, {u"QUENTA_XML_RULES", u"b.rlx"}};
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVHeadlessUserInterface ui_{false};
  SourcesHost host_;
  OneMatchServer server_;
  PVDocTypeKey key_{u"book", PVDocTypeKey::kDtd, u"", u"/types/docbookx.dtd", u"file:///work/book.xml"};
};

TEST_F(ServerCustomizations, AClientWithoutItsServerIsNoSource) {
  // The host still returns the server; being disconnected is enough to rule it out before any rule
  // is sent.
  server_.connected = false;
  PVManagedDocTypeCustomization customization(&host_);
  EXPECT_FALSE(customization.FindSource(key_));
  EXPECT_TRUE(server_.sent.empty());
}

TEST_F(ServerCustomizations, TwoValuesOfASingleKindFailOnceWhenTheServerAsksForTheCheck) {
  server_.options = 2;
  PVDocTypeSources sources(&host_);
  // The match is found but refused, so the caller gets null, as if there were no customization.
  EXPECT_EQ(sources.FindCustomization(key_), nullptr);
  // One message for the whole lookup, not one for each of the two values.
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"QUENTA_XML_RULES"), std::u16string::npos);
}

TEST_F(ServerCustomizations, WithoutTheCheckTheMatchStaysAndIsSharedByTheType) {
  PVDocTypeSources sources(&host_);
  const std::shared_ptr<PVDocTypeResources> found = sources.FindCustomization(key_);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(ui_.shown().empty());
  // With both values kept, a lookup by kind returns the first.
  EXPECT_EQ(found->FindResource(u"QUENTA_XML_RULES"), u"a.rlx");
  // A cast to a reference throws if the type is wrong, so the test fails here instead of reading
  // through a null pointer.
  EXPECT_EQ(dynamic_cast<PVDocTypeCustomization&>(*found).GetRoot(), u"/server/root");
  // Compares pointers: a second search with the same key returns the same object.
  EXPECT_EQ(sources.FindCustomization(key_), found);
  const Pairs expected = {{u"Application Name", u"quenta4"}, {u"Application Version", u"4.0"}};
  // Guards the iterator arithmetic below. Only the first two and last three rules are compared,
  // which leaves room for others between them.
  ASSERT_GE(server_.sent.size(), 4u);
  EXPECT_EQ(Pairs(server_.sent.begin(), server_.sent.begin() + 2), expected);
  // The key holds the document as a file URL, but the server is sent the plain path.
  EXPECT_EQ(Pairs(server_.sent.end() - 3, server_.sent.end()),
            (Pairs{{u"Top-Level Element Type", u"book"},
                   {u"SystemID", u"/types/docbookx.dtd"},
                   {u"Document Path", u"/work/book.xml"}}));
}

// A document whose DTD has a package beside it, opened by the document
// builder with the engine's sources lent.
class SiblingPackageRoad : public CustomizationSources {
protected:
  void SetUp() override {
    // The base goes first, because the test's folder comes from it.
    CustomizationSources::SetUp();
    std::ofstream(folder_ / "book.dtd") << "<!ELEMENT book (#PCDATA)>";
    // The system identifier is relative, so it has to be resolved against the document's own path
    // before a package beside the DTD can be found.
    std::ofstream(folder_ / "book.xml") << "<?xml version=\"1.0\"?><!DOCTYPE book SYSTEM \"book.dtd\"><book>x</book>";
    // Moves the cache into the test's folder, so that nothing cached elsewhere takes part in the
    // result.
    setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CACHE_HOME");
    CustomizationSources::TearDown();
  }
  std::unique_ptr<PVDocument> Open() {
    // The sources are lent for as long as this object lives, so it must be made before parsing
    // starts. What the document took from them remains usable after the loan has ended.
    const PVDocTypeSourcesLoan loan(&host_);
    auto document = std::make_unique<PVDocument>();
    PVDocTypeBuilder builder(true);
    const std::u16string path = pvFromUtf8((folder_ / "book.xml").string());
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    // An ASSERT returns without a value and would not compile here, so after a failed parse the
    // document is still handed back.
    EXPECT_TRUE(builder.ParseStream(document.get(), stream, path.c_str()));
    return document;
  }
};

TEST_F(SiblingPackageRoad, TheDocumentTakesThePackagesStyleSheetsBeforeTheDefaults) {
  const std::u16string root = pvFromUtf8(folder_.string());
  Provide(kPlainProvider, u"plain", 0,
          {{u"QUENTA_CSS_NORMAL", u"normal.css"}, {u"QUENTA_MACROS", u"book.mcr"}},
          {{u"QAC_STORAGE_ROOT", root}});
  const std::unique_ptr<PVDocument> document = Open();
  // No book.qac is on disk; the name is derived from the DTD's full path and the fake provider
  // answers for it.
  EXPECT_EQ(opened_, std::vector<std::u16string>{u"plain:" + root + u"/book.qac"});
  ASSERT_NE(document->GetDocTypeResources(), nullptr);
  // Fills in the defaults after the package has had its turn; the style sheet and macro file
  // checked below must still be the package's.
  pvFillCustomizationDefaults(*document);
  const PVDocCustomizationRecord& record = document->GetCustomizationRecord();
  const std::u16string real = pvFromUtf8(std::filesystem::canonical(folder_).string());
  EXPECT_EQ(record.normalStyleSheet, real + u"/normal.css");
  EXPECT_EQ(record.macroFile, real + u"/book.mcr");
}

TEST_F(SiblingPackageRoad, WithoutAProviderTheDocumentOpensFromItsOwnFiles) {
  // No provider is registered, so there is no package to take, yet parsing must succeed.
  const std::unique_ptr<PVDocument> document = Open();
  EXPECT_EQ(document->GetDocTypeResources(), nullptr);
  // The rules come from the DTD itself and do not depend on any customization.
  EXPECT_NE(document->GetRules(), nullptr);
}

}  // namespace
