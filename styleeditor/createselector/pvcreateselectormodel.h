#pragma once

#include <string>
#include <string_view>
#include <vector>

class PVCssSheetDoc;
class PVDocEditor;

// The create selector dialog without its window: one row per ancestor of
// the element at the caret, innermost first, ticked when it takes part in
// the selector as its immediate parent or any ancestor; the selector text
// shown with " {}"; and the sheet's rules that already apply to the element.
class PVCreateSelectorModel {
public:
  static constexpr std::u16string_view kImmediateParent = u"immediate parent";
  static constexpr std::u16string_view kAnyAncestor = u"any ancestor";

  struct Row {
    std::u16string name;
    std::u16string relation;
    bool ticked = false;
  };

  // The sheet whose rules are offered; borrowed, may be null.
  explicit PVCreateSelectorModel(const PVCssSheetDoc* sheet) : sheet_(sheet) {}

  // The element at the editor's caret and its ancestors up to the document
  // root; false without an editor or a node at its caret.
  bool Init(const PVDocEditor* editor);
  // The same for an element type name and its ancestors' (parent first).
  void Init(std::u16string_view subject, std::vector<std::u16string> ancestors);

  const std::u16string& Subject() const { return subject_; }
  const std::vector<Row>& Rows() const { return rows_; }
  // The author ticks or unticks a row: every relation follows.
  void SetTicked(int row, bool ticked);
  // The author picks a row: a ticked row's relation switches between
  // immediate parent and any ancestor.
  void SwitchRelation(int row);

  const std::u16string& SelectorText() const { return selectorText_; }
  // The author edits the selector field.
  void SetSelectorText(std::u16string text) { selectorText_ = std::move(text); }
  // Whether any ancestor takes part (the note beside the list shows).
  bool HasAncestorPart() const { return hasAncestorPart_; }

  // The single-selector rules of the sheet that apply to the element.
  const std::vector<std::u16string>& ExistingRules() const { return existing_; }
  // The author picks an existing rule: the field shows it, the ticks follow.
  void ChooseExistingRule(int index);

  // OK: the selector without its braces; empty when the field has no "{".
  std::u16string Result() const;

private:
  void RecomputeRelations();
  void BuildSelectorText();
  void ReadSelectorBack();
  void FillExistingRules();
  bool Applies(std::u16string_view selector) const;
  int PositionOf(std::u16string_view escapedName) const;

  const PVCssSheetDoc* sheet_;
  std::u16string subject_;
  std::vector<Row> rows_;
  std::vector<std::u16string> escapedNames_;
  std::u16string selectorText_;
  bool hasAncestorPart_ = false;
  std::vector<std::u16string> existing_;
};
