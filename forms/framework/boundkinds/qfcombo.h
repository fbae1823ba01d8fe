#pragma once

#include "forms/framework/boundkinds/qfrowids.h"
#include "forms/kinds/larkcombo.h"

// The bound combo box: filled from its column with the rows' ids, its free
// entry, the picked row made the source's current row, and the number of
// drop-down lines for scripts.
class QFCombo : public CComboOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVInt32 kDefaultDropLines = 6;

  // The base record, then a version-0 tag.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void SetDataValue(const std::string& text) override;
  // The base's window, then the column's values.
  bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits) override;
  void DestroyControlWindow() override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  void OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) override;
  // With the vertical scroll bar.
  PVUInt32 GetWindowStyle() const override;
  // NumDropped changed: the drop-down's height and the window follow.
  PVUInt32 OnNumDroppedChanged();

  QFRowIdList m_rowIds;

protected:
  QFCombo();
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  void FillFromColumn();
};
