/*
 * Turns style sheet text into a tree of PVCssRuleItem and back, and edits that tree. Under root_
 * stand the sheet's rules and at-rules, under a rule its declarations, and under a declaration its
 * values, each item keeping its text as a selector. LoadText empties the tree and lets PVCssParser
 * drive the Reader, whose calls add to the last top item and so must come in sheet order. Text
 * walks the tree through writeItem, which leaves out declarations without values. Open keeps the
 * file's encoding and byte order mark for Save to write with.
 */
#include "style/pvsheetmodel.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"
#include "style/pvcssparser.h"
#include "style/pvcssscan.h"
#include "style/pvsheetnodes.h"
#include "style/pvstyleprops.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kMsgOpenSheetTitle = 30103;
constexpr PVUInt16 kMsgSheetFilter = 30104;

constexpr std::u16string_view kUntitled = u"Untitled.css";
// Stands in for the name of a removed child that had none, because an empty result of
// RemoveFirstPlainChild means that nothing was left to remove.
constexpr std::u16string_view kEmptyItem = u"$$$Empty Item!$$$";

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

template <class Pred>
std::u16string trimIf(std::u16string_view text, Pred pred, bool front = true, bool back = true) {
  std::size_t from = 0;
  std::size_t to = text.size();
  while (front && from < to && pred(text[from])) ++from;
  while (back && to > from && pred(text[to - 1])) --to;
  return std::u16string(text.substr(from, to - from));
}

std::u16string trim(std::u16string_view text) { return trimIf(text, isBlank); }

bool isNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

