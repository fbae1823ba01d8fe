#include "style/pvsheetnodes.h"

#include "base/encoding/pvcharcodec.h"
#include "base/streams/pvtextfile.h"
#include "base/memory/pvheap.h"
#include "platform/text/pvcase.h"
#include "style/pvcsschars.h"
#include "style/pvcssparser.h"

#include <algorithm>

namespace {

bool isKind(const PVCssNode* node, PVCssItem::Kind kind) { return node && node->GetTokenKind() == kind; }

std::unique_ptr<PVCssNode> nodeWithText(PVCssItem::Kind kind, std::u16string_view text) {
  auto item = std::make_unique<PVCssItem>(kind);
  item->Text(3) = std::u16string(text);
  return std::make_unique<PVCssNode>(std::move(item));
}

std::unique_ptr<PVCssNode> copyChain(const PVCssNode* from) {
  std::unique_ptr<PVCssNode> first;
  PVCssNode* last = nullptr;
  for (; from; from = from->Next()) {
    auto copy = std::make_unique<PVCssNode>(*from);
    PVCssNode* raw = copy.get();
    if (last)
      last->LinkAfter(std::move(copy));
    else
      first = std::move(copy);
    last = raw;
  }
  return first;
}

PVCssNode* lastOf(PVCssNode* node) {
  while (node && node->Next()) node = node->Next();
  return node;
}

// Appends a slot, or the default text when the slot is empty.
void appendOr(std::u16string& out, const std::u16string& slot, std::u16string_view fallback) {
  out += slot.empty() ? std::u16string(fallback) : slot;
}

// The file writer's text of one node.
void writeNode(std::u16string& out, const PVCssNode& node) {
  const PVCssItem& item = node.Item();
  switch (item.kind) {
    case PVCssItem::kAtRule:
      for (const auto& text : item.texts) out += text;
      break;
    case PVCssItem::kSelector:
      out += item.Text(1) + item.Text(3) + item.Text(4);
      if (node.Terms()) {
        out += u'{';
        appendOr(out, item.Text(5), u"\r\n");
      } else {
        out += u',';
        out += item.Text(5);
      }
      break;
    case PVCssItem::kPropertyName:
      out += item.Text(1) + item.Text(3) + item.Text(4) + u':' + item.Text(5);
      break;
    case PVCssItem::kPropertyValue:
      out += item.Text(1) + item.Text(3) + item.Text(4) + u';';
      appendOr(out, item.Text(5), u"\r\n");
      break;
    case PVCssItem::kBlockEnd:
      out += item.Text(1) + u'}';
      appendOr(out, item.Text(2), u"\r\n");
      break;
    case PVCssItem::kTrailingText:
      out += item.Text(1);
      break;
    default:
      break;
  }
}

// The automation writer's text of one declaration node.
void writeDeclarationNode(std::u16string& out, const PVCssNode& node, bool withBlockEnd) {
  const PVCssItem& item = node.Item();
  switch (item.kind) {
    case PVCssItem::kPropertyName:
      writeNode(out, node);
      break;
    case PVCssItem::kPropertyValue:
      out += item.Text(1) + item.Text(3) + item.Text(4) + u';';
      appendOr(out, item.Text(5), u"\r\n");
      break;
    case PVCssItem::kBlockEnd:
      if (withBlockEnd) {
        out += u'}';
        appendOr(out, item.Text(2), u"\r\n");
      }
      break;
    default:
      break;
  }
}

// The text without a leading @charset rule and the white space after it.
std::u16string_view withoutCharset(std::u16string_view text) {
  constexpr std::u16string_view keyword = u"@charset";
  if (text.size() < keyword.size() || !pvEqualNoCase(text.substr(0, keyword.size()), keyword)) return text;
  const std::size_t semicolon = text.find(u';');
  if (semicolon == std::u16string_view::npos) return text;
  std::size_t rest = semicolon + 1;
  while (rest < text.size() && isCssSpace(text[rest])) ++rest;
  return text.substr(rest);
}

}  // namespace

// --- PVCssNode -------------------------------------------------------------

PVCssNode::PVCssNode(std::unique_ptr<PVCssItem> item) : item_(std::move(item)) {}

PVCssNode::PVCssNode(const PVCssNode& other) : item_(std::make_unique<PVCssItem>(*other.item_)) {}

PVCssNode::~PVCssNode() {
  // Long lists are freed in a loop, not by recursion.
  std::unique_ptr<PVCssNode> rest = std::move(next_);
  while (rest) rest = std::move(rest->next_);
}

