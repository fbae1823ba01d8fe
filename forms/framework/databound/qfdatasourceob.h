#pragma once

#include "forms/framework/databound/qfdataboundob.h"

#include <string>
#include <vector>

// A data-source object of a form: the objects bound to it by its name, and
// the column names of its table. Its data-source component and current row
// arrive with the data-source kind; here it keeps its clients and columns.
class QFDataSourceOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  // At the head of the list.
  void AddClient(QFDataSourceClient& client);
  // The first occurrence.
  void RemoveClient(QFDataSourceClient& client);
  const std::vector<QFDataSourceClient*>& GetClients() const { return m_clients; }
  // The column names in the order the data source reports them.
  virtual std::vector<std::string> GetColumnNames() const { return m_columns; }
  // The clients learn the source's new name.
  void NotifyRenamed();

  std::vector<std::string> m_columns;

protected:
  QFDataSourceOb() = default;

private:
  std::vector<QFDataSourceClient*> m_clients;  // not owned
};