// Splits at the separators outside quotes and, with parentheses, outside parentheses.
std::vector<std::u16string> splitOutside(std::u16string_view text, std::u16string_view separators, bool parentheses) {
  // Pieces are trimmed but empty ones are kept: "a,,b" gives three, and an empty text gives one
  // empty piece. With commas and parentheses on, `rgb(1, 2), "a,b"` gives two.
  std::vector<std::u16string> pieces;
  char16_t quote = 0;
  int depth = 0;
  std::size_t start = 0;
  // The extra round at i == size pushes the last piece, even when a quote or parenthesis is still
  // open there.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    const char16_t c = end ? 0 : text[i];
    if (!end && quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (parentheses && c == u'(') {
      ++depth;
    } else if (parentheses && c == u')' && depth > 0) {
      --depth;
    } else if (end || (depth == 0 && separators.find(c) != std::u16string_view::npos)) {
      pieces.push_back(trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  return pieces;
}

// A value that calls a function: '(' at its start or after a name, with a ')' later.
bool callsFunction(std::u16string_view value) {
  // "rgb(1, 2, 3)" passes, since a name character stands right before the parenthesis; "Sans
  // (Wide)" does not, as a blank stands there, so it is quoted like other names with blanks.
  const std::size_t open = value.find(u'(');
  if (open == std::u16string_view::npos || value.find(u')', open) == std::u16string_view::npos) return false;
  return open == 0 || isNameChar(value[open - 1]);
}

// In these properties a value with blanks may be a sequence such as "chapter 1"; quotes would turn
// it into a CSS string.
bool keepsBlanksUnquoted(std::u16string_view property) {
  return pvEqualNoCase(property, u"content") || pvEqualNoCase(property, u"counter-increment") ||
         pvEqualNoCase(property, u"counter-reset");
}

bool joinsWithCommas(std::u16string_view property) {
  return pvEqualNoCase(property, u"font-family") || pvEqualNoCase(property, u"Title");
}

// Puts back the delimiters that keepCssComments took off.
void appendComment(std::u16string& out, const std::u16string& comment) {
  if (!comment.empty()) out += u" /*" + comment + u"*/";
}

// The name and values of a declaration, with its priority.
void writeDeclarationBody(std::u16string& out, const PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  out += name + u':';
  for (int v = 0; v < declaration.ChildCount(); ++v) {
    if (v > 0 && joinsWithCommas(name)) out += u',';
    const std::u16string value = declaration.Child(v)->GetSelector(0);
    // A value with a blank gets quotes unless it has them, calls a function or belongs to an
    // exempt property. The values Times New Roman and serif of font-family come out as
    // `font-family: "Times New Roman", serif`. value[0] exists because a blank was found.
    const bool quote = value.find(u' ') != std::u16string::npos && value[0] != u'"' && value[0] != u'\'' &&
                       !keepsBlanksUnquoted(name) && !callsFunction(value);
    out += quote ? u" \"" + value + u"\"" : u" " + value;
  }
  if (!declaration.Priority().empty()) out += u" ! " + declaration.Priority();
}

// The name follows the leading text directly, so any blank or line end between them has to be part
// of that text.
void writeDeclaration(std::u16string& out, const PVCssRuleItem& declaration) {
  out += declaration.Leading();
  writeDeclarationBody(out, declaration);
  out += u';';
  appendComment(out, declaration.GetComment(0));
}

// The first rule starts without an empty line, later ones are set off by one: a lone p with color
// red gives "p {", "  color: red;" and "}" on three lines.
void writeItem(std::u16string& out, const PVCssRuleItem& source) {
  // Handled before RemovePlainChildren, because the address is itself a childless child and would
  // be dropped when it does not begin with "url".
  if (source.GetSelector(0) == u"@import") {
    if (!source.Leading().empty()) out += u"\r\n" + source.Leading();
    out += u"\r\n@import " + source.ChildSelector(0) + u";";
    appendComment(out, source.GetComment(0));
    out += u"\r\n";
    return;
  }
  // Works on a copy, so writing the sheet leaves declarations without values in the tree.
  PVCssRuleItem item(source);
  item.RemovePlainChildren();
  if (!item.Leading().empty()) out += u"\r\n" + item.Leading();
  if (!out.empty()) out += u"\r\n";
  for (int s = 0; s < item.SelectorCount(); ++s) {
    if (s > 0) out += u", ";
    out += item.GetSelector(s);
    appendComment(out, item.GetComment(s));
  }
  // An at-rule without entries, such as @namespace, is a statement and ends in a semicolon instead
  // of a block.
  if (item.IsAtRule() && item.ChildCount() == 0) {
    out += u";\r\n";
    return;
  }
  out += u" {";
  for (int d = 0; d < item.ChildCount(); ++d) {
    out += u"\r\n  ";
    writeDeclaration(out, *item.Child(d));
  }
  out += u"\r\n}" + item.Trailing() + u"\r\n";
}

// With inOrder the children must agree place by place; otherwise each child of a may match one
// anywhere in b.
bool sameChildren(const PVCssRuleItem& a, const PVCssRuleItem& b, bool inOrder) {
  if (a.ChildCount() != b.ChildCount()) return false;
  for (int i = 0; i < a.ChildCount(); ++i) {
    if (inOrder) {
      if (!a.Child(i)->Equals(*b.Child(i))) return false;
      continue;
    }
    bool found = false;
    for (int j = 0; j < b.ChildCount() && !found; ++j) found = a.Child(i)->Equals(*b.Child(j));
    if (!found) return false;
  }
  return true;
}

bool isRuleWithDeclarations(const PVCssRuleItem& item) { return item.ChildCount() > 0 && !item.IsAtRule(); }

}  // namespace

// --- PVCssRuleItem ---------------------------------------------------------

PVCssRuleItem::PVCssRuleItem(std::u16string_view selectorText, std::u16string_view comment) {
  const std::size_t comma = selectorText.find(u',');
  const std::size_t open = selectorText.find(u'(');
  const std::size_t close = selectorText.find(u')');
  // When the first comma lies between the first parentheses, the whole text stays one selector:
  // ":not(a, b)" is one, "a, b" two. An empty text still makes one empty selector.
  const bool inParentheses = comma != std::u16string_view::npos && open != std::u16string_view::npos &&
                             close != std::u16string_view::npos && open < comma && comma < close;
  const std::vector<std::u16string> pieces =
      inParentheses ? std::vector<std::u16string>{trim(selectorText)} : splitOutside(selectorText, u",", false);
  for (const std::u16string& piece : pieces) {
    // selectors_ and comments_ run in parallel, one comment for each selector; here they all start
    // with the same one.
    selectors_.push_back(piece);
    comments_.emplace_back(comment);
  }
}

void PVCssRuleItem::Assign(const PVCssRuleItem& other) {
  if (this == &other) return;
  selectors_ = other.selectors_;
  comments_ = other.comments_;
  leading_ = other.leading_;
  trailing_ = other.trailing_;
  priority_ = other.priority_;
  namespaceFlag_ = other.namespaceFlag_;
  uri_ = other.uri_;
  prefix_ = other.prefix_;
  switch_ = other.switch_;
  // The children are copied in full before the old ones are released, so other may be a descendant
  // of this item.
  std::vector<std::unique_ptr<PVCssRuleItem>> children;
  for (const auto& child : other.children_) children.push_back(std::make_unique<PVCssRuleItem>(*child));
  children_ = std::move(children);
}

std::u16string PVCssRuleItem::GetSelector(int n) const {
  return n >= 0 && n < SelectorCount() ? selectors_[std::size_t(n)] : std::u16string();
}

std::u16string PVCssRuleItem::GetComment(int n) const {
  return n >= 0 && n < int(comments_.size()) ? comments_[std::size_t(n)] : std::u16string();
}

void PVCssRuleItem::SetSelector(int n, std::u16string_view text) {
  if (n >= 0 && n < SelectorCount()) selectors_[std::size_t(n)] = std::u16string(text);
}

void PVCssRuleItem::SetComment(int n, std::u16string_view text) {
  if (n >= 0 && n < int(comments_.size())) comments_[std::size_t(n)] = std::u16string(text);
}

// Takes the text as it is, commas included, which the constructor would split. It also resets the
// comments, so a SetComment has to come after it.
void PVCssRuleItem::SetOnlySelector(std::u16string_view text) {
  selectors_.assign(1, std::u16string(text));
  comments_.assign(1, std::u16string());
}

void PVCssRuleItem::AddSelector(std::u16string_view selector, std::u16string_view comment) {
  // Empty selectors, such as the one an empty constructor text leaves, make way for the real one.
  // Going backwards keeps the indices still to be visited valid.
  for (std::size_t i = selectors_.size(); i-- > 0;)
    if (selectors_[i].empty()) RemoveSelector(int(i));
  selectors_.emplace_back(selector);
  comments_.emplace_back(comment);
}

void PVCssRuleItem::RemoveSelector(int n) {
  if (n < 0 || n >= SelectorCount()) return;
  selectors_.erase(selectors_.begin() + n);
  if (n < int(comments_.size())) comments_.erase(comments_.begin() + n);
}

std::u16string PVCssRuleItem::SelectorText() const {
  std::u16string text;
  for (std::size_t i = 0; i < selectors_.size(); ++i) text += (i ? u", " : u"") + selectors_[i];
  return text;
}

void PVCssRuleItem::SetNamespace(std::u16string prefix, std::u16string uri) {
  prefix_ = std::move(prefix);
  uri_ = std::move(uri);
  namespaceFlag_ = true;
}

// Inserts a copy; the caller keeps its item. An item whose first selector is empty is refused.
bool PVCssRuleItem::AddChild(const PVCssRuleItem& item, bool atHead) {
  if (item.GetSelector(0).empty()) return false;
  InsertChild(atHead ? 0 : ChildCount(), std::make_unique<PVCssRuleItem>(item));
  return true;
}

PVCssRuleItem& PVCssRuleItem::AddNewChild(std::u16string_view selectorText, std::u16string_view comment) {
  children_.push_back(std::make_unique<PVCssRuleItem>(selectorText, comment));
  return *children_.back();
}

// A position out of range is moved to the nearest end, so the item is always inserted.
void PVCssRuleItem::InsertChild(int at, std::unique_ptr<PVCssRuleItem> item) {
  at = std::clamp(at, 0, ChildCount());
  children_.insert(children_.begin() + at, std::move(item));
}

// Ownership passes to the caller. An index out of range gives null and leaves the children alone.
std::unique_ptr<PVCssRuleItem> PVCssRuleItem::TakeChild(int n) {
  if (n < 0 || n >= ChildCount()) return nullptr;
  std::unique_ptr<PVCssRuleItem> child = std::move(children_[std::size_t(n)]);
  children_.erase(children_.begin() + n);
  return child;
}

// The whole selector list must agree, in order and in case: "a, b" does not find "b, a". The tree
// keeps ownership of the result.
PVCssRuleItem* PVCssRuleItem::FindChild(const std::vector<std::u16string>& selectors) const {
  for (const auto& child : children_)
    if (child->selectors_ == selectors) return child.get();
  return nullptr;
}

std::u16string PVCssRuleItem::ChildSelector(int n) const {
  const PVCssRuleItem* child = Child(n);
  return child ? child->GetSelector(0) : std::u16string();
}

// Childless items starting with "@" or "url" do not count as plain, so statements such as
// @namespace survive RemovePlainChildren.
bool PVCssRuleItem::IsPlainChildless() const {
  if (!children_.empty()) return false;
  const std::u16string first = GetSelector(0);
  if (first.empty()) return true;
  return first[0] != u'@' && !(first.size() >= 3 && pvEqualNoCase(std::u16string_view(first).substr(0, 3), u"url"));
}

std::u16string PVCssRuleItem::RemoveFirstPlainChild() {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!children_[i]->IsPlainChildless()) continue;
    std::u16string name = children_[i]->GetSelector(0);
    children_.erase(children_.begin() + std::ptrdiff_t(i));
    return name.empty() ? std::u16string(kEmptyItem) : name;
  }
  return {};
}

