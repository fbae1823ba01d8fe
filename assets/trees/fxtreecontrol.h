#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The tree control the folder trees fill, as the trees see it: items with
// a text, two images, an expand button flag and the path of what they
// show. The window system's tree and an in-memory one for tests implement
// it. Nothing it does tells the tree back: the tree calls its own handlers.

using FXTreeItem = std::uintptr_t;
inline constexpr FXTreeItem kFXNoItem = 0;

// An image: an index into the tree's own images, or a themed icon by its
// names, best first, separated by ",".
struct FXTreeImage {
  int index = -1;
  std::string themed;
  bool operator==(const FXTreeImage&) const = default;
};

struct FXTreeItemSpec {
  std::u16string path;
  std::u16string text;
  FXTreeImage image;
  FXTreeImage selectedImage;
  bool hasChildren = false;
};

class FXTreeControl {
public:
  static constexpr std::size_t kLast = static_cast<std::size_t>(-1);

  virtual ~FXTreeControl() = default;

  // Inserts under the parent (kFXNoItem: as the root) before the child at
  // that position (kLast: after every child).
  virtual FXTreeItem InsertItem(FXTreeItem parent, std::size_t position, const FXTreeItemSpec& spec) = 0;
  // Deletes the item with everything below it.
  virtual void DeleteItem(FXTreeItem item) = 0;
  virtual void DeleteChildren(FXTreeItem item) = 0;

  virtual FXTreeItem GetRoot() const = 0;
  virtual FXTreeItem GetParentItem(FXTreeItem item) const = 0;
  virtual std::vector<FXTreeItem> GetChildren(FXTreeItem item) const = 0;

  virtual const std::u16string& GetPath(FXTreeItem item) const = 0;
  virtual void SetPath(FXTreeItem item, const std::u16string& path) = 0;
  virtual std::u16string GetText(FXTreeItem item) const = 0;
  virtual void SetText(FXTreeItem item, const std::u16string& text) = 0;
  virtual void SetImages(FXTreeItem item, const FXTreeImage& image, const FXTreeImage& selected) = 0;
  virtual bool HasChildrenFlag(FXTreeItem item) const = 0;
  virtual void SetHasChildren(FXTreeItem item, bool hasChildren) = 0;

  // Whether the item's children were read (the tree's own mark, kept with the item).
  virtual bool WasExpandedOnce(FXTreeItem item) const = 0;
  virtual void SetExpandedOnce(FXTreeItem item, bool once) = 0;
  virtual bool IsExpanded(FXTreeItem item) const = 0;
  virtual void Expand(FXTreeItem item) = 0;
  virtual void Collapse(FXTreeItem item) = 0;

  virtual FXTreeItem GetSelectedItem() const = 0;
  virtual void Select(FXTreeItem item) = 0;
  virtual void EnsureVisible(FXTreeItem item) = 0;
  // Orders the item's children by the comparison of their paths.
  virtual void SortChildren(FXTreeItem item, const std::function<bool(const std::u16string&, const std::u16string&)>& less) = 0;

  virtual bool HasTreeFocus() const = 0;
  virtual bool IsTreeShown() const = 0;
  // Starts editing the item's label; the tree's label handlers decide.
  virtual void EditLabel(FXTreeItem item) = 0;
  virtual bool IsEditingLabel() const = 0;
  // Ends a running label edit as losing the focus does.
  virtual void EndLabelEdit() = 0;
  // Scrolls by lines (negative: up).
  virtual void ScrollByLines(int lines) = 0;
};

// What the trees ask of their host besides the control: the clock, the
// timers and the keyboard's state, which the window system gives and tests drive.
class FXTreeHost {
public:
  virtual ~FXTreeHost() = default;
  virtual std::int64_t NowMs() const = 0;
  // Starts the timer again when it runs.
  virtual void StartTimer(int id, int milliseconds) = 0;
  virtual void StopTimer(int id) = 0;
  virtual bool IsShiftDown() const = 0;
};
