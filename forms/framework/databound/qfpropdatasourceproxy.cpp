#include "forms/framework/databound/qfpropdatasourceproxy.h"

QFDataSourceProxyProp::QFDataSourceProxyProp(QFDataSourceHolder& source)
    : CPropOb(kPropId, kLarkEditButton, kItemKind), m_pSource(&source), m_edited(source), m_saved(source) {}

bool QFDataSourceProxyProp::IsEqual(const CPropOb& other) const {
  const auto* item = dynamic_cast<const QFDataSourceProxyProp*>(&other);
  return item && m_edited.IsEqual(item->m_edited);
}

void QFDataSourceProxyProp::CopyValue(const CPropOb& other) {
  if (const auto* item = dynamic_cast<const QFDataSourceProxyProp*>(&other)) m_edited = item->m_edited;
}

void QFDataSourceProxyProp::ApplyFrom(const CPropOb& other) {
  if (const auto* item = dynamic_cast<const QFDataSourceProxyProp*>(&other)) *m_pSource = item->m_edited;
}

bool QFDataSourceProxyProp::Refresh() {
  if (m_edited.IsEqual(*m_pSource)) return false;
  m_edited = *m_pSource;
  return true;
}
