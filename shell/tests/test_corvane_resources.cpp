// The content server's resource sets as application resources and its
// property list as a document's matching rules, over a fake agent.
#include "automation/pvapplicationobj.h"
#include "automation/resources/pvappresourceregistry.h"
#include "automation/resources/pvresourcesetobj.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvtemplategroups.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/servers/pvcorvaneclient.h"
#include "shell/servers/pvcorvaneresource.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace domtest;
using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;

// The two texts are copied in, so a pair handed out earlier keeps its words when a test later
// changes the resource's lists.
class Pair final : public PVAgentPair {
public:
  Pair(std::u16string first, std::u16string second) : first_(std::move(first)), second_(std::move(second)) {}
  // The comma operator stores the text first and then yields kAgentOk as the value returned. The
  // one-line getters of the other fakes work the same way.
  PVAgentResult First(std::u16string* text) override { return *text = first_, kAgentOk; }
  PVAgentResult Second(std::u16string* text) override { return *text = second_, kAgentOk; }

private:
  std::u16string first_, second_;
};

// A resource set: its name, its first pairs (properties) and its second
// pairs (assets); reading its name is noted in the agent's journal.
class Resource final : public PVAgentObject, public PVAgentResource {
public:
  // The journal is held by reference, and the sets made in SetUp share one vector, so the order of
  // its entries is the order of reads across the sets.
  Resource(std::u16string name, std::vector<std::u16string>& journal) : name_(std::move(name)), journal_(journal) {}
  PVAgentResource* AsResource() override { return this; }
  // PairAt and PairCount serve the properties, while PairAt2 and PairCount2 serve the assets. Each
  // count must go with its own list, or an index valid for one could run past the other.
  PVAgentResult PairAt(std::int32_t index, std::shared_ptr<PVAgentPair>* pair) override {
    return MakePair(properties, index, pair);
  }
  PVAgentResult Text(std::u16string* text) override { return *text = u"", kAgentOk; }
  PVAgentResult PairCount(std::int32_t* count) override { return *count = std::int32_t(properties.size()), kAgentOk; }
  PVAgentResult Texts(std::u16string_view, std::shared_ptr<PVAgentTextList>*) override { return kAgentFailed; }
  PVAgentResult PairAt2(std::int32_t index, std::shared_ptr<PVAgentPair>* pair) override {
    return MakePair(assets, index, pair);
  }
  PVAgentResult PairCount2(std::int32_t* count) override { return *count = std::int32_t(assets.size()), kAgentOk; }
  PVAgentResult Texts2(std::u16string_view, std::shared_ptr<PVAgentTextList>*) override { return kAgentFailed; }
  // The read is noted before the answer is given, so a second read of the same name leaves a
  // second entry. That is how a test can tell a remembered name from one fetched again.
  PVAgentResult Name(std::u16string* text) override {
    journal_.push_back(name_);
    return *text = name_, kAgentOk;
  }

  Pairs properties;
  Pairs assets;

private:
  // at() throws on a bad index instead of answering kAgentFailed. A negative index becomes a huge
  // std::size_t and throws too, so a caller that ignores the count ends the test with an exception
  // and not with a quiet refusal.
  static PVAgentResult MakePair(const Pairs& pairs, std::int32_t index, std::shared_ptr<PVAgentPair>* pair) {
    const auto& [first, second] = pairs.at(std::size_t(index));
    *pair = std::make_shared<Pair>(first, second);
    return kAgentOk;
  }
  std::u16string name_;
  std::vector<std::u16string>& journal_;
};

class Collection final : public PVAgentObject, public PVAgentCollection {
public:
  PVAgentCollection* AsCollection() override { return this; }
  // As with the pairs, an index outside the list throws from at(). The tests with indexes -1 and 3
  // therefore pass only if the caller checks the range before it asks the agent.
  PVAgentResult Item(std::int32_t index, std::shared_ptr<PVAgentObject>* resource) override {
    *resource = resources.at(std::size_t(index));
    return kAgentOk;
  }
  PVAgentResult Count(std::int32_t* count) override { return *count = std::int32_t(resources.size()), kAgentOk; }
  std::vector<std::shared_ptr<Resource>> resources;
};

