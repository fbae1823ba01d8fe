// Customizations: the resource lists, the application and document-type
// customizations with their server link, the single-resource check and the
// application's macro list.
#include "engine/host/pvengine.h"
#include "engine/host/pvloginname.h"
#include "engine/macros/pvappmacrofiles.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "engine/settings/pvdoctypecustomization.h"
#include "engine/settings/pvmanagedappcustomization.h"
#include "engine/settings/pvresourceserver.h"
#include "base/core/pvmessages.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>

#include <sys/stat.h>

namespace {

using Texts = std::vector<std::u16string>;

Texts textsOf(const PVStringArray* array) { return array ? array->GetTexts() : Texts{u"(null)"}; }

Texts entriesOf(const PVResourceList& list) {
  Texts entries;
  for (std::int32_t i = 0; i < list.GetCount(); ++i)
    entries.push_back(list.GetAt(i)->GetName() + u"=" + list.GetAt(i)->GetValue());
  return entries;
}

TEST(ResourceListTest, EntriesOfOneKindAreAllKeptAndTheFirstIsTheOneFound) {
  PVDocTypeCustomization customization;
  customization.GetPrimaryResources().Add(u"QUENTA_CSS_DEFAULT", u"first.css");
  customization.GetPrimaryResources().Add(u"QUENTA_CSS_DEFAULT", u"second.css");
  PVResourceList& list = customization.GetPrimaryResources();
  EXPECT_EQ(*list.Find(u"quenta_css_default"), u"first.css");
  EXPECT_EQ(customization.GetCssDefault(u"none"), u"first.css");
  EXPECT_EQ(textsOf(customization.GetAssets(u"QUENTA_CSS_DEFAULT").get()), (Texts{u"first.css", u"second.css"}));

  customization.SetCssDefault(u"changed.css");
  customization.SetCssNormal(u"normal.css");  // absent: appended
  EXPECT_EQ(entriesOf(list), (Texts{u"QUENTA_CSS_DEFAULT=changed.css", u"QUENTA_CSS_DEFAULT=second.css",
                                    u"QUENTA_CSS_NORMAL=normal.css"}));
  EXPECT_EQ(customization.GetCssTagsOn(u"fallback"), u"fallback");
  EXPECT_EQ(customization.GetCssTagsOn(std::nullopt), std::nullopt);
  EXPECT_EQ(customization.GetAssets(u"QUENTA_CSS_TAGSON"), nullptr);
  EXPECT_EQ(list.Find(u"QUENTA_CSS_TAGSON"), nullptr);

  // By index: the positions of the entries found, a miss leaving the index.
  std::int32_t index = 7;
  ASSERT_EQ(list.FindFirst(u"Quenta_Css_Default", index), list.GetAt(0));
  EXPECT_EQ(index, 0);
  ASSERT_EQ(list.FindNext(u"QUENTA_CSS_DEFAULT", index), list.GetAt(1));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.FindNext(u"QUENTA_CSS_DEFAULT", index), nullptr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.FindFirst(u"QUENTA_CSS_NORMAL", index), list.GetAt(2));
  EXPECT_EQ(index, 2);

  list.Remove(u"quenta_css_default");
  list.Remove(u"QUENTA_FORM");  // none: nothing
  EXPECT_EQ(entriesOf(list), (Texts{u"QUENTA_CSS_DEFAULT=second.css", u"QUENTA_CSS_NORMAL=normal.css"}));
  for (std::int32_t outside : {-1, list.GetCount()}) EXPECT_EQ(list.GetAt(outside), nullptr) << outside;

  customization.SetProperty(u"Author", u"ann");
  customization.GetSecondaryResources().Add(u"AUTHOR", u"bob");
  EXPECT_EQ(customization.GetProperty(u"author"), u"ann");
  EXPECT_EQ(textsOf(customization.GetProperties(u"Author").get()), (Texts{u"ann", u"bob"}));
}

TEST(ResourceListTest, TheFileNameIsTheTextAfterTheLastSeparatorOfTheFirstKindPresent) {
  struct Case {
    const char16_t* value;
    const char16_t* name;
  };
  const Case cases[] = {{u"a\\b/c.css", u"c.css"}, {u"a/b\\c.css", u"c.css"}, {u"x:y", u"y"}, {u"z", u"z"},
                        {u"dir/", u""}};
  PVResourceList list(PVResourceList::Kind::kProperties);
  for (const Case& c : cases) EXPECT_EQ(list.Add(u"K", c.value).GetFileName(), c.name) << pvToUtf8(c.value);
}

