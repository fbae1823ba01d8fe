/*
 * Gives scripts a view of the style sheet an editor uses, in which only the disabled flag can be
 * written. The sheet's path comes from the display or from the document type, and the file is
 * parsed anew for each sheet object. From there objects are made on request: rule list, style
 * rule, then declaration block. Each of these shares ownership of the object it came from, which
 * keeps the parsed rows alive while raw node pointers into them are in use. Members that would
 * alter the rules report an error instead.
 */
#include "automation/css/pvcssobjects.h"

#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "platform/com/pvbstr.h"
#include "style/pvdoctypesheet.h"
#include "style/pvsheetnodes.h"
#include "style/pvstyleengine.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t kNotImplemented[] = u"Error: functionality not implemented.";
constexpr char16_t kCssType[] = u"text/css";
constexpr LONG kStyleRuleType = 1;
constexpr LONG kUnknownRuleType = 0;

HRESULT notImplemented() { return pvReportAutomationError(kNotImplemented); }

template <class T>
HRESULT refuseWrite(T&, PVInvokeArgs&) {
  // The arguments are not looked at, so even a write that would change nothing is refused.
  return notImplemented();
}

template <class T>
HRESULT giveNull(T&, PVInvokeArgs& args) {
  // Null with S_OK tells the script that there is no such object, where refuseWrite reports an
  // error.
  return args.GiveDispatch(S_OK, nullptr);
}

template <class T>
HRESULT giveEmptyText(T&, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(u""));
}

// A new object, set up before it is asked for its interface.
template <class T, class Setup>
HRESULT createSetUp(IDispatch** out, Setup&& setup) {
  return pvCreateSetUpAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(out), std::forward<Setup>(setup));
}

HRESULT giveNew(PVInvokeArgs& args, HRESULT hr, IDispatch* made) { return args.GiveDispatch(hr, made); }

// A row may start with a group of selectors or with a single one, and both are style rules. Rows
// of other kinds are shown as unknown rules.
bool isStyleRule(const PVCssNode& node) {
  return node.GetTokenKind() == PVCssItem::kSelectorGroup || node.GetTokenKind() == PVCssItem::kSelector;
}

// A node may carry no text; that reads as an empty string.
std::u16string textOf(const std::u16string* text) { return text ? *text : std::u16string(); }

// An empty path gives an empty list without calling the parser. The encoding and byte order mark
// are received because ParseFile takes pointers for them, and are not used further.
PVCssRowList parsedSheet(const std::u16string& path) {
  if (path.empty()) return {};
  PVFileEncoding encoding{};
  bool hasBOM = false;
  return PVCssTreeBuilder::ParseFile(path, &encoding, &hasBOM);
}

// ---- StyleSheetList ----

HRESULT listLength(PVStyleSheetListObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.GetCount()); }

HRESULT listItem(PVStyleSheetListObj& self, PVInvokeArgs& args) {
  const LONG index = args.Long(0);
  // The count is 0 or 1, so index 0 is the only one that can name a sheet.
  if (index < 0 || index >= self.GetCount()) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* sheet = nullptr;
  // The path is looked up and the file parsed again on each call, so the sheet shows the present
  // state. It can be null even though the length is 1, if the sheet has lost its rows since the
  // list was made.
  const HRESULT hr = PVDOMCSSStyleSheetObj::Create(pvEditorStyleSheetPath(self.GetEditor()), &sheet);
  return giveNew(args, hr, sheet);
}

constexpr PVMember<PVStyleSheetListObj> kListMembers[] = {
    {0x1, kGet, listLength},
    {0x2, kMethod, listItem},
};

// ---- DOMCSSStyleSheet ----

HRESULT sheetType(PVDOMCSSStyleSheetObj&, PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(kCssType)); }

HRESULT sheetDisabled(PVDOMCSSStyleSheetObj& self, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, self.IsDisabled() ? VARIANT_TRUE : VARIANT_FALSE);
}

// Only the flag: the document keeps its styling.
HRESULT setSheetDisabled(PVDOMCSSStyleSheetObj& self, PVInvokeArgs& args) {
  // VARIANT_TRUE is -1, and only a value equal to it sets the flag.
  self.SetDisabled(args.Bool(0) == VARIANT_TRUE);
  return S_OK;
}

HRESULT sheetHref(PVDOMCSSStyleSheetObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.GetHref()));
}

HRESULT sheetRules(PVDOMCSSStyleSheetObj& self, PVInvokeArgs& args) {
  IDispatch* rules = nullptr;
  // Each read makes another list object, but they all work on the same parsed rows of this sheet.
  const HRESULT hr = PVDOMCSSRuleListObj::Create(self, &rules);
  return giveNew(args, hr, rules);
}