void PVCssRuleItem::RemovePlainChildren() {
  while (!RemoveFirstPlainChild().empty()) {
  }
}

// Leading and trailing text do not count, but comments and priority do: "color: red" differs from
// "color: red ! important".
bool PVCssRuleItem::Equals(const PVCssRuleItem& other) const {
  return selectors_ == other.selectors_ && comments_ == other.comments_ && priority_ == other.priority_ &&
         sameChildren(*this, other, true);
}

// The order of the declarations does not matter, but that of the values within each does, since
// Equals compares them in order: "margin: 0 auto" is not "margin: auto 0".
bool PVCssRuleItem::SameDeclarations(const PVCssRuleItem& other) const { return sameChildren(*this, other, false); }

// A declaration present on both sides is overwritten in its place, priority included, and others
// are appended: "color: red" merged with "color: blue; margin: 0" gives "color: blue; margin: 0".
// At-rules are appended without a search.
void PVCssRuleItem::MergeDeclarations(const PVCssRuleItem& other) {
  for (const auto& child : other.children_) {
    PVCssRuleItem* mine = child->IsAtRule() ? nullptr : FindChild(child->selectors_);
    if (mine)
      mine->Assign(*child);
    else
      children_.push_back(std::make_unique<PVCssRuleItem>(*child));
  }
}

