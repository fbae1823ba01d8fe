#pragma once

#include "forms/framework/databound/qfdatasourceholder.h"
#include "forms/framework/larkpropitems.h"

// The item of a data-source object's source (62001): an edited copy of the
// object's holder and the copy taken when the item was made. It shows the
// source's description; its value is never set by text.
class QFDataSourceProxyProp : public CPropOb {
public:
  static constexpr PVUInt32 kPropId = 62001;
  static constexpr PVInt32 kItemKind = 21;
  explicit QFDataSourceProxyProp(QFDataSourceHolder& source);

  bool IsEqual(const CPropOb& other) const override;
  void CopyValue(const CPropOb& other) override;
  void Apply() override { *m_pSource = m_edited; }
  void ApplyFrom(const CPropOb& other) override;
  void Revert() override { *m_pSource = m_saved; }
  bool Refresh() override;
  std::string GetValueText() const override { return m_pSource->GetDescription(); }
  bool SetValueText(std::string_view) override { return false; }

  QFDataSourceHolder* m_pSource;  // the object's; not owned
  QFDataSourceHolder m_edited;
  QFDataSourceHolder m_saved;
};