const std::u16string* PVCssNode::GetTokenText() const {
  switch (item_->kind) {
    case PVCssItem::kSelector:
    case PVCssItem::kPropertyName:
    case PVCssItem::kPropertyValue:
      return &item_->Normalized();
    default:
      return nullptr;
  }
}

PVCssNode* PVCssNode::First() {
  PVCssNode* node = this;
  while (node->previous_) node = node->previous_;
  return node;
}

void PVCssNode::LinkAfter(std::unique_ptr<PVCssNode> node) {
  node->next_ = std::move(next_);
  if (node->next_) node->next_->previous_ = node.get();
  node->previous_ = this;
  next_ = std::move(node);
}

std::unique_ptr<PVCssNode> PVCssNode::UnlinkFromPrevious() {
  if (!previous_) return nullptr;
  std::unique_ptr<PVCssNode> self = std::move(previous_->next_);
  previous_->next_ = std::move(next_);
  if (previous_->next_) previous_->next_->previous_ = previous_;
  previous_ = nullptr;
  return self;
}

std::unique_ptr<PVCssNode> PVCssNode::DetachNext() {
  std::unique_ptr<PVCssNode> rest = std::move(next_);
  if (rest) rest->previous_ = nullptr;
  return rest;
}

bool PVCssNode::IsGroupMember() const {
  if (!terms_) return true;
  return previous_ && isKind(previous_, PVCssItem::kSelector) && !previous_->terms_;
}

PVCssNode* PVCssNode::GetDeclarations() const {
  if (terms_) return terms_.get();
  if (item_->kind != PVCssItem::kSelector) return nullptr;
  for (const PVCssNode* node = next_.get(); node; node = node->next_.get())
    if (node->terms_) return node->terms_.get();
  return nullptr;
}

std::unique_ptr<PVCssNode> PVCssNode::CopyRule() const {
  auto copy = std::make_unique<PVCssNode>(*this);
  copy->terms_ = copyChain(GetDeclarations());
  return copy;
}

void PVCssNode::SplitGroup() {
  if (!IsGroupMember()) return;
  if (!terms_) terms_ = copyChain(GetDeclarations());
  if (previous_ && isKind(previous_, PVCssItem::kSelector) && !previous_->terms_)
    previous_->terms_ = copyChain(previous_->GetDeclarations());
}

PVCssNode* PVCssNode::FindProperty(std::u16string_view name) const {
  const PVCssNode* node = item_->kind == PVCssItem::kSelector ? GetDeclarations() : next_.get();
  for (; node; node = node->next_.get())
    if (node->GetTokenKind() == PVCssItem::kPropertyName && pvEqualNoCase(node->item_->Normalized(), name))
      return const_cast<PVCssNode*>(node);
  return nullptr;
}

const std::u16string* PVCssNode::GetPropertyName(int n) const {
  for (const PVCssNode* node = GetDeclarations(); node; node = node->next_.get())
    if (node->GetTokenKind() == PVCssItem::kPropertyName && n-- == 0) return &node->item_->Normalized();
  return nullptr;
}

const std::u16string* PVCssNode::GetPropertyValue(std::u16string_view name) const {
  const PVCssNode* property = FindProperty(name);
  if (!property || !isKind(property->Next(), PVCssItem::kPropertyValue)) return nullptr;
  return &property->Next()->item_->Normalized();
}

bool PVCssNode::HasPropertyValue(std::u16string_view name, std::u16string_view value) const {
  const std::u16string* found = GetPropertyValue(name);
  return found && pvEqualNoCase(*found, value);
}

int PVCssNode::CountProperties() const {
  int count = 0;
  for (const PVCssNode* node = GetDeclarations(); node; node = node->next_.get())
    count += node->GetTokenKind() == PVCssItem::kPropertyName;
  return count;
}

PVCssNode* PVCssNode::EditableDeclarations() {
  if (PVCssNode* chain = GetDeclarations()) return chain;
  terms_ = std::make_unique<PVCssNode>(std::make_unique<PVCssItem>(PVCssItem::kBlockEnd));
  return terms_.get();
}

void PVCssNode::InsertBeforeBlockEnd(std::unique_ptr<PVCssNode> node) {
  PVCssNode* chain = EditableDeclarations();
  PVCssNode* last = lastOf(chain);
  if (last->GetTokenKind() != PVCssItem::kBlockEnd) return last->LinkAfter(std::move(node));
  if (last->previous_) return last->previous_->LinkAfter(std::move(node));
  // The block end opens the chain: the new node becomes the chain's owner.
  PVCssNode* owner = terms_ ? this : nullptr;
  for (PVCssNode* row = this; !owner && row; row = row->next_.get())
    if (row->terms_.get() == chain) owner = row;
  node->next_ = std::move(owner->terms_);
  node->next_->previous_ = node.get();
  owner->terms_ = std::move(node);
}

