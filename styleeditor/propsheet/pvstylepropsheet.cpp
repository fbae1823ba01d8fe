/*
 * Runs an edit of one style rule from the sheet file to a changed copy. An Open call parses the
 * file, gathers candidate rules and hands them to Offer, which resets the choice and points the
 * pages at them. Select moves to another candidate, BuildResult copies the chosen one and lets the
 * pages write into it, and TakeResult passes the copy on with its occurrence number. The
 * pseudo-element sheets reuse this flow, overriding how selectors are formed, candidates gathered
 * and pages updated.
 */
#include "styleeditor/propsheet/pvstylepropsheet.h"

#include "style/pvcssscan.h"

PVStylePropSheet::PVStylePropSheet(std::u16string sheetPath, PVCssContext context)
    : sheetPath_(std::move(sheetPath)), context_(context) {}

PVCssRowList PVStylePropSheet::ReadTree() {
  // A sheet that cannot be read offers only the new rule.
  return PVCssTreeBuilder::ParseFile(sheetPath_, &encoding_, &hasBOM_);
}

// SelectorOf decides the final text, so a sheet with its own version of it gets matching rule
// nodes from here unchanged.
std::unique_ptr<PVCssNode> PVStylePropSheet::ParseSelector(std::u16string_view text) const {
  const std::optional<std::u16string> selector = SelectorOf(text);
  if (!selector) return nullptr;
  return makeCssRuleNode(*selector);
}

std::optional<std::u16string> PVStylePropSheet::SelectorOf(std::u16string_view text) const {
  std::u16string selector = escapeCssName(text);
  if (!readCssSelector(selector, 0)) return std::nullopt;
  return selector;
}

PVCssRowList PVStylePropSheet::CollectCandidates(const PVCssRowList& tree, const PVNode* element) const {
  return findMatchingCssRules(tree, element, context_, PVCssSelector::kNone);
}

namespace {

// Which of the tree's rules of its selector a matched copy came from; its
// selector keeps the rule's place among the tree's selectors.
int occurrenceIn(const PVCssRowList& tree, const PVCssNode& candidate) {
  const PVCssSelector* selector = candidate.GetSelector();
  if (!selector) return 0;
  PVUInt32 order = selector->GetOrder();
  int index = 0;
  // The order counts selector nodes only, while index counts all nodes of the list. With order 2
  // the first two selectors bring it down to 0, and the third one matches.
  for (const PVCssNode* node = tree.First(); node; node = node->Next(), ++index)
    if (node->GetTokenKind() == PVCssItem::kSelector && order-- == 0) return tree.OccurrenceAt(index);
  return 0;
}

}  // namespace

// The two lists run in parallel: the occurrence at a position belongs to the candidate at that
// position. A result built from earlier candidates is dropped.
void PVStylePropSheet::Offer(PVCssRowList candidates, std::vector<int> occurrences) {
  candidates_ = std::move(candidates);
  occurrences_ = std::move(occurrences);
  current_ = 0;
  result_.reset();
  UpdatePages();
}

void PVStylePropSheet::OpenForElement(const PVNode* element, std::u16string_view typeName) {
  const PVCssRowList tree = ReadTree();
  PVCssRowList found = CollectCandidates(tree, element);
  // When nothing matches, a new rule for the element's type name is offered, provided the name
  // forms a readable selector.
  if (found.Empty())
    if (std::unique_ptr<PVCssNode> fresh = ParseSelector(typeName)) found = PVCssRowList(std::move(fresh));
  std::vector<int> occurrences;
  for (const PVCssNode* node = found.First(); node; node = node->Next())
    occurrences.push_back(occurrenceIn(tree, *node));
  Offer(std::move(found), std::move(occurrences));
}

bool PVStylePropSheet::OpenForSelector(std::u16string_view text) {
  std::unique_ptr<PVCssNode> selector = ParseSelector(text);
  // Unreadable text is turned down before the file is read, and the current candidates stay in
  // place.
  if (!selector) return false;
  const PVCssRowList tree = ReadTree();
  const int index = tree.IndexOfSelector(*selector);
  // The tree is local and goes away on return, so an existing rule is offered as a copy; otherwise
  // the newly parsed selector becomes the candidate.
  Offer(PVCssRowList(index >= 0 ? tree.GetSiblingAt(index)->CopyRule() : std::move(selector)), {0});
  return true;
}

std::vector<std::u16string> PVStylePropSheet::SelectorTexts() const {
  std::vector<std::u16string> texts;
  for (const PVCssNode* node = candidates_.First(); node; node = node->Next())
    if (const std::u16string* text = node->GetTokenText()) texts.push_back(*text);
  return texts;
}

