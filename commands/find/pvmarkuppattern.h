#pragma once

#include "base/core/pvtypes.h"
#include "commands/find/pvmarkuppatternitem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVDocument;
class PVNode;

// The markup a find looks for: start-tag snippets ("<para role='x'>") and
// entity snippets ("&amp;") parsed into items, outermost first. During a
// document walk the items are matched as a chain against the elements that
// enclose the current position: each must lie inside the one before.
//
// The parsers answer the number of characters taken (the closing ">" or ";"
// included), 0 when the text holds no snippet or the document has no
// document type, -1 on error with the error text and position set.
// nextGroup gets the first group number free after the snippet's
// attribute-value patterns (1 when there are none).
class PVMarkupPattern {
public:
  explicit PVMarkupPattern(PVDocument& document) : document_(document) {}

  PVInt32 ParseEntitySnippet(const PVWChar* text, PVInt32& nextGroup);
  PVInt32 ParseElementSnippet(const PVWChar* text, bool allowTrailing, PVInt32& nextGroup);
  PVInt32 ParseLeadingSnippet(const PVWChar* text, bool tagOnly, bool allowTrailing,
                              PVInt32& nextGroup);

  const PVWChar* GetErrorText() const { return errorText_; }
  PVInt32 GetErrorPosition() const { return errorPosition_; }
  void SetCaseSensitive(bool on) { caseSensitive_ = on; }
  void SetPatterns(bool on) { patterns_ = on; }

  bool HasItems() const { return !items_.empty(); }
  // The item added last: the innermost of the chain.
  PVMarkupPatternItem* GetHead() const { return items_.empty() ? nullptr : items_.back().get(); }
  // The name of the outermost item, or null.
  const PVWChar* GetFirstItemName() const;

  // ---- Chain matching during a walk ----
  // Forgets every matched node and enters the node's ancestors and the node
  // itself, from the top down.
  void Reset(const PVNode& node);
  // Answers whether the chain is complete at the node (or, once complete,
  // whether the innermost item matches it).
  bool EnterNode(const PVNode& node);
  void LeaveNode(const PVNode& node);
  bool IsSatisfied() const { return cursor_ == items_.size(); }

  // The template expanded in keep mode with the captures of each
  // attribute-value pattern of the innermost item, as taken from the element
  // that item matched. The template itself when there are none.
  std::u16string ExpandAttributeGroups(const std::u16string& templateText) const;

private:
  void BeginParse();
  PVInt32 Fail(PVUInt16 message, std::size_t position);
  PVInt32 FailWith(const PVWChar* text, std::size_t position);
  // Parses attributes from `at` into the item; answers where they end, or -1.
  PVInt32 ParseAttributes(std::u16string_view text, std::size_t at, PVMarkupPatternItem& item,
                          PVInt32& nextGroup);
  PVInt16 LookUpAttribute(PVMarkupPatternItem& item, const std::u16string& name) const;
  PVInt16 LookUpElement(const std::u16string& name) const;

  PVDocument& document_;
  std::vector<std::unique_ptr<PVMarkupPatternItem>> items_;
  std::size_t cursor_ = 0;  // the item the chain waits for; items_.size() when complete
  const PVWChar* errorText_ = nullptr;
  PVInt32 errorPosition_ = -1;
  bool patterns_ = false;
  bool caseSensitive_ = true;
};