// Name and value are public so that a test can look at the agent's side directly, past the wrapper
// that the client returns.
class Rule final : public PVAgentObject, public PVAgentRule {
public:
  Rule(std::u16string name, std::u16string value) : name(std::move(name)), value(std::move(value)) {}
  PVAgentRule* AsRule() override { return this; }
  PVAgentResult GetValue(std::u16string* out) override { return *out = value, kAgentOk; }
  PVAgentResult SetValue(std::u16string_view in) override { return value = in, kAgentOk; }
  PVAgentResult GetName(std::u16string* out) override { return *out = name, kAgentOk; }
  PVAgentResult SetName(std::u16string_view in) override { return name = in, kAgentOk; }
  std::u16string name, value;
};

// The agent's property list: a name already there has its value replaced.
class RuleList final : public PVAgentObject, public PVAgentRuleSet {
public:
  PVAgentRuleSet* AsRuleSet() override { return this; }
  // Here a bad index is refused with a result code, unlike in Collection, because one test asks
  // for item 7 of a two-item list and expects the refusal to be reported.
  PVAgentResult Item(std::int32_t index, std::shared_ptr<PVAgentObject>* rule) override {
    if (index < 0 || std::size_t(index) >= rules.size()) return kAgentFailed;
    *rule = rules[std::size_t(index)];
    return kAgentOk;
  }
  // Names are compared exactly, case included. This list offers access by index only, so a lookup
  // that ignores case, such as "document path" for "Document Path", has to be done by the caller
  // walking the items.
  PVAgentResult Add(std::u16string_view name, std::u16string_view value) override {
    for (const auto& rule : rules)
      if (rule->name == name) return rule->value = value, kAgentOk;
    rules.push_back(std::make_shared<Rule>(std::u16string(name), std::u16string(value)));
    return kAgentOk;
  }
  // Erasing moves the later rules down by one, so an index obtained before a removal may name
  // another rule afterwards.
  PVAgentResult Remove(std::int32_t index) override {
    if (index < 0 || std::size_t(index) >= rules.size()) return kAgentFailed;
    rules.erase(rules.begin() + index);
    return kAgentOk;
  }
  PVAgentResult Count(std::int32_t* count) override { return *count = std::int32_t(rules.size()), kAgentOk; }
  std::vector<std::shared_ptr<Rule>> rules;
};

class Agent final : public PVAgentObject, public PVAgentMain {
public:
  PVAgentMain* AsMain() override { return this; }
  PVAgentResult GetState(std::int32_t* state) override { return *state = 0, kAgentOk; }
  PVAgentResult GetAgentText(std::u16string* text) override { return *text = u"agent", kAgentOk; }
  PVAgentResult Start(void*) override { return kAgentOk; }
  // Counts the searches, so that a test can show that one search serves several script calls. Each
  // search answers the same collection object.
  PVAgentResult FindResources(PVAgentObject*, void*, std::shared_ptr<PVAgentObject>* out) override {
    ++finds;
    *out = collection;
    return kAgentOk;
  }
  // Refuses, so the sets a test sees can only have come through FindResources.
  PVAgentResult FindResourcesVariant(PVAgentObject*, std::shared_ptr<PVAgentObject>*) override { return kAgentFailed; }
  PVAgentResult GetProfileFolder(std::u16string* folder) override { return *folder = u"", kAgentOk; }
  PVAgentResult Shutdown() override { return kAgentOk; }
  PVAgentResult IsActive(bool* active) override { return *active = true, kAgentOk; }

  std::shared_ptr<Collection> collection = std::make_shared<Collection>();
  int finds = 0;
};

// Hands out one and the same agent at each call but a new property list each time. The lists are
// kept here as well, so a test can inspect what the code under test wrote to them.
class Finder final : public PVAgentFinder {
public:
  PVAgentResult CreateAgent(std::shared_ptr<PVAgentObject>* out) override {
    *out = agent;
    return kAgentOk;
  }
  PVAgentResult CreatePropertyList(std::shared_ptr<PVAgentObject>* out) override {
    lists.push_back(std::make_shared<RuleList>());
    *out = lists.back();
    return kAgentOk;
  }
  std::shared_ptr<Agent> agent = std::make_shared<Agent>();
  std::vector<std::shared_ptr<RuleList>> lists;
};

