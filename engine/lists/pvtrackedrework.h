#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <optional>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVNode;
class PVSpan;

// A caret path from a node down to a span, so that a selection inside
// content that travels through a scratch copy can be found again.
struct PVCaretPath {
  std::vector<PVUInt32> anchors;  // child anchors from the base down
  PVUInt32 start = 0;
  PVUInt32 end = 0;
};
std::optional<PVCaretPath> pvCaretPathFrom(const PVNode* base, const PVSpan& span);
bool pvFollowCaretPath(const PVCaretPath& path, PVNode* base, PVSpan& result);

// A list command's rework of one region of a node under Track Changes. The
// rework itself runs untracked (its moves, splits and joins have no marks
// of their own); what it did is then shown as one replacement of the
// region's old content by its new content: a deletion mark holding the old,
// an insertion mark over the new, so that rejecting the change gives the
// region back as it was and accepting it keeps the result.
//
// Made while the region holds its old content. Once the rework is done its
// result is copied (TakeResult); the rework is then taken back exactly, marks
// and all, and the region trades its old content for the copy in one
// tracked exchange. Each further Exchange undoes or redoes that exchange.
class PVTrackedRework {
public:
  PVTrackedRework(PVDocEditor& editor, PVNode* container, PVUInt32 start, PVUInt32 end);
  ~PVTrackedRework();
  PVTrackedRework(const PVTrackedRework&) = delete;
  PVTrackedRework& operator=(const PVTrackedRework&) = delete;

  // The selection, when it lies in the result, is found again in the copy.
  void TakeResult();
  void Exchange();

private:
  PVDocEditor& editor_;
  PVNode* container_;  // in the tree before and after the rework
  PVUInt32 start_;
  PVUInt32 oldLength_;
  PVUInt32 newLength_ = 0;
  PVUInt32 lengthBefore_;  // the container's, with the old content
  // The copy of the result, then the old content while the copy stands.
  std::unique_ptr<PVDocument> other_;
  bool holdsResult_ = false;  // the region holds the copy
  std::optional<PVCaretPath> caret_;  // from the container into the result
};
