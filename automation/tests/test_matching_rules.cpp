// The matching rules of a document as the event macro
// On_Application_Set_Matching_Rules and the observers see them through the
// DocumentRuleSet of the Application object, and what rule objects kept from
// the event answer once it is over.
#include "automation/pvapplicationobj.h"
#include "automation/pvautomationregistration.h"
#include "automation/resources/pvruleobj.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvengine.h"
#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvmatchingrules.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/recording_script_host.h"
#include "base/streams/pvfilestream.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvdoctypekey.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace domtest;

// Hears the rules being built and may change them.
class RulesObserver final : public DocMgmtObserver {
public:
  bool OnDocTypeChanged(PVDocument*) override { return false; }
  bool OnDtdOpenComplete(PVDocument*) override { return false; }
  bool OnSetMatchingRules(PVEngineBase&, PVMatchingRules& rules) override {
    // While observers are called, the global list must still be the very list passed in.
    sawBuiltRules = gMatchingRules == &rules;
    // Leaves a mark in the list. The tests use it to see that the observers' changes reach the
    // final rules and that a macro runs too early to find it.
    rules.SetProperty(u"Observer", u"heard");
    return true;
  }
  bool sawBuiltRules = false;
};

// Keeps the keys the document builder asks about; finds no customization.
class KeyRecorder final : public PVDocTypeResourceSource {
public:
  std::shared_ptr<PVDocTypeResources> FindCustomization(const PVDocTypeKey& key) override {
    // The key is copied, so it can be used after the builder has finished. Answering null lets the
    // parse go on without a customization.
    keys.push_back(key);
    return nullptr;
  }
  std::shared_ptr<PVDocTypeResources> OpenSiblingPackage(std::u16string_view) override { return nullptr; }
  std::vector<PVDocTypeKey> keys;
};

// A started engine whose application macros hold the event, over a
// document governed by a DTD with a system identifier and no public one.
class MatchingRules : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    // The class registry is a file in the test's own directory and has to be installed before the
    // server registers its classes, which in turn comes before the engine is started.
    registry_ = std::make_unique<PVRegistry>(dir_ + "/classes.dat");
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterAutomationServer(u"/opt/quenta/bin/quenta4", u"Quenta"), S_OK);
    ASSERT_FALSE(Start(engine_).has_value());
    const std::string macros = dir_ + "/app.mcr";
    // The body does nothing of interest. The macro has to exist under this name for the event to
    // run, and the recording script host then calls the test's own function in its place.
    std::ofstream(macros) << "<Macros><Macro name=\"On_Application_Set_Matching_Rules\" lang=\"JScript\">true;"
                             "</Macro></Macros>";
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(macros)}});
    engine_->GetMacros().SetScriptHost(&script_);
    // Both the script host and the observer are members of the fixture, so the engine has to let
    // go of them before they are destroyed.
    engine_->AddDocMgmtObserver(&observer_);

    const std::string dtd = dir_ + "/article.dtd";
    std::ofstream(dtd) << "<!ELEMENT article (para)*><!ELEMENT para (#PCDATA)>";
    const std::string markup = "<?xml version=\"1.0\"?><!DOCTYPE article SYSTEM \"" + dtd +
                               "\"><article><para>x</para></article>";
    path_ = pvFromUtf8(dir_ + "/doc.xml");
    ASSERT_TRUE(loadMarkup(editor_, markup, path_.c_str()));
    editor_.SetFileName(path_.c_str());
  }
  // Opens the document of testdata/schema beside copies of its schemas, as
  // the editor opens a file.
  void OpenSchemaDocument() {
    // The files are copied side by side so that relative references between them resolve inside
    // the test's directory.
    for (const char* name : {"orders.xml", "orders.xsd", "order-types.xsd", "xml.xsd", "catalog.xml"})
      std::filesystem::copy_file(std::filesystem::path(QN_TESTDATA) / "schema" / name, dir_ + "/" + name);
    // Keeps cached files of the run inside the test's directory. TearDown removes the variable
    // again.
    setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
    pvXmlCatalogs().Load({pvFromUtf8(dir_ + "/catalog.xml")});
    path_ = pvFromUtf8(dir_ + "/orders.xml");
    auto* document = new PVDocument;
    editor_.SetDocument(document);
    KeyRecorder recorder;
    // The engine's source is remembered and put back right after the parse, ahead of the fatal
    // checks. Otherwise a failed parse would leave the global pointing at the local recorder.
    PVDocTypeResourceSource* engineSources = pvDocTypeResourceSource();
    pvSetDocTypeResourceSource(&recorder);
    PVDocTypeBuilder builder(true);
    PVFileStream stream(path_.c_str(), PVStream::kReadBinary);
    const bool parsed = builder.ParseStream(document, stream, path_.c_str());
    pvSetDocTypeResourceSource(engineSources);
    ASSERT_TRUE(parsed);
    // One document must lead to exactly one question. That key is kept because it is the builder's
    // own description of the schema document.
    ASSERT_EQ(recorder.keys.size(), 1u);
    schemaKey_ = recorder.keys.front();
    editor_.SetFileName(path_.c_str());
  }
  void TearDown() override {
    pvXmlCatalogs().Clear();
    unsetenv("XDG_CACHE_HOME");
    // The order counts: the observer leaves while the engine exists, the engine goes before the
    // script host it was given, and the registry is uninstalled before it is freed.
    engine_->RemoveDocMgmtObserver(&observer_);
    engine_.reset();
    pvSetClassRegistry(nullptr);
    registry_.reset();
    EngineStartupTest::TearDown();
  }
  IDispatch* App() { return static_cast<IDispatch*>(&application_); }
  // Builds the rules of the key; the macro does what the test says. The
  // rules as they go to the server.
  std::vector<std::pair<std::u16string, std::u16string>> BuildRules(std::function<void()> macro,
                                                                   const PVDocTypeKey& key) {
    // Replaces what the previous run installed. The function is called once for each macro that
    // runs, so with two macro files it runs twice on the same list.
    script_.during = [macro](const std::string&) { macro(); };
    PVRuleList rules;
    // The key is first turned into the basic rules, and the macros and then the observers work on
    // that list. What is read out below thus contains the changes of both.
    pvDescribeDocType(key, rules);
    pvLetMacrosSetMatchingRules(rules);
    std::vector<std::pair<std::u16string, std::u16string>> sent;
    for (std::int32_t i = 0; i < rules.GetCount(); ++i) {
      const std::unique_ptr<PVMatchingRule> rule = rules.GetItem(i);
      sent.emplace_back(rule->GetName(), rule->GetValue());
    }
    return sent;
  }
  std::vector<std::pair<std::u16string, std::u16string>> BuildRules(std::function<void()> macro) {
    // The public identifier is left empty, as in the document type declaration of the test
    // document.
    return BuildRules(std::move(macro),
                      {u"article", PVDocTypeKey::kDtd, u"", pvFromUtf8(dir_ + "/article.dtd"), path_});
  }

  std::unique_ptr<PVRegistry> registry_;
  std::unique_ptr<PVEngine> engine_;
  RecordingScriptHost script_;
  RulesObserver observer_;
  PVApplicationObj application_;
  PVDocEditor editor_;
  std::u16string path_;
  PVDocTypeKey schemaKey_;
  TextArgs str_;
};

