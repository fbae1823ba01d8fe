#pragma once

#include "base/commands/pvoperation.h"

#include <vector>

class PVDocEditor;
class PVNode;

// The structure view's outline (flag 0x200, open in the structure view):
// 20910 opens every node; 20911 to 20919 open the nodes down to depth 1
// to 9 and close the deeper ones; 20901 to 20909 ask for outline level 1
// to 9, carried out the same way. Undo puts back exactly the flags it
// changed. While the views are kept in step the document views follow.
class PVOutlineLevelOperation : public PVOperation {
public:
  static constexpr PVInt32 kFirstLevel = 20901;
  static constexpr PVInt32 kOpenAll = 20910;
  static constexpr PVInt32 kLastDepth = 20919;

  static bool Handles(PVInt32 id) { return id >= kFirstLevel && id <= kLastDepth; }

  PVOutlineLevelOperation(PVInt32 commandId, PVDocEditor* editor);

  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;
  bool WantsWaitCursor() override { return false; }

private:
  // The depth down to which nodes are open; 0 for every node.
  int Depth() const;
  void Apply();
  void FollowInDocumentViews();

  PVDocEditor* editor_;  // not owned
  std::vector<PVNode*> cleared_;  // live in the editor's document
  std::vector<PVNode*> set_;
};
