/*
 * Tests the agent client from single calls up to the application's start and close, with an agent
 * that lives in memory. FakeFinder hands out a FakeMain, which journals calls and fails those a
 * test names, and a FakeRuleSet that records the properties sent. FakeMain answers a search with a
 * FakeCollection of FakeResource objects. Whether the agent is gone is a process-wide flag in
 * PVAgentCaller; it silences failures, so the fixtures clear it before and after each test.
 */
#include "engine/macros/pvappmacrofiles.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "engine/settings/pvmanagedappcustomization.h"
#include "engine/settings/pvresourceserver.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/servers/pvcorvaneclient.h"
#include "shell/servers/pvcorvaneresource.h"
#include "shell/tests/app_fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// A null array becomes a one-text list, so a comparison tells it apart from an empty array and
// prints something readable.
std::vector<std::u16string> textOf(const std::unique_ptr<PVStringArray>& array) {
  return array ? array->GetTexts() : std::vector<std::u16string>{u"(null)"};
}

using TextList = std::vector<std::u16string>;

// A failure the fake answers for a call, with or without error information.
struct Failure {
  PVAgentResult result = kAgentFailed;
  // Left empty, the call fails with a bare result code, which the client has to show in another
  // way than a description.
  std::optional<PVAgentErrorInfo> info;
};

// Serves a fixed list through the agent's calling style: the value goes out through the pointer
// and the result code is returned. In the one-line methods the comma operator stores the value
// first and then yields kAgentOk.
class FakeList : public PVAgentTextList {
public:
  explicit FakeList(TextList texts) : texts_(std::move(texts)) {}
  PVAgentResult Count(std::int32_t* count) override { return *count = std::int32_t(texts_.size()), kAgentOk; }
  // The at() below throws for an index outside the list, a negative one included, so a caller that
  // walks past Count fails its test.
  PVAgentResult Item(std::int32_t index, std::u16string* text) override {
    *text = texts_.at(std::size_t(index));
    return kAgentOk;
  }

private:
  TextList texts_;
};

class FakePair : public PVAgentPair {
public:
  FakePair(std::u16string first, std::u16string second) : first_(std::move(first)), second_(std::move(second)) {}
  PVAgentResult First(std::u16string* text) override { return *text = first_, kAgentOk; }
  PVAgentResult Second(std::u16string* text) override { return *text = second_, kAgentOk; }

private:
  std::u16string first_, second_;
};

// Plays one resource set. It is both the plain object the collection hands out and the resource
// interface reached through AsResource. PairAt fails and PairCount answers 0, so pairs reach a
// test through PairAt2 and PairCount2 alone.
class FakeResource : public PVAgentObject, public PVAgentResource {
public:
  // Texts and Texts2 read separate maps. The tests fill the first, so a client that asked Texts2
  // instead would get empty lists.
  std::map<std::u16string, TextList> texts, texts2;
  std::vector<std::pair<std::u16string, std::u16string>> pairs2;
  // Lets a test prove that an index out of range was turned down before the resource was asked.
  int pairCalls = 0;

  PVAgentResource* AsResource() override { return this; }
  PVAgentResult PairAt(std::int32_t, std::shared_ptr<PVAgentPair>*) override { return kAgentFailed; }
  PVAgentResult Text(std::u16string* text) override { return *text = u"text", kAgentOk; }
  PVAgentResult PairCount(std::int32_t* count) override { return *count = 0, kAgentOk; }
  // A name that is not in the map gives an empty list with kAgentOk, not a failure, because
  // operator[] adds an empty entry. Asking for an absent name therefore shows no box.
  PVAgentResult Texts(std::u16string_view name, std::shared_ptr<PVAgentTextList>* list) override {
    *list = std::make_shared<FakeList>(texts[std::u16string(name)]);
    return kAgentOk;
  }
  PVAgentResult PairAt2(std::int32_t index, std::shared_ptr<PVAgentPair>* pair) override {
    ++pairCalls;
    const auto& [first, second] = pairs2.at(std::size_t(index));
    *pair = std::make_shared<FakePair>(first, second);
    return kAgentOk;
  }
  PVAgentResult PairCount2(std::int32_t* count) override { return *count = std::int32_t(pairs2.size()), kAgentOk; }
  PVAgentResult Texts2(std::u16string_view name, std::shared_ptr<PVAgentTextList>* list) override {
    *list = std::make_shared<FakeList>(texts2[std::u16string(name)]);
    return kAgentOk;
  }
  PVAgentResult Name(std::u16string* text) override { return *text = u"name", kAgentOk; }
};

