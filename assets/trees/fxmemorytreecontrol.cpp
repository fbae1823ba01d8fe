/*
 * Keeps the tree as nodes owned through their parents' child lists and hands out node addresses as
 * item handles. Inserting or sorting siblings moves only the owning pointers, so handles stay
 * valid until their node is deleted. Each removal first runs the doomed nodes through Forget, so
 * that neither the selection nor the edited item names a freed node.
 */
#include "assets/trees/fxmemorytreecontrol.h"

#include <algorithm>

FXTreeItem FXMemoryTreeControl::InsertItem(FXTreeItem parent, std::size_t position, const FXTreeItemSpec& spec) {
  auto node = std::make_unique<Node>();
  node->spec = spec;
  Node* made = node.get();
  if (parent == kFXNoItem) {
    // A second root replaces the first: the old subtree is forgotten while still alive, then freed
    // by the assignment.
    if (root_) Forget(*root_);
    root_ = std::move(node);
    return Id(made);
  }
  Node& owner = At(parent);
  made->parent = &owner;
  // A position past the end appends: 9 among three children becomes 3.
  position = std::min(position, owner.children.size());
  owner.children.insert(owner.children.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
  return Id(made);
}

void FXMemoryTreeControl::Forget(const Node& node) {
  if (selection_ == Id(&node)) selection_ = kFXNoItem;
  if (editing == Id(&node)) editing = kFXNoItem;
  for (const auto& child : node.children) Forget(*child);
}

void FXMemoryTreeControl::DeleteItem(FXTreeItem item) {
  Node& node = At(item);
  Forget(node);
  if (!node.parent) {
    root_.reset();
    return;
  }
  auto& siblings = node.parent->children;
  // Erasing frees the node with its whole subtree, so the reference to it is dead afterwards.
  siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& each) { return each.get() == &node; }));
}

void FXMemoryTreeControl::DeleteChildren(FXTreeItem item) {
  Node& node = At(item);
  // Just the descendants are forgotten; the item itself may stay selected or in editing.
  for (const auto& child : node.children) Forget(*child);
  node.children.clear();
}

std::vector<FXTreeItem> FXMemoryTreeControl::GetChildren(FXTreeItem item) const {
  std::vector<FXTreeItem> children;
  for (const auto& child : At(item).children) children.push_back(Id(child.get()));
  return children;
}

void FXMemoryTreeControl::SetImages(FXTreeItem item, const FXTreeImage& image, const FXTreeImage& selected) {
  At(item).spec.image = image;
  At(item).spec.selectedImage = selected;
}

void FXMemoryTreeControl::SortChildren(FXTreeItem item,
                                       const std::function<bool(const std::u16string&, const std::u16string&)>& less) {
  auto& children = At(item).children;
  // Orders by path, not by shown text; children that compare equal keep their order.
  std::stable_sort(children.begin(), children.end(),
                   [&](const auto& a, const auto& b) { return less(a->spec.path, b->spec.path); });
}

FXTreeItem FXMemoryTreeControl::Child(FXTreeItem item, std::u16string_view text) const {
  for (const auto& child : At(item).children)
    if (child->spec.text == text) return Id(child.get());
  return kFXNoItem;
}

std::vector<std::u16string> FXMemoryTreeControl::ChildTexts(FXTreeItem item) const {
  std::vector<std::u16string> texts;
  for (const auto& child : At(item).children) texts.push_back(child->spec.text);
  return texts;
}