// Replaces the rule with the same selectors or appends the item. The old rule keeps its place,
// comments, priority and leading text; declarations and trailing text come from the item.
void PVCssRuleItem::PutRule(const PVCssRuleItem& item) {
  if (PVCssRuleItem* existing = FindChild(item.selectors_)) {
    PVCssRuleItem replacement(item);
    replacement.comments_ = existing->comments_;
    replacement.priority_ = existing->priority_;
    replacement.leading_ = existing->leading_;
    existing->Assign(replacement);
  } else {
    children_.push_back(std::make_unique<PVCssRuleItem>(item));
  }
  // Also removes the rule just put when it has no declarations, so putting an empty ordinary rule
  // deletes the one with its selectors.
  RemovePlainChildren();
}

// Joins rules with equal declarations into the last of them: "h1 {color: red}" and "h2 {color:
// red}" become "h2, h1 {color: red}" where h2 stood.
void PVCssRuleItem::GroupEqualDeclarations() {
  for (std::size_t i = children_.size(); i-- > 0;) {
    PVCssRuleItem& rule = *children_[i];
    if (!isRuleWithDeclarations(rule)) continue;
    for (std::size_t j = 0; j < children_.size(); ++j) {
      PVCssRuleItem& other = *children_[j];
      if (j == i || !isRuleWithDeclarations(other) || !rule.SameDeclarations(other)) continue;
      for (int s = 0; s < other.SelectorCount(); ++s) rule.AddSelector(other.GetSelector(s), other.GetComment(s));
      // The emptied rule stays in the list until the loops are done, so i and j remain valid;
      // isRuleWithDeclarations passes over it meanwhile.
      other.ClearChildren();
    }
  }
  RemovePlainChildren();
}

// Moves declarations down into the later rule with the same selectors: "p {color: red; margin: 0}"
// and a later "p {color: blue}" leave one p at the later place, with color blue and margin 0.
void PVCssRuleItem::MergeSameSelectors() {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    PVCssRuleItem& rule = *children_[i];
    if (!isRuleWithDeclarations(rule)) continue;
    for (std::size_t j = i + 1; j < children_.size(); ++j) {
      PVCssRuleItem& other = *children_[j];
      if (other.IsAtRule() || other.selectors_ != rule.selectors_) continue;
      // The later rule wins where both declare a property, as in the cascade.
      PVCssRuleItem merged;
      merged.children_ = std::move(rule.children_);
      rule.children_.clear();
      merged.MergeDeclarations(other);
      other.children_ = std::move(merged.children_);
      // One step is enough: with equal rules at 0, 3 and 7, rule 0 goes into 3, and 3 into 7 once
      // i gets there.
      break;
    }
  }
  RemovePlainChildren();
}