// Reads the list through the automation interface, as a macro would, by index from 0 to count - 1.
// An ended rule set counts none and gives an empty result.
std::vector<std::pair<std::u16string, std::u16string>> listed(IDispatch* rules) {
  std::vector<std::pair<std::u16string, std::u16string>> all;
  const LONG count = call(rules, u"count").value.lVal;
  for (LONG i = 0; i < count; ++i) {
    Answer rule = call(rules, u"item", {pvVariantLong(i)});
    all.emplace_back(text(call(rule.get(), u"name")), text(call(rule.get(), u"value")));
  }
  return all;
}

TEST_F(MatchingRules, TheEventMacroReadsAndChangesTheRulesWhileTheyAreBuilt) {
  EXPECT_FALSE(call(App(), u"DocumentRuleSet").get());
  // Both answers are declared outside the macro function so that they outlive the event and can be
  // tried afterwards.
  Answer kept;
  Answer keptRule;
  BuildRules([&] {
    kept = call(App(), u"DocumentRuleSet");
    // A failure here leaves only the lambda. The rest of the test goes on.
    ASSERT_TRUE(kept.get());
    IDispatch* rules = kept.get();
    const auto systemId = pvFromUtf8(dir_ + "/article.dtd");
    // The key has no public identifier, and no rule stands for it: there are three rules, not a
    // fourth one with an empty value.
    EXPECT_EQ(listed(rules), (std::vector<std::pair<std::u16string, std::u16string>>{
                                 {u"Top-Level Element Type", u"article"},
                                 {u"SystemID", systemId},
                                 {u"Document Path", path_}}));

    // A rule with an empty value is not added, so the count stays at 3.
    call(rules, u"Add", {str_(u"Role"), str_(u"")});
    EXPECT_EQ(call(rules, u"count").value.lVal, 3);
    // Names are compared without regard to case: "systemid" meets the existing "SystemID" and
    // replaces its value, so the count is 3 once more.
    call(rules, u"Add", {str_(u"systemid"), str_(u"other.dtd")});
    EXPECT_EQ(call(rules, u"count").value.lVal, 3);
    EXPECT_EQ(text(call(call(rules, u"item", {str_(u"SystemID")}).get(), u"value")), u"other.dtd");

    // An index past the end hands out null with success, so a macro can test the object instead of
    // handling an error.
    Answer missing = call(rules, u"item", {pvVariantLong(7)});
    EXPECT_EQ(missing.hr, S_OK);
    EXPECT_FALSE(missing.get());

    // Two objects for one rule, showing the same rule.
    keptRule = call(rules, u"item", {pvVariantLong(0)});
    Answer again = call(rules, u"item", {pvVariantLong(0)});
    EXPECT_FALSE(same(keptRule.get(), again.get()));
    EXPECT_EQ(text(call(again.get(), u"name")), u"Top-Level Element Type");
    VARIANT nullText;
    // A rule's name may not be null, and the refused put leaves the old name in place. This
    // differs from the message of CheckData, where a null string means empty.
    VariantInit(&nullText);
    nullText.vt = VT_BSTR;
    nullText.bstrVal = nullptr;
    EXPECT_EQ(call(keptRule.get(), u"name", {nullText}, DISPATCH_PROPERTYPUT).hr, E_POINTER);
    EXPECT_EQ(text(call(again.get(), u"name")), u"Top-Level Element Type");
    // The change is made through one object and read through the other, so neither holds a copy of
    // its own.
    EXPECT_EQ(call(again.get(), u"value", {str_(u"chapter")}, DISPATCH_PROPERTYPUT).hr, S_OK);
    EXPECT_EQ(text(call(keptRule.get(), u"value")), u"chapter");

    call(rules, u"Remove", {str_(u"Document Path")});
    EXPECT_EQ(call(rules, u"count").value.lVal, 2);
  });
  // One macro file holds the event, so the script host was called once.
  EXPECT_EQ(script_.log.size(), 1u);
  EXPECT_TRUE(observer_.sawBuiltRules);

  // Over: no rule set, a kept one counts none, a kept rule reads empty and
  // changes nothing.
  EXPECT_EQ(gMatchingRules, nullptr);
  Answer after = call(App(), u"DocumentRuleSet");
  EXPECT_EQ(after.hr, S_OK);
  EXPECT_FALSE(after.get());
  EXPECT_EQ(call(kept.get(), u"count").value.lVal, 0);
  EXPECT_FALSE(call(kept.get(), u"item", {pvVariantLong(0)}).get());
  EXPECT_EQ(text(call(keptRule.get(), u"name")), u"");
  // A late put succeeds but has nowhere to go, so a macro that kept a rule too long gets no error.
  EXPECT_EQ(call(keptRule.get(), u"value", {str_(u"late")}, DISPATCH_PROPERTYPUT).hr, S_OK);

  // The next run: the kept rule set works on the new rules; the kept rule
  // stays with the rules it came from.
  BuildRules([&] {
    // The list is built afresh from the key. The removed Document Path is back, and the count is 3
    // again instead of the 2 left by the first run.
    EXPECT_EQ(call(kept.get(), u"count").value.lVal, 3);
    // The new list has a rule at the same place, but the old object must not slide over to it and
    // still reads empty.
    EXPECT_EQ(text(call(keptRule.get(), u"value")), u"");
    EXPECT_FALSE(call(kept.get(), u"item", {str_(u"Observer")}).get());  // the observers come after the macro
  });
}

