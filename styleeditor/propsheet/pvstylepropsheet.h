#pragma once

#include "style/pvcssselector.h"
#include "style/pvsheetruleoperations.h"
#include "style/pvsheetnodes.h"
#include "styleeditor/propsheet/pvstylecontentpage.h"
#include "styleeditor/propsheet/pvstylefontpage.h"
#include "styleeditor/propsheet/pvstylelayoutpage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVNode;

// The "Style" property sheet without its window: the rules it offers in
// its selector box, the chosen one, its pages and the edited copy it hands
// back. It reads the style sheet once, when it opens, and never writes it.
// The plain sheet edits a rule's font and layout; the ":before" and
// ":after" sheets also the generated content of that pseudo-element.
class PVStylePropSheet {
public:
  static constexpr int kSelectorBox = 1708;

  PVStylePropSheet(std::u16string sheetPath, PVCssContext context);
  virtual ~PVStylePropSheet() = default;
  PVStylePropSheet(const PVStylePropSheet&) = delete;
  PVStylePropSheet& operator=(const PVStylePropSheet&) = delete;

  // Reads the sheet and offers the rules that match the element, most
  // specific first, or a new rule for the element's type name.
  void OpenForElement(const PVNode* element, std::u16string_view typeName);
  // Offers the sheet's rule of exactly that selector, or a new empty rule
  // for it. False when the text is no selector: nothing is offered.
  bool OpenForSelector(std::u16string_view text);

  // The selector box's entries, in offering order.
  std::vector<std::u16string> SelectorTexts() const;
  const PVCssRowList& GetCandidates() const { return candidates_; }
  int GetCurrent() const { return current_; }
  // Another entry is chosen: the pages get the new pair and load when shown.
  void Select(int index);

  std::vector<PVStylePropPage*> Pages();
  // The page shown first: the font page, or the content page.
  virtual PVStylePropPage& FirstPage() { return font_; }
  PVStyleFontPage& FontPage() { return font_; }
  PVStyleLayoutPage& LayoutPage() { return layout_; }

  // A copy of the chosen rule with the pages written into it.
  void BuildResult();
  const PVCssNode* GetResult() const { return result_.get(); }
  // The result, and which of the sheet's rules of its selector it edits.
  PVEditedStyleRule TakeResult();

  PVFileEncoding GetFileEncoding() const { return encoding_; }
  bool HadByteOrderMark() const { return hasBOM_; }

protected:
  // The variant's parts, in the order the sheet uses them. The candidates
  // that come from the tree are copies that keep their selectors.
  virtual PVCssRowList CollectCandidates(const PVCssRowList& tree, const PVNode* element) const;
  // The rule a selector text or name gives; none when it is no selector.
  virtual std::optional<std::u16string> SelectorOf(std::u16string_view text) const;
  virtual void UpdatePages();
  virtual void WritePages(PVCssNode& rule) const;

  const PVCssContext& Context() const { return context_; }
  std::unique_ptr<PVCssNode> ParseSelector(std::u16string_view text) const;

private:
  PVCssRowList ReadTree();
  void Offer(PVCssRowList candidates, std::vector<int> occurrences);

  std::u16string sheetPath_;
  PVCssContext context_;
  PVCssRowList candidates_;
  // For each candidate, which of the tree's rules of its selector it copies.
  std::vector<int> occurrences_;
  int current_ = 0;
  std::unique_ptr<PVCssNode> result_;
  PVFileEncoding encoding_ = PVFileEncoding::SingleByte;
  bool hasBOM_ = false;
  PVStyleFontPage font_;
  PVStyleLayoutPage layout_;
};

// The sheet of a pseudo-element's rules: it adds the content page and
// offers, besides the sheet's rules for the pseudo-element, one new rule
// for each plain rule that matches.
class PVStylePropSheetPseudo : public PVStylePropSheet {
public:
  PVStylePropSheetPseudo(std::u16string sheetPath, PVCssContext context, PVCssSelector::Pseudo pseudo);
  PVStylePropPage& FirstPage() override { return content_; }
  PVStyleContentPage& ContentPage() { return content_; }

protected:
  PVCssRowList CollectCandidates(const PVCssRowList& tree, const PVNode* element) const override;
  std::optional<std::u16string> SelectorOf(std::u16string_view text) const override;
  void UpdatePages() override;
  void WritePages(PVCssNode& rule) const override;

private:
  PVCssSelector::Pseudo pseudo_;
  std::u16string suffix_;
  PVStyleContentPage content_;
};

class PVStylePropSheetBefore : public PVStylePropSheetPseudo {
public:
  PVStylePropSheetBefore(std::u16string sheetPath, PVCssContext context)
      : PVStylePropSheetPseudo(std::move(sheetPath), context, PVCssSelector::kBefore) {}
};

class PVStylePropSheetAfter : public PVStylePropSheetPseudo {
public:
  PVStylePropSheetAfter(std::u16string sheetPath, PVCssContext context)
      : PVStylePropSheetPseudo(std::move(sheetPath), context, PVCssSelector::kAfter) {}
};

// The sheet of a command's variant: 20838 plain, 20839 ":before", 20840 ":after".
std::unique_ptr<PVStylePropSheet> pvMakeStylePropSheet(int commandId, std::u16string sheetPath,
                                                       PVCssContext context);
