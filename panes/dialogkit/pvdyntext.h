#pragma once

#include "panes/dialogkit/pvdynitem.h"

// A static text (kind 33); its string is its text. With a picture it is an
// owner-drawn, disabled picture.
class PVDynText : public PVDynItem {
public:
  PVDynText(const PVWChar* text, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
            PVDynDialog* dialog);

  void SetText(const PVWChar* text) override;
  const PVWChar* GetString(PVUInt16 id = kNoId) override;
  const PVWChar* SetString(const PVWChar* text, PVUInt16 id = kNoId) override;
  void SetPicture(const PVDynPicture& picture) override;
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  // The picture centred, or the styled text ("text;colour weight alignment size face").
  void DrawItem(PVDynPainter& painter, const PVDynDrawRecord& record) override;
};

PVDynText* NewDynText(PVDynDialog* dialog, PVUInt16 id, const PVWChar* text);
PVDynText* NewDynText(PVDynDialog* dialog, PVUInt16 id, const PVWChar* text, PVDynWindow* vRef, PVDynWindow* hRef);
