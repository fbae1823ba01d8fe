/*
 * Turns ticked ancestors of an element into a CSS selector, and a selector back into ticks. Init
 * fills the rows from the innermost ancestor outwards, builds the text and then looks for rules of
 * the sheet that apply. Ticking or switching a row rebuilds the text from the rows, while choosing
 * a rule goes the other way, through ReadSelectorBack, and then rebuilds too. rows_ and
 * escapedNames_ run in parallel, one holding plain names for display and the other the escaped
 * form compared with the sheet. Result reads only the text field.
 */
#include "styleeditor/createselector/pvcreateselectormodel.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvnode.h"
#include "style/pvcssscan.h"
#include "style/pvsheetmodel.h"

#include <cstdlib>

namespace {

// The type name of a node as a style name: "$" for the leading "." of the
// comment, processing-instruction and document pseudo-types.
std::u16string styleName(std::u16string name) {
  if (!name.empty() && name[0] == u'.') name[0] = u'$';
  return name;
}

std::vector<std::u16string> blankSeparated(std::u16string_view text) {
  std::vector<std::u16string> words;
  // Runs of blanks produce empty tokens at most, and those are dropped, so callers can use front()
  // and back() as real words.
  while (!text.empty())
    if (std::u16string word = nextToken(&text, u" \t"); !word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

bool PVCreateSelectorModel::Init(const PVDocEditor* editor) {
  const PVNode* node = editor && editor->GetSelection() ? editor->GetSelection()->GetContainer() : nullptr;
  if (!node) return false;
  const PVWChar* name = editor->GetElementTypeName(node);
  std::vector<std::u16string> ancestors;
  // The condition also asks for the parent of up, so the topmost node gets no row of its own.
  for (const PVNode* up = node->GetParent(); up && up->GetParent(); up = up->GetParent()) {
    const PVWChar* upName = editor->GetElementTypeName(up);
    ancestors.emplace_back(upName ? upName : u"");
  }
  Init(name ? name : u"", std::move(ancestors));
  return true;
}

void PVCreateSelectorModel::Init(std::u16string_view subject, std::vector<std::u16string> ancestors) {
  subject_ = styleName(std::u16string(subject));
  rows_.clear();
  escapedNames_.clear();
  for (std::u16string& name : ancestors) {
    // The escaped copy must be made before the next line moves the name away.
    escapedNames_.push_back(escapeCssSelector(name));
    rows_.push_back({std::move(name), u"", false});
  }
  // The text for the bare subject comes first, because FillExistingRules replaces it when a rule
  // applies and otherwise leaves it standing.
  BuildSelectorText();
  FillExistingRules();
}

// --- Ticks and relations -------------------------------------------------------

void PVCreateSelectorModel::SetTicked(int row, bool ticked) {
  if (row < 0 || row >= int(rows_.size())) return;
  rows_[std::size_t(row)].ticked = ticked;
  // All relations are derived afresh, so a relation set by SwitchRelation or read from a rule does
  // not survive the next tick.
  RecomputeRelations();
  BuildSelectorText();
}

void PVCreateSelectorModel::SwitchRelation(int row) {
  if (row < 0 || row >= int(rows_.size())) return;
  std::u16string& relation = rows_[std::size_t(row)].relation;
  // An unticked row has an empty relation, which matches neither name and stays empty.
  if (relation == kImmediateParent) relation = kAnyAncestor;
  else if (relation == kAnyAncestor) relation = kImmediateParent;
  BuildSelectorText();
}

void PVCreateSelectorModel::RecomputeRelations() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Row& row = rows_[i];
    // A row is an immediate parent when the next row inwards is ticked; row 0 borders on the
    // subject itself. For subject p with ancestors li, ul, body and ticks on li and body, li
    // becomes the immediate parent and body any ancestor, giving "body li>p".
    if (!row.ticked) row.relation.clear();
    else row.relation = i == 0 || rows_[i - 1].ticked ? kImmediateParent : kAnyAncestor;
  }
}

void PVCreateSelectorModel::BuildSelectorText() {
  std::u16string text;
  // Counts down because rows run from the inside out while a selector starts with the outermost
  // name.
  for (std::size_t i = rows_.size(); i-- > 0;) {
    const Row& row = rows_[i];
    if (!row.ticked) continue;
    if (row.relation == kImmediateParent) text += row.name + u">";
    else if (row.relation == kAnyAncestor) text += row.name + u" ";
  }
  // Tested before the subject is added, since the text is not empty after that.
  hasAncestorPart_ = !text.empty();
  selectorText_ = escapeCssSelector(text + subject_ + u" {}");
}

// The field's selector back into the ticks, from its innermost part out.
void PVCreateSelectorModel::ReadSelectorBack() {
  std::u16string text = selectorText_;
  // Cuts " {}" off at the last blank, so "body li>p {}" becomes "body li>p".
  if (const std::size_t blank = text.find_last_of(u' '); blank != std::u16string::npos) text.erase(blank);
  // Takes the last component off text and reports the separator that stood before it, or 0 when it
  // was the first.
  auto splitLast = [&text](char16_t* separator) {
    const std::size_t at = text.find_last_of(u" >");
    std::u16string component = at == std::u16string::npos ? text : text.substr(at + 1);
    *separator = at == std::u16string::npos ? 0 : text[at];
    text.erase(at == std::u16string::npos ? 0 : at);
    return component;
  };
  char16_t separator = 0;
  // Drops the subject, which has no row, but keeps the separator before it for the innermost
  // ancestor.
  splitLast(&separator);
  for (Row& row : rows_) {
    row.ticked = false;
    row.relation.clear();
  }
  while (!text.empty()) {
    // Saved before splitLast overwrites it, as a component's relation depends on the separator
    // after it. In "body li>p", li sees ">" and body sees the blank.
    const char16_t following = separator;
    const std::u16string component = unescapeCssSelector(splitLast(&separator));
    for (std::size_t i = rows_.size(); i-- > 0;) {
      if (rows_[i].name != component) continue;
      rows_[i].ticked = true;
      rows_[i].relation = following == u' ' ? kAnyAncestor : kImmediateParent;
      break;
    }
  }
  // The field is written again from the ticks, so that text and rows agree.
  BuildSelectorText();
}

// --- Existing rules ------------------------------------------------------------

void PVCreateSelectorModel::FillExistingRules() {
  // Cleared before the sheet is tested, so that without a sheet the list is empty.
  existing_.clear();
  if (!sheet_) return;
  const PVCssRuleItem& root = sheet_->Root();
  for (int i = 0; i < root.ChildCount(); ++i) {
    const PVCssRuleItem& rule = *root.Child(i);
    if (rule.SelectorCount() == 1 && !rule.IsAtRule() && Applies(rule.GetSelector(0)))
      existing_.push_back(rule.GetSelector(0));
  }
  if (!existing_.empty()) ChooseExistingRule(0);
}

// Offered when the selector, ">" read as a blank, is the subject after a
// subsequence of the ancestors' names in their order from the outermost,
// and every pair joined by ">" stands for neighbours.
bool PVCreateSelectorModel::Applies(std::u16string_view selector) const {
  std::u16string spaced(selector);
  for (char16_t& c : spaced)
    if (c == u'>') c = u' ';
  const std::vector<std::u16string> words = blankSeparated(spaced);
  if (words.empty() || words.back() != escapeCssSelector(subject_)) return false;
  // next is one past the outermost ancestor still free. With ancestors li, ul, body and the
  // selector "body li p", body takes index 2, ul is skipped and li takes index 0. Each match
  // lowers next, so one ancestor cannot serve two words.
  std::size_t next = escapedNames_.size();
  for (std::size_t w = 0; w + 1 < words.size(); ++w) {
    while (next > 0 && escapedNames_[next - 1] != words[w]) --next;
    if (next == 0) return false;
    --next;
  }
  // The names on either side of each ">" must be neighbours.
  for (std::size_t at = selector.find(u'>'); at != std::u16string_view::npos; at = selector.find(u'>', at + 1)) {
    const std::vector<std::u16string> before = blankSeparated(std::u16string(selector.substr(0, at)));
    std::u16string after(selector.substr(at + 1));
    for (char16_t& c : after)
      if (c == u'>') c = u' ';
    const std::vector<std::u16string> rest = blankSeparated(after);
    if (before.empty() || rest.empty()) return false;
    if (std::abs(PositionOf(before.back()) - PositionOf(rest.front())) >= 2) return false;
  }
  return true;
}

// Gives -1 for the subject unless an ancestor shares its name, which places it one step inside its
// parent at 0. A parent thus differs from it by 1 and a grandparent by 2.
int PVCreateSelectorModel::PositionOf(std::u16string_view escapedName) const {
  for (std::size_t i = 0; i < escapedNames_.size(); ++i)
    if (escapedNames_[i] == escapedName) return int(i);
  return -1;
}

void PVCreateSelectorModel::ChooseExistingRule(int index) {
  if (index < 0 || index >= int(existing_.size())) return;
  // Adds the braces that ReadSelectorBack strips and Result looks for.
  selectorText_ = existing_[std::size_t(index)] + u" {}";
  ReadSelectorBack();
}

std::u16string PVCreateSelectorModel::Result() const {
  const std::size_t brace = selectorText_.find(u'{');
  if (brace == std::u16string::npos) return {};
  // Everything from the first brace on is dropped, then the blanks before it: "li>p {}" gives
  // "li>p".
  std::u16string result = selectorText_.substr(0, brace);
  while (!result.empty() && (result.back() == u' ' || result.back() == u'\t')) result.pop_back();
  return result;
}
