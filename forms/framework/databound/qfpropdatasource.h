#pragma once

#include "forms/framework/larkpropitems.h"

#include <string>

class QFDataBoundOb;

// A text item whose value is always one of its choices: a drop-down list in
// place of the editable combo.
class QFPropStrChoice : public CPropEditCombo {
public:
  QFPropStrChoice(PVUInt32 propId, std::string* member) : CPropEditCombo(propId, member) {
    m_nControlId = kLarkDropList;
    m_bApplyAtOnce = true;
  }
};

class QFPropDataColumn;

// The data source of a bindable object: " " (none) and the view's data-source objects.
class QFPropDataSource : public QFPropStrChoice {
public:
  QFPropDataSource(std::string* member, QFDataBoundOb& owner);
  void RefreshChoices();
  void SetPartner(QFPropDataColumn* column) { m_pPartner = column; }
  // A new source: the column starts empty with that source's columns, and
  // the object moves from the old source's client list to the new one's.
  void OnChanged() override;

  QFPropDataColumn* m_pPartner = nullptr;  // not owned
  QFDataBoundOb* m_pObject;

  static constexpr const char* kNoSource = " ";
};

// The data column of a bindable object: the columns of its source.
class QFPropDataColumn : public QFPropStrChoice {
public:
  QFPropDataColumn(std::string* member, QFDataBoundOb& owner);
  void RefreshChoices(const std::string& sourceName);

  QFDataBoundOb* m_pObject;
};