void PVCssNode::SetProperty(std::u16string_view name, std::u16string_view value) {
  if (PVCssNode* property = FindProperty(name)) {
    if (isKind(property->Next(), PVCssItem::kPropertyValue)) {
      // The value's own spacing stays, so the rule keeps its layout.
      PVCssItem& item = property->Next()->Item();
      item.Text(3) = std::u16string(value);
      item.Text(2) = item.Text(3);
    } else {
      property->LinkAfter(newCssValueNode(value));
    }
    return;
  }
  InsertBeforeBlockEnd(newCssPropertyNode(name));
  InsertBeforeBlockEnd(newCssValueNode(value));
}

void PVCssNode::RemoveProperty(std::u16string_view name) {
  PVCssNode* property = FindProperty(name);
  if (!property) return;
  if (isKind(property->Next(), PVCssItem::kPropertyValue)) property->Next()->UnlinkFromPrevious();
  if (property->previous_) {
    property->UnlinkFromPrevious();
    return;
  }
  // The property opens its chain: its owner takes the rest of the chain.
  for (PVCssNode* row = this; row; row = row->next_.get()) {
    if (row->terms_.get() != property) continue;
    std::unique_ptr<PVCssNode> removed = std::move(row->terms_);
    row->terms_ = std::move(removed->next_);
    if (row->terms_) row->terms_->previous_ = nullptr;
    return;
  }
}

// --- PVCssRowList ----------------------------------------------------------

PVCssNode* PVCssRowList::GetSiblingAt(int n) const {
  if (n < 0) return nullptr;
  PVCssNode* node = first_.get();
  while (node && n-- > 0) node = node->Next();
  return node;
}

int PVCssRowList::Count() const {
  int count = 0;
  for (const PVCssNode* node = first_.get(); node; node = node->Next()) ++count;
  return count;
}

std::unique_ptr<PVCssNode> PVCssRowList::RemoveAt(int n) {
  PVCssNode* node = GetSiblingAt(n);
  if (!node) return nullptr;
  if (node != first_.get()) return node->UnlinkFromPrevious();
  std::unique_ptr<PVCssNode> removed = std::move(first_);
  first_ = removed->DetachNext();
  return removed;
}

void PVCssRowList::InsertAt(int n, std::unique_ptr<PVCssNode> node) {
  PVCssNode* at = GetSiblingAt(n);
  if (!at) {
    if (PVCssNode* last = lastOf(first_.get()))
      last->LinkAfter(std::move(node));
    else
      first_ = std::move(node);
    return;
  }
  if (at->Previous()) return at->Previous()->LinkAfter(std::move(node));
  first_->previous_ = node.get();
  node->next_ = std::move(first_);
  first_ = std::move(node);
}

void PVCssRowList::Append(std::unique_ptr<PVCssNode> node) {
  PVCssNode* last = lastOf(first_.get());
  if (last && last->GetTokenKind() == PVCssItem::kTrailingText)
    InsertAt(Count() - 1, std::move(node));
  else
    InsertAt(Count(), std::move(node));
}

int PVCssRowList::IndexOfSelector(const PVCssNode& selector) const {
  const std::u16string* text = selector.GetTokenText();
  if (selector.GetTokenKind() != PVCssItem::kSelector || !text || text->empty()) return -1;
  int index = 0;
  for (const PVCssNode* node = first_.get(); node; node = node->Next(), ++index)
    if (node->GetTokenKind() == PVCssItem::kSelector && node->Item().Normalized() == *text) return index;
  return -1;
}

int PVCssRowList::IndexOfSelector(const PVCssNode& selector, int occurrence) const {
  const int first = IndexOfSelector(selector);
  if (first < 0 || occurrence <= 0) return first;
  const std::u16string& text = *selector.GetTokenText();
  int index = 0;
  for (const PVCssNode* node = first_.get(); node; node = node->Next(), ++index)
    if (node->GetTokenKind() == PVCssItem::kSelector && node->Item().Normalized() == text && occurrence-- == 0)
      return index;
  return first;
}

int PVCssRowList::OccurrenceAt(int index) const {
  const PVCssNode* at = GetSiblingAt(index);
  if (!at || at->GetTokenKind() != PVCssItem::kSelector) return 0;
  int before = 0;
  for (const PVCssNode* node = first_.get(); node != at; node = node->Next())
    before += node->GetTokenKind() == PVCssItem::kSelector && node->Item().Normalized() == at->Item().Normalized();
  return before;
}