TEST_F(MatchingRules, TheEventRunsInEveryApplicationMacroFileThatHasIt) {
  const std::string second = dir_ + "/more.mcr";
  std::ofstream(second) << "<Macros><Macro name=\"On_Application_Set_Matching_Rules\" lang=\"JScript\">true;"
                           "</Macro></Macros>";
  // The first file is named again together with the second. The two runs counted below show that
  // it is not held twice.
  engine_->GetMacros().LoadAppMacros({{pvFromUtf8(dir_ + "/app.mcr")}, {pvFromUtf8(second)}});
  int runs = 0;
  const auto sent = BuildRules([&] {
    ++runs;
    // Each run adds a rule under its own name. Had the second run started from a fresh list, the
    // first name would be missing from the result.
    const std::u16string name = runs == 1 ? u"Run 1" : u"Run 2";
    call(call(App(), u"DocumentRuleSet").get(), u"Add", {str_(name.c_str()), str_(u"yes")});
  });
  EXPECT_EQ(runs, 2);
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<std::u16string, std::u16string>{u"Run 1", u"yes"}), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<std::u16string, std::u16string>{u"Run 2", u"yes"}), sent.end());
  // The observer's mark is in the same list, so its change joins those of both macros.
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<std::u16string, std::u16string>{u"Observer", u"heard"}), sent.end());
}

TEST_F(MatchingRules, TheBuilderDescribesADocumentOfASchemaByItsSchema) {
  // Gets the key from a real parse instead of writing it by hand, so the test covers what the
  // builder puts into it as well as the rules made from it.
  OpenSchemaDocument();
  std::vector<std::pair<std::u16string, std::u16string>> seen;
  EXPECT_EQ(schemaKey_.kind, PVDocTypeKey::kSchema);
  BuildRules([&] { seen = listed(call(App(), u"DocumentRuleSet").get()); }, schemaKey_);
  // Schema Location and Schema Namespace take the place of SystemID. The location is the relative
  // name orders.xsd, while Document Path is the full path.
  EXPECT_EQ(seen, (std::vector<std::pair<std::u16string, std::u16string>>{
                      {u"Top-Level Element Type", u"orders"},
                      {u"Schema Location", u"orders.xsd"},
                      {u"Schema Namespace", u"urn:example:orders"},
                      {u"Document Path", path_}}));
}

}  // namespace