class FakeCollection : public PVAgentObject, public PVAgentCollection {
public:
  std::vector<std::shared_ptr<FakeResource>> resources;
  // Counts requests for items, so a test can see that a bad index was answered by the client
  // itself.
  int itemCalls = 0;

  PVAgentCollection* AsCollection() override { return this; }
  PVAgentResult Item(std::int32_t index, std::shared_ptr<PVAgentObject>* resource) override {
    ++itemCalls;
    *resource = resources.at(std::size_t(index));
    return kAgentOk;
  }
  PVAgentResult Count(std::int32_t* count) override { return *count = std::int32_t(resources.size()), kAgentOk; }
};

// Stands for the property list that a property bag fills. It keeps the accepted pairs in the order
// of arrival, so a test sees exactly what the client sent.
class FakeRuleSet : public PVAgentObject, public PVAgentRuleSet {
public:
  std::vector<std::pair<std::u16string, std::u16string>> added;

  PVAgentRuleSet* AsRuleSet() override { return this; }
  PVAgentResult Item(std::int32_t, std::shared_ptr<PVAgentObject>*) override { return kAgentFailed; }
  PVAgentResult Add(std::u16string_view name, std::u16string_view value) override {
    added.emplace_back(name, value);
    return kAgentOk;
  }
  PVAgentResult Remove(std::int32_t) override { return kAgentOk; }
  PVAgentResult Count(std::int32_t* count) override { return *count = std::int32_t(added.size()), kAgentOk; }
};

// The agent: each call is journalled; a call named in `failures` fails.
class FakeMain : public PVAgentObject, public PVAgentMain {
public:
  // A call is entered before its failure is looked up, so the failing call is the last entry when
  // the client stops there.
  std::vector<std::string> calls;
  // The keys are the short names the methods pass to Call, such as "folder" or "start". They are
  // looked up at the time of the call, so a test may add a failure after the client has started.
  std::map<std::string, Failure> failures;
  std::shared_ptr<FakeCollection> collection = std::make_shared<FakeCollection>();
  // Kept for comparing addresses; it does not own the object.
  PVAgentObject* givenProperties = nullptr;
  std::u16string profileFolder = u"/profile";
  bool active = true;

  PVAgentMain* AsMain() override { return this; }
  // Call runs first, as the condition, and sets failed_ before it is returned. On a failure the
  // out value is left untouched, here and in the methods below.
  PVAgentResult GetState(std::int32_t* state) override { return Call("state") ? (*state = 3, kAgentOk) : failed_; }
  PVAgentResult GetAgentText(std::u16string* text) override {
    return Call("text") ? (*text = u"agent 1.0", kAgentOk) : failed_;
  }
  PVAgentResult Start(void*) override { return Call("start") ? kAgentOk : failed_; }
  PVAgentResult FindResources(PVAgentObject* properties, void*, std::shared_ptr<PVAgentObject>* out) override {
    givenProperties = properties;
    if (!Call("find")) return failed_;
    *out = collection;
    return kAgentOk;
  }
  // The client is expected to search through FindResources; a search that came this way would
  // fail.
  PVAgentResult FindResourcesVariant(PVAgentObject*, std::shared_ptr<PVAgentObject>*) override { return kAgentFailed; }
  PVAgentResult GetProfileFolder(std::u16string* folder) override {
    return Call("folder") ? (*folder = profileFolder, kAgentOk) : failed_;
  }
  PVAgentResult Shutdown() override { return Call("shutdown") ? kAgentOk : failed_; }
  PVAgentResult IsActive(bool* out) override { return Call("active") ? (*out = active, kAgentOk) : failed_; }

private:
  bool Call(const std::string& name) {
    calls.push_back(name);
    const auto it = failures.find(name);
    if (it == failures.end()) return true;
    // The information is set before the result is returned, so the client can fetch it as soon as
    // it sees the failure. An absent one is handed on as well, which plays a failure without
    // information.
    pvSetAgentErrorInfo(it->second.info);
    failed_ = it->second.result;
    return false;
  }
  PVAgentResult failed_ = kAgentOk;
};

// Owns the agent and the property list from the beginning, so a test can prepare failures and
// resources before the client asks for them. Each request answers the same object; created counts
// how often an agent was asked for.
class FakeFinder : public PVAgentFinder {
public:
  std::shared_ptr<FakeMain> agent = std::make_shared<FakeMain>();
  std::shared_ptr<FakeRuleSet> propertyList = std::make_shared<FakeRuleSet>();
  int created = 0;

