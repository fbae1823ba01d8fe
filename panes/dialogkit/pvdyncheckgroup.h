#pragma once

#include "panes/dialogkit/pvdynitem.h"

class PVDynCheck;

// A group of check boxes (kind 41) whose value is a bit mask: bit i is
// child i's box. The children leave the dialog's chain and belong to the group.
class PVDynCheckGroup : public PVDynItem {
public:
  PVDynCheckGroup(const PVWChar* label, const PVDynPoint* home, const PVDynPoint* position, const PVDynSize* size,
                  PVUInt16 id, PVDynDialog* dialog, bool closesDialog = false, PVInt32 commandId = 0,
                  PVCmdTarget* commandTarget = nullptr);

  // A new check box as child number `index`.
  PVDynCheck* AddEntry(const PVWChar* text, int index, const PVDynPicture& picture = {});
  void AddChild(PVDynCheck* child, int index);
  PVInt32 GetInt(PVUInt16 id = kNoId) override;
  PVInt32 SetInt(PVInt32 mask, PVUInt16 id = kNoId) override;
  void Enable(PVUInt16 id = kNoId) override;
  void Disable(PVUInt16 id = kNoId) override;
  PVDynWindow* FindById(PVUInt16 id) override;
  void MoveTo(PVDynPoint point) override;
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  // Acts for the highest changed box: the flag tells whether a box became checked.
  int Notify(int flag, PVInt32 value) override;

private:
  PVDynCheck* LastChild() const;

  PVInt32 mask_ = 0;
};

PVDynCheckGroup* NewDynCheckGroup(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label);
PVDynCheckGroup* NewDynCheckGroup(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVDynWindow* vRef,
                                  PVDynWindow* hRef);