// Changes this item only, not its children. The result tells whether anything was renamed.
bool PVCssRuleItem::RenameNamespacePrefix(std::u16string_view oldPrefix, std::u16string_view newPrefix) {
  bool changed = false;
  if (!prefix_.empty() && prefix_ == oldPrefix) {
    prefix_ = std::u16string(newPrefix);
    changed = true;
  }
  for (std::u16string& selector : selectors_) {
    if (namespaceFlag_) {
      std::u16string_view rest = selector;
      constexpr std::u16string_view separators = u" \t\v\r\n(";
      // With '(' among the separators, "@namespace x url(...)" yields the tokens "@namespace", "x"
      // and "url". A default namespace has "url" in second place and is left alone unless that is
      // the old prefix.
      if (nextToken(&rest, separators) != u"@namespace") continue;
      if (nextToken(&rest, separators) != oldPrefix) continue;
      // Kept before the next token is taken, because nextToken consumes "url" and the parenthesis,
      // which the rebuilt selector still needs.
      std::u16string_view afterPrefix = rest;
      if (!pvEqualNoCase(nextToken(&rest, separators), u"url")) continue;
      selector = u"@namespace " + std::u16string(newPrefix) + u" " + trim(afterPrefix);
      changed = true;
      continue;
    }
    // In an ordinary selector the prefix must stand at the very start: renaming x to y turns
    // "x|para" into "y|para".
    const std::size_t end = selector.find_first_of(u"| ");
    if (end == std::u16string::npos || std::u16string_view(selector).substr(0, end) != oldPrefix) continue;
    if (std::u16string_view(selector).substr(0, end).find_first_of(u" \t\v;:@") != std::u16string_view::npos) continue;
    selector = std::u16string(newPrefix) + u"|" + selector.substr(end + 1);
    changed = true;
  }
  return changed;
}

// --- Reading ---------------------------------------------------------------

class PVCssSheetDoc::Reader : public PVCssHandler {
public:
  explicit Reader(PVCssSheetDoc& doc) : doc_(doc) {}

  void OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string&) override {
    const std::u16string& keyword = item->Text(2);
    const std::u16string body = trim(item->Text(4));
    // An at-rule ends the selector group, so the next selector starts a new rule.
    rule_ = nullptr;
    // Switches are not appended in reading order like other at-rules; AddSwitch picks their place.
    if (keyword == u"@pv-plus-minus") return Switch(PVCssRuleItem::kPlusMinus, *item);
    if (keyword == u"@pv-structure-view-icons") return Switch(PVCssRuleItem::kStructureViewIcons, *item);
    if (keyword == u"@pv-start-only-tags") return Switch(PVCssRuleItem::kStartOnlyTags, *item);
    auto made = std::make_unique<PVCssRuleItem>();
    made->SetLeading(trim(item->Text(1)));
    if (keyword == u"@meta") {
      made->SetOnlySelector(u"@meta");
      made->SetComment(0, keepCssComments(item->Text(3)));
      ReadMetaEntries(*made, body);
    } else if (keyword == u"@import") {
      made->SetOnlySelector(u"@import");
      made->SetComment(0, keepCssComments(item->Text(7)));
      made->AddNewChild(u"", u"").SetOnlySelector(body);
    } else if (keyword == u"@namespace") {
      std::u16string spaced = body;
      // Line ends and tabs become spaces, so the stored selector stays on one line; the prefix and
      // address are read from the unchanged body.
      std::replace_if(spaced.begin(), spaced.end(), isBlank, u' ');
      made->SetOnlySelector(u"@namespace " + spaced);
      std::u16string prefix, uri;
      splitCssPrefixValue(body, true, &prefix, &uri);
      made->SetNamespace(prefix, uri);
    } else {
      made->SetOnlySelector(body.empty() ? keyword : keyword + u" " + body);
    }
    doc_.root_.InsertChild(doc_.root_.ChildCount(), std::move(made));
  }

  // The space before a rule stands on its selector group.
  void OnSelectorGroup(std::unique_ptr<PVCssItem> item) override { groupBefore_ = std::move(item->Text(1)); }

  void OnSelector(std::unique_ptr<PVCssItem> item) override {
    const std::u16string comment = keepCssComments(item->Text(4) + item->Text(5));
    // While rule_ is set, selectors belong to the same group: "a, b { }" makes one item with two
    // selectors.
    if (rule_) return rule_->AddSelector(item->Normalized(), comment);
    auto made = std::make_unique<PVCssRuleItem>(item->Normalized(), comment);
    made->SetLeading(trim(groupBefore_ + item->Text(1)));
    groupBefore_.clear();
    // The raw pointer stays valid while root_ grows, because the list holds the items through
    // unique_ptr.
    rule_ = made.get();
    doc_.root_.InsertChild(doc_.root_.ChildCount(), std::move(made));
  }

  void OnPropertyName(std::unique_ptr<PVCssItem> item) override {
    PVCssRuleItem* rule = LastTop();
    // Declarations reported while an at-rule is the last top item are dropped.
    if (!rule || rule->IsAtRule()) return;
    std::u16string name = item->Normalized();
    // Names are stored in lower case, which the exact comparisons in FindChild and with
    // "font-family" rely on.
    for (char16_t& c : name) c = pvToLower(c);
    PVCssRuleItem& declaration = rule->AddNewChild(u"", u"");
    declaration.SetOnlySelector(name);
    declaration.SetComment(0, keepCssComments(item->Text(4) + item->Text(5)));
    // Only the front is trimmed, since writeDeclaration puts the name straight after this text.
    declaration.SetLeading(trimIf(item->Text(1), isBlank, true, false));
  }

  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override {
    PVCssRuleItem* rule = LastTop();
    // A value belongs to the declaration added last, so OnPropertyName has to come before it.
    PVCssRuleItem* declaration = rule && !rule->IsAtRule() ? rule->Child(rule->ChildCount() - 1) : nullptr;
    if (!declaration) return;
    // Comments after the name and after the value are joined into one, written behind the
    // semicolon.
    std::u16string comment = declaration->GetComment(0) + keepCssComments(item->Text(4) + item->Text(5));
    if (comment == u" ") comment.clear();
    declaration->SetComment(0, comment);
    // Comments go first, so that a '!' inside one is not taken for the start of the priority. "red
    // !important" then leaves the value "red" and the priority "important".
    std::u16string value = stripCssComments(item->Normalized());
    if (const int bang = findOutsideQuotes(value, u'!'); bang >= 0) {
      declaration->SetPriority(trim(std::u16string_view(value).substr(std::size_t(bang) + 1)));
      value.erase(std::size_t(bang));
    }
    // Font families split at commas only, so Times New Roman stays one value; elsewhere "1px solid
    // rgb(0, 0, 0)" gives three. Empty pieces, as between a comma and a blank, are skipped.
    const bool fontFamily = declaration->GetSelector(0) == u"font-family";
    for (const std::u16string& piece : splitOutside(value, fontFamily ? u"," : u", \t\r\n", true))
      if (!piece.empty()) declaration->AddNewChild(u"", u"").SetOnlySelector(piece);
  }

  void OnBlockEnd(std::unique_ptr<PVCssItem> item) override {
    if (PVCssRuleItem* rule = LastTop()) rule->SetTrailing(trim(item->Text(2)));
    rule_ = nullptr;
  }

  void OnTrailingText(std::unique_ptr<PVCssItem> item) override {
    doc_.root_.SetTrailing(trim(item->Text(1)));
    rule_ = nullptr;
  }