  PVAgentResult CreateAgent(std::shared_ptr<PVAgentObject>* out) override {
    ++created;
    *out = agent;
    return kAgentOk;
  }
  PVAgentResult CreatePropertyList(std::shared_ptr<PVAgentObject>* out) override {
    *out = propertyList;
    return kAgentOk;
  }
};

// Gives each test a fresh agent and a user interface that records its boxes instead of showing
// them.
class CorvaneClientTest : public ::testing::Test {
protected:
  void SetUp() override {
    PVAgentCaller::SetAgentGone(false);
    pvSetUserInterface(&ui);
  }
  // The interface pointer is taken back while ui still exists, and the gone flag is cleared
  // because it would outlive the client that set it.
  void TearDown() override {
    pvSetUserInterface(nullptr);
    PVAgentCaller::SetAgentGone(false);
  }
  TextList Boxes() const {
    TextList texts;
    for (const auto& shown : ui.shown()) texts.push_back(shown.text);
    return texts;
  }

  PVHeadlessUserInterface ui{false};
  FakeFinder finder;
};

TEST_F(CorvaneClientTest, WithoutAnAgentEveryCallIsEmptyAndNothingIsShown) {
  // The base finder brings no agent, which is how a system without one is played.
  PVAgentFinder none;
  PVCorvaneClient client(none, nullptr);
  client.Initialize();
  EXPECT_TRUE(PVAgentCaller::IsAgentGone());
  EXPECT_FALSE(client.IsActive(true));
  EXPECT_EQ(client.GetState(true), 0);
  client.Shutdown(true);
  const std::unique_ptr<PVPropertyBag> properties = PVPropertyBag::NewPropertyList(none, nullptr);
  // The bag itself exists but wraps no object. Setting a property on it and searching with it must
  // both pass quietly, the search answering null.
  EXPECT_EQ(properties->GetObject(), nullptr);
  properties->SetProperty(u"User Name", u"ann");
  EXPECT_EQ(client.FindResources(*properties), nullptr);
  EXPECT_TRUE(client.GetProfileFolder().empty());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CorvaneClientTest, TheAgentIsAskedForOnceAndStartsInItsOrder) {
  PVCorvaneClient client(finder, nullptr);
  client.Initialize();
  client.IsActive(false);
  EXPECT_EQ(finder.created, 1);
  // Initialize makes the first three calls in this order and IsActive the fourth; the client keeps
  // its agent, so created stays at 1.
  EXPECT_EQ(finder.agent->calls, (std::vector<std::string>{"text", "folder", "start", "active"}));
  EXPECT_EQ(client.GetAgentText(), u"agent 1.0");
  EXPECT_EQ(client.GetProfileFolder(), u"/profile");
  EXPECT_FALSE(PVAgentCaller::IsAgentGone());
}

TEST_F(CorvaneClientTest, AFailingStartStopsAtTheFailureAndSilencesTheClient) {
  finder.agent->failures["folder"] = {kAgentFailed, PVAgentErrorInfo{u"The server refused you.", 7}};
  PVCorvaneClient client(finder, nullptr);
  client.Initialize();
  // "start" is missing because the failing "folder" call ended the start.
  EXPECT_EQ(finder.agent->calls, (std::vector<std::string>{"text", "folder"}));
  EXPECT_EQ(Boxes(), TextList{u"The server refused you."});
  EXPECT_EQ(ui.shown()[0].caption, u"Quenta");
  // During start-up an ordinary failure is enough to mark the agent gone. The same kind of failure
  // from GetState, as in the table of the next test, leaves it present.
  EXPECT_TRUE(PVAgentCaller::IsAgentGone());
  EXPECT_TRUE(client.HasErrorInfo());
  EXPECT_EQ(client.GetErrorCode(), 7u);
}

