// What an open document answers for the forms and controls declared for its
// elements: whether one is made (override rules, the override script and the
// control's _OnShouldCreate macro over an InPlaceControl object), binding a
// form to the element's DOM node and committing its data through the mapper.
#include "automation/inplace/pvelementforms.h"
#include "automation/inplace/pvinplacecontrolobj.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvmacrosource.h"
#include "engine/tests/engine_startup_fixture.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "model/customization/pvselector.h"
#include "model/nodes/pvreplacement.h"

#include <fstream>
#include <functional>
#include <map>

namespace {

using namespace domtest;

// Dispatch id of the flag that answerShouldCreate puts; Invoke is called with the id directly, so
// no name lookup comes first.
constexpr DISPID kShouldCreateMember = 0x8;

// Sets the current InPlaceControl object's should-create flag as a script does.
void answerShouldCreate(bool yes) {
  // An object is active only while a script or macro runs, so this helper is of use only from
  // within a CallbackScripts action. Called outside a run it stops at the assertion.
  const PVComPtr<IDispatch> control(pvActiveInPlaceControl());
  ASSERT_TRUE(control);
  VARIANT value = pvVariantBool(yes);
  // A property put has to pass its value as an argument named DISPID_PROPERTYPUT, hence one
  // argument and one named id in params.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &put, 1, 1};
  ASSERT_EQ(control->Invoke(kShouldCreateMember, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                            nullptr),
            S_OK);
}

// Runs C++ callbacks for the scripts and macros, noting each with the user
// data of the InPlaceControl object it saw.
class CallbackScripts : public PVScriptRunHost {
public:
  // A named macro is looked up by its name and an inline script by language and text, so the
  // script refuse() in JScript has the key "JScript:refuse()". The run is logged before its action
  // is called, and success is reported whatever the action did.
  bool Run(const PVMacroSource& request) override {
    const std::u16string key = request.macroName.empty() ? request.language + u":" + request.script : request.macroName;
    const PVComPtr<IDispatch> control(pvActiveInPlaceControl());
    // With an active object the suffix is written even when its user data is empty; without one
    // there is no suffix at all. The log therefore also shows whether an object was in place
    // during the run.
    ran.push_back(pvToUtf8(key) + (control ? " userData=" + pvToUtf8(text(call(control.Get(), u"userData"))) : ""));
    // A key without an action is still logged and still succeeds, which is how a script that
    // leaves the flag alone is played.
    if (const auto found = actions.find(key); found != actions.end()) found->second();
    return true;
  }
  std::map<std::u16string, std::function<void()>> actions;
  std::vector<std::string> ran;
};

// Joins the DOM fixture's editor to an engine whose scripts run as C++ callbacks. The engine keeps
// pointers to host_ and scripts_, so both are declared before it and outlive it.
class ElementForms : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->GetMacros().SetScriptHost(&scripts_);
    const std::string file = (folder_ / "macros.mcr").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LoadAppMacros reads it. The body "x" is never interpreted, because CallbackScripts
    // goes by the macro's name.
    std::ofstream(file) << "<Macros><Macro name=\"Chart_OnShouldCreate\" lang=\"JScript\">x</Macro></Macros>";
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(file), false}});
    Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (note)><!ELEMENT note (#PCDATA)>]><d><note>x</note></d>");
    engine_->AddDocumentTarget(&editor);
    editor.SetParent(engine_.get());
  }
  void TearDown() override {
    // The editor leaves the engine's targets while the engine still exists; the engine is
    // destroyed only after the document is closed.
    engine_->RemoveDocumentTarget(&editor);
    Close();
    engine_.reset();
    DomFixture::TearDown();
  }
  // Steps from the root node through d to note, so it holds only for the document that SetUp
  // loads.
  PVNode* Note() { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0); }

  FakeEngineHost host_;
  CallbackScripts scripts_;
  std::unique_ptr<PVEngine> engine_;
};

// Only the rule and the script vary between tests. The language becomes the first half of the key
// that CallbackScripts looks up.
PVQftReplacement form(PVInt32 rule, std::u16string script = u"") {
  PVQftReplacementData data;
  data.formFile = u"note.qft";
  data.runMode = 1;
  data.overrideRule = rule;
  data.lang = u"JScript";
  data.overrideScript = std::move(script);
  return PVQftReplacement(PVSelector(PVQName(u"*", u"note")), 0, data);
}

// The prefix is joined with "_OnShouldCreate" to give the macro's name, so "Chart" finds the macro
// written in SetUp and "Plain" finds none. The user data is there to turn up in the log.
PVOcxReplacement control(std::u16string prefix) {
  PVOcxReplacementData data;
  data.macroPrefix = std::move(prefix);
  data.userData = u"chart data";
  return PVOcxReplacement(PVSelector(PVQName(u"*", u"note")), 0, data);
}

TEST_F(ElementForms, AFormIsMadeByItsOverrideRule) {
  scripts_.actions[u"JScript:refuse()"] = [] { answerShouldCreate(false); };
  struct Case {
    const char* what;
    PVInt32 rule;
    std::u16string script;
    bool expected;
  };
  // Rules 0 and 1 make the form without asking a script, and rule 2 follows the flag that the
  // script leaves behind. The other numbers tried, -1 and 7, make no form.
  const Case cases[] = {
      {"Always", 0, u"", true},
      {"ByXPath", 1, u"", true},
      {"ByScript, left alone", 2, u"accept()", true},
      {"ByScript, refused", 2, u"refuse()", false},
      {"no rule", -1, u"", false},
      {"an unknown rule", 7, u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pvShouldCreateForElement(&editor, Note(), form(c.rule, c.script)), c.expected);
  }
  // Two entries for six cases show that only rule 2 runs its script. Nothing follows "userData="
  // because form() sets no user data.
  EXPECT_EQ(scripts_.ran, (std::vector<std::string>{"JScript:accept() userData=", "JScript:refuse() userData="}));
  EXPECT_FALSE(PVComPtr<IDispatch>(pvActiveInPlaceControl())) << "the object is popped after the script";
}

