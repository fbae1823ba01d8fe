#pragma once

#include "style/pvcssdeclarationblock.h"
#include "style/pvcsshandler.h"
#include "style/pvcssscan.h"
#include "style/pvcssselector.h"
#include "style/pvcsssiblingreach.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVNode;

// One selector of one rule: what the rule index holds.
struct PVCssRuleEntry {
  const PVCssSelector* selector;
  const PVCssDeclarationBlock* block;
};

// Entries in descending rank: specificity, then the later selector first.
using PVCssMatchList = std::vector<const PVCssRuleEntry*>;

// What the style engine keeps of the sheets loaded into one of its rule
// sets: the rules, indexed by the element id of their subject, the
// program's at-rule switches and node icons, and the namespace prefixes.
class PVCssRuleSet : public PVCssHandler {
public:
  enum Icon : int { kIconOpened = 0, kIconClosed = 1, kIconLeaf = 2 };
  // @import chains deeper than this are cut off and reported.
  static constexpr int kMaxImportDepth = 16;

  explicit PVCssRuleSet(const PVCssContext& context);
  PVCssRuleSet(const PVCssRuleSet&) = delete;
  PVCssRuleSet& operator=(const PVCssRuleSet&) = delete;
  ~PVCssRuleSet() override;

  // Reads the sheet file when it is an existing regular file (a name
  // already loaded is not read again); a failure while reading is reported
  // and the set stays as it was. Whether the file was read.
  bool LoadFile(const std::u16string& sheetName);
  // Parses sheet text into the set; with checkDuplicate a sheet name already
  // loaded is not read again.
  void ParseText(std::u16string_view text, const std::u16string& sheetName, bool checkDuplicate);
  // Forgets every sheet read. Computed styles made earlier keep their values.
  void Clear();

  // The entries of the rules that match the element with that pseudo-element.
  void FindMatches(const PVNode* element, int pseudo, PVDocType* docType, PVCssMatchList& out) const;
  // False when no rule of the pseudo-element can match an element of the id:
  // most elements have no rule for their ::before or ::after.
  bool MayMatchPseudo(PVInt16 id, int pseudo) const;
  void IndexEntry(const PVCssRuleEntry* entry);

  bool TagMakesLineNonEmpty() const { return switches_[0]; }
  bool HasStartOnlyTags() const { return switches_[1]; }
  bool HasPlusMinus() const { return switches_[2]; }
  bool HasStructureViewIcons() const { return switches_[3]; }
  void SetTagMakesLineNonEmpty(bool on) { switches_[0] = on; }
  const PVCssUrlValue& GetIcon(Icon icon) const { return icons_[icon]; }
  const PVCssNamespaceMap& GetNamespaces() const { return namespaces_; }
  const std::vector<std::u16string>& LoadedSheets() const { return loaded_; }
  std::size_t RuleEntryCount() const { return entries_.size(); }
  const PVCssSiblingReach& GetSiblingReach() const { return siblingReach_; }

  void OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string& sheetName) override;
  void OnSelectorGroup(std::unique_ptr<PVCssItem> item) override;
  void OnPropertyName(std::unique_ptr<PVCssItem> item) override;
  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override;
  void OnBlockEnd(std::unique_ptr<PVCssItem> item) override;
  void OnImport(const std::u16string& url, const std::u16string& sheetName, bool afterRules) override;

private:
  void Parse(std::u16string_view text, const std::u16string& sheetName);
  void ReadNodeIcons(std::u16string_view block, const std::u16string& sheetName);
  void ReadNamespace(std::u16string_view body);
  // The text of an imported sheet, null when it cannot be had.
  std::u16string ImportedText(const std::u16string& reference, const std::u16string& sheetName,
                              std::u16string* name, bool* found) const;

  PVCssContext context_;
  std::vector<std::vector<const PVCssRuleEntry*>> buckets_;  // by subject id + 7
  std::vector<const PVCssRuleEntry*> universal_;
  // A bit per pseudo-element that rules of a bucket, or universal ones, have.
  std::vector<PVUInt8> bucketPseudos_;
  PVUInt8 universalPseudos_ = 0;
  std::vector<std::unique_ptr<PVCssDeclarationBlock>> blocks_;
  std::vector<std::unique_ptr<PVCssSelector>> selectors_;
  std::vector<std::unique_ptr<PVCssRuleEntry>> entries_;
  bool switches_[4] = {false, false, false, false};
  // Known once for the rules indexed: edits pay for it only where a rule looks at siblings.
  PVCssSiblingReach siblingReach_;
  PVCssUrlValue icons_[3];
  std::vector<std::u16string> loaded_;
  // The sheets being read, the outermost first: an import of one of them is a cycle.
  std::vector<std::u16string> reading_;
  PVCssDeclarationBlock* currentBlock_ = nullptr;
  std::vector<const PVCssSelector*> currentSelectors_;
  PVCssNamespaceMap namespaces_;
  PVUInt32 nextOrder_ = 0;
};
