#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvvariant.h"

// The data-source component as its users (the forms' data-source objects)
// reach it: its class, the data source (current row, values, columns,
// description), a reader of one column and the list of column names. Dual
// interfaces: after IDispatch's, the slots are the members of the
// component's type library in its order, so they never change.

// Slots: HasNext, Next (the value as a BSTR VARIANT, then on),
// MoveToAbsoluteRow, MoveToRelativeRow, get_CurrentRowID (the row id Next
// returns next), get_RowCount, get_ColumnName, get_TableName.
class IQFDSColumnReader : public IDispatch {
public:
  virtual HRESULT HasNext(VARIANT_BOOL* more) = 0;
  virtual HRESULT Next(VARIANT* value) = 0;
  virtual HRESULT MoveToAbsoluteRow(LONG row) = 0;
  virtual HRESULT MoveToRelativeRow(LONG offset) = 0;
  virtual HRESULT get_CurrentRowID(VARIANT* rowId) = 0;
  virtual HRESULT get_RowCount(LONG* rows) = 0;
  virtual HRESULT get_ColumnName(BSTR* name) = 0;
  virtual HRESULT get_TableName(BSTR* name) = 0;

protected:
  ~IQFDSColumnReader() = default;
};

// Slots: HasNext, Next (the name).
class IQFDSColumnNames : public IDispatch {
public:
  virtual HRESULT HasNext(VARIANT_BOOL* more) = 0;
  virtual HRESULT Next(BSTR* name) = 0;

protected:
  ~IQFDSColumnNames() = default;
};

// Slots: get_CurrentRowID, put_CurrentRowID, get_CurrentValue (always a
// BSTR VARIANT), get_ColumnReader, get_ColumnNames, get_TableName,
// get_Description, CompareRowID (0 when the two ids are the same row).
class IQFDataSource : public IDispatch {
public:
  virtual HRESULT get_CurrentRowID(VARIANT* rowId) = 0;
  virtual HRESULT put_CurrentRowID(VARIANT rowId) = 0;
  virtual HRESULT get_CurrentValue(BSTR column, VARIANT* value) = 0;
  virtual HRESULT get_ColumnReader(BSTR column, IQFDSColumnReader** reader) = 0;
  virtual HRESULT get_ColumnNames(IQFDSColumnNames** names) = 0;
  virtual HRESULT get_TableName(BSTR* name) = 0;
  virtual HRESULT get_Description(BSTR* text) = 0;
  virtual HRESULT CompareRowID(VARIANT first, VARIANT second, LONG* result) = 0;

protected:
  ~IQFDataSource() = default;
};

inline constexpr CLSID CLSID_QFDataSource = pvGuid("1C55CC8D-02C4-4965-B2FB-E96206D46FEE");
inline constexpr IID IID_IQFDataSource = pvGuid("DC352100-C8E3-48FE-9E60-81951611D827");
inline constexpr IID IID_IQFDSColumnReader = pvGuid("1AEBE5F3-D1F6-4CEE-A4D6-60985CA791DB");
inline constexpr IID IID_IQFDSColumnNames = pvGuid("61E76DEE-5567-493D-9B8F-1A57E0309A9B");
