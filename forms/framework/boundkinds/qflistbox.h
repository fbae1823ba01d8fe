#pragma once

#include "forms/framework/boundkinds/qfrowids.h"
#include "forms/kinds/larklistbox.h"

// The bound list box: its items from its column with the rows' ids, its
// free entry, and the picked row made the source's current row.
class QFListBox : public CListBoxOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void SetDataValue(const std::string& text) override;
  // The base's window, then the items text from the column, filled at once.
  bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits) override;
  void DestroyControlWindow() override;
  // Entries with their row ids, the free entry of the value.
  void FillList() override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  void OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) override;

  QFRowIdList m_rowIds;

protected:
  QFListBox() { m_bDataBindable = true; }

private:
  void BuildItemsFromColumn();
};
