/*
 * Runs macros through PVScriptModule and its engine, and checks which formatter a language gets
 * and which dialog an error gets. The fixture replaces the error dialog by a runner that records
 * template and message and answers End. Its Module helper sets the language, initializes and adds
 * a counter, and the tests then give the module one macro text after another. Definitions stay in
 * the module's engine between macros, which several tests rely on.
 */
#include "base/core/pvformat.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "script/engine/slengineerrordlg.h"
#include "script/module/slengineclass.h"
#include "script/product/pvscriptengine.h"
#include "script/product/pvscriptmodule.h"

#include <typeinfo>

namespace {

// The scripts' visible effect: each method call to Hit adds one, and other kinds of access are
// refused.
class Counter : public PVFakeDispatch {
public:
  Counter() {
    Add(u"Hit", [this](WORD flags, DISPPARAMS&, VARIANT*) {
      if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
      return ++hits, S_OK;
    });
  }
  int hits = 0;
};

// One error as the runner met it; the template id tells a syntax error from a run-time error.
struct Shown {
  int templateId;
  std::u16string message;
};

class ProductEngineTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    pvSetUserInterface(&ui_);
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      shown_.push_back({dialog.GetTemplateId(), dialog.GetMessage()});
      return CSLEngineErrorDlg::kEnd;
    });
  }
  // The runner and the interface both refer to this fixture, so they are withdrawn before its
  // members are destroyed.
  void TearDown() override {
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }

  // A macro module of the language with the counter as a named item.
  std::unique_ptr<PVScriptModule> Module(const char16_t* language) {
    auto module = std::make_unique<PVScriptModule>(nullptr, &kPVScriptEngineClass);
    // The language is set before Initialize because the engine is created for it: with a language
    // that has no engine, Initialize fails and the helper returns null.
    module->SetLanguage(language, false);
    if (!module->Initialize(nullptr)) return nullptr;
    module->AddNamedObject(u"Counter", &counter_, SCRIPTITEM_ISVISIBLE, 0);
    module->AddNamedItems();
    return module;
  }

  PVHeadlessUserInterface ui_{false};
  std::vector<Shown> shown_;
  Counter counter_;
};

TEST_F(ProductEngineTest, LanguagesPickTheirFormatters) {
  struct Case {
    const char16_t* language;
    // Passed as the second argument of SetLanguage. It turns JScript to the generic formatter,
    // while VBScript keeps its own in either case and in any spelling.
    bool generic;
    // Holding a reference is fine here, since type_info objects live until the program ends.
    const std::type_info& formatter;
  };
  const Case cases[] = {
      {u"VBScript", false, typeid(PVScriptFormatter<CSLVBScriptFormater>)},
      {u"vbscript", true, typeid(PVScriptFormatter<CSLVBScriptFormater>)},
      {u"JScript", false, typeid(PVScriptFormatter<CSLJScriptFormater>)},
      {u"JScript", true, typeid(PVScriptFormatter<CSLGenericFormater>)},
      {u"PerlScript", false, typeid(PVScriptFormatter<CSLGenericFormater>)},
  };
  for (const Case& c : cases) {
    PVScriptEngine engine;
    engine.SetLanguage(c.language, c.generic);
    ASSERT_NE(engine.GetFormatter(), nullptr);
    // Applied to the dereferenced pointer, typeid gives the type of the formatter actually made
    // and not that of the pointer's declaration.
    EXPECT_EQ(typeid(*engine.GetFormatter()), c.formatter) << pvToUtf8(c.language) << " " << c.generic;
  }
  PVScriptEngine perl;
  perl.SetLanguage(u"PerlScript", false);
  EXPECT_TRUE(perl.IsCaseSensitive()) << "configured from the PerlScript section";
}

TEST_F(ProductEngineTest, ModulesOfTheLibrarysClassesTakeTheirLanguage) {
  PVScriptModule module(nullptr, &kSLJScriptEngineClass);
  ASSERT_TRUE(module.Initialize(nullptr));
  // No language was set on this module, so the name can only come from its engine class.
  EXPECT_EQ(module.GetLanguage(), u"JScript");
  EXPECT_EQ(module.GetEngineClass(), &kSLJScriptEngineClass);
  ASSERT_NE(module.GetProductEngine(), nullptr);
  EXPECT_EQ(module.GetProductEngine()->GetShortName(), u"Quenta script");

  PVScriptModule missing(nullptr, &kPVScriptEngineClass);
  missing.SetLanguage(u"PerlScript", false);
  EXPECT_FALSE(missing.Initialize(nullptr)) << "no such engine";
}

