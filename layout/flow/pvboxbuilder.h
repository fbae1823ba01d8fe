#pragma once

#include "layout/boxes/pvboxmemory.h"
#include "model/nodes/pvnodevisitor.h"

#include <memory>
#include <vector>

class PVBoxListHead;
class PVCounterStore;
class PVElementBox;
class PVLayoutBox;
class PVLayoutRoot;
class PVStyle;
class PVTableBox;

// Turns document content into layout boxes: a content walker that appends
// the boxes it makes to a child list, before a given box of it (or at its
// end), and starts a new builder on each container's own list. Builders
// come and go with every container, so they take the box memory.
class PVBoxBuilder : public PVNodeVisitor, public PVBoxMemory {
public:
  PVBoxBuilder(PVLayoutRoot& root, PVBoxListHead& list, PVLayoutBox* before, PVCounterStore* store);

  // The node's content from start to end; revision marks are visited when
  // the display shows them.
  void Build(PVNode* node, PVUInt32 start, PVUInt32 end);
  void BuildAll(PVNode* node);

  void VisitElement(PVNode* element) override;
  void VisitEntityRef(PVNode* reference) override;
  void VisitCharRef(PVNode* reference) override;
  void VisitComment(PVNode* node) override { VisitElement(node); }
  void VisitPI(PVNode* node) override { VisitElement(node); }
  void VisitMarkedSection(PVNode* node) override { VisitElement(node); }
  void VisitText(PVNode* node, PVUInt32 start, PVUInt32 count) override;
  void VisitInsertion(PVRevisionMark* mark, PVUInt32 runEnd) override;
  void VisitDeletion(PVRevisionMark* mark) override;

  // The element box of a node by its display (kinds 4, 7, 10, 11); null
  // for a folded node.
  std::unique_ptr<PVElementBox> MakeElementBox(PVNode* element, std::shared_ptr<const PVStyle> style) const;
  // ::before (or the prefix text), the content, and ::after of an element
  // into its box.
  void BuildDecoratedContent(PVLayoutBox& box, PVNode* element, const PVStyle& style);
  // The same inside the counters the box's style resets and increments; the
  // box stands in its list already.
  void BuildCountedContent(PVLayoutBox& box, PVNode* element);
  void BuildBefore(PVLayoutBox& box, PVNode* element, const PVStyle& style);
  void BuildAfter(PVLayoutBox& box, PVNode* element);
  // An entity reference the editor shows by its name: one label box; false
  // for any other reference.
  bool BuildEntityLabel(PVNode* reference);

protected:
  PVLayoutBox* Append(std::unique_ptr<PVLayoutBox> box);
  // A builder of the same kind for a container's list.
  virtual std::unique_ptr<PVBoxBuilder> MakeChildBuilder(PVBoxListHead& list) const;
  // A child builder walks as this one does: inside a revision mark, or
  // through the content a deletion holds.
  std::unique_ptr<PVBoxBuilder> WalkingAsThis(std::unique_ptr<PVBoxBuilder> child) const;
  // The walk visits revision marks: the display shows them, and the
  // content is not a deletion's own.
  bool WalksMarks() const;
  // The first screen's budget (PVLayoutRoot::TakeBuildWork); a deletion's
  // content, which holds no place of the document, takes none.
  bool TakeWork(PVUInt32 work, const PVNode* node, PVUInt32 offset);
  void BuildElementContent(PVLayoutBox& box, PVNode* element);
  void EnterCounters(const PVLayoutBox& box);
  void CloseCounters(const PVLayoutBox& box);
  // A box tree built for the lines (PVLayoutRoot::BuildsContentForTheLines)
  // leaves a record without the content that the lines would let go
  // behind them anyway: they build it again as they reach it.
  void LeaveContentToTheLines(PVElementBox& box);
  // Marks a box whose element's tags the display draws around it.
  void RecordShownTags(PVLayoutBox& box, PVNode* element) const;
  // The content a deletion mark holds, into its span: read-only records
  // of nodes outside the document, which no place of the document reaches.
  void BuildHeldContent(PVLayoutBox& span, PVRevisionMark& mark);