// An agent offering the resource sets A, B and C, through the engine's
// customization as the application gives it.
class CorvaneResources : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    // This is set on the class and not on an object, so it is put into a known state before each
    // test instead of depending on what ran earlier.
    PVAgentCaller::SetAgentGone(false);
    pvSetUserInterface(&ui);
    // The registry is a single instance that outlives the fixture. Clearing it here and in
    // TearDown keeps sets loaded by one test from answering the next.
    PVAppResourceRegistry::Instance().Clear();
    // For the name A this gives the property owner = "A team" and the asset QUENTA_CSS_DEFAULT =
    // "css\A.css"; the sets stand at indexes 0, 1 and 2.
    for (const char16_t* name : {u"A", u"B", u"C"}) {
      auto resource = std::make_shared<Resource>(name, namesRead);
      resource->properties = {{u"owner", std::u16string(name) + u" team"}};
      resource->assets = {{u"QUENTA_CSS_DEFAULT", u"css\\" + std::u16string(name) + u".css"}};
      finder.agent->collection->resources.push_back(resource);
    }
    engine.SetCustomization(std::make_unique<PVCustomization>());
    engine.GetCustomization()->SetResourceServer(&resources);
  }
  void TearDown() override {
    PVAppResourceRegistry::Instance().Clear();
    // The interface was registered by address and is a member of this fixture, so it is withdrawn
    // before the members are destroyed.
    pvSetUserInterface(nullptr);
    PVAutomationTestRegistry::TearDown();
  }
  IDispatch* App() { return static_cast<IDispatch*>(&application); }

  // The order of the members matters: the client is built on the finder and the resources on the
  // client. Destruction runs backwards, so the engine, whose customization was given the address
  // of the resources, goes before them.
  PVHeadlessUserInterface ui{false};
  Finder finder;
  std::vector<std::u16string> namesRead;
  PVCorvaneClient client{finder, nullptr};
  PVCorvaneResources resources{client};
  PVEngineBase engine{nullptr};
  PVApplicationObj application;
  TextArgs str;
};