HRESULT insertRule(PVDOMCSSStyleSheetObj&, PVInvokeArgs& args) {
  // The return value is set to 0 first, so it is defined although the call reports an error.
  args.GiveLong(S_OK, 0);
  return notImplemented();
}

constexpr PVMember<PVDOMCSSStyleSheetObj> kSheetMembers[] = {
    {0x1, kGet, sheetType},
    {0x2, kGet, sheetDisabled},
    {0x2, kPut, setSheetDisabled},
    {0x3, kGet, giveNull<PVDOMCSSStyleSheetObj>},
    {0x4, kGet, giveNull<PVDOMCSSStyleSheetObj>},
    {0x5, kGet, sheetHref},
    {0x6, kGet, giveEmptyText<PVDOMCSSStyleSheetObj>},
    {0x7, kGet, giveNull<PVDOMCSSStyleSheetObj>},
    {0x101, kGet, giveNull<PVDOMCSSStyleSheetObj>},
    {0x102, kGet, sheetRules},
    {0x103, kMethod, insertRule},
    {0x104, kMethod, refuseWrite<PVDOMCSSStyleSheetObj>},
};

// ---- DOMCSSRuleList ----

HRESULT rulesLength(PVDOMCSSRuleListObj& self, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, self.GetSheet().GetRows().Count());
}

HRESULT rulesItem(PVDOMCSSRuleListObj& self, PVInvokeArgs& args) {
  const LONG index = args.Long(0);
  const PVCssRowList& rows = self.GetSheet().GetRows();
  // With 4 rows, indexes 0 to 3 reach GetSiblingAt. An index outside that range and a null from
  // the walk are both answered with a null object.
  const PVCssNode* node = index < 0 || index >= rows.Count() ? nullptr : rows.GetSiblingAt(static_cast<int>(index));
  if (!node) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* rule = nullptr;
  // The unknown rule is given neither the sheet nor the node, so its members can answer only with
  // constants.
  const HRESULT hr = isStyleRule(*node)
      ? PVDOMCSSStyleRuleObj::Create(self.GetSheet(), *node, &rule)
      : pvCreateAutomationObject<PVDOMCSSUnknownRuleObj>(IID_DOMCSSUnknownRule, reinterpret_cast<void**>(&rule));
  return giveNew(args, hr, rule);
}

constexpr PVMember<PVDOMCSSRuleListObj> kRuleListMembers[] = {
    {0x1, kGet, rulesLength},
    {0x2, kMethod, rulesItem},
};

// ---- DOMCSSStyleRule and DOMCSSUnknownRule ----

template <LONG Type, class T>
HRESULT ruleType(T&, PVInvokeArgs& args) {
  // The number depends on the class alone, so it is a template argument: 1 for style rules and 0
  // for unknown ones.
  return args.GiveLong(S_OK, Type);
}

HRESULT ruleText(PVDOMCSSStyleRuleObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.GetCssText()));
}

HRESULT ruleSheet(PVDOMCSSStyleRuleObj& self, PVInvokeArgs& args) {
  IDispatch* sheet = nullptr;
  // Returns the very sheet object the rule came from, not a new parse. QueryInterface adds the
  // reference that the script receives.
  const HRESULT hr = self.GetSheet().QueryInterface(IID_DOMCSSStyleSheet, reinterpret_cast<void**>(&sheet));
  return args.GiveDispatch(hr, sheet);
}

HRESULT selectorText(PVDOMCSSStyleRuleObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(textOf(self.GetNode().GetTokenText())));
}

HRESULT ruleStyle(PVDOMCSSStyleRuleObj& self, PVInvokeArgs& args) {
  IDispatch* style = nullptr;
  const HRESULT hr = PVDOMCSSStyleDeclarationObj::Create(self, &style);
  return giveNew(args, hr, style);
}

constexpr PVMember<PVDOMCSSStyleRuleObj> kStyleRuleMembers[] = {
    {0x1, kGet, ruleType<kStyleRuleType, PVDOMCSSStyleRuleObj>},
    {0x2, kGet, ruleText},
    {0x2, kPut, refuseWrite<PVDOMCSSStyleRuleObj>},
    {0x3, kGet, ruleSheet},
    {0x4, kGet, giveNull<PVDOMCSSStyleRuleObj>},
    {0x101, kGet, selectorText},
    {0x102, kGet, ruleStyle},
};

