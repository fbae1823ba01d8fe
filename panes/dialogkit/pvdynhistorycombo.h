/*
 * Holds its text and entries itself, so both can be set before the control exists; Attach then
 * hands them over. Picking an entry activates the item, while typing reaches just the dialog's
 * hooks.
 */
#pragma once

#include "panes/dialogkit/pvdynitem.h"

#include <string>
#include <vector>

// An editable combo (kind 38) that remembers what was entered.
class PVDynHistoryCombo : public PVDynItem {
public:
  // The drop list stops growing once the control holds this many entries.
  static constexpr int kGrowLimit = 10;

  // The size's width is the width in characters.
  PVDynHistoryCombo(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
                    PVDynDialog* dialog, bool closesDialog = false, PVInt32 commandId = 0,
                    PVCmdTarget* commandTarget = nullptr);

  // A text already present is not added again; null counts as an empty entry.
  void AddEntry(const PVWChar* text);
  const PVWChar* GetString(PVUInt16 id = kNoId) override;
  const PVWChar* SetString(const PVWChar* text, PVUInt16 id = kNoId) override;
  PVInt32 GetInt(PVUInt16 id = kNoId) override;
  const PVWChar* GetEntryText(int index) override;
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  int Notify(int flag, PVInt32 value) override;

private:
  PVInt32 limit_ = 256;
  PVInt32 widthChars_ = 0;
  PVInt32 itemHeight_;
  std::u16string value_;
  std::vector<std::u16string> history_;  // an entry's index is its place
  // Backs the pointer from GetEntryText, so the next call overwrites that result.
  std::u16string entryBuffer_;
};

PVDynHistoryCombo* NewDynHistoryCombo(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars);
PVDynHistoryCombo* NewDynHistoryCombo(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars,
                                      PVDynWindow* vRef, PVDynWindow* hRef);
