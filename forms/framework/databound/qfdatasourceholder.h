#pragma once

#include "forms/framework/databound/qfdatasourceapi.h"
#include "forms/framework/objects/larkextocx.h"

#include <string>

class CSLArchiveReader;
class CSLArchiveWriter;

// The data-source component of a data-source object, with its class and
// the state it saved. Only the data-source class is ever created from a
// form: a form naming another class keeps its state bytes and gets no object.
class QFDataSourceHolder {
public:
  QFDataSourceHolder() = default;
  QFDataSourceHolder(const QFDataSourceHolder& other) { Assign(other); }
  QFDataSourceHolder& operator=(const QFDataSourceHolder& other) {
    if (this != &other) Assign(other);
    return *this;
  }

  // Tag (version 0), the class id's fields, the state; a loaded state
  // restores a new component, an empty one leaves none. A component that
  // cannot be made or loaded leaves none, without a message.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  // The other's class, then its component attached afresh.
  void Assign(const QFDataSourceHolder& other);
  // Same class, same state bytes, the same component (or none).
  bool IsEqual(const QFDataSourceHolder& other) const;
  // Takes the component (its reference too): its class and its state saved now.
  void Attach(IQFDataSource* source);
  std::string GetDescription() const;
  IQFDataSource* GetSource() const { return m_pSource.Get(); }

  CLSID m_clsid = CLSID_QFDataSource;
  CExtOcx m_state;
  PVComPtr<IQFDataSource> m_pSource;

private:
  void Restore();
};
