#pragma once

#include "panes/dialogkit/pvdynitem.h"

// A check box (kind 31): its value is 1 when checked.
class PVDynCheck : public PVDynItem {
public:
  PVDynCheck(const PVWChar* caption, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
             PVDynDialog* dialog, bool closesDialog = false, PVInt32 commandId = 0,
             PVCmdTarget* commandTarget = nullptr);

  void SetText(const PVWChar* text) override;
  void SetPicture(const PVDynPicture& picture) override;
  PVInt32 GetInt(PVUInt16 id = kNoId) override;
  PVInt32 SetInt(PVInt32 value, PVUInt16 id = kNoId) override;
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  // Acts only when the state changed: the flag tells whether the box became checked.
  int Notify(int flag, PVInt32 value) override;

private:
  PVDynSize CaptionSize() const;

  PVInt32 state_ = 0;
};

PVDynCheck* NewDynCheck(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption);
PVDynCheck* NewDynCheck(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption, PVDynWindow* vRef,
                        PVDynWindow* hRef);