int PVCssRowList::IndexOfSelectorText(std::u16string_view text) const {
  return IndexOfSelector(*makeCssRuleNode(text));
}

// --- PVCssTreeBuilder ------------------------------------------------------

PVCssRowList PVCssTreeBuilder::ParseText(std::u16string_view text) {
  PVCssTreeBuilder builder(text);
  PVCssParser parser(text, builder, PVCssParser::kSheet, u"");
  parser.Parse();
  return std::move(builder.rows_);
}

PVCssRowList PVCssTreeBuilder::ParseFile(const std::u16string& path, PVFileEncoding* encoding, bool* hasBOM) {
  if (path.empty()) return {};
  PVWChar* text = pvReadCssFileEx(path.c_str(), encoding, hasBOM);
  if (!text) return {};
  PVCssRowList rows = ParseText(text);
  pvFree(text);
  return rows;
}

void PVCssTreeBuilder::AppendRow(std::unique_ptr<PVCssNode> node) { rows_.Append(std::move(node)); }

void PVCssTreeBuilder::AppendTerm(std::unique_ptr<PVCssNode> node) {
  if (!rule_->Terms())
    rule_->SetTerms(std::move(node));
  else
    lastOf(rule_->Terms())->LinkAfter(std::move(node));
}

void PVCssTreeBuilder::TakeGroupTail() {
  if (rule_ && !rule_->Terms() && rule_->Item().Text(5).empty()) rule_->Item().Text(5) = std::move(groupTail_);
  groupTail_.clear();
}

void PVCssTreeBuilder::OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string&) {
  AppendRow(std::make_unique<PVCssNode>(std::move(item)));
  pendingProperty_.reset();
}

void PVCssTreeBuilder::OnSelectorGroup(std::unique_ptr<PVCssItem> item) {
  groupBefore_ = std::move(item->Text(1));
  groupTail_ = std::move(item->Text(5));
}

void PVCssTreeBuilder::OnSelector(std::unique_ptr<PVCssItem> item) {
  item->Text(1).insert(0, groupBefore_);
  groupBefore_.clear();
  auto node = std::make_unique<PVCssNode>(std::move(item));
  rule_ = node.get();
  AppendRow(std::move(node));
  pendingProperty_.reset();
}

void PVCssTreeBuilder::OnPropertyName(std::unique_ptr<PVCssItem> item) {
  TakeGroupTail();
  if (item->valid) pendingProperty_ = std::make_unique<PVCssNode>(std::move(item));
}

void PVCssTreeBuilder::OnPropertyValue(std::unique_ptr<PVCssItem> item) {
  if (!item->valid || !pendingProperty_ || !rule_) return;
  // A last value without ';' gets one written right after it: the space
  // that stood before the '}' then follows the ';'.
  const std::size_t end = std::size_t(item->start) + item->length + item->Text(4).size();
  if (item->Text(5).empty() && (end >= text_.size() || text_[end] != u';')) std::swap(item->Text(4), item->Text(5));
  AppendTerm(std::move(pendingProperty_));
  AppendTerm(std::make_unique<PVCssNode>(std::move(item)));
}

void PVCssTreeBuilder::OnBlockEnd(std::unique_ptr<PVCssItem> item) {
  TakeGroupTail();
  if (rule_) AppendTerm(std::make_unique<PVCssNode>(std::move(item)));
  pendingProperty_.reset();
  rule_ = nullptr;
}

void PVCssTreeBuilder::OnTrailingText(std::unique_ptr<PVCssItem> item) {
  AppendRow(std::make_unique<PVCssNode>(std::move(item)));
  rule_ = nullptr;
}

// --- Node makers -----------------------------------------------------------

std::u16string escapeCssDots(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'.' && (i == 0 || text[i - 1] != u'\\')) out += u'\\';
    out += text[i];
  }
  return out;
}

std::unique_ptr<PVCssNode> makeCssRuleNode(std::u16string_view selectorText) {
  auto item = std::make_unique<PVCssItem>(PVCssItem::kSelector);
  item->Text(3) = escapeCssDots(selectorText);
  item->Text(2) = item->Text(3);
  auto node = std::make_unique<PVCssNode>(std::move(item));
  node->SetTerms(std::make_unique<PVCssNode>(std::make_unique<PVCssItem>(PVCssItem::kBlockEnd)));
  return node;
}

std::unique_ptr<PVCssNode> newCssPropertyNode(std::u16string_view name) {
  return nodeWithText(PVCssItem::kPropertyName, name);
}

std::unique_ptr<PVCssNode> newCssValueNode(std::u16string_view value) {
  return nodeWithText(PVCssItem::kPropertyValue, value);
}