constexpr PVMember<PVDOMCSSUnknownRuleObj> kUnknownRuleMembers[] = {
    {0x1, kGet, ruleType<kUnknownRuleType, PVDOMCSSUnknownRuleObj>},
    {0x2, kGet, giveEmptyText<PVDOMCSSUnknownRuleObj>},
    {0x2, kPut, refuseWrite<PVDOMCSSUnknownRuleObj>},
    {0x3, kGet, giveNull<PVDOMCSSUnknownRuleObj>},
    {0x4, kGet, giveNull<PVDOMCSSUnknownRuleObj>},
};

// ---- DOMCSSStyleDeclaration ----

// The property-name nodes of a declaration chain, in chain order.
template <class Visit>
void forEachPropertyName(const PVCssNode* chain, Visit visit) {
  // The visitor returns false to end the walk. Nodes of other kinds, the values among them, are
  // passed over without a call.
  for (const PVCssNode* node = chain; node; node = node->Next())
    if (node->GetTokenKind() == PVCssItem::kPropertyName && !visit(*node)) return;
}

int countProperties(const PVCssNode* chain) {
  int count = 0;
  // The comma expression counts and then yields true, so the walk reaches the end of the chain. A
  // property declared twice counts twice.
  forEachPropertyName(chain, [&](const PVCssNode&) { return ++count, true; });
  return count;
}

bool sameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  // Folds A to Z alone, for example A (65) to a (97); other characters must match exactly.
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  // The sizes are compared first because this form of std::equal would read past the end of a
  // shorter b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

HRESULT declarationText(PVDOMCSSStyleDeclarationObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.GetCssText()));
}

// The value in force of the property of that name, whatever its case: a
// later declaration of it replaces an earlier one, as in the cascade.
HRESULT propertyValue(PVDOMCSSStyleDeclarationObj& self, PVInvokeArgs& args) {
  const std::u16string_view name = pvBstrView(args.String(0));
  std::u16string value;
  forEachPropertyName(self.GetChain(), [&](const PVCssNode& property) {
    if (!sameIgnoringCase(textOf(property.GetTokenText()), name)) return true;
    const PVCssNode* next = property.Next();
    // The value is expected in the node right after the name; if another kind follows, the result
    // becomes empty, even after an earlier match. For "color: red; color: blue" it is red after
    // the first match and blue after the second. A name that never matches leaves it empty.
    value = next && next->GetTokenKind() == PVCssItem::kPropertyValue ? textOf(next->GetTokenText()) : std::u16string();
    return true;
  });
  return args.GiveString(S_OK, pvAllocBstr(value));
}

HRESULT declarationLength(PVDOMCSSStyleDeclarationObj& self, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, countProperties(self.GetChain()));
}

HRESULT declarationItem(PVDOMCSSStyleDeclarationObj& self, PVInvokeArgs& args) {
  LONG left = args.Long(0);
  std::u16string name;
  // A negative index must skip the walk, since the countdown would otherwise stop at once and
  // return the first name. An index past the last property runs off the chain and gives an empty
  // text.
  if (left >= 0)
    forEachPropertyName(self.GetChain(), [&](const PVCssNode& property) {
      // Counts down the names to pass over: for index 2 the first two visits see 2 and 1 and go
      // on, and the third sees 0, takes its name and stops.
      if (left-- > 0) return true;
      name = textOf(property.GetTokenText());
      return false;
    });
  return args.GiveString(S_OK, pvAllocBstr(name));
}

HRESULT declarationRule(PVDOMCSSStyleDeclarationObj& self, PVInvokeArgs& args) {
  IDispatch* rule = nullptr;
  // Leads back to the rule object this block was made from, with a new reference for the script.
  const HRESULT hr = self.GetRule().QueryInterface(IID_DOMCSSStyleRule, reinterpret_cast<void**>(&rule));
  return args.GiveDispatch(hr, rule);
}

constexpr PVMember<PVDOMCSSStyleDeclarationObj> kDeclarationMembers[] = {
    {0x1, kGet, declarationText},
    {0x1, kPut, refuseWrite<PVDOMCSSStyleDeclarationObj>},
    {0x2, kMethod, propertyValue},
    {0x3, kMethod, refuseWrite<PVDOMCSSStyleDeclarationObj>},
    {0x4, kMethod, refuseWrite<PVDOMCSSStyleDeclarationObj>},
    {0x5, kMethod, giveEmptyText<PVDOMCSSStyleDeclarationObj>},
    {0x6, kMethod, refuseWrite<PVDOMCSSStyleDeclarationObj>},
    {0x7, kGet, declarationLength},
    {0x8, kMethod, declarationItem},
    {0x9, kGet, declarationRule},
};

}  // namespace