TEST(ResourceListTest, AStringArrayHasNothingOutsideItsTexts) {
  PVStringArray array;
  EXPECT_EQ(array.GetAt(0), nullptr);
  array.Add(u"one");
  array.Add(u"two");
  EXPECT_EQ(*array.GetAt(1), u"two");
  for (std::int32_t outside : {-1, 2}) EXPECT_EQ(array.GetAt(outside), nullptr) << outside;
}

// Lists that cannot be made: look-ups give the fallback, changes do nothing.
class StarvedCustomization final : public PVDocTypeCustomization {
protected:
  std::unique_ptr<PVResourceList> CreatePrimaryList() override { throw std::bad_alloc(); }
  std::unique_ptr<PVResourceList> CreateSecondaryList() override { return nullptr; }
};

TEST(ResourceListTest, ListsThatCannotBeMadeGiveTheFallbackAndEmptyArrays) {
  StarvedCustomization customization;
  customization.SetAsset(u"XML_DTD", u"book.dtd");
  customization.SetProperty(u"Author", u"ann");
  EXPECT_EQ(customization.GetDtd(u"fallback.dtd"), u"fallback.dtd");
  EXPECT_EQ(customization.GetProperty(u"Author", u"nobody"), u"nobody");
  for (const auto& array : {customization.GetAssets(u"XML_DTD"), customization.GetProperties(u"Author")}) {
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetCount(), 0);
  }
  EXPECT_TRUE(customization.CheckSingleResources(true));
  EXPECT_THROW(customization.GetPrimaryResources(), std::bad_alloc);
}

class SingleResourcesTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui_); }
  void TearDown() override { pvSetUserInterface(nullptr); }
  PVHeadlessUserInterface ui_{false};
};

TEST_F(SingleResourcesTest, TwoValuesOfAKindThatAllowsOneFailAndTheReportNamesTheFirst) {
  for (const char16_t* kind : {u"QUENTA_XML_RULES", u"QUENTA_SGML_RULES", u"XML_SCHEMA", u"QUENTA_CSS_DEFAULT"}) {
    PVDocTypeCustomization customization;
    customization.GetPrimaryResources().Add(kind, u"/types/first");
    customization.GetPrimaryResources().Add(kind, u"/types/second");
    ui_.clear();
    EXPECT_FALSE(customization.CheckSingleResources(false)) << pvToUtf8(kind);
    EXPECT_TRUE(ui_.shown().empty());
    EXPECT_FALSE(customization.CheckSingleResources(true));
    ASSERT_EQ(ui_.shown().size(), 1u) << pvToUtf8(kind);
    const std::u16string& text = ui_.shown()[0].text;
    EXPECT_NE(text.find(kind), std::u16string::npos) << pvToUtf8(text);
    EXPECT_NE(text.find(u"/types/first"), std::u16string::npos) << pvToUtf8(text);
    EXPECT_EQ(text.find(u"/types/second"), std::u16string::npos) << pvToUtf8(text);
  }
}

TEST_F(SingleResourcesTest, OneValueOfEachKindAndSeveralOfOtherKindsPass) {
  PVDocTypeCustomization customization;
  for (std::u16string_view kind : pvkind::kSingle) customization.GetPrimaryResources().Add(kind, u"only");
  for (const char16_t* other : {u"QUENTA_CSS_NORMAL", u"QUENTA_MACROS", u"QUENTA_SGML", u"XML_SCH"}) {
    customization.GetPrimaryResources().Add(other, u"one");
    customization.GetPrimaryResources().Add(other, u"two");
  }
  EXPECT_TRUE(customization.CheckSingleResources(true));
  EXPECT_TRUE(ui_.shown().empty());
}

