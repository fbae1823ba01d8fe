#pragma once

#include "base/encoding/pvfileencoding.h"
#include "style/pvcsshandler.h"
#include "style/pvcssselector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVNode;

// A style sheet kept as its parser items, white space and comments included,
// so that editors can change it in place and write it back without touching
// what they did not change.
//
// One node holds one item. The row list joins the at-rule and selector nodes
// and, last, one trailing-text node. Of a group such as "h1, h2" only the
// last selector owns a term chain (property name, value, ..., block end);
// the earlier selectors share it.
class PVCssNode {
public:
  explicit PVCssNode(std::unique_ptr<PVCssItem> item);
  // Copies the item only: no links, no term chain, no selector.
  PVCssNode(const PVCssNode& other);
  PVCssNode& operator=(const PVCssNode&) = delete;
  // Deletes the nodes after this one and the term chain.
  ~PVCssNode();

  PVCssItem::Kind GetTokenKind() const { return item_->kind; }
  // The normalised text of a selector, property name or value; null otherwise.
  const std::u16string* GetTokenText() const;
  const PVCssItem& Item() const { return *item_; }
  PVCssItem& Item() { return *item_; }

  PVCssNode* Next() const { return next_.get(); }
  PVCssNode* Previous() const { return previous_; }
  PVCssNode* Terms() const { return terms_.get(); }
  PVCssNode* First();
  // Puts a node after this one; the nodes after this one follow it.
  void LinkAfter(std::unique_ptr<PVCssNode> node);
  // Takes this node out of its list; the previous node's ownership passes back.
  std::unique_ptr<PVCssNode> UnlinkFromPrevious();
  // Cuts the list after this node; the rest, its first node unlinked.
  std::unique_ptr<PVCssNode> DetachNext();
  void SetTerms(std::unique_ptr<PVCssNode> chain) { terms_ = std::move(chain); }

  const PVCssSelector* GetSelector() const { return selector_.get(); }
  void SetSelector(std::unique_ptr<PVCssSelector> selector) { selector_ = std::move(selector); }

  // A rule that shares its declarations with other selectors of a group.
  bool IsGroupMember() const;
  // This node's term chain, or that of the next row node that has one.
  PVCssNode* GetDeclarations() const;
  // A copy of the rule with a copy of its declarations as its own chain.
  std::unique_ptr<PVCssNode> CopyRule() const;
  // Gives a group member, and the member before it when it has no chain,
  // their own copies of the group's declarations.
  void SplitGroup();

  // Declarations of this rule; names compare without case.
  PVCssNode* FindProperty(std::u16string_view name) const;
  const std::u16string* GetPropertyName(int n) const;
  const std::u16string* GetPropertyValue(std::u16string_view name) const;
  void SetProperty(std::u16string_view name, std::u16string_view value);
  void RemoveProperty(std::u16string_view name);
  bool HasPropertyValue(std::u16string_view name, std::u16string_view value) const;
  int CountProperties() const;

private:
  friend class PVCssRowList;

  // The chain the property operations work on; made when the rule has none.
  PVCssNode* EditableDeclarations();
  void InsertBeforeBlockEnd(std::unique_ptr<PVCssNode> node);

  std::unique_ptr<PVCssNode> next_;
  PVCssNode* previous_ = nullptr;
  std::unique_ptr<PVCssNode> terms_;
  std::unique_ptr<PVCssItem> item_;
  std::unique_ptr<PVCssSelector> selector_;
};

// The row list of a sheet: owns its first node. Positions count from 0.
class PVCssRowList {
public:
  PVCssRowList() = default;
  explicit PVCssRowList(std::unique_ptr<PVCssNode> first) : first_(std::move(first)) {}

  PVCssNode* First() const { return first_.get(); }
  bool Empty() const { return !first_; }
  std::unique_ptr<PVCssNode> Release() { return std::move(first_); }