// The number in the error information decides. 14 hides the failure and keeps the agent, 201 and
// 202 hide it and mark the agent gone, and the others tried here show the description. Without
// information the box carries the result code in hexadecimal.
TEST_F(CorvaneClientTest, TheErrorRulesDecideWhatIsShown) {
  struct Case {
    const char* name;
    Failure failure;
    bool shown;
    bool gone;
    const char16_t* contains;
  };
  const Case cases[] = {
      {"description", {kAgentFailed, PVAgentErrorInfo{u"Locked out.", 9}}, true, false, u"Locked out."},
      {"no help context", {kAgentFailed, PVAgentErrorInfo{u"Plain.", 0}}, true, false, u"Plain."},
      {"context 14", {kAgentFailed, PVAgentErrorInfo{u"Quiet.", 14}}, false, false, nullptr},
      {"context 201", {kAgentFailed, PVAgentErrorInfo{u"Gone.", 201}}, false, true, nullptr},
      {"context 202", {kAgentFailed, PVAgentErrorInfo{u"Stop.", 202}}, false, true, nullptr},
      {"no information", {std::int32_t(0x80040155u), std::nullopt}, true, false, u"80040155"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag outlives the client of the previous case. Left set by "context 202", it would
    // silence "no information", which expects a box.
    PVAgentCaller::SetAgentGone(false);
    ui.clear();
    FakeFinder fresh;
    fresh.agent->failures["state"] = c.failure;
    PVCorvaneClient client(fresh, nullptr);
    EXPECT_EQ(client.GetState(true), 0);
    EXPECT_EQ(client.GetLastResult(), c.failure.result);
    // Must be an ASSERT, since the next check reads the first box.
    ASSERT_EQ(ui.shown().size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_NE(ui.shown()[0].text.find(c.contains), std::u16string::npos);
    }
    EXPECT_EQ(PVAgentCaller::IsAgentGone(), c.gone);
  }
}

TEST_F(CorvaneClientTest, AfterTheAgentHasGoneNoFailureIsShownAndStartUpStopsOn202) {
  finder.agent->failures["start"] = {kAgentFailed, PVAgentErrorInfo{u"Stop.", 202}};
  // Number 5 would normally bring up a box; it stays silent here because the 202 at "start" has
  // already marked the agent gone.
  finder.agent->failures["state"] = {kAgentFailed, PVAgentErrorInfo{u"Later.", 5}};
  PVCorvaneClient client(finder, nullptr);
  client.Initialize();
  EXPECT_TRUE(client.StopsStartup());
  client.GetState(true);
  EXPECT_TRUE(ui.shown().empty());
  // Failures asked not to be reported stay silent in any case.
  PVAgentCaller::SetAgentGone(false);
  finder.agent->failures["active"] = {kAgentFailed, std::nullopt};
  // The argument false asks for no report. The flag was cleared above, so the silence comes from
  // the argument and not from a missing agent.
  EXPECT_FALSE(client.IsActive(false));
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CorvaneClientTest, ResourcesAreFoundFromTheDocumentsPropertiesAndWalked) {
  auto first = std::make_shared<FakeResource>();
  first->texts[u"QUENTA_MACROS"] = {u"a.mcr", u"b.mcr"};
  first->pairs2 = {{u"style", u"house.css"}};
  auto second = std::make_shared<FakeResource>();
  second->texts[u"QUENTA_MACROS"] = {u"c.mcr"};
  // An empty first text followed by a filled one separates the two lookups: FindResourceText looks
  // at the first text of each resource and does not go on to "later".
  second->texts[u"ONLY_HERE"] = {u"", u"later"};
  finder.agent->collection->resources = {first, second};

  PVCorvaneClient client(finder, nullptr);
  const std::unique_ptr<PVPropertyBag> properties = PVPropertyBag::NewPropertyList(finder, nullptr);
  properties->SetProperty(u"User Name", u"ann");
  properties->SetProperty(u"Organization", u"");  // an empty value is not sent
  properties->SetProperty(u"", u"x");
  // Of the three properties one arrives: the empty value and the empty name are both dropped
  // before the agent's list is reached.
  EXPECT_EQ(finder.propertyList->added, (std::vector<std::pair<std::u16string, std::u16string>>{{u"User Name", u"ann"}}));

  const std::unique_ptr<PVPropertyBag> found = client.FindResources(*properties);
  ASSERT_NE(found, nullptr);
  // The agent must be given the very object inside the bag, not a copy or a wrapper.
  EXPECT_EQ(finder.agent->givenProperties, finder.propertyList.get());
  EXPECT_EQ(found->ResourceCount(), 2);
  // The texts follow the order of the resources and, within one, the order of its list: two from
  // the first, then one from the second.
  EXPECT_EQ(found->CollectResourceTexts(u"QUENTA_MACROS"), (TextList{u"a.mcr", u"b.mcr", u"c.mcr"}));
  EXPECT_EQ(found->FindResourceText(u"QUENTA_MACROS"), u"a.mcr");
  EXPECT_TRUE(found->FindResourceText(u"ONLY_HERE").empty());  // the first text of each resource counts
  EXPECT_TRUE(found->CollectResourceTexts(u"NONE").empty());

  // An index equal to the count answers null without asking the agent.
  const int itemCalls = finder.agent->collection->itemCalls;
  // Two resources have the indexes 0 and 1, so 2 is the first one refused. Passed on, it would
  // make the fake's at() throw.
  EXPECT_EQ(found->ResourceAt(2), nullptr);
  EXPECT_EQ(found->ResourceAt(-1), nullptr);
  EXPECT_EQ(finder.agent->collection->itemCalls, itemCalls);

  const std::unique_ptr<PVPropertyBag> resource = found->ResourceAt(0);
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->PairCount2(), 1);
  const auto pair = resource->PairAt2(0);
  ASSERT_TRUE(pair);
  EXPECT_EQ(*pair, (std::pair<std::u16string, std::u16string>{u"style", u"house.css"}));
  EXPECT_FALSE(resource->PairAt2(1));
  // PairAt2(0) reached the resource and PairAt2(1) did not, the count being 1; one call is
  // therefore right.
  EXPECT_EQ(first->pairCalls, 1);
  EXPECT_TRUE(ui.shown().empty());
}