TEST(DocTypeCustomizationTest, TheRootIsTheStorageRootAndACopyTakesBothListsOnly) {
  PVDocTypeCustomization source;
  EXPECT_EQ(source.GetRoot(), std::nullopt);
  EXPECT_EQ(source.SetRoot(u"/types/book"), u"/types/book");
  EXPECT_EQ(source.GetStorageRoot(), u"/types/book");
  PVResourceEntry& asset = source.GetPrimaryResources().Add(u"QUENTA_FORM", u"book.qft");
  asset.SetDescription(u"the form");
  asset.GetPropertyList()->Add(u"width", u"3");
  source.GetPrimaryResources().Add(u"QUENTA_TOOLBAR", u"book.tbr");
  source.GetSecondaryResources().Add(u"Owner", u"ann");

  const std::unique_ptr<PVManagedDocTypeCustomization> copy = PVManagedDocTypeCustomization::CopyOf(source);
  EXPECT_EQ(entriesOf(copy->GetPrimaryResources()), (Texts{u"QUENTA_FORM=book.qft", u"QUENTA_TOOLBAR=book.tbr"}));
  EXPECT_EQ(entriesOf(copy->GetSecondaryResources()), (Texts{u"Owner=ann"}));
  EXPECT_EQ(copy->GetPrimaryResources().GetAt(0)->GetDescription(), u"");
  EXPECT_EQ(copy->GetPrimaryResources().GetAt(0)->GetPropertyList()->GetCount(), 0);
  EXPECT_EQ(copy->GetRoot(), std::nullopt);
  EXPECT_EQ(PVManagedDocTypeCustomization::CopyOf(PVCustomization())->GetPrimaryResources().GetCount(), 0);
}

// A content server with one value list per kind; it counts the questions.
class FakeServer final : public PVResourceServer {
public:
  std::int32_t GetResourceCount() override { return sets; }
  std::unique_ptr<PVServerResource> GetResource(std::int32_t) override { return nullptr; }
  bool IsConnected() override { return connected; }
  std::optional<Texts> GetAllResourceValues(std::u16string_view kind) override {
    ++asked;
    if (sets == 0) return std::nullopt;
    const auto found = values.find(std::u16string(kind));
    return found == values.end() ? Texts{} : found->second;
  }
  std::u16string GetFirstResourceValue(std::u16string_view kind) override {
    ++asked;
    const auto found = values.find(std::u16string(kind));
    return found == values.end() || found->second.empty() ? u"" : found->second.front();
  }

  std::map<std::u16string, Texts> values;
  std::int32_t sets = 1;
  bool connected = true;
  int asked = 0;
};

TEST(ManagedAppCustomizationTest, TheServerIsAskedOnceForAKindAndItsAnswerKept) {
  FakeServer server;
  server.values[u"QUENTA_DICTIONARY"] = {u"/srv/words.dic", u"/srv/more.dic"};
  PVManagedAppCustomization customization;
  customization.SetResourceServer(&server);
  EXPECT_EQ(customization.GetDictionary(u"local.dic"), u"/srv/words.dic");
  EXPECT_EQ(customization.GetDictionary(u"local.dic"), u"/srv/words.dic");
  EXPECT_EQ(server.asked, 1);
  EXPECT_EQ(customization.GetThesaurus(u"local.ths"), u"local.ths");  // none offered: the fallback is kept
  EXPECT_EQ(customization.GetThesaurus(u"other.ths"), u"local.ths");
  EXPECT_EQ(customization.GetTipOfTheDay(std::nullopt), std::nullopt);
  EXPECT_EQ(customization.GetTipOfTheDay(std::nullopt), std::nullopt);
  EXPECT_EQ(server.asked, 3);
  EXPECT_EQ(entriesOf(customization.GetPrimaryResources()),
            (Texts{u"QUENTA_DICTIONARY=/srv/words.dic", u"QUENTA_THESAURUS=local.ths"}));

  // Every value over the sets; none when the server offers no set.
  EXPECT_EQ(textsOf(customization.GetAssets(u"QUENTA_DICTIONARY").get()), (Texts{u"/srv/words.dic", u"/srv/more.dic"}));
  server.sets = 0;
  EXPECT_EQ(customization.GetAssets(u"QUENTA_DICTIONARY"), nullptr);

  // Not connected: the customization's own lists.
  server.connected = false;
  const int asked = server.asked;
  EXPECT_EQ(textsOf(customization.GetAssets(u"QUENTA_DICTIONARY").get()), (Texts{u"/srv/words.dic"}));
  EXPECT_EQ(customization.GetAuxLibrary(u"aux.so"), u"aux.so");
  EXPECT_EQ(server.asked, asked);
}

class MacroListTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    folder_ = dir_ + "/Startup";
    std::filesystem::create_directories(folder_ + "/x.mcr");
    for (const char* name : {"a.mcr", "B.MCR", "c.mcr.bak", ".hidden.mcr", "mcr"}) Write(folder_ + "/" + name);
    ASSERT_EQ(::mkfifo((folder_ + "/y.mcr").c_str(), 0600), 0);
  }
  void Write(const std::string& path) {
    std::ofstream(path) << "<Macros><Macro name=\"M\" lang=\"JScript\">true;</Macro></Macros>";
  }
  const PVResourceList& Build(PVAppCustomization& customization, const std::string& folder) {
    return customization.BuildMacroList(u"/all/quenta.mcr", u"/user/quenta.mcr", pvFromUtf8(folder), u".mcr");
  }
  std::u16string In(const char* name) const { return pvFromUtf8(folder_ + "/" + name); }

  std::string folder_;
};

TEST_F(MacroListTest, TheFixedEntriesComeFirstThenTheFolderFilesOfTheExtensionByName) {
  PVAppCustomization customization;
  EXPECT_EQ(customization.GetMacroList(), nullptr);
  const PVResourceList& list = Build(customization, folder_);
  EXPECT_EQ(entriesOf(list), (Texts{u"QUENTA_MACROS=/all/quenta.mcr", u"QUENTA_USER_MACROS=/user/quenta.mcr",
                                    u"QUENTA_MACROS=" + In("a.mcr"), u"QUENTA_MACROS=" + In("B.MCR")}));
  EXPECT_EQ(customization.GetMacroList(), &list);

  // A folder that cannot be listed leaves the fixed entries; every build starts anew.
  EXPECT_EQ(Build(customization, dir_ + "/missing").GetCount(), 2);
  EXPECT_EQ(Build(customization, "").GetCount(), 2);
}

TEST_F(MacroListTest, TheServersMacroFilesFollowTheFolderFiles) {
  FakeServer server;
  server.values[u"QUENTA_MACROS"] = {u"/srv/one.mcr", u"/srv/two.mcr"};
  PVManagedAppCustomization customization;
  customization.SetResourceServer(&server);
  EXPECT_EQ(entriesOf(Build(customization, folder_)),
            (Texts{u"QUENTA_MACROS=/all/quenta.mcr", u"QUENTA_USER_MACROS=/user/quenta.mcr",
                   u"QUENTA_MACROS=" + In("a.mcr"), u"QUENTA_MACROS=" + In("B.MCR"), u"QUENTA_MACROS=/srv/one.mcr",
                   u"QUENTA_MACROS=/srv/two.mcr"}));
  server.connected = false;
  EXPECT_EQ(Build(customization, folder_).GetCount(), 4);
}

// The set made from a list: room for every entry, the user's file under the
// login name, every file after the first secondary.
TEST_F(MacroListTest, TheApplicationSetTakesTheListAsItIs) {
  PVAppCustomization customization;
  PVEngineMacros macros(nullptr);
  macros.LoadAppMacros(pvMacroResources(Build(customization, folder_)));
  const PVMacroSet& set = *macros.GetAppMacroSet();
  ASSERT_EQ(set.GetFileCount(), 4u);
  EXPECT_EQ(set.GetFile(1)->GetName(), pvLoginName());
  const std::u16string secondary = pvLoadMessage(7095);
  Texts files;
  for (std::size_t i = 0; i < set.GetFileCount(); ++i)
    files.push_back(std::u16string(set.GetFile(i)->IsHidden() ? u"secondary " : u"") +
                    (set.GetFile(i)->GetName() == secondary ? u"7095" : set.GetFile(i)->GetName()));
  EXPECT_EQ(files, (Texts{u"7095", pvLoginName(), u"secondary 7095", u"secondary 7095"}));
}

TEST_F(EngineStartupTest, TheEnginesCustomizationIsTheManagedApplicationOneOnTheHostsServer) {
  class ServerHost final : public FakeEngineHost {
  public:
    PVResourceServer* GetResourceServer() override { return &server; }
    FakeServer server;
  };
  ServerHost host;
  PVEngine engine(&host);
  const std::unique_ptr<PVAppCustomization> customization = engine.CreateCustomization();
  ASSERT_NE(dynamic_cast<PVManagedAppCustomization*>(customization.get()), nullptr);
  EXPECT_EQ(customization->GetResourceServer(), &host.server);
}

}  // namespace