TEST_F(ElementForms, AControlAsksItsShouldCreateMacroWhenItHasOne) {
  EXPECT_TRUE(pvShouldCreateForElement(&editor, Note(), control(u"Plain")));
  EXPECT_TRUE(scripts_.ran.empty()) << "no Plain_OnShouldCreate macro";
  // The macro exists but has no action yet, so the flag keeps its starting value and the control
  // is made. Once the action below refuses, the same control is not.
  EXPECT_TRUE(pvShouldCreateForElement(&editor, Note(), control(u"Chart")));
  scripts_.actions[u"Chart_OnShouldCreate"] = [] { answerShouldCreate(false); };
  EXPECT_FALSE(pvShouldCreateForElement(&editor, Note(), control(u"Chart")));
  EXPECT_EQ(scripts_.ran, (std::vector<std::string>{"Chart_OnShouldCreate userData=chart data",
                                                    "Chart_OnShouldCreate userData=chart data"}));
}

TEST_F(ElementForms, AFormIsBoundToAndCommittedThroughTheElementsDomNode) {
  const PVComPtr<PVFakeQFTForm> fake = PVComPtr<PVFakeQFTForm>::Share(new PVFakeQFTForm);
  const PVComPtr<PVFakeQFTMapper> mapper = PVComPtr<PVFakeQFTMapper>::Share(new PVFakeQFTMapper);
  ASSERT_EQ(pvBindFormToElement(*link.object, Note(), *fake.Get()), S_OK);
  PVComPtr<IDispatch> node;
  // The wrapper is asked for separately here, and it must be the same object as the one the bind
  // handed to the form.
  ASSERT_EQ(link.object->WrapNode(Note(), node.Put()), S_OK);
  EXPECT_TRUE(same(fake->autoMapNode.Get(), node.Get()));

  // Holds no reference; it is only compared while node keeps the wrapper alive.
  IDispatch* committed = nullptr;
  mapper->onPutFormDataToDocument = [&](IQFTForm* form, IDispatch* element) {
    EXPECT_EQ(form, static_cast<IQFTForm*>(fake.Get()));
    committed = element;
  };
  // The result is true for failure: false here means the data was committed, while a failing
  // mapper and a missing element both give true.
  EXPECT_FALSE(pvCommitFormToElement(*link.object, Note(), *fake.Get(), *mapper.Get()));
  EXPECT_TRUE(same(committed, node.Get()));
  mapper->answer = E_FAIL;
  EXPECT_TRUE(pvCommitFormToElement(*link.object, Note(), *fake.Get(), *mapper.Get())) << "a failed commit";
  EXPECT_TRUE(pvCommitFormToElement(*link.object, nullptr, *fake.Get(), *mapper.Get())) << "no DOM node";
}

TEST_F(ElementForms, ForceUpdateMapsByItsDirectionThroughTheElementsDomNode) {
  const PVComPtr<PVFakeQFTForm> fake = PVComPtr<PVFakeQFTForm>::Share(new PVFakeQFTForm);
  const PVComPtr<PVFakeQFTMapper> mapper = PVComPtr<PVFakeQFTMapper>::Share(new PVFakeQFTMapper);
  PVComPtr<IDispatch> node;
  ASSERT_EQ(link.object->WrapNode(Note(), node.Put()), S_OK);
  std::vector<IDispatch*> mapped;
  // One callback serves both directions, so mapped has the elements in the same order as
  // mapper->calls has the names.
  const auto note = [&](IQFTForm*, IDispatch* element) { mapped.push_back(element); };
  mapper->onPutDocumentDataToForm = note;
  mapper->onPutFormDataToDocument = note;
  // The last argument picks the direction: true carries document data into the form, false carries
  // form data into the document.
  EXPECT_EQ(pvForceUpdateElementForm(*link.object, Note(), *fake.Get(), *mapper.Get(), true), S_OK);
  EXPECT_EQ(pvForceUpdateElementForm(*link.object, Note(), *fake.Get(), *mapper.Get(), false), S_OK);
  EXPECT_EQ(mapper->calls, (std::vector<std::string>{"PutDocumentDataToForm", "PutFormDataToDocument"}));
  ASSERT_EQ(mapped.size(), 2u);
  EXPECT_TRUE(same(mapped[0], node.Get()) && same(mapped[1], node.Get()));
  mapper->answer = E_FAIL;
  EXPECT_EQ(pvForceUpdateElementForm(*link.object, Note(), *fake.Get(), *mapper.Get(), true), E_FAIL);
  EXPECT_LT(pvForceUpdateElementForm(*link.object, nullptr, *fake.Get(), *mapper.Get(), false), 0) << "no DOM node";
  // The two good calls and the failing one make three; the null element is turned away before the
  // mapper is reached.
  EXPECT_EQ(mapper->calls.size(), 3u) << "nothing mapped without a node";
}

}  // namespace