// No failure is set up in the fake. The client itself finds that the wrapped object lacks the
// interface and treats this like a failed call, with a result code and a box.
TEST_F(CorvaneClientTest, ACallOnAnObjectWithoutTheInterfaceIsReportedAsAFailure) {
  PVCorvaneClient client(finder, nullptr);
  const std::unique_ptr<PVPropertyBag> properties = PVPropertyBag::NewPropertyList(finder, nullptr);
  const std::unique_ptr<PVPropertyBag> found = client.FindResources(*properties);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->ResourceName().empty());  // a collection is no resource
  EXPECT_EQ(found->GetLastResult(), kAgentNoInterface);
  EXPECT_EQ(ui.shown().size(), 1u);
}

// The agent's macro files follow the application's own: the two fixed
// files, the folder's, then every "QUENTA_MACROS" text of the agent's sets.
TEST_F(CorvaneClientTest, TheAgentsMacroFilesFollowTheApplicationsOwn) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "agent-macros";
  std::filesystem::create_directories(folder);
  // The folder offers two files with the wanted extension, one of them in capitals, and one that
  // merely contains it. "c.mcr.bak" must be left out and "B.MCR" taken.
  for (const char* name : {"a.mcr", "B.MCR", "c.mcr.bak"}) std::ofstream(folder / name) << "<Macros/>";
  auto first = std::make_shared<FakeResource>();
  first->texts[u"QUENTA_MACROS"] = {u"/srv/one.mcr"};
  auto second = std::make_shared<FakeResource>();
  second->texts[u"QUENTA_MACROS"] = {u"/srv/two.mcr"};
  finder.agent->collection->resources = {first, second};
  PVCorvaneClient client(finder, nullptr);
  PVCorvaneResources resources(client);
  PVManagedAppCustomization customization;
  customization.SetResourceServer(&resources);

  // The list refers to the customization's own result, so it is used up before BuildMacroList is
  // called again below.
  const PVResourceList& list =
      customization.BuildMacroList(u"/all/quenta.mcr", u"/user/quenta.mcr", pvFromUtf8(folder.string()), u".mcr");
  PVEngineMacros macros(nullptr);
  macros.LoadAppMacros(pvMacroResources(list));
  const PVMacroSet& set = *macros.GetAppMacroSet();
  TextList files;
  for (std::size_t i = 0; i < set.GetFileCount(); ++i)
    files.push_back(pvFromUtf8(std::filesystem::path(pvToUtf8(set.GetFile(i)->GetPath())).filename().string()));
  // The two "quenta.mcr" entries come from /all and /user, which are different files with one
  // name. "a.mcr" stands before "B.MCR", so the folder's order does not follow character codes,
  // where capitals come first.
  EXPECT_EQ(files, (TextList{u"quenta.mcr", u"quenta.mcr", u"a.mcr", u"B.MCR", u"one.mcr", u"two.mcr"}));
  EXPECT_EQ(textOf(customization.GetAssets(u"QUENTA_MACROS")), (TextList{u"/srv/one.mcr", u"/srv/two.mcr"}));
  // The first resource's text wins, and "none" is not answered because a text was found.
  EXPECT_EQ(customization.GetAsset(u"QUENTA_MACROS", u"none"), u"/srv/one.mcr");
  // The folder has a fixed name in the shared temporary directory, so files left there would be
  // met by the next run.
  std::filesystem::remove_all(folder);

  // Without an agent the application keeps to its own files.
  PVAgentFinder none;
  PVCorvaneClient lonely(none, nullptr);
  PVCorvaneResources offered(lonely);
  customization.SetResourceServer(&offered);
  // The two fixed files make up the count: the folder is empty text and the resource server has no
  // agent behind it.
  EXPECT_EQ(customization.BuildMacroList(u"/all/quenta.mcr", u"/user/quenta.mcr", u"", u".mcr").GetCount(), 2);
  EXPECT_TRUE(ui.shown().empty());
}

