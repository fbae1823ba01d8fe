#include "forms/framework/databound/qfpropdatasource.h"

#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/larkview.h"

QFPropDataSource::QFPropDataSource(std::string* member, QFDataBoundOb& owner)
    : QFPropStrChoice(QFDataBoundOb::kPropDataSource, member), m_pObject(&owner) {}

void QFPropDataSource::RefreshChoices() {
  AddChoice(std::string(kNoSource));
  if (ILarkView* view = m_pObject->GetView()) QFGetDataSourceNames(*view, m_choiceTexts);
}

void QFPropDataSource::OnChanged() {
  if (!m_pPartner || m_value == m_pObject->m_strDataSource) return;
  m_pPartner->m_value.clear();
  m_pPartner->RefreshChoices(m_value);
  if (m_pDialog) m_pDialog->RedrawItem(*m_pPartner);
  ILarkView* view = m_pObject->GetView();
  if (!view) return;
  if (QFDataSourceOb* old = QFFindDataSourceOb(*view, m_pObject->m_strDataSource)) old->RemoveClient(m_pObject->GetClient());
  if (QFDataSourceOb* picked = QFFindDataSourceOb(*view, m_value)) picked->AddClient(m_pObject->GetClient());
}

QFPropDataColumn::QFPropDataColumn(std::string* member, QFDataBoundOb& owner)
    : QFPropStrChoice(QFDataBoundOb::kPropDataColumn, member), m_pObject(&owner) {}

void QFPropDataColumn::RefreshChoices(const std::string& sourceName) {
  RemoveAllChoices();
  ILarkView* view = m_pObject->GetView();
  if (QFDataSourceOb* source = view ? QFFindDataSourceOb(*view, sourceName) : nullptr)
    for (std::string& column : source->GetColumnNames()) AddChoice(std::move(column));
}
