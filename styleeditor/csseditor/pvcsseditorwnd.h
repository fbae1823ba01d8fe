#pragma once

#include "base/core/pvtypes.h"
#include "style/pvsheetmodel.h"
#include "styleeditor/csseditor/pvcsseditorfields.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One side of the border page: its radio button and the values stored for
// it while the shared fields show another side (empty text: not set).
struct PVCssBorderSide {
  int button = 0;
  PVCssRuleItem width;
  PVCssRuleItem style;
  PVCssRuleItem color;
};

// Whether a selector names one element type alone: not empty, not an
// at-rule, no '.', '#' or ',' after its first character.
bool isSimpleSelector(std::u16string_view text);

// The CSS value of a value-list entry: its text before the first '(',
// without trailing blanks.
std::u16string cssValueOfEntry(std::u16string_view entry);

// The n-th blank-separated word of a message, counting from 1; empty for 0
// or past the last word.
std::u16string messageWord(PVUInt16 number, int n);

// The Cascading Style Sheet Editor without its window: the sheet's working
// copy, the rule and element lists, the seven pages' fields and the groups
// that read a rule's declarations into them and write them back. The window
// binds its widgets to the fields by control number, calls the handlers on
// the author's changes and mirrors the fields afterwards. The rule list keeps
// the order rows were added in, so the window's list must not sort.
class PVStyleNamesSource;

class PVCssEditorWnd {
public:
  enum Page { kFontPage, kTextPage, kBackgroundPage, kBoxPage, kBorderPage, kClassificationPage, kOtherPage, kPageCount };
  // The recorded states the edit history keeps; a further one drops the oldest.
  static constexpr int kHistoryStates = 99;
  // Asks for the name to save the sheet under, starting from the path in
  // use; none when the author cancels.
  using SaveAsPrompt = std::function<std::optional<std::u16string>(std::u16string_view current)>;

  PVCssEditorWnd();
  ~PVCssEditorWnd();
  PVCssEditorWnd(const PVCssEditorWnd&) = delete;
  PVCssEditorWnd& operator=(const PVCssEditorWnd&) = delete;

  // --- set-up by the launcher and the start-up -----------------------------
  void SetSheetPath(std::u16string path) { sheetPath_ = std::move(path); }
  const std::u16string& SheetPath() const { return sheetPath_; }
  void SetSheetText(std::u16string text) { sheetText_ = std::move(text); }
  void SetAskSelector(bool ask) { askSelector_ = ask; }
  void SetEmbedded(bool embedded) { embedded_ = embedded; }
  // The blank-separated names the element list offers.
  void SetElementNames(std::u16string names) { elementNames_ = std::move(names); }
  const std::u16string& FileName() const { return fileName_; }
  void SetFileName(std::u16string name) { fileName_ = std::move(name); }
  // Reads the sheet text as the first snapshot of the history.
  void LoadWorkingCopy(std::u16string_view cssText);
  void SetSaveAsPrompt(SaveAsPrompt prompt) { saveAsPrompt_ = std::move(prompt); }
  // Runs the create selector dialog over the sheet; the selector, none when
  // the author cancelled.
  using SelectorPrompt = std::function<std::optional<std::u16string>(const PVCssSheetDoc& sheet)>;
  void SetSelectorPrompt(SelectorPrompt prompt) { selectorPrompt_ = std::move(prompt); }

  // --- start-up, history and saving ----------------------------------------
  // The window's initialisation: reads the sheet, sets up the pages and the
  // lists and makes the first selection; false when it cancelled itself.
  bool InitEditor(const std::vector<std::u16string>& installedFamilies = {});
  bool Reinitialize() { return InitEditor(installedFamilies_); }
  // Every rule of the sheet in the form the pages write it, rules of equal
  // selectors merged.
  void NormalizeSheet(PVCssSheetDoc& sheet);
  // Ends every field edit: value states, buttons, history, enabling, preview.
  void OnPagesChanged();
  void RecordHistory();
  bool CanUndo() const { return state_ >= 1; }
  bool CanRedo() const { return state_ + 1 < int(states_.size()); }
  void Undo();
  void Redo();
  // Saves the working copy (asking a name while it has none); false when it
  // was not written.
  bool SaveSheet();
  bool SaveSheetAs();
  // OK: saves, then ends as confirmed, or as cancelled while the sheet has no name.
  void OnOK();
  bool IsNamed() const { return named_; }
  int RecordedStates() const { return int(states_.size()); }
  void SetNamesSource(const PVStyleNamesSource* names);
  // The names source the run starts with (borrowed), before the initialisation.
  void UseNamesSource(const PVStyleNamesSource* names) { names_ = names; }
  const PVStyleNamesSource* NamesSource() const { return names_; }
  std::u16string GetNameList() const;

