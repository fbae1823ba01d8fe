/*
 * Keeps the rule list, the element list and the page fields in step with the sheet's working copy,
 * and writes that copy out as CSS text. The main path is a selection change: OnSelectionChanged
 * shows the rule, repeats the choice in the other list, then sets enabling, value states and
 * preview in that order. Rules are reached through the root from GetRuleList; OnSelectionChanged
 * and AddNamespaceRule rebuild the rows after adding one. The result text is made from the rules,
 * not from the fields, so edits must be stored in a rule before DoDataExchange runs.
 */
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "styleeditor/csseditor/pvcsseditorcontrols.h"
#include "styleeditor/csseditor/pvcsseditorupdating.h"

namespace {

using namespace pvcsseditor;

// The page fields that follow the editable flag alone.
constexpr int kEditableFields[] = {
    5047, 5026, 5050, 5048, 5038, 2049, 5027, 5051, 3032, 3033, 3034, 3035, 2036, 2037, 5046, 5045, 5030,
    5031, 3330, 3331, 5028, 5029, 3046, 3045, 3030, 3031, 4430, 4331, 3028, 3029, 5224, 5226, 5227, 5229,
    5225, 5219, 5220, 5221, 5222, 5235, 5042, 5049, 5032, 5033, 5034, 2050, 2045, 2047, 2051, 2046, 2048,
    2034, 5036, 5039, 2052, 2053, 5040, 5053, 5052, 5066, 5057, 5063, 5062, 5054, 5056, 5059, 5058, 5069,
    5071, 5075, 5076, 5073, 5236, 5241, 5237, 5242, 5239, 5244, 5238, 5243, 5240, 5245, 5246};

constexpr int kPlainLists[] = {5006, 5038, 5048, 2049, 5034, 2034, 5042, 2037, 2036, 5053,
                               5058, 5059, 5075, 5236, 5237, 5238, 5239, 5227, 5225};
constexpr int kListsWithBoxes[][2] = {{5026, 5027}, {5050, 5051}, {5032, 5033}, {2050, 2051}, {2045, 2046},
                                      {2047, 2048}, {3034, 3035}, {3032, 3033}, {5030, 5031}, {5028, 5029},
                                      {5046, 5045}, {3330, 3331}, {3030, 3031}, {3028, 3029}, {3046, 3045},
                                      {4430, 4331}, {5063, 5062}, {5054, 5056}, {5224, 5226}};
constexpr int kDecorationBoxes[] = {5036, 2052, 5039, 2053, 5040};
constexpr int kClearedEdits[] = {5071, 5066, 5240};
constexpr int kRuleButtons[] = {5092, 2092, 5090, 5091, 5100};
constexpr int kSideButtons[] = {5219, 5220, 5221, 5222};

// OnSelectionChanged hands a row's text to FindRuleBySelectors, so any change of its form, such as
// the ", " in "H1, H2", must still suit that search.
std::u16string ruleRowText(const PVCssRuleItem& rule) {
  const std::u16string first = rule.GetSelector(0);
  std::u16string row;
  if (first == u"@import" || first == u"@meta") {
    row = first == u"@import" ? u"@import " + rule.ChildSelector(0) : first;
    if (const std::u16string comment = rule.GetComment(0); !comment.empty()) row += u" /*" + comment + u"*/";
    return row;
  }
  for (int s = 0; s < rule.SelectorCount() && !rule.GetSelector(s).empty(); ++s)
    row += (s ? u", " : u"") + rule.GetSelector(s);
  return row;
}

// The value terms of a free property's text: split at blanks outside quotes
// and parentheses, so that the sheet's writer does not quote the whole value.
std::vector<std::u16string> valueTerms(std::u16string_view text) {
  std::vector<std::u16string> terms;
  std::u16string term;
  char16_t quote = 0;
  int depth = 0;
  for (char16_t c : text) {
    // Inside quotes only the same quote character has an effect, so blanks and brackets there stay
    // in the term: 1px "a b" url(c d) gives three terms.
    if (quote) {
      quote = c == quote ? 0 : quote;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'(') {
      ++depth;
    } else if (c == u')' && depth > 0) {
      --depth;
    } else if ((c == u' ' || c == u'\t') && depth == 0) {
      if (!term.empty()) terms.push_back(std::move(term));
      term.clear();
      continue;
    }
    term += c;
  }
  // The last term has no blank behind it. An unclosed quote or bracket also ends here, with the
  // rest of the text in one term.
  if (!term.empty()) terms.push_back(std::move(term));
  return terms;
}

}  // namespace