  PVLayoutRoot& root_;
  PVBoxListHead& list_;
  PVLayoutBox* before_;  // null: append at the end
  PVCounterStore* store_;
  // The content lies inside a revision mark: its element records show it.
  bool insideMark_ = false;
  // The content is a deletion's, held in a document of its own.
  bool heldContent_ = false;

private:
  bool BuildFloat(PVNode* element, const std::shared_ptr<const PVStyle>& style);
  bool BuildFloatedElement(PVNode* element, const std::shared_ptr<const PVStyle>& style);
  bool BuildMarkupTable(PVNode* element, const std::shared_ptr<const PVStyle>& style);
  bool BuildCssTable(PVNode* element, const std::shared_ptr<const PVStyle>& style);
  // A table built, placed: its markup's grid attached. In a tree built
  // whole for the lines (PVLayoutRoot::BuildsContentForTheLines) a table
  // outside cells whose content touches no counters stands without it
  // instead until the layout reaches it, which lets it go again behind it
  // when the table lies far below.
  void FinishTable(PVTableBox& table);
};

// The builder of the structure view.
class PVStructureBoxBuilder : public PVBoxBuilder {
public:
  using PVBoxBuilder::PVBoxBuilder;
  void VisitElement(PVNode* element) override;
  void VisitComment(PVNode* node) override { PVBoxBuilder::VisitElement(node); }
  void VisitPI(PVNode* node) override { PVBoxBuilder::VisitElement(node); }
  void VisitMarkedSection(PVNode* node) override { PVBoxBuilder::VisitElement(node); }
  void VisitEntityRef(PVNode* reference) override;
  // The line of an element into its record: its head (a container's where
  // container is set), ::before, the content it shows open or closed, and
  // ::after. The record stands in its list already.
  void BuildLine(PVLayoutBox& box, PVNode* element, bool container);
  // The record's line starts as a leaf's does, or shows no head: built
  // again as a leaf's line it comes out as it stands. Only the head tells a
  // leaf's line from a container's that shows the same content.
  static bool HasLeafHead(PVLayoutRoot& root, PVElementBox& record);
  // The line of a record that let it go, built again as the first build
  // made it: a container's head where the element is one.
  static void BuildLineAgain(PVLayoutRoot& root, PVElementBox& record);
  // The whole content of a container shown open may go, its child records
  // and theirs: built again it comes out as it stands (no collapse level
  // walks the elements, its head is a container's, and nothing in it shows
  // or changes counters).
  static bool ContainerContentMayGo(PVLayoutRoot& root, PVElementBox& record);

  // The structure view's collapse-to-level command: a level (0 off) and the
  // elements each walk expanded and collapsed.
  static void SetCollapseLevel(PVInt32 level);
  static PVInt32 GetCollapseLevel();
  static std::vector<PVNode*>& NewlyExpanded();
  static std::vector<PVNode*>& NewlyCollapsed();

protected:
  std::unique_ptr<PVBoxBuilder> MakeChildBuilder(PVBoxListHead& list) const override;
};

// The display value of a style: its display keyword, inline (1) when none.
PVInt32 pvDisplayOf(const PVStyle& style);
// The same for a node without a style (inline).
PVInt32 pvDisplayOf(const std::shared_ptr<const PVStyle>& style);
// The elements of a table box: PVTableBoxBuilder and PVCssTableBuilder.
void pvBuildMarkupTable(PVBoxBuilder& builder, PVLayoutRoot& root, PVLayoutBox& table, PVNode* element);
void pvBuildCssTable(PVBoxBuilder& builder, PVLayoutRoot& root, PVLayoutBox& table, PVNode* element);
// The content of a table record that let it go, by the table code that
// built it first.
void pvBuildTableAgain(PVBoxBuilder& builder, PVLayoutRoot& root, PVTableBox& table);