  // --- value fields ---------------------------------------------------------
  // The control that has the keyboard focus (0: none of the editor's).
  void SetFocusOwner(int id) { focusOwner_ = id; }
  // Keeps every number, unit and colour pair of the pages consistent.
  void RefreshValueStates();

  // --- preview ----------------------------------------------------------------
  // Shows the page through the window's preview; none without a preview.
  using PreviewShow = std::function<void(const std::u16string& page)>;
  void SetPreview(PreviewShow show) { preview_ = std::move(show); }
  void RefreshPreview();
  void ShowPreview();
  // The preview's page for the current selection, as HTML.
  std::u16string PreviewPage();
  std::u16string GetSampleText();

  PVEditorFields& Fields() { return fields_; }
  const PVEditorFields& Fields() const { return fields_; }
  PVCssSheetDoc& WorkingCopy() { return *working_; }
  PVCssRuleItem& GetRuleList() { return WorkingCopy().Root(); }
  bool WasCancelled() const { return cancelled_; }
  bool IsEditable() const { return editable_; }
  bool IsUpdating() const { return updating_; }
  bool IsEmbedded() const { return embedded_; }
  bool AskSelector() const { return askSelector_; }

  // --- rule list and element list ------------------------------------------
  void RefreshRuleList();
  void AddRuleRow(const PVCssRuleItem* rule);
  void OnSelectionChanged(bool fromElementList);
  void SelectElement(std::u16string_view text);
  void UpdateRuleButtons();
  static bool IsEditableSelector(std::u16string_view selector);
  void EnableEditors(bool editable);
  void ClearPages();
  // The width the window gives the rule list's horizontal scrolling: the
  // widest row as measured by the window's text measure.
  template <class Measure>
  int UpdateListExtent(Measure measure) const {
    int widest = 0;
    const auto& rows = fields_[5095].entries;
    for (std::size_t i = rows.size(); i-- > 0;) widest = std::max(widest, int(measure(rows[i])));
    return widest;
  }

  // --- namespaces ----------------------------------------------------------
  PVCssRuleItem* FindNamespaceRule(std::u16string_view uri);
  void AddNamespaceRule(std::u16string_view uri, std::u16string_view prefix);
  void RenameNamespacePrefix(std::u16string_view oldPrefix, std::u16string_view newPrefix);

  // --- result and end ------------------------------------------------------
  // The saving exchange: every rule of the working copy into the result text.
  void DoDataExchange(bool saving);
  const std::u16string& ResultText() const { return resultText_; }
  void OnCancel() { cancelled_ = true; ended_ = true; }
  // Whether OK or the cancel routine ended the run.
  bool HasEnded() const { return ended_; }

  // --- showing and storing a rule ------------------------------------------
  bool ShowRule(PVCssRuleItem* rule);
  void ShowDeclaration(PVCssRuleItem& declaration);
  void StorePagesIntoRule(std::u16string_view selectorText);
  // Whether a store changed the sheet since the last save (Save is enabled).
  bool SaveEnabled() const { return fields_[5002].enabled; }

  // --- field operations ----------------------------------------------------
  void WriteListProperty(PVCssRuleItem& rule, std::u16string_view property, int list, int valueBox = 0);
  bool SelectListValue(int list, const PVCssRuleItem* declaration, const PVCssRuleItem* term, bool addIfMissing);
  bool ShowLengthValue(int valueBox, int unitList, const PVCssRuleItem* declaration, const PVCssRuleItem* term);
  bool ShowColorValue(int colorBox, int colorList, const PVCssRuleItem* declaration, const PVCssRuleItem* term);
  bool ShowUrlValue(int urlBox, const PVCssRuleItem* declaration, const PVCssRuleItem* term);

  // --- group readers and writers -------------------------------------------
  bool ReadFontDeclaration(PVCssRuleItem& declaration);
  bool ReadTextDeclaration(PVCssRuleItem& declaration);
  bool ReadBoxDeclaration(PVCssRuleItem& declaration);
  bool ReadBorderDeclaration(PVCssRuleItem& declaration);
  bool ReadClassificationDeclaration(PVCssRuleItem& declaration);
  bool ReadBackgroundDeclaration(PVCssRuleItem& declaration);
  bool ReadOtherDeclaration(PVCssRuleItem& declaration);
  void WriteFontGroup(PVCssRuleItem& rule);
  void WriteTextGroup(PVCssRuleItem& rule);
  void WriteBoxGroup(PVCssRuleItem& rule);
  void WriteBackgroundGroup(PVCssRuleItem& rule);
  void WriteBorderGroup(PVCssRuleItem& rule);
  void WriteClassificationGroup(PVCssRuleItem& rule);
  void WriteOtherProperties(PVCssRuleItem* rule);

