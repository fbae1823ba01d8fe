#pragma once

#include "base/encoding/pvfileencoding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The style-sheet editors' model of a sheet: a tree of items (the sheet's
// root; rules and at-rules; declarations; values) that the editors change,
// regroup and reorder, and write back in a regular text form that keeps the
// author's comments.
class PVCssRuleItem {
public:
  enum SwitchKind : int { kNoSwitch = 0, kPlusMinus = 1, kStructureViewIcons = 2, kStartOnlyTags = 3 };

  PVCssRuleItem() = default;
  // The selector text is split at its commas outside quotes (not when the
  // first comma lies inside the first parentheses); each piece, trimmed,
  // gets the comment.
  PVCssRuleItem(std::u16string_view selectorText, std::u16string_view comment);
  PVCssRuleItem(const PVCssRuleItem& other) { Assign(other); }
  PVCssRuleItem& operator=(const PVCssRuleItem& other) {
    Assign(other);
    return *this;
  }
  void Assign(const PVCssRuleItem& other);

  int SelectorCount() const { return int(selectors_.size()); }
  std::u16string GetSelector(int n) const;
  std::u16string GetComment(int n) const;
  void SetSelector(int n, std::u16string_view text);
  void SetComment(int n, std::u16string_view text);
  void SetOnlySelector(std::u16string_view text);
  // Drops the entries with empty selectors, then appends.
  void AddSelector(std::u16string_view selector, std::u16string_view comment);
  void RemoveSelector(int n);
  const std::vector<std::u16string>& Selectors() const { return selectors_; }
  std::u16string SelectorText() const;
  bool IsAtRule() const { return !selectors_.empty() && !selectors_[0].empty() && selectors_[0][0] == u'@'; }

  const std::u16string& Leading() const { return leading_; }
  void SetLeading(std::u16string text) { leading_ = std::move(text); }
  const std::u16string& Trailing() const { return trailing_; }
  void SetTrailing(std::u16string text) { trailing_ = std::move(text); }
  const std::u16string& Priority() const { return priority_; }
  void SetPriority(std::u16string text) { priority_ = std::move(text); }
  bool IsNamespace() const { return namespaceFlag_; }
  void SetNamespace(std::u16string prefix, std::u16string uri);
  const std::u16string& NamespacePrefix() const { return prefix_; }
  const std::u16string& NamespaceUri() const { return uri_; }
  SwitchKind GetSwitchKind() const { return switch_; }
  void SetSwitchKind(SwitchKind kind) { switch_ = kind; }

  int ChildCount() const { return int(children_.size()); }
  PVCssRuleItem* Child(int n) const { return n >= 0 && n < ChildCount() ? children_[std::size_t(n)].get() : nullptr; }
  // A copy of an item whose first selector is not empty; whether it was added.
  bool AddChild(const PVCssRuleItem& item, bool atHead);
  PVCssRuleItem& AddNewChild(std::u16string_view selectorText, std::u16string_view comment);
  void InsertChild(int at, std::unique_ptr<PVCssRuleItem> item);
  std::unique_ptr<PVCssRuleItem> TakeChild(int n);
  void ClearChildren() { children_.clear(); }
  PVCssRuleItem* FindChild(const std::vector<std::u16string>& selectors) const;
  std::u16string ChildSelector(int n) const;
  // Removes the first childless child that is empty or neither an at-rule nor
  // a url; its selector ("$$$Empty Item!$$$" when empty), or empty when none.
  std::u16string RemoveFirstPlainChild();
  void RemovePlainChildren();

  bool Equals(const PVCssRuleItem& other) const;
  bool SameDeclarations(const PVCssRuleItem& other) const;
  void MergeDeclarations(const PVCssRuleItem& other);
  void PutRule(const PVCssRuleItem& item);
  // On the sheet's root: rules with the same declarations become one rule
  // with all their selectors / rules with the same selectors pool their declarations.
  void GroupEqualDeclarations();
  void MergeSameSelectors();
  bool RenameNamespacePrefix(std::u16string_view oldPrefix, std::u16string_view newPrefix);

private:
  bool IsPlainChildless() const;

  std::vector<std::u16string> selectors_;
  std::vector<std::u16string> comments_;
  std::u16string leading_;
  std::u16string trailing_;
  std::u16string priority_;
  std::vector<std::unique_ptr<PVCssRuleItem>> children_;
  bool namespaceFlag_ = false;
  std::u16string uri_;
  std::u16string prefix_;
  SwitchKind switch_ = kNoSwitch;
};

// One sheet of the editors.
class PVCssSheetDoc {
public:
  PVCssSheetDoc();
  ~PVCssSheetDoc();

  PVCssRuleItem& Root() { return root_; }
  const PVCssRuleItem& Root() const { return root_; }
  PVFileEncoding GetEncoding() const { return encoding_; }
  bool HasBOM() const { return hasBOM_; }

  void ClearRules();
  // Clears the model and reads the text; the name of the result, "Untitled.css".
  std::u16string LoadText(std::u16string_view text);
  // Reads a sheet (".css" added to a name without extension), keeping its
  // encoding; its path, or "Untitled.css" when it could not be read.
  // Without a name the user chooses the sheet in an Open dialog; when the
  // dialog is cancelled the result is empty.
  std::u16string Open(std::u16string path);
  // The file form of the sheet.
  std::u16string Text() const;
  // Appends one rule in the file form, as Text writes each.
  static void WriteRule(std::u16string& out, const PVCssRuleItem& rule);
  // False when the file cannot be written.
  bool Save(std::u16string path) const;

  PVCssRuleItem* FindRuleBySelectors(std::u16string_view selectorText) const;
  // The top-level item with that selector, and the selector's position in it
  // (-1 when the item has fewer than two selectors).
  PVCssRuleItem* FindRuleOfSelector(std::u16string_view selector, int* position) const;
  // The selector text and position of the first childless rule; -1 when none.
  int FirstPlainRule(std::u16string* selectorText) const;
  PVCssRuleItem* GetRule(int n) const;
  bool HasTitle() const;
  // A switch item after the at-rules that open the sheet; 0.
  int AddSwitch(PVCssRuleItem::SwitchKind kind);

private:
  class Reader;

  PVCssRuleItem root_;
  PVFileEncoding encoding_ = PVFileEncoding::SingleByte;
  bool hasBOM_ = false;
};

// The one-line form of a rule that the editors' previews show: its
// declarations separated by "; ", without braces or comments, leaving out
// properties the program's style engine does not know.
std::u16string pvCssPreviewText(const PVCssRuleItem& rule);

// The path with ".css" appended when its file name has no extension.
std::u16string withCssExtension(std::u16string path);

// Text helpers shared with the editors.
std::vector<std::u16string> splitCssList(std::u16string_view text, char16_t separator);
std::u16string stripCssComments(std::u16string_view text);
std::u16string keepCssComments(std::u16string_view text);
int findOutsideQuotes(std::u16string_view text, char16_t c);
std::uint32_t cssHexValue(std::u16string_view text);
std::uint32_t swapRedBlue(std::uint32_t color);
// Skips leading separators, cuts the text at the next one and returns the
// token; the text keeps what follows.
std::u16string nextToken(std::u16string_view* text, std::u16string_view separators);
