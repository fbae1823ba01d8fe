#pragma once

#include "base/core/pvtypes.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginelisteners.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/inspector/pvattrgrid.h"
#include "panes/inspector/pvattrtabs.h"

#include <optional>
#include <string>
#include <vector>

class PVAttrPanelFace;
class PVDocEditor;
class PVNode;
class PVRegistry;

// One entry of the inspector's pair table: a text and its value.
struct PVAttrPair {
  std::u16string text;
  PVInt32 value = 0;
};

// The attribute inspector: which element of the active document is
// inspected (the innermost at the caret, or an ancestor the author picks),
// which of its attributes are listed with which editor, and the commit of a
// value as document command 20201. In the plain-text view it shows the
// start tag at the caret, its values as the tag writes them. Values are
// shown as the author typed them while the element holds what they became.
// At most one exists: from its
// construction to its destruction it is the current inspector. Its window
// is the panel in the inspector's docking view (PVAttrPanelFace).
class PVAttrInspector : public PVDynDialog, private PVUpdateListener {
public:
  static constexpr PVInt32 kSetAttributeCommand = 20201;
  static constexpr int kMaxAncestors = 64;

  // Called by ElementNameCallback with the user data, the value and a name
  // (null when there is none).
  using ElementNameFunction = int (*)(void* userData, long value, const PVWChar* name);

  explicit PVAttrInspector(void* owner = nullptr);
  // Removes the document listener from the engine when there still is one.
  ~PVAttrInspector() override;

  static PVAttrInspector* GetCurrent() { return current_; }

  // The panel (not owned); null when its window is gone.
  void SetFace(PVAttrPanelFace* face);
  PVAttrPanelFace* GetFace() const { return face_; }
  PVAttrGrid& GetGrid() { return grid_; }

  // The current inspector's setting flag, raised while it sets an attribute
  // value itself; nothing without an inspector.
  static void SetSettingFlag();
  static void ClearSettingFlag();
  bool IsSetting() const { return setting_; }

  // The node the current inspector shows; null without an inspector or node.
  static PVNode* GetCurrentNode();
  static PVNode* GetCurrentElement() { return GetCurrentNode(); }
  void SetShownNode(PVNode* node) { node_ = node; }

  // Calls the function with the name of the element being inspected and
  // gives its result; 0 without calling it when no document editor is active.
  static int ElementNameCallback(ElementNameFunction function, void* userData, long value);
  // An element whose type the active document's editor does not keep out
  // of the inspector.
  static bool IsShownElement(const PVNode* node);
  // The exact, case-sensitive comparison of the entries' texts.
  static int ComparePairs(const PVAttrPair& first, const PVAttrPair& second);

  std::vector<std::u16string>& GetTabNames() { return tabNames_; }
  std::vector<PVAttrPair>& GetPairs() { return pairs_; }
  // The pair table in text order.
  void SortPairs();

  // The pane: showing shows the docking view and then the element at the
  // selection; the pane table's idle visit refreshes a visible inspector.
  PVPane* Show(bool show) override;
  bool IsVisible() const override;
  void Refresh(bool shown) override;
  void CommitEdit() override;

  // Shows the element (or its first shown ancestor); rebuild: the ancestors
  // list is made again from the selection. In the plain-text view the tag
  // at the caret is shown instead.
  void ShowElement(PVNode* node, bool rebuild);
  // The start tag shown in the plain-text view; none there without one.
  const std::optional<PVSourceTag>& GetShownTag() const { return tag_; }
  // The n-th shown ancestor of the innermost element (0: itself).
  void SelectAncestor(int n);
  const std::vector<std::u16string>& GetAncestorLabels() const { return ancestors_; }
  int GetAncestorIndex() const { return ancestorIndex_; }