  // --- border sides --------------------------------------------------------
  void ShowBorderSide(int side);
  const PVCssBorderSide& BorderSide(int side) const { return sides_[std::size_t(side)]; }
  // The side whose radio button is checked.
  int CheckedBorderSide() const;
  // The author picks another side: the fields are kept for the side shown
  // and show the picked one.
  void SelectBorderSide(int side);
  // The family of the font list joins the alternatives; the selected
  // alternative leaves them.
  void AddAlternativeFamily();
  void RemoveAlternativeFamily();

  // --- pages, value lists, More/Less ---------------------------------------
  // Caption and path field, the pages, the top border side, the first page.
  void SetUpWindow();
  const std::u16string& Caption() const { return caption_; }
  void CreatePages();
  const std::vector<int>& PageControls(int page) const { return pages_[std::size_t(page)]; }
  void ShowPage(int page);
  // The labels of the pages drawn bold: those naming a property that the
  // property-name list lists and the style engine supports.
  std::vector<int> BoldSupportedLabels() const;
  void FillValueLists(const std::vector<std::u16string>& installedFamilies);
  static std::u16string BuildFontFamilyList(const std::vector<std::u16string>& installedFamilies);
  void ShowOtherValue();
  // The author's value for the selected entry of the other-properties list.
  void SetOtherValue(std::u16string_view value);
  void PurgeEmptyRules();
  const std::vector<std::u16string>& OtherValues() const { return otherValues_; }
  void SetExpanded(bool expanded);
  bool IsExpanded() const { return fields_[57671].text != u"More"; }
  void SetInitialising(bool initialising) { initialising_ = initialising; }

private:
  class UpdatingScope;

  void ShowOtherFieldsForRule(const PVCssRuleItem* rule);
  void WritePages(PVCssRuleItem& rule);
  void TakeFieldsIntoCheckedSide();
  bool ReadBorderSideDeclaration(int side, const PVCssRuleItem& declaration);
  std::u16string BorderFieldsValue(PVCssRuleItem PVCssBorderSide::*part, const std::u16string& text);
  bool ReadBoxShorthand(const PVCssRuleItem& declaration, const int (&fields)[4][2]);
  bool ReadBackgroundPosition(const std::u16string& first, const std::u16string& second, bool defaultFor50);
  bool AcceptsPosition(const std::u16string& term);
  bool ShowLengthText(int valueBox, int unitList, std::u16string_view text);
  bool ShowColorText(int colorBox, int colorList, std::u16string_view text);
  void SyncValueBox(int valueBox, int unitList, PVUInt16 tokens, bool decideEnabling);
  void ShowColorState(int colorList, int colorBox, PVUInt16 tokens, bool background);
  void ResetHistory();
  void UpdateHistoryButtons();
  void ShowState(int state);
  void WriteSheet();
  void ChooseStartRule(std::u16string startSelector);
  bool SelectListText(int list, std::u16string_view text, bool addIfMissing);
  std::u16string ColorFieldValue(int colorList, int colorBox) const;
  std::u16string ListTermText(int list, int valueBox) const;

  bool cancelled_ = false;
  std::u16string elementNames_;
  PVEditorFields fields_;
  bool askSelector_ = false;
  std::u16string sheetPath_;
  std::u16string sheetText_;
  std::u16string fileName_;
  std::u16string resultText_;
  std::u16string caption_;
  std::array<std::vector<int>, kPageCount> pages_;
  std::array<PVCssBorderSide, 4> sides_;
  bool updating_ = false;
  std::vector<std::u16string> otherValues_;
  // The recorded states, the shown one and each one's selected rule row;
  // the working copy that the pages and the rule list edit.
  std::vector<PVCssSheetDoc> states_;
  int state_ = 0;
  std::vector<int> stateRows_;
  std::unique_ptr<PVCssSheetDoc> working_;
  SaveAsPrompt saveAsPrompt_;
  SelectorPrompt selectorPrompt_;
  PreviewShow preview_;
  const PVStyleNamesSource* names_ = nullptr;
  std::vector<std::u16string> installedFamilies_;
  int focusOwner_ = 0;
  bool ended_ = false;
  bool editable_ = false;
  bool initialising_ = true;
  bool expanded_ = false;
  bool named_ = false;
  bool embedded_ = false;
};