// --- Writers ---------------------------------------------------------------

std::u16string cssSheetText(const PVCssNode* first) {
  std::u16string text;
  text.reserve(1024);
  for (const PVCssNode* row = first; row; row = row->Next()) {
    writeNode(text, *row);
    for (const PVCssNode* term = row->Terms(); term; term = term->Next()) writeNode(text, *term);
  }
  return text;
}

bool writeCssText(const std::u16string& path, std::u16string_view text, PVFileEncoding encoding, bool withBOM) {
  if (encoding == PVFileEncoding::SingleByte && pvHasWideChars(text.size(), text.data())) {
    text = withoutCharset(text);
    encoding = PVFileEncoding::Utf16LE;
    withBOM = true;
  }
  return pvTryWriteTextFile(path.c_str(), encoding, withBOM, text.data(), text.size());
}

bool writeCssFile(const PVCssNode* first, const std::u16string& path, PVFileEncoding encoding, bool withBOM) {
  while (first && first->Previous()) first = first->Previous();
  return writeCssText(path, cssSheetText(first), encoding, withBOM);
}

std::u16string cssDeclarationsText(const PVCssNode& rule) {
  std::u16string text;
  for (const PVCssNode* term = rule.GetDeclarations(); term; term = term->Next())
    writeDeclarationNode(text, *term, false);
  return text;
}

std::u16string cssRuleText(const PVCssNode& rule) {
  std::u16string text;
  const PVCssItem& item = rule.Item();
  if (item.kind == PVCssItem::kSelector) text += item.Text(1) + item.Text(3) + item.Text(4) + u"{ ";
  for (const PVCssNode* term = rule.GetDeclarations(); term; term = term->Next())
    writeDeclarationNode(text, *term, true);
  return text;
}

// --- Editor services -------------------------------------------------------

PVCssRowList findMatchingCssRules(const PVCssRowList& rows, const PVNode* element, const PVCssContext& context,
                                  PVCssSelector::Pseudo pseudo) {
  std::vector<std::unique_ptr<PVCssNode>> found;
  PVUInt32 order = 0;
  for (const PVCssNode* node = rows.First(); node; node = node->Next()) {
    if (node->GetTokenKind() != PVCssItem::kSelector) continue;
    auto selector = readCssSelector(node->Item().Normalized(), order++);
    if (!selector || selector->GetPseudo() != pseudo || !selector->Matches(element, context)) continue;
    auto copy = node->CopyRule();
    copy->SetSelector(std::move(selector));
    found.push_back(std::move(copy));
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    const PVCssSelector& x = *a->GetSelector();
    const PVCssSelector& y = *b->GetSelector();
    if (x.GetSpecificity() != y.GetSpecificity()) return x.GetSpecificity() > y.GetSpecificity();
    return x.GetOrder() > y.GetOrder();
  });
  PVCssRowList result;
  for (auto& node : found) result.InsertAt(result.Count(), std::move(node));
  return result;
}

void replaceCssRule(PVCssRowList& rows, const PVCssNode& selector, const PVCssNode& newRule,
                    std::unique_ptr<PVCssNode>* oldRule, int occurrence) {
  const int index = rows.IndexOfSelector(selector, occurrence);
  if (index < 0) {
    rows.Append(newRule.CopyRule());
    if (oldRule) oldRule->reset();
    return;
  }
  PVCssNode* found = rows.GetSiblingAt(index);
  found->SplitGroup();
  std::unique_ptr<PVCssNode> old = found->CopyRule();
  rows.RemoveAt(index);
  rows.InsertAt(index, newRule.CopyRule());
  if (oldRule) *oldRule = std::move(old);
}

PVCssRowList mergeCssRules(const PVCssRowList& rows, const std::vector<const PVCssNode*>& selectors,
                           PVCssSelector::Pseudo pseudo) {
  PVCssRowList merged;
  for (const PVCssNode* node = rows.First(); node; node = node->Next())
    merged.InsertAt(merged.Count(), node->GetTokenKind() == PVCssItem::kSelector ? node->CopyRule()
                                                                                 : std::make_unique<PVCssNode>(*node));
  const std::u16string_view suffix = pseudo == PVCssSelector::kBefore  ? u":before"
                                     : pseudo == PVCssSelector::kAfter ? u":after"
                                                                       : u"";
  for (const PVCssNode* selector : selectors) {
    const std::u16string* text = selector ? selector->GetTokenText() : nullptr;
    if (!text) continue;
    const std::u16string wanted = *text + std::u16string(suffix);
    if (rows.IndexOfSelectorText(wanted) < 0) merged.Append(makeCssRuleNode(wanted));
  }
  return merged;
}