  // The tabs of the product (text 57344) from the machine registry (none
  // here); Wendamar mode also leaves read-only attributes out.
  void ReadTabs(const std::u16string& productText, const PVRegistry* machine);
  const PVAttrTabs& GetTabs() const { return tabs_; }
  bool IsWendamarMode() const { return wendamar_; }
  // A tab chosen on the strip (which offers "events" only in the
  // plain-text view), and the ancestor to show with it.
  void SelectTab(int stripIndex, int ancestor);
  int GetSelectedTab() const { return selectedTab_; }

  // While held, the inspector shows nothing; holds nest.
  void Hold(bool hold);
  void ResetHold(bool refresh);
  int GetHoldCount() const { return holdCount_; }

  // The commit of row `index` with its editor's text (PVAttrGrid's codes).
  int CommitRow(int index, const std::u16string& editorText);
  // Whether to go on with a value that its declaration does not accept
  // (the author is asked).
  bool ConfirmValue(const PVAttrRow& row, const std::u16string& value);
  // Command 40001 of the inspector's menu: asks for a name and a
  // description and declares the attribute on the inspected element's type.
  void AddAttribute();
  // The new-attribute row's commit: declares the name with a blank help text.
  void AddAttributeByName(const std::u16string& name);
  // Declares a CDATA #IMPLIED attribute on the inspected element's type and
  // focuses its row; false (with the message) when the type already has it.
  bool DeclareAttribute(const std::u16string& name, const std::u16string& description, PVUInt16 existsMessage);
  // Dispatches command 20201 for the inspected element, or in the
  // plain-text view for the tag at the caret (with PVSourceAttrArgs).
  void SetAttribute(const std::u16string& name, const std::u16string& value);

private:
  void BeginUpdate() override;
  void EndUpdate() override;
  void ResetUpdate() override;
  void Clear();
  void ShowTag(PVDocEditor& editor);
  void ListAttributes(PVDocEditor& editor);
  // The inspected element type: the element's, or the shown tag's.
  PVInt16 InspectedType(const PVDocEditor& editor) const;
  // The markup the inspected element or tag holds for the attribute.
  std::optional<std::u16string> HeldValue(PVDocEditor& editor, const std::u16string& name) const;
  // The row's value: what the author typed when the stored markup is what
  // it became, else the markup.
  std::u16string ShownValue(const std::u16string& attribute, const std::u16string& stored) const;
  void RememberTyped(const std::u16string& attribute, const std::u16string& stored, const std::u16string& typed);

  static PVAttrInspector* current_;
  bool setting_ = false;
  PVNode* node_ = nullptr;       // the inspected element, not owned
  PVNode* innermost_ = nullptr;  // the selection's node the ancestors start at
  std::optional<PVSourceTag> tag_;  // the plain-text view's tag at the caret
  // Values the author typed that differ from the markup they became, the
  // latest last; an element is only compared, never followed (null: a tag
  // of the plain-text view).
  struct TypedValue {
    const void* element;
    std::u16string attribute, stored, typed;
  };
  static constexpr std::size_t kMostTypedValues = 64;
  std::vector<TypedValue> typed_;
  std::vector<std::u16string> tabNames_;
  std::vector<PVAttrPair> pairs_;
  PVAttrPanelFace* face_ = nullptr;
  PVAttrGrid grid_;
  std::vector<std::u16string> ancestors_;
  int ancestorIndex_ = 0;
  int holdCount_ = 0;
  PVAttrTabs tabs_;
  int selectedTab_ = 0;
  bool wendamar_ = false;
  bool busy_ = false;
  // What the rows were made from, so that an idle visit with nothing new
  // leaves the rows (and the author's editor) alone.
  struct Shown {
    const PVDocEditor* editor = nullptr;
    const PVNode* container = nullptr;
    PVInt32 changeCount = -1;
    // Undo and redo leave the change count alone once it is back at 0.
    const void* currentOperation = nullptr;
    PVInt32 redoCount = -1;
    std::optional<PVSourceTag> tag;  // the plain-text view's
    bool operator==(const Shown&) const = default;
  } shown_;
};