// The application: the agent's folder brings the user's settings at start-up
// and takes them back at the close.
class ContentServerAppTest : public AppTest {
protected:
  // The base goes first because dir_ and options_ are used afterwards. The finder must be in the
  // options before a test calls Make.
  void SetUp() override {
    AppTest::SetUp();
    PVAgentCaller::SetAgentGone(false);
    finder.agent->profileFolder = pvFromUtf8(dir_ + "/server");
    options_.contentAgentFinder = &finder;
  }
  // The flag is cleared after the base's teardown, so nothing done there can leave it set for the
  // next test.
  void TearDown() override {
    AppTest::TearDown();
    PVAgentCaller::SetAgentGone(false);
  }
  FakeFinder finder;
};

TEST_F(ContentServerAppTest, SettingsComeFromTheAgentsFolderAndGoBackAtTheClose) {
  Make();
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->GetContentServerClient(), app->GetCorvaneClient());
  EXPECT_EQ(finder.agent->calls, (std::vector<std::string>{"text", "folder", "start", "active"}));
  // Written after the start, so the value can reach the agent's folder only through the export at
  // the close.
  app->GetProfile()->WriteString(u"Settings", u"Toolbar", u"large");
  ASSERT_TRUE(app->CloseMainFrame());
  EXPECT_EQ(finder.agent->calls.back(), "shutdown");
  const std::filesystem::path exported = std::filesystem::path(dir_) / "server" / "Quenta 4.0" / "quenta.reg";
  ASSERT_TRUE(std::filesystem::exists(exported));
  std::ifstream in(exported);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("large"), std::string::npos);

  // A start with a fresh registry takes the settings back from the folder.
  app.reset();
  // With the local registry file gone, "large" can come back only from the export in the agent's
  // folder. The old application is destroyed before this, so it cannot keep the value in memory
  // for the new one.
  std::filesystem::remove(options_.registryPath);
  Make();
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->GetProfile()->GetString(u"Settings", u"Toolbar", u""), u"large");
}

TEST_F(ContentServerAppTest, TheEnginesCustomizationReachesTheAgentsResourceSets) {
  auto resource = std::make_shared<FakeResource>();
  resource->texts[u"QUENTA_DICTIONARY"] = {u"/srv/words.dic"};
  finder.agent->collection->resources = {resource};
  Make();
  ASSERT_TRUE(Start());
  PVResourceServer* server = app->GetResourceServer();
  ASSERT_NE(server, nullptr);
  // Asking twice must give the same object, not a new server for each call.
  EXPECT_EQ(server, app->GetResourceServer());
  EXPECT_EQ(server->GetFirstResourceValue(u"QUENTA_DICTIONARY"), u"/srv/words.dic");
}

// The agent is still told to shut down, but its folder is not even created, neither at the start
// nor at the close.
TEST_F(ContentServerAppTest, AnInactiveAgentIsShutDownWithoutAnExport) {
  finder.agent->active = false;
  Make();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(app->CloseMainFrame());
  EXPECT_EQ(finder.agent->calls.back(), "shutdown");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir_) / "server"));
}

TEST_F(ContentServerAppTest, AStopFromTheAgentEndsStartUpAndRegistrationRunsWithoutIt) {
  finder.agent->failures["start"] = {kAgentFailed, PVAgentErrorInfo{u"Stop.", 202}};
  Make();
  EXPECT_FALSE(Start());
  // Set back to zero so that the count below covers the registration run alone.
  finder.created = 0;
  app.reset();
  Make();
  // The failure at "start" is still in place. This start succeeds because a registration run does
  // not ask for an agent, and so no client exists either.
  ASSERT_TRUE(Start({"-RegServer"}));
  EXPECT_EQ(finder.created, 0);
  EXPECT_EQ(app->GetCorvaneClient(), nullptr);
}

}  // namespace
