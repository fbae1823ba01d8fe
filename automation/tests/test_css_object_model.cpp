// The CSS object model over the program's own style sheets: rule counts
// against the parse, style and unknown rules, declarations, the refused
// writes, and a document without a sheet.
#include "automation/css/pvcssobjects.h"
#include "automation/tests/dom_test_support.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvsheetnodes.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace domtest;

constexpr char16_t kNotImplemented[] = u"Error: functionality not implemented.";

std::u16string sheetPath(const char* name) { return pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + name); }

LONG longOf(const Answer& answer) { return answer.value.vt == VT_I4 ? answer.value.lVal : -9999; }
VARIANT index(LONG i) { return pvVariantLong(i); }

class CssObjectModel : public DomFixture {
protected:
  PVComPtr<IDispatch> sheet(const char* name) {
    PVComPtr<IDispatch> made;
    EXPECT_EQ(PVDOMCSSStyleSheetObj::Create(sheetPath(name), made.Put()), S_OK);
    return made;
  }
  // The first style rule of the list.
  Answer firstStyleRule(IDispatch* rules) {
    const LONG count = longOf(call(rules, u"length"));
    for (LONG i = 0; i < count; ++i) {
      Answer rule = call(rules, u"item", {index(i)});
      if (rule.get() && longOf(call(rule.get(), u"type")) == 1) return rule;
    }
    return {};
  }

  TextArgs str;
};

TEST_F(CssObjectModel, EveryTopLevelNodeIsARuleAndOnlyStyleRulesHaveType1) {
  for (const char* name : {"docbookx.css", "xhtml1-strict.css", "xhtml1-transitional.css", "xhtml1-frameset.css"}) {
    const PVComPtr<IDispatch> styleSheet = sheet(name);
    ASSERT_TRUE(styleSheet) << name;
    EXPECT_EQ(text(call(styleSheet.Get(), u"href")), sheetPath(name));
    EXPECT_EQ(text(call(styleSheet.Get(), u"type")), u"text/css");
    const Answer rules = call(styleSheet.Get(), u"cssRules");
    ASSERT_TRUE(rules.get());
    const PVCssRowList parse = PVCssTreeBuilder::ParseFile(sheetPath(name), nullptr, nullptr);
    ASSERT_GT(parse.Count(), 0);
    EXPECT_EQ(longOf(call(rules.get(), u"length")), parse.Count()) << name;
    for (int i = 0; i < parse.Count(); ++i) {
      const Answer rule = call(rules.get(), u"item", {index(i)});
      ASSERT_TRUE(rule.get()) << name << " " << i;
      const PVCssItem::Kind kind = parse.GetSiblingAt(i)->GetTokenKind();
      const bool styleRule = kind == PVCssItem::kSelectorGroup || kind == PVCssItem::kSelector;
      EXPECT_EQ(longOf(call(rule.get(), u"type")), styleRule ? 1 : 0) << name << " " << i;
      if (styleRule) continue;
      PVComPtr<IDispatch> unknown;
      EXPECT_EQ(rule->QueryInterface(IID_DOMCSSUnknownRule, unknown.PutVoid()), S_OK);
      EXPECT_EQ(text(call(rule.get(), u"cssText")), u"");
      EXPECT_FALSE(call(rule.get(), u"parentStyleSheet").get());
    }
    for (LONG outside : {LONG{-1}, static_cast<LONG>(parse.Count())}) {
      const Answer none = call(rules.get(), u"item", {index(outside)});
      EXPECT_EQ(none.hr, S_OK);
      EXPECT_FALSE(none.get());
    }
  }
}

TEST_F(CssObjectModel, DeclarationsFindPropertiesInAnyCaseAndHaveNoPriority) {
  const PVComPtr<IDispatch> styleSheet = sheet("docbookx.css");
  ASSERT_TRUE(styleSheet);
  const Answer rules = call(styleSheet.Get(), u"cssRules");
  const LONG count = longOf(call(rules.get(), u"length"));
  // The first style rule with a property.
  Answer style;
  Answer rule;
  for (LONG i = 0; i < count && !style.get(); ++i) {
    rule = call(rules.get(), u"item", {index(i)});
    if (longOf(call(rule.get(), u"type")) != 1) continue;
    Answer candidate = call(rule.get(), u"Style");
    if (longOf(call(candidate.get(), u"length")) > 0) style = std::move(candidate);
  }
  ASSERT_TRUE(style.get());
  const std::u16string name = text(call(style.get(), u"item", {index(0)}));
  ASSERT_FALSE(name.empty());
  std::u16string upper = name;
  for (char16_t& c : upper) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  const std::u16string value = text(call(style.get(), u"getPropertyValue", {str(name.c_str())}));
  EXPECT_FALSE(value.empty());
  EXPECT_EQ(text(call(style.get(), u"getPropertyValue", {str(upper.c_str())})), value);
  EXPECT_EQ(text(call(style.get(), u"getPropertyValue", {str(u"no-such-property")})), u"");
  EXPECT_EQ(text(call(style.get(), u"getPropertyPriority", {str(name.c_str())})), u"");
  EXPECT_EQ(text(call(style.get(), u"item", {index(-1)})), u"");
  EXPECT_NE(text(call(style.get(), u"cssText")).find(name), std::u16string::npos);
  EXPECT_FALSE(text(call(rule.get(), u"cssText")).empty());
  EXPECT_TRUE(same(call(style.get(), u"parentRule").get(), rule.get()));
  EXPECT_TRUE(same(call(rule.get(), u"parentStyleSheet").get(), styleSheet.Get()));
}

