#pragma once

#include "panes/dialogkit/pvdynitem.h"

// A one-line edit field (kind 39) with its label left of it (or above).
// An edit never dispatches a command: its changes reach the dialog's hooks.
class PVDynEdit : public PVDynItem {
public:
  static constexpr int kUpdateCode = 0x0400;  // the text is about to change
  static constexpr int kChangeCode = 0x0300;  // the text changed

  PVDynEdit(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
            PVDynDialog* dialog, PVInt16 widthChars);

  // The size's width is the field's width in characters.
  void SetSize(const PVDynSize* size) override;
  const PVWChar* GetString(PVUInt16 id = kNoId) override;
  const PVWChar* SetString(const PVWChar* text, PVUInt16 id = kNoId) override;
  // The first 19 characters of the text as a decimal number.
  PVInt32 GetInt(PVUInt16 id = kNoId) override;
  PVInt32 SetInt(PVInt32 value, PVUInt16 id = kNoId) override;
  void SetLimit(PVInt32 limit);
  void SelectText(int start, int end);
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  int OnCommand(int code, int flag, PVInt32 value) override;

private:
  std::u16string value_;
  PVInt32 limit_ = 256;
  PVInt16 widthChars_;
};

PVDynEdit* NewDynEdit(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars);
PVDynEdit* NewDynEdit(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars,
                      PVDynWindow* vRef, PVDynWindow* hRef);
