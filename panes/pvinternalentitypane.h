#pragma once

#include "panes/pventitydeclpane.h"

// Pane type 12: internal text entities with their replacement texts,
// declared (294), changed (28) and deleted (69) through the editor's
// commands; the declaration operation asks about an empty text.
class PVInternalEntityPane : public PVEntityDeclPane {
public:
  static constexpr int kPaneType = 12;
  PVInternalEntityPane() : PVEntityDeclPane({294, 28, 69}) {}

  std::u16string GetText() const override { return fields_.text; }

protected:
  void ShowEntity(PVUInt16 id) override;
  bool AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) override;
  PVUInt16 GetDeclarationType() const override { return 7; }
  std::u16string GetPublicId() const override { return {}; }
  std::u16string GetSystemId() const override { return {}; }
  unsigned long GetHelpTopic() const override { return 127; }
};