bool isSimpleSelector(std::u16string_view text) {
  if (text.empty() || text[0] == u'@') return false;
  // The search starts at 1, so ".note" passes while "P.note" and "H1, H2" do not.
  return text.find_first_of(u".#,", 1) == std::u16string_view::npos;
}

// The history starts with one empty state and no selected row, so that state_ 0 is a valid index
// from the beginning.
PVCssEditorWnd::PVCssEditorWnd() : states_(1), stateRows_(1, -1), working_(std::make_unique<PVCssSheetDoc>()) {
  for (int side = 0; side < 4; ++side) sides_[std::size_t(side)].button = kSideButtons[side];
  // IsExpanded compares the field with this very text, so the two spellings must stay the same.
  fields_.SetText(57671, u"More");
}

PVCssEditorWnd::~PVCssEditorWnd() = default;

void PVCssEditorWnd::LoadWorkingCopy(std::u16string_view cssText) {
  working_->LoadText(cssText);
  ResetHistory();
}

// --- Rule list and element list ------------------------------------------------

void PVCssEditorWnd::RefreshRuleList() {
  // The element list is not emptied here; it keeps its entries and AddRuleRow adds those it lacks.
  fields_.ClearEntries(kRuleList);
  const PVCssRuleItem& root = GetRuleList();
  for (int i = 0; i < root.ChildCount(); ++i) AddRuleRow(root.Child(i));
}

void PVCssEditorWnd::AddRuleRow(const PVCssRuleItem* rule) {
  // Rules skipped here or by the next check get no row, so a row number is not the rule's index
  // among the root's children.
  if (!rule || rule->GetSelector(0).empty()) return;
  if (rule->GetSelector(0) == u"@meta" && rule->ChildCount() == 0) return;
  const std::u16string row = ruleRowText(*rule);
  fields_.AddEntry(kRuleList, row);
  if (isSimpleSelector(row) && findComboText(fields_, kElementList, row) < 0) fields_.AddEntry(kElementList, row);
}

void PVCssEditorWnd::OnSelectionChanged(bool fromElementList) {
  // Both texts are read before the rule list is rebuilt further down, which clears its entries.
  const std::u16string element = fields_.Text(kElementList);
  const std::u16string row = fields_.Text(kRuleList);
  std::u16string selector = fromElementList ? element : row;
  ShowRule(WorkingCopy().FindRuleBySelectors(selector));
  if (fromElementList) {
    RefreshRuleList();
    if (fields_.Selection(kElementList) < 0) {
      if (expanded_) {
        selector.clear();
        ClearPages();
      }
    } else if (findListText(fields_, kRuleList, selector) < 0) {
      // An element without a row gets an empty rule, and the list is rebuilt so that the new row
      // can be selected below.
      GetRuleList().AddChild(PVCssRuleItem(selector, u""), false);
      RefreshRuleList();
    }
    fields_.Select(kRuleList, findListText(fields_, kRuleList, selector));
  } else {
    // AddRuleRow offers simple selectors alone to the element list, so a row such as "H1, H2" may
    // have no entry there. Unless the editor is expanded, its pages are cleared, and the empty
    // selector makes them uneditable.
    if (findComboText(fields_, kElementList, selector) < 0 && !expanded_) {
      selector.clear();
      ClearPages();
    }
    fields_.Select(kElementList, findComboText(fields_, kElementList, selector));
  }
  // The steps from here on need the final selector. EnableEditors switches fields on before
  // RefreshValueStates may disable some boxes, and the preview comes last because it reads the
  // lists and fields.
  editable_ = IsEditableSelector(selector);
  UpdateRuleButtons();
  EnableEditors(editable_);
  RefreshValueStates();
  if (!updating_) RefreshPreview();
}

void PVCssEditorWnd::SelectElement(std::u16string_view text) {
  fields_.Select(kElementList, findComboText(fields_, kElementList, text));
  OnSelectionChanged(true);
}

void PVCssEditorWnd::UpdateRuleButtons() {
  const bool selected = fields_.Selection(kRuleList) >= 0;
  for (int id : kRuleButtons) fields_.Enable(id, selected);
}

