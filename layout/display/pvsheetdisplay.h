#pragma once

#include "layout/display/pvlayoutdisplay.h"

class PVStyleEngine;

// A layout display without a window: styles come from a style engine, the
// sizes and view options are plain fields. The command-line driver lays
// documents out on it; it makes no line table.
class PVSheetLayoutDisplay : public PVLayoutDisplay {
public:
  PVSheetLayoutDisplay(PVStyleEngine& engine, PVDocument* document) : engine_(engine), document_(document) {}

  PVInt32 GetDisplayKind() const override { return displayKind; }
  PVInt16 GetLayoutWidth() const override { return width; }
  bool HighlightsRevisionMarks() const override { return showRevisions; }
  bool ShowsTags() const override { return tagsOn; }
  std::unique_ptr<PVStyle> ComputeStyle(const PVNode* node, int pseudo) override;
  std::shared_ptr<const PVStyle> ComputeSharedStyle(const PVNode* node, int pseudo, PVStylePool& pool) override;
  bool HasPlusMinus() const override;
  PVCssSiblingReach GetSiblingReach() const override;
  bool HasStructureViewIcons() const override;
  bool HasStartOnlyTags() const override;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override;

  PVInt16 width = 600;
  PVInt32 displayKind = kDocumentDisplay;
  bool showRevisions = false;
  bool tagsOn = false;

protected:
  // Whether the node has a style of that pseudo-element to compute.
  bool HasStyle(const PVNode* node, int pseudo) const;

  PVStyleEngine& engine_;
  PVDocument* document_;
};
