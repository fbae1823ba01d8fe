#pragma once

#include "panes/dialogkit/pvdynitem.h"
#include "panes/dialogkit/pvdyntemplate.h"

#include <string>
#include <vector>

class PVDynControl;

// The entries that combos keep, so that a dialog shown again shows them again.
inline constexpr std::size_t kDynMaxEntryText = 256;
// A combo entry's text as the control gives it: empty for 256 characters or more.
std::u16string pvDynEntryTextOf(const PVDynControl& control, int index);

// A drop-down list combo (kind 37) whose entries may be pictures and carry data.
class PVDynCombo : public PVDynItem {
public:
  struct Entry {
    std::u16string text;
    int index = 0;
    PVDynPicture picture;
    PVInt32 data1 = 0;
    PVInt32 data2 = 0;
  };

  PVDynCombo(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
             PVDynDialog* dialog, bool closesDialog = false, PVInt32 commandId = 0,
             PVCmdTarget* commandTarget = nullptr);

  void AddEntry(const PVWChar* text, int index, const PVDynPicture& picture = {}, PVInt32 data1 = 0,
                PVInt32 data2 = 0);
  PVInt32 GetInt(PVUInt16 id = kNoId) override;
  PVInt32 SetInt(PVInt32 value, PVUInt16 id = kNoId) override;
  const PVWChar* GetString(PVUInt16 id = kNoId) override;
  // Selects the entry with the text; null either way.
  const PVWChar* SetString(const PVWChar* text, PVUInt16 id = kNoId) override;
  const PVWChar* GetEntryText(int index) override;
  const std::vector<Entry>& GetEntries() const { return entries_; }
  PVInt16 MeasureItem(int index) override;
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  int Notify(int flag, PVInt32 value) override;
  // The record of the combo a tool panel makes directly, outside a kit template.
  PVDynControlRecord ToolControlRecord() const;
  // Makes the combo in the tool panel's window, with its entries.
  void CreateControl(void* parent) override;

private:
  std::vector<Entry> entries_;
  PVInt32 selection_ = 0;
  PVInt32 widthChars_ = 0;
  PVInt16 itemHeight_;
  std::u16string entryBuffer_;
};

PVDynCombo* AddDynCombo(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars,
                        PVDynWindow* vRef, PVDynWindow* hRef);