std::u16string pvEditorStyleSheetPath(const PVDocEditor* editor) {
  if (!editor) return {};
  // The cast gives null both for a missing display and for one of another class, so both cases go
  // on to the document type's sheet.
  if (auto* display = dynamic_cast<PVDocDisplay*>(editor->GetMainDisplay())) {
    PVStyleEngine* engine = display->GetStyleEngine();
    // A display without a style engine ends in an empty path; the document type's sheet is not
    // tried.
    return engine ? engine->GetSheetName() : std::u16string();
  }
  // A document open without a window (a batch run) is styled by the sheet
  // a window would show it with.
  const PVDocument* document = editor->GetDocument();
  return document ? pvDocTypeStyleSheet(*document) : std::u16string();
}

std::span<const PVMember<PVStyleSheetListObj>> PVStyleSheetListObj::Members() { return kListMembers; }

HRESULT PVStyleSheetListObj::Create(PVDocEditor* editor, IDispatch** out) {
  return createSetUp<PVStyleSheetListObj>(out, [&](PVStyleSheetListObj& list) {
    list.editor_ = editor;
    // Parsed just to learn whether there are any rows, which are then thrown away. A sheet without
    // rows counts as no sheet.
    list.count_ = parsedSheet(pvEditorStyleSheetPath(editor)).Empty() ? 0 : 1;
  });
}

std::span<const PVMember<PVDOMCSSStyleSheetObj>> PVDOMCSSStyleSheetObj::Members() { return kSheetMembers; }

// Deleting rows_ through its unique_ptr needs the complete row list type, which is available here.
PVDOMCSSStyleSheetObj::~PVDOMCSSStyleSheetObj() = default;

HRESULT PVDOMCSSStyleSheetObj::Create(const std::u16string& path, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVCssRowList rows = parsedSheet(path);
  // A sheet without rows is not an error: the call succeeds and leaves the pointer null, so
  // callers must test it.
  if (rows.Empty()) return S_OK;
  return createSetUp<PVDOMCSSStyleSheetObj>(out, [&](PVDOMCSSStyleSheetObj& sheet) {
    sheet.href_ = path;
    // The sheet object takes over the parsed rows, and its lifetime then bounds the node pointers
    // given to rules.
    sheet.rows_ = std::make_unique<PVCssRowList>(std::move(rows));
  });
}

std::span<const PVMember<PVDOMCSSRuleListObj>> PVDOMCSSRuleListObj::Members() { return kRuleListMembers; }

HRESULT PVDOMCSSRuleListObj::Create(PVDOMCSSStyleSheetObj& sheet, IDispatch** out) {
  // Sharing the sheet keeps the rows usable after the script has let go of the sheet object
  // itself.
  return createSetUp<PVDOMCSSRuleListObj>(
      out, [&](PVDOMCSSRuleListObj& list) { list.sheet_ = PVComPtr<PVDOMCSSStyleSheetObj>::Share(&sheet); });
}

std::span<const PVMember<PVDOMCSSStyleRuleObj>> PVDOMCSSStyleRuleObj::Members() { return kStyleRuleMembers; }

// The rule must be a node of this sheet's own rows: only its address is kept, and the shared sheet
// is what keeps that address valid.
HRESULT PVDOMCSSStyleRuleObj::Create(PVDOMCSSStyleSheetObj& sheet, const PVCssNode& rule, IDispatch** out) {
  return createSetUp<PVDOMCSSStyleRuleObj>(out, [&](PVDOMCSSStyleRuleObj& made) {
    made.sheet_ = PVComPtr<PVDOMCSSStyleSheetObj>::Share(&sheet);
    made.node_ = &rule;
    // The text is built once here, and later reads return this stored copy.
    made.cssText_ = cssRuleText(rule);
  });
}

std::span<const PVMember<PVDOMCSSUnknownRuleObj>> PVDOMCSSUnknownRuleObj::Members() { return kUnknownRuleMembers; }

std::span<const PVMember<PVDOMCSSStyleDeclarationObj>> PVDOMCSSStyleDeclarationObj::Members() {
  return kDeclarationMembers;
}

HRESULT PVDOMCSSStyleDeclarationObj::Create(PVDOMCSSStyleRuleObj& rule, IDispatch** out) {
  return createSetUp<PVDOMCSSStyleDeclarationObj>(out, [&](PVDOMCSSStyleDeclarationObj& made) {
    made.rule_ = PVComPtr<PVDOMCSSStyleRuleObj>::Share(&rule);
    // The chain points into the sheet's rows. It stays valid because the rule shared above in turn
    // holds the sheet.
    made.chain_ = rule.GetNode().GetDeclarations();
    made.cssText_ = cssDeclarationsText(rule.GetNode());
  });
}