void PVStylePropSheet::Select(int index) {
  current_ = index;
  UpdatePages();
}

std::vector<PVStylePropPage*> PVStylePropSheet::Pages() {
  std::vector<PVStylePropPage*> pages{&font_, &layout_};
  // The comparison keeps the font page from being listed twice when it is also the first page.
  if (&FirstPage() != &font_) pages.push_back(&FirstPage());
  return pages;
}

// The pages keep the address of candidates_, so the sheet must not be moved in memory while they
// are in use.
void PVStylePropSheet::UpdatePages() {
  font_.SetRule(&candidates_, current_);
  layout_.SetRule(&candidates_, current_);
}

void PVStylePropSheet::WritePages(PVCssNode& rule) const {
  font_.WriteTo(rule);
  layout_.WriteTo(rule);
}

// The result is moved out, so a second call gives a null rule until BuildResult runs again.
PVEditedStyleRule PVStylePropSheet::TakeResult() {
  const bool inRange = current_ >= 0 && std::size_t(current_) < occurrences_.size();
  return {std::move(result_), inRange ? occurrences_[std::size_t(current_)] : 0};
}

void PVStylePropSheet::BuildResult() {
  const PVCssNode* chosen = pvStyleCandidateAt(candidates_, current_);
  // The pages write into a copy, which leaves the candidate as loaded. Properties of pages that
  // were never shown reach the result through this copy.
  std::unique_ptr<PVCssNode> copy = chosen ? chosen->CopyRule() : nullptr;
  if (copy) WritePages(*copy);
  result_ = std::move(copy);
}

// --- The pseudo-element sheets ---------------------------------------------

PVStylePropSheetPseudo::PVStylePropSheetPseudo(std::u16string sheetPath, PVCssContext context,
                                               PVCssSelector::Pseudo pseudo)
    : PVStylePropSheet(std::move(sheetPath), context),
      pseudo_(pseudo),
      suffix_(pseudo == PVCssSelector::kBefore ? u":before" : u":after"),
      content_(pseudo == PVCssSelector::kAfter) {}

// Offers the element's own pseudo-element rules first, then new ones derived from the plain rules
// that match it.
PVCssRowList PVStylePropSheetPseudo::CollectCandidates(const PVCssRowList& tree, const PVNode* element) const {
  PVCssRowList own = findMatchingCssRules(tree, element, Context(), pseudo_);
  const PVCssRowList plain = findMatchingCssRules(tree, element, Context(), PVCssSelector::kNone);
  // These pointers refer to nodes inside plain, which therefore has to live until the merge is
  // done.
  std::vector<const PVCssNode*> selectors;
  for (const PVCssNode* node = plain.First(); node; node = node->Next()) selectors.push_back(node);
  // The own rules stay as matched (with their selectors); the new ones follow.
  PVCssRowList merged = mergeCssRules(own, selectors, pseudo_);
  // Each removal shifts the rest down, so the index stays the same: with 2 own rules and 5 merged,
  // position 2 is taken three times and own ends up with 5.
  const int ownCount = own.Count();
  while (merged.GetSiblingAt(ownCount)) own.Append(merged.RemoveAt(ownCount));
  return own;
}

std::optional<std::u16string> PVStylePropSheetPseudo::SelectorOf(std::u16string_view text) const {
  // "p" becomes "p:before" on a before sheet. Text that already holds the suffix is used as it
  // stands, without escaping.
  std::u16string selector =
      text.find(suffix_) != std::u16string_view::npos ? std::u16string(text) : escapeCssName(text) + suffix_;
  if (!readCssSelector(selector, 0)) return std::nullopt;
  return selector;
}

// Offer and Select both come through here, so the content page follows the same candidate as the
// two base pages.
void PVStylePropSheetPseudo::UpdatePages() {
  PVStylePropSheet::UpdatePages();
  content_.SetRule(&GetCandidates(), GetCurrent());
}

void PVStylePropSheetPseudo::WritePages(PVCssNode& rule) const {
  PVStylePropSheet::WritePages(rule);
  content_.WriteTo(rule);
}

std::unique_ptr<PVStylePropSheet> pvMakeStylePropSheet(int commandId, std::u16string sheetPath,
                                                       PVCssContext context) {
  // The two listed commands open the before and after sheets; any other id gets the plain sheet,
  // so the caller always receives one.
  switch (commandId) {
    case 20839:
      return std::make_unique<PVStylePropSheetBefore>(std::move(sheetPath), context);
    case 20840:
      return std::make_unique<PVStylePropSheetAfter>(std::move(sheetPath), context);
    default:
      return std::make_unique<PVStylePropSheet>(std::move(sheetPath), context);
  }
}