TEST_F(CorvaneResources, TheAgentsSetsAreTheApplicationResourcesLoadedInOrder) {
  Answer sets = call(App(), u"Resources");
  ASSERT_TRUE(sets.get());
  EXPECT_EQ(call(sets.get(), u"count").value.lVal, 3);
  // The count alone has already caused the search; the same figure at the end of the loading
  // checks shows that the item calls started no other.
  EXPECT_EQ(finder.agent->finds, 1);

  Answer third = call(sets.get(), u"item", {str(u"C")});
  ASSERT_TRUE(third.get());
  // The set's index is its zero-based place in the agent's collection, so C, the third one, has 2.
  EXPECT_EQ(static_cast<PVResourceSetObj*>(third.get())->GetSet().index, 2);
  // Asking for C alone read the names of A and B as well, once each and in the agent's order.
  EXPECT_EQ(namesRead, (std::vector<std::u16string>{u"A", u"B", u"C"}));
  Answer again = call(sets.get(), u"item", {str(u"C")});
  ASSERT_TRUE(again.get());
  // Lookup by name respects case. A name that is not found is no error: the call succeeds and the
  // answer is empty.
  Answer otherCase = call(sets.get(), u"item", {str(u"c")});
  EXPECT_EQ(otherCase.hr, S_OK);
  EXPECT_FALSE(otherCase.get());
  // Still three entries after a repeated hit and a miss, so both were answered from names already
  // read.
  EXPECT_EQ(namesRead.size(), 3u);
  EXPECT_EQ(finder.agent->finds, 1);

  // The set's lists come from the resource's pairs.
  Answer asset = call(call(third.get(), u"Assets").get(), u"item", {pvVariantLong(0)});
  // The first text of the pair becomes UseAs, and the name is the last part of the second:
  // "css\C.css" gives "C.css".
  EXPECT_EQ(text(call(asset.get(), u"UseAs")), u"QUENTA_CSS_DEFAULT");
  EXPECT_EQ(text(call(asset.get(), u"name")), u"C.css");
  Answer owner = call(call(third.get(), u"Properties").get(), u"item", {pvVariantLong(0)});
  EXPECT_EQ(text(call(owner.get(), u"value")), u"C team");

  // With three sets the valid indexes are 0 to 2, so these are the nearest values outside on
  // either side. The error goes back to the script and no message is shown.
  for (LONG index : {-1L, 3L})
    EXPECT_EQ(call(sets.get(), u"item", {pvVariantLong(index)}).error,
              u"Error: Index out of range, valid values are from 0 to Count-1.");
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CorvaneResources, WithoutAnAgentThereAreNoSetsAndTheEditorKeepsTheRules) {
  // The base finder is used without overrides and yields no agent here. A missing agent is an
  // ordinary state: zero sets, null matching rules and no message to the user.
  PVAgentFinder none;
  PVCorvaneClient lonely(none, nullptr);
  PVCorvaneResources offered(lonely);
  // Replaces the server given in SetUp, so the three sets of the fixture's agent cannot be reached
  // in this test.
  engine.GetCustomization()->SetResourceServer(&offered);
  EXPECT_EQ(call(call(App(), u"Resources").get(), u"count").value.lVal, 0);
  EXPECT_EQ(offered.NewMatchingRules(), nullptr);
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CorvaneResources, WithTheAgentTheRulesAreItsPropertyList) {
  std::unique_ptr<PVMatchingRules> rules = resources.NewMatchingRules();
  ASSERT_TRUE(rules);
  ASSERT_EQ(finder.lists.size(), 1u);
  rules->SetProperty(u"SystemID", u"a.dtd");
  // Setting the same property twice leaves one rule with the later value, hence a count of two
  // after three calls.
  rules->SetProperty(u"Document Path", u"");
  rules->SetProperty(u"Document Path", u"/d.xml");
  EXPECT_EQ(rules->GetCount(), 2);
  const std::unique_ptr<PVMatchingRule> path = rules->GetItem(std::u16string(u"document path"));
  ASSERT_TRUE(path);
  EXPECT_EQ(path->GetValue(), u"/d.xml");
  // The returned rule is a live view: the change is seen in the agent's own list, at index 1
  // because SystemID was added first.
  path->SetValue(u"/e.xml");
  EXPECT_EQ(finder.lists[0]->rules[1]->value, u"/e.xml");
  EXPECT_EQ(rules->GetItem(7), nullptr);
  rules->Remove(std::u16string(u"SYSTEMID"));
  EXPECT_EQ(rules->GetCount(), 1);
  EXPECT_EQ(ui.shown().size(), 1u);  // the agent refused item 7, and the client said so
}

TEST_F(CorvaneResources, SetsWithATemplateGroupOfferTheirDocumentTemplates) {
  // This is a reference to the agent's own list, and nothing has read the sets yet, so the
  // additions below are in place when the groups are built.
  auto& sets = finder.agent->collection->resources;
  sets[0]->properties.push_back({u"TEMPLATE_GROUP", u"Manuals"});
  sets[0]->assets.push_back({u"DOCUMENT_TEMPLATE", u"/t/manual.xml"});
  sets[0]->assets.push_back({u"DOCUMENT_TEMPLATE", u"/t/guide.xml"});
  sets[2]->properties.push_back({u"TEMPLATE_GROUP", u"Letters"});
  sets[2]->assets.push_back({u"DOCUMENT_TEMPLATE", u"/t/letter.xml"});
  sets[1]->assets.push_back({u"DOCUMENT_TEMPLATE", u"/t/ungrouped.xml"});  // no group name: no group

  const std::vector<PVTemplateGroup> groups = pvBuildTemplateGroups(*engine.GetCustomization());
  // Three sets have templates but only two name a group. Groups follow the order of the sets, and
  // the templates inside one follow the order of its assets.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, u"Manuals");
  EXPECT_EQ(groups[0].templates, (std::vector<std::u16string>{u"/t/manual.xml", u"/t/guide.xml"}));
  EXPECT_EQ(groups[1].name, u"Letters");
  EXPECT_EQ(groups[1].templates, std::vector<std::u16string>{u"/t/letter.xml"});
  EXPECT_EQ(groups[0].id, -1);
  // The lookup returns the address of an element of the vector passed in, so the result is usable
  // only while that vector is alive and unchanged. An unknown id gives null.
  EXPECT_EQ(pvFindTemplateGroup(groups, -1), &groups[0]);
  EXPECT_EQ(pvFindTemplateGroup(groups, 4), nullptr);
}

}  // namespace
