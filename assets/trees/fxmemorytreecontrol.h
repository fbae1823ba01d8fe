/*
 * Implements the tree control on nodes held in memory, where an item handle is simply the address
 * of its node. Most calls read or write the node's spec or flags directly, while selection, focus,
 * editing and scrolling are single values on the control. No setter calls back into the tree that
 * uses the control, so that tree, or whoever drives it, has to report expansions, selections and
 * label edits itself.
 */
#pragma once

#include "assets/trees/fxtreecontrol.h"

#include <map>
#include <memory>

// A tree control without a window: the trees' behaviour headless, and what
// a test looks at. Focus, visibility and label editing are set by hand.
class FXMemoryTreeControl : public FXTreeControl {
public:
  // Children are owned and the parent is a plain back pointer; a null parent marks the root.
  struct Node {
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    FXTreeItemSpec spec;
    bool expanded = false;
    bool expandedOnce = false;
  };

  FXTreeItem InsertItem(FXTreeItem parent, std::size_t position, const FXTreeItemSpec& spec) override;
  void DeleteItem(FXTreeItem item) override;
  void DeleteChildren(FXTreeItem item) override;
  // An empty tree gives the handle of a null node, which callers compare with kFXNoItem; the
  // root's parent works the same way.
  FXTreeItem GetRoot() const override { return Id(root_.get()); }
  FXTreeItem GetParentItem(FXTreeItem item) const override { return Id(At(item).parent); }
  std::vector<FXTreeItem> GetChildren(FXTreeItem item) const override;
  // The reference points into the node: SetPath changes what it shows and deleting the item ends
  // it, so copy the path before either.
  const std::u16string& GetPath(FXTreeItem item) const override { return At(item).spec.path; }
  void SetPath(FXTreeItem item, const std::u16string& path) override { At(item).spec.path = path; }
  std::u16string GetText(FXTreeItem item) const override { return At(item).spec.text; }
  void SetText(FXTreeItem item, const std::u16string& text) override { At(item).spec.text = text; }
  void SetImages(FXTreeItem item, const FXTreeImage& image, const FXTreeImage& selected) override;
  bool HasChildrenFlag(FXTreeItem item) const override { return At(item).spec.hasChildren; }
  void SetHasChildren(FXTreeItem item, bool hasChildren) override { At(item).spec.hasChildren = hasChildren; }
  bool WasExpandedOnce(FXTreeItem item) const override { return At(item).expandedOnce; }
  void SetExpandedOnce(FXTreeItem item, bool once) override { At(item).expandedOnce = once; }
  bool IsExpanded(FXTreeItem item) const override { return At(item).expanded; }
  // Sets the flag without reading children; FXNamespaceTree::ExpandNode does the reading first.
  void Expand(FXTreeItem item) override { At(item).expanded = true; }
  void Collapse(FXTreeItem item) override { At(item).expanded = false; }
  FXTreeItem GetSelectedItem() const override { return selection_; }
  void Select(FXTreeItem item) override { selection_ = item; }
  void EnsureVisible(FXTreeItem) override {}
  void SortChildren(FXTreeItem item, const std::function<bool(const std::u16string&, const std::u16string&)>& less) override;
  bool HasTreeFocus() const override { return focus; }
  bool IsTreeShown() const override { return shown; }
  void EditLabel(FXTreeItem item) override { editing = item; }
  bool IsEditingLabel() const override { return editing != kFXNoItem; }
  void EndLabelEdit() override { editing = kFXNoItem; }
  // Adds up the requests, so one line up and one line down leave 0.
  void ScrollByLines(int lines) override { scrolled += lines; }

  const FXTreeItemSpec& Spec(FXTreeItem item) const { return At(item).spec; }
  // The child of the item whose text is that, kFXNoItem when none.
  FXTreeItem Child(FXTreeItem item, std::u16string_view text) const;
  // The texts of the item's children in order.
  std::vector<std::u16string> ChildTexts(FXTreeItem item) const;

  bool focus = true;
  bool shown = true;
  FXTreeItem editing = kFXNoItem;
  int scrolled = 0;

private:
  static FXTreeItem Id(const Node* node) { return reinterpret_cast<FXTreeItem>(node); }
  // Precondition: the item is a live handle of this control, not kFXNoItem.
  static Node& At(FXTreeItem item) { return *reinterpret_cast<Node*>(item); }
  void Forget(const Node& node);

  std::unique_ptr<Node> root_;
  FXTreeItem selection_ = kFXNoItem;
};