TEST_F(ProductEngineTest, AMacroRunsAsGlobalCodeAndKeepsItsDefinitions) {
  auto module = Module(u"VBScript");
  ASSERT_TRUE(module);
  module->SetText(u"Sub Twice\r\n  Counter.Hit\r\n  Counter.Hit\r\nEnd Sub\r\n");
  module->Run();
  // Disconnecting between macros must not lose definitions: the first run only defines Twice, and
  // the second calls it for two hits.
  module->Disconnect();
  EXPECT_EQ(counter_.hits, 0);
  module->SetText(u"Twice\r\n");
  module->Run();
  EXPECT_EQ(counter_.hits, 2) << "the earlier macro's procedure stays defined";
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ProductEngineTest, AMacroWithASyntaxErrorNeverRuns) {
  auto module = Module(u"JScript");
  ASSERT_TRUE(module);
  module->SetText(u"var kept = 1;");
  module->Run();
  // The first line is valid and would count a hit if the macro were run line by line. The count of
  // 0 shows that the error in the second line stops the whole text.
  module->SetText(u"Counter.Hit();\r\nvar x = ;\r\n");
  module->Run();
  EXPECT_EQ(counter_.hits, 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].templateId, PVScriptErrorDlg::kProductSyntaxTemplate);
  // The hit depends on the variable of the first macro, so it fails if the faulty macro caused the
  // engine to be reset.
  module->SetText(u"if (kept == 1) Counter.Hit();");
  module->Run();
  EXPECT_EQ(counter_.hits, 1) << "the module's engine is untouched";
}

TEST_F(ProductEngineTest, RunTimeErrorsShowTheProductsRunTimeDialog) {
  auto module = Module(u"VBScript");
  ASSERT_TRUE(module);
  // The first line counts, the division fails, and with End as the answer the third line is not
  // reached: 1 hit, not 2.
  module->SetText(u"Counter.Hit\r\nx = 1 / 0\r\nCounter.Hit\r\n");
  module->Run();
  EXPECT_EQ(counter_.hits, 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].templateId, PVScriptErrorDlg::kProductRunTimeTemplate);
}

TEST_F(ProductEngineTest, ErrorsWithoutSourceLineOrDescriptionAreShownAsRunTimeErrors) {
  PVScriptModule module(nullptr, &kPVScriptEngineClass);
  SLSCRIPTERROR record;
  // The record claims a parsing error but has neither source line nor description, so there is
  // nothing a syntax dialog could point at.
  record.parsing = 1;
  record.line = 4;
  EXPECT_EQ(module.OnScriptError(record), 0) << "shown, not dropped";
  // OnScriptError rewrites the caller's record: the parsing mark is cleared and the empty
  // description is filled from a message. TemplateFor then chooses by the changed record.
  EXPECT_EQ(record.parsing, 0);
  EXPECT_EQ(record.description, pvLoadMessage(28336));
  // The second argument chooses between the two sets of templates, false for the product's and
  // true for the library's.
  EXPECT_EQ(PVScriptErrorDlg::TemplateFor(record, false), PVScriptErrorDlg::kProductRunTimeTemplate);
  EXPECT_EQ(PVScriptErrorDlg::TemplateFor(record, true), CSLEngineErrorDlg::kRunTimeTemplate);

  SLSCRIPTERROR syntax;
  syntax.parsing = 1;
  // With a source line and a description present the record keeps its parsing mark and so gets a
  // syntax template.
  syntax.sourceLineText = u"var x = ;";
  syntax.description = u"SyntaxError";
  EXPECT_EQ(module.OnScriptError(syntax), 0);
  EXPECT_EQ(syntax.parsing, 1);
  EXPECT_EQ(PVScriptErrorDlg::TemplateFor(syntax, true), CSLEngineErrorDlg::kSyntaxTemplate);
  const PVScriptErrorDlg dialog(syntax, false, nullptr);
  EXPECT_EQ(dialog.GetButtons(), std::vector<int>{CSLEngineErrorDlg::kEnd}) << "the syntax dialog's layout";
}

}  // namespace
