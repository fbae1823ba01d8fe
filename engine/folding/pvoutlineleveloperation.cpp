/*
 * Opens or closes the nodes of the structure view by their depth in the tree and remembers which
 * ones it changed. Do and Redo both run Apply, which empties the two lists and fills them afresh;
 * Undo reverses the listed changes and then empties them. In all three the document views follow
 * before the base class does its part.
 */
#include "engine/folding/pvoutlineleveloperation.h"

#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

namespace {

constexpr PVUInt32 kOpenInStructure = 0x200;

// The nodes the structure view lists: every node but text.
bool inOutline(const PVNode* node) { return node->GetKind() != kKindContent; }

}  // namespace

PVOutlineLevelOperation::PVOutlineLevelOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {
  keptInHistory = true;
}

// The ids form two runs that map to the same depths: 20903 gives 20903 - 20901 + 1 = 3, and 20913
// gives 20913 - 20910 = 3 as well.
int PVOutlineLevelOperation::Depth() const {
  const PVInt32 id = GetCommandId();
  if (id == kOpenAll) return 0;
  return id < kOpenAll ? id - kFirstLevel + 1 : id - kOpenAll;
}

// Walks the tree below the document root, whose children are at depth 1.
void PVOutlineLevelOperation::Apply() {
  cleared_.clear();
  set_.clear();
  PVDocument* document = editor_->GetDocument();
  if (!document) return;
  PVNode* root = document->GetRoot();
  const int depth = Depth();
  auto walk = [&](auto& self, PVNode* parent, int level) -> void {
    for (PVNode* n = parent->GetFirstChild(); n; n = n->GetNext()) {
      if (!inOutline(n)) continue;
      const bool open = depth == 0 || level <= depth;
      const bool isOpen = n->HasFlags(kOpenInStructure);
      if (open && !isOpen) {
        pvSetKeptFlag(n);
        set_.push_back(n);
      } else if (!open && isOpen) {
        pvClearKeptFlag(n);
        cleared_.push_back(n);
      }
      // Goes on below a node that was just closed, so deeper open nodes lose their flag too and
      // are listed for Undo.
      self(self, n, level + 1);
    }
  };
  walk(walk, root, 1);
  FollowInDocumentViews();
}

void PVOutlineLevelOperation::FollowInDocumentViews() {
  if (!editor_->GetViewOptions().keepViewsInSync) return;
  std::vector<PVNode*> followed;
  editor_->CollectLabelChanges(followed, false);
}

void PVOutlineLevelOperation::Do() {
  Apply();
  PVOperation::Do();
}

void PVOutlineLevelOperation::Undo() {
  // Touches just the listed nodes: one that already had the wanted state before Apply keeps it.
  for (PVNode* n : set_) pvClearKeptFlag(n);
  for (PVNode* n : cleared_) pvSetKeptFlag(n);
  cleared_.clear();
  set_.clear();
  FollowInDocumentViews();
  PVOperation::Undo();
}

void PVOutlineLevelOperation::Redo() {
  Apply();
  PVOperation::Redo();
}