TEST_F(CssObjectModel, ImportantDeclarationsStillHaveNoPriority) {
  const std::filesystem::path file = folder_ / "important.css";
  std::ofstream(file) << "p { color: red !important; Margin-Left: 2em }\n@media print { p { color: black } }\n";
  PVComPtr<IDispatch> styleSheet;
  ASSERT_EQ(PVDOMCSSStyleSheetObj::Create(pvFromUtf8(file.string()), styleSheet.Put()), S_OK);
  ASSERT_TRUE(styleSheet);
  const Answer rules = call(styleSheet.Get(), u"cssRules");
  const Answer rule = call(rules.get(), u"item", {index(0)});
  ASSERT_EQ(longOf(call(rule.get(), u"type")), 1);
  const Answer style = call(rule.get(), u"Style");
  EXPECT_EQ(text(call(style.get(), u"getPropertyPriority", {str(u"color")})), u"");
  EXPECT_EQ(text(call(style.get(), u"getPropertyValue", {str(u"margin-left")})), u"2em");
  EXPECT_EQ(longOf(call(style.get(), u"length")), 2);
}

TEST_F(CssObjectModel, WritingMembersAreRefusedAndDisabledIsOnlyAFlag) {
  const PVComPtr<IDispatch> styleSheet = sheet("xhtml1-strict.css");
  ASSERT_TRUE(styleSheet);
  VARIANT yes = pvVariantBool(true);
  EXPECT_EQ(call(styleSheet.Get(), u"disabled", {yes}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(call(styleSheet.Get(), u"disabled").value.boolVal, VARIANT_TRUE);
  const Answer rules = call(styleSheet.Get(), u"cssRules");
  const Answer rule = firstStyleRule(rules.get());
  ASSERT_TRUE(rule.get());
  const Answer style = call(rule.get(), u"Style");
  const std::vector<std::pair<IDispatch*, std::pair<const char16_t*, std::vector<VARIANT>>>> writes = {
      {styleSheet.Get(), {u"insertRule", {str(u"p {}"), index(0)}}},
      {styleSheet.Get(), {u"deleteRule", {index(0)}}},
      {style.get(), {u"getPropertyCSSValue", {str(u"color")}}},
      {style.get(), {u"removeProperty", {str(u"color")}}},
      {style.get(), {u"setProperty", {str(u"color"), str(u"red"), str(u"")}}},
  };
  for (const auto& [object, member] : writes) {
    const Answer refused = call(object, member.first, member.second);
    EXPECT_EQ(refused.hr, DISP_E_EXCEPTION) << pvToUtf8(member.first);
    EXPECT_EQ(refused.error, kNotImplemented) << pvToUtf8(member.first);
  }
  for (IDispatch* object : {rule.get(), style.get()}) {
    const Answer refused = call(object, u"cssText", {str(u"x")}, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(refused.error, kNotImplemented);
  }
}

TEST_F(CssObjectModel, ADocumentWithoutAStyleSheetHasNone) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc>x</doc>");
  const Answer list = call(Document(), u"styleSheets");
  ASSERT_TRUE(list.get());
  EXPECT_EQ(longOf(call(list.get(), u"length")), 0);
  for (LONG i : {LONG{0}, LONG{-1}}) {
    const Answer none = call(list.get(), u"item", {index(i)});
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_FALSE(none.get());
  }
  PVComPtr<IDispatch> noSheet;
  EXPECT_EQ(PVDOMCSSStyleSheetObj::Create(u"/no/such/sheet.css", noSheet.Put()), S_OK);
  EXPECT_FALSE(noSheet);
}

}  // namespace
