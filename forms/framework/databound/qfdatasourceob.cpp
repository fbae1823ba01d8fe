#include "forms/framework/databound/qfdatasourceob.h"

#include <algorithm>

const LarkFormClass QFDataSourceOb::kClass = {"QFDataSourceOb", 0, &QFDataBoundOb::kClass,
                                              &QFDataSourceOb::CreateObject};

CLarkVBPSOb* QFDataSourceOb::CreateObject() { return new QFDataSourceOb; }

void QFDataSourceOb::AddClient(QFDataSourceClient& client) { m_clients.insert(m_clients.begin(), &client); }

void QFDataSourceOb::RemoveClient(QFDataSourceClient& client) {
  const auto found = std::find(m_clients.begin(), m_clients.end(), &client);
  if (found != m_clients.end()) m_clients.erase(found);
}

void QFDataSourceOb::NotifyRenamed() {
  for (QFDataSourceClient* client : std::vector<QFDataSourceClient*>(m_clients)) client->OnSourceRenamed(this);
}