private:
  PVCssRuleItem* LastTop() const { return doc_.root_.Child(doc_.root_.ChildCount() - 1); }

  void Switch(PVCssRuleItem::SwitchKind kind, const PVCssItem& item) {
    doc_.AddSwitch(kind);
    // AddSwitch does not report the place it chose, so the new item is found by its kind.
    for (int i = 0; i < doc_.root_.ChildCount(); ++i)
      if (doc_.root_.Child(i)->GetSwitchKind() == kind) doc_.root_.Child(i)->SetLeading(trim(item.Text(1)));
  }

  // "name: value;" entries of the block, the values trimmed and unquoted.
  static void ReadMetaEntries(PVCssRuleItem& meta, std::u16string_view body) {
    // `{ Title: "My Sheet"; }` gives a child Title with the child My Sheet. The blank piece after
    // the last semicolon has no colon and is skipped.
    if (!body.empty() && body.front() == u'{') body.remove_prefix(1);
    if (!body.empty() && body.back() == u'}') body.remove_suffix(1);
    for (const std::u16string& entry : splitOutside(body, u";", false)) {
      const std::size_t colon = entry.find(u':');
      if (colon == std::u16string::npos) continue;
      std::u16string value = trim(std::u16string_view(entry).substr(colon + 1));
      value.erase(std::remove(value.begin(), value.end(), u'"'), value.end());
      PVCssRuleItem& child = meta.AddNewChild(u"", u"");
      child.SetOnlySelector(trim(std::u16string_view(entry).substr(0, colon)));
      if (!value.empty()) child.AddNewChild(u"", u"").SetOnlySelector(value);
    }
  }

  PVCssSheetDoc& doc_;
  // The rule whose selectors are being read, owned by root_; null between rules.
  PVCssRuleItem* rule_ = nullptr;
  std::u16string groupBefore_;
};

// --- PVCssSheetDoc ---------------------------------------------------------

PVCssSheetDoc::PVCssSheetDoc() = default;
PVCssSheetDoc::~PVCssSheetDoc() = default;

void PVCssSheetDoc::ClearRules() { root_ = PVCssRuleItem(); }