  PVCssNode* GetSiblingAt(int n) const;
  int Count() const;
  // The node at the position, unlinked; null beyond the end.
  std::unique_ptr<PVCssNode> RemoveAt(int n);
  // Before the node at the position; appended beyond the end.
  void InsertAt(int n, std::unique_ptr<PVCssNode> node);
  // Appended, but always before a trailing-text node.
  void Append(std::unique_ptr<PVCssNode> node);
  // The first selector whose text equals the given selector's exactly; -1 when none.
  int IndexOfSelector(const PVCssNode& selector) const;
  // The n-th selector of that text (0 the first); the first when the sheet
  // has fewer, -1 when it has none.
  int IndexOfSelector(const PVCssNode& selector, int occurrence) const;
  // How many selectors of the same text come before the position.
  int OccurrenceAt(int index) const;
  int IndexOfSelectorText(std::u16string_view text) const;

private:
  std::unique_ptr<PVCssNode> first_;
};

// Builds a row list from a sheet's parser items.
class PVCssTreeBuilder : public PVCssHandler {
public:
  static PVCssRowList ParseText(std::u16string_view text);
  // Empty for an unreadable file; the encoding found and whether a
  // byte-order mark was there go to the out values.
  static PVCssRowList ParseFile(const std::u16string& path, PVFileEncoding* encoding, bool* hasBOM);

  void OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string& sheetName) override;
  void OnSelectorGroup(std::unique_ptr<PVCssItem> item) override;
  void OnSelector(std::unique_ptr<PVCssItem> item) override;
  void OnPropertyName(std::unique_ptr<PVCssItem> item) override;
  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override;
  void OnBlockEnd(std::unique_ptr<PVCssItem> item) override;
  void OnTrailingText(std::unique_ptr<PVCssItem> item) override;

private:
  void AppendRow(std::unique_ptr<PVCssNode> node);
  void AppendTerm(std::unique_ptr<PVCssNode> node);
  // The parser keeps the space before a group and the line tail after its
  // '{' on the group item; the first and the last selector take them.
  void TakeGroupTail();

  explicit PVCssTreeBuilder(std::u16string_view text) : text_(text) {}

  std::u16string_view text_;
  PVCssRowList rows_;
  PVCssNode* rule_ = nullptr;
  std::unique_ptr<PVCssNode> pendingProperty_;
  std::u16string groupBefore_;
  std::u16string groupTail_;
};

// Every '.' not already escaped gets a backslash before it.
std::u16string escapeCssDots(std::u16string_view text);
// A selector node with an empty rule (a block end as its chain).
std::unique_ptr<PVCssNode> makeCssRuleNode(std::u16string_view selectorText);
std::unique_ptr<PVCssNode> newCssPropertyNode(std::u16string_view name);
std::unique_ptr<PVCssNode> newCssValueNode(std::u16string_view value);

// The sheet's text as the file writer gives it.
std::u16string cssSheetText(const PVCssNode* first);
// Writes a sheet's text in the encoding given; a text with a character above
// U+00FF that was to be written in one byte per character goes out as UTF-16
// with a mark instead, without a leading @charset rule.
bool writeCssText(const std::u16string& path, std::u16string_view text, PVFileEncoding encoding, bool withBOM);
// Writes the sheet; a text with a character above U+00FF that was to be
// written in one byte per character goes out as UTF-16 with a mark, without
// its @charset rule. False when the file cannot be written.
bool writeCssFile(const PVCssNode* first, const std::u16string& path, PVFileEncoding encoding, bool withBOM);
// A rule and its declarations as one text; the declarations without the closing brace.
std::u16string cssRuleText(const PVCssNode& rule);
std::u16string cssDeclarationsText(const PVCssNode& rule);

// Copies of the rules whose selectors apply to the element with that
// pseudo-element, most specific first; each copy carries its selector.
PVCssRowList findMatchingCssRules(const PVCssRowList& rows, const PVNode* element, const PVCssContext& context,
                                  PVCssSelector::Pseudo pseudo);
// Puts a copy of the new rule in place of the selector's rule (appended when
// it has none); the replaced rule goes to oldRule when asked for. Of
// several rules of that selector the occurrence-th is replaced.
void replaceCssRule(PVCssRowList& rows, const PVCssNode& selector, const PVCssNode& newRule,
                    std::unique_ptr<PVCssNode>* oldRule, int occurrence = 0);
// Copies of all rules, plus an empty rule for each selector (with ":before"
// or ":after" for the pseudo-element) that the rows lack.
PVCssRowList mergeCssRules(const PVCssRowList& rows, const std::vector<const PVCssNode*>& selectors,
                           PVCssSelector::Pseudo pseudo);