bool PVCssEditorWnd::IsEditableSelector(std::u16string_view selector) {
  return !selector.empty() && selector[0] != u'@';
}

void PVCssEditorWnd::EnableEditors(bool editable) {
  fields_.Enable(5006, editable);
  // While 5006 reads "inherit", these three controls stay off even for an editable rule.
  if (fields_.Text(5006) == u"inherit") {
    for (int id : {5007, 5013, 5014}) fields_.Enable(id, false);
  } else {
    fields_.Enable(5007, editable);
    fields_.Enable(5013, editable && !fields_.Text(5007).empty());
    fields_.Enable(5014, editable && fields_.Count(5047) > 0);
  }
  fields_.Enable(5003, true);
  fields_.Enable(5015, editable && fields_.Count(kOtherProperties) > 0);
  for (int id : kEditableFields) fields_.Enable(id, editable);
}

void PVCssEditorWnd::ClearPages() {
  UpdatingScope updating(updating_);
  for (int id : kPlainLists) fields_.Select(id, 0);
  for (const auto& pair : kListsWithBoxes) {
    fields_.Select(pair[0], 0);
    fields_.SetText(pair[1], u"");
  }
  fields_.Select(5007, -1);
  fields_.ClearEntries(5047);
  for (int id : kDecorationBoxes) fields_.Check(id, false);
  for (int id : kClearedEdits) fields_.SetText(id, u"");
  fields_.ClearEntries(kOtherProperties);
  // Values belong to the names by index, so both lists are emptied together.
  otherValues_.clear();
  // The values stored for each side go too, or picking a side later could bring back the border of
  // the rule shown before.
  for (PVCssBorderSide& side : sides_) {
    side.width.SetOnlySelector(u"");
    side.style.SetOnlySelector(u"");
    side.color.SetOnlySelector(u"");
  }
}

// --- Namespaces ----------------------------------------------------------------

PVCssRuleItem* PVCssEditorWnd::FindNamespaceRule(std::u16string_view uri) {
  PVCssRuleItem& root = GetRuleList();
  // The URI is compared exactly and the first match wins. The pointer leads into the working copy;
  // it is null when no rule matches.
  for (int i = 0; i < root.ChildCount(); ++i)
    if (root.Child(i)->IsNamespace() && root.Child(i)->NamespaceUri() == uri) return root.Child(i);
  return nullptr;
}

void PVCssEditorWnd::AddNamespaceRule(std::u16string_view uri, std::u16string_view prefix) {
  std::u16string text = u"@namespace ";
  text.append(prefix).append(u" url(").append(uri).append(u")");
  PVCssRuleItem rule;
  rule.SetOnlySelector(text);
  // FindNamespaceRule asks the rule for its URI and does not read the selector text, so both are
  // set. Prefix "v" and URI "urn:x" give the text "@namespace v url(urn:x)".
  rule.SetNamespace(std::u16string(prefix), std::u16string(uri));
  GetRuleList().AddChild(rule, true);
  RefreshRuleList();
}

void PVCssEditorWnd::RenameNamespacePrefix(std::u16string_view oldPrefix, std::u16string_view newPrefix) {
  PVCssRuleItem& root = GetRuleList();
  for (int i = 0; i < root.ChildCount(); ++i) root.Child(i)->RenameNamespacePrefix(oldPrefix, newPrefix);
}

// --- Result --------------------------------------------------------------------

void PVCssEditorWnd::DoDataExchange(bool saving) {
  if (!saving) return;
  // The loop gathers all rules in this one string, so an earlier result has to go first.
  resultText_.clear();
  const PVCssRuleItem& root = GetRuleList();
  for (int i = 0; i < root.ChildCount(); ++i) PVCssSheetDoc::WriteRule(resultText_, *root.Child(i));
}

void PVCssEditorWnd::WriteOtherProperties(PVCssRuleItem* rule) {
  if (!rule) return;
  const PVEditorField& names = fields_[kOtherProperties];
  for (std::size_t i = 0; i < names.entries.size(); ++i) {
    PVCssRuleItem declaration;
    declaration.SetOnlySelector(names.entries[i]);
    // A name without a stored value is put with no term. A value such as "1px solid" becomes two
    // children.
    if (i < otherValues_.size())
      for (const std::u16string& term : valueTerms(otherValues_[i])) declaration.AddNewChild(u"", u"").SetOnlySelector(term);
    rule->PutRule(declaration);
  }
}