// Replaces the present rules. The text has no file behind it, so the untitled name is returned;
// Open ignores that and returns its path.
std::u16string PVCssSheetDoc::LoadText(std::u16string_view text) {
  ClearRules();
  Reader reader(*this);
  PVCssParser parser(text, reader, PVCssParser::kSheet, u"");
  parser.Parse();
  return std::u16string(kUntitled);
}

std::u16string withCssExtension(std::u16string path) {
  // A dot counts only after the last slash: "a.b/sheet" becomes "a.b/sheet.css", while
  // "a/sheet.txt" stays.
  const std::size_t slash = path.find_last_of(u"/\\");
  const std::size_t dot = path.find_last_of(u'.');
  if (dot == std::u16string::npos || (slash != std::u16string::npos && dot < slash)) path += u".css";
  return path;
}

// Returns the path opened, an empty string when the user cancels, which leaves the present sheet
// untouched, or the untitled name when the file cannot be read.
std::u16string PVCssSheetDoc::Open(std::u16string path) {
  if (path.empty()) {
    // Without a name the user picks the sheet; cancelling opens nothing.
    std::optional<std::u16string> chosen =
        pvUserInterface().ChooseFile(pvU16View(pvLoadMessage(kMsgOpenSheetTitle)), pvU16View(pvLoadMessage(kMsgSheetFilter)));
    if (!chosen || chosen->empty()) return {};
    path = std::move(*chosen);
  }
  path = withCssExtension(std::move(path));
  PVWChar* text = pvReadCssFileEx(path.c_str(), &encoding_, &hasBOM_);
  if (!text) {
    // An unreadable file leaves an empty sheet with default encoding settings, so a later Save
    // does not use those of the sheet before.
    ClearRules();
    encoding_ = PVFileEncoding::SingleByte;
    hasBOM_ = false;
    return std::u16string(kUntitled);
  }
  LoadText(text);
  // The buffer belongs to this function and is released once the parser is done with it.
  pvFree(text);
  return path;
}

std::u16string PVCssSheetDoc::Text() const {
  std::u16string text;
  text.reserve(1024);
  for (int i = 0; i < root_.ChildCount(); ++i) WriteRule(text, *root_.Child(i));
  return text + root_.Trailing();
}

void PVCssSheetDoc::WriteRule(std::u16string& out, const PVCssRuleItem& rule) { writeItem(out, rule); }

// Gives the declarations on their own, without selectors or the comments behind them, such as
// "color: red; margin: 0" with no semicolon at the end. Names that isStyleProperty rejects are
// left out.
std::u16string pvCssPreviewText(const PVCssRuleItem& rule) {
  PVCssRuleItem item(rule);
  item.RemovePlainChildren();
  std::u16string out;
  for (int d = 0; d < item.ChildCount(); ++d) {
    const PVCssRuleItem& declaration = *item.Child(d);
    if (!isStyleProperty(declaration.GetSelector(0))) continue;
    if (!out.empty()) out += u"; ";
    out += declaration.Leading();
    writeDeclarationBody(out, declaration);
  }
  return out;
}

// An empty path fails at once; otherwise the extension is added by the same rule as in Open, so
// both reach the same file.
bool PVCssSheetDoc::Save(std::u16string path) const {
  if (path.empty()) return false;
  return writeCssText(withCssExtension(std::move(path)), Text(), encoding_, hasBOM_);
}

// Needs the complete selector list in the rule's order; FindRuleOfSelector finds a rule by one of
// its selectors.
PVCssRuleItem* PVCssSheetDoc::FindRuleBySelectors(std::u16string_view selectorText) const {
  return root_.FindChild(splitOutside(selectorText, u",", false));
}

PVCssRuleItem* PVCssSheetDoc::FindRuleOfSelector(std::u16string_view selector, int* position) const {
  for (int i = 0; i < root_.ChildCount(); ++i) {
    const auto& selectors = root_.Child(i)->Selectors();
    const auto at = std::find(selectors.begin(), selectors.end(), selector);
    if (at == selectors.end()) continue;
    // -1 says that the selector is the rule's only one; in a group it is the index, 1 for b in "a,
    // b". Without a match position is not written.
    if (position) *position = selectors.size() < 2 ? -1 : int(at - selectors.begin());
    return root_.Child(i);
  }
  return nullptr;
}

// Gives the index among the top items of the first ordinary rule without declarations, or -1.
int PVCssSheetDoc::FirstPlainRule(std::u16string* selectorText) const {
  for (int i = 0; i < root_.ChildCount(); ++i) {
    const PVCssRuleItem& item = *root_.Child(i);
    if (item.ChildCount() > 0 || item.IsAtRule()) continue;
    if (selectorText) *selectorText = item.SelectorText();
    return i;
  }
  return -1;
}

bool PVCssSheetDoc::HasTitle() const {
  for (int i = 0; i < root_.ChildCount(); ++i) {
    const PVCssRuleItem& item = *root_.Child(i);
    if (item.GetSelector(0) == u"@meta" && item.ChildSelector(0) == u"Title") return true;
  }
  return false;
}

// When the sheet starts with @meta and has a title, n counts from the item after it: 0 then gives
// child 1.
PVCssRuleItem* PVCssSheetDoc::GetRule(int n) const {
  const bool titleFirst = HasTitle() && root_.ChildSelector(0) == u"@meta";
  return root_.Child(titleFirst ? n + 1 : n);
}

int PVCssSheetDoc::AddSwitch(PVCssRuleItem::SwitchKind kind) {
  static constexpr std::u16string_view names[] = {u"", u"@pv-plus-minus", u"@pv-structure-view-icons",
                                                  u"@pv-start-only-tags"};
  auto item = std::make_unique<PVCssRuleItem>();
  item->SetOnlySelector(names[kind]);
  item->SetSwitchKind(kind);
  int at = 0;
  while (at < root_.ChildCount() && root_.Child(at)->IsAtRule()) ++at;
  if (at == 0 && root_.ChildCount() > 0) at = 1;
  root_.InsertChild(at, std::move(item));
  return 0;
}

// --- Text helpers ----------------------------------------------------------

std::vector<std::u16string> splitCssList(std::u16string_view text, char16_t separator) {
  const int first = findOutsideQuotes(text, separator);
  // Without a separator outside quotes, or with one at the very start, the text comes back whole
  // as a single trimmed piece.
  if (first <= 0) return {trim(text)};
  return splitOutside(text, std::u16string_view(&separator, 1), false);
}

std::u16string stripCssComments(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
      const std::size_t end = text.find(u"*/", i + 2);
      // An unclosed comment swallows the rest of the text.
      if (end == std::u16string_view::npos) break;
      // Stops on the closing slash; the loop's own step then moves past it.
      i = end + 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::u16string keepCssComments(std::u16string_view text) {
  std::u16string out;
  for (std::size_t at = text.find(u"/*"); at != std::u16string_view::npos; at = text.find(u"/*", at)) {
    const std::size_t end = text.find(u"*/", at + 2);
    out += text.substr(at + 2, (end == std::u16string_view::npos ? text.size() : end) - at - 2);
    if (end == std::u16string_view::npos) break;
    at = end + 2;
  }
  return out;
}

// A quote is closed only by its own kind, so an apostrophe inside double quotes ends nothing. -1
// means not found.
int findOutsideQuotes(std::u16string_view text, char16_t c) {
  char16_t quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (quote) {
      if (text[i] == quote) quote = 0;
    } else if (text[i] == u'"' || text[i] == u'\'') {
      quote = text[i];
    } else if (text[i] == c) {
      return int(i);
    }
  }
  return -1;
}

// Reads the run of digits and upper-case A to F at the end of the text: "#1F" gives 1 * 16 + 15 =
// 31. No such run gives 0, and beyond eight digits only the last eight count.
std::uint32_t cssHexValue(std::u16string_view text) {
  std::size_t start = text.size();
  auto isHex = [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); };
  while (start > 0 && isHex(text[start - 1])) --start;
  std::uint32_t value = 0;
  for (std::size_t i = start; i < text.size(); ++i)
    value = value * 16 + std::uint32_t(text[i] <= u'9' ? text[i] - u'0' : text[i] - u'A' + 10);
  return value;
}

// 0x00112233 becomes 0x00332211. The top and green bytes stay, and a second call restores the
// value.
std::uint32_t swapRedBlue(std::uint32_t color) {
  return (color & 0xFF00FF00u) | ((color & 0xFFu) << 16) | ((color >> 16) & 0xFFu);
}

std::u16string nextToken(std::u16string_view* text, std::u16string_view separators) {
  std::size_t start = 0;
  while (start < text->size() && separators.find((*text)[start]) != std::u16string_view::npos) ++start;
  std::size_t end = start;
  while (end < text->size() && separators.find((*text)[end]) == std::u16string_view::npos) ++end;
  std::u16string token(text->substr(start, end - start));
  // Moves the caller's view past the token and one separator; further separators are skipped by
  // the next call. An empty token means that the text is used up.
  text->remove_prefix(end < text->size() ? end + 1 : end);
  return token;
}
