#pragma once

#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/databound/qfdatasourceholder.h"

#include <string>
#include <vector>

// A data-source object of a form: the data-source component with its saved
// state, the current row, and the objects bound to it by its name. It has
// no look at run time; the designer shows it as a 28 x 28 icon.
class QFDataSourceOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropSource = 62001;
  static constexpr PVUInt32 kPropName = 27142;
  static constexpr PVUInt32 kTypeNameId = 62000;
  static constexpr PVUInt32 kIconPicture = 145;
  static constexpr PVInt32 kIconSize = 28;

  // The data-bound record's tag, its own tag, then the holder.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void OnPropChanged(PVUInt32 propId) override;
  // The icon's size; after a rename or a new source the clients hear of it.
  void Update(bool recalc, int hint) override;
  // Every client forgets its source and column.
  bool DetachAnchors() override;
  void DrawObject(ILarkDC& dc) override;
  bool IsVisible() override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  // The name and the source only.
  void BuildPropList(CPropList& list, bool all) override;

  // At the head of the list.
  void AddClient(QFDataSourceClient& client);
  // The first occurrence.
  void RemoveClient(QFDataSourceClient& client);
  const std::vector<QFDataSourceClient*>& GetClients() const { return m_clients; }
  // The bindable objects of the view, in view order, that name this object,
  // each at the head: the list holds no object twice and none that left.
  void RebuildClients();
  // After a rename from oldName: the objects bound under either name learn the new one.
  void NotifyRenamed(const std::string& oldName);

  // The data operations; without a component each gives its empty answer.
  LarkVariant GetCurrentRowID() const;
  // The component's current row becomes the row (empty without one); every
  // client then hears of it with the sender. A failure of the component is
  // raised as its COM error, and no client hears of it.
  void SetCurrentRow(const VARIANT* rowId, QFDataBoundOb* sender);
  bool IsSameRow(const VARIANT& first, const VARIANT& second) const;
  std::string GetCurrentValue(const std::string& column) const;
  // A reader of the column's values, one reference for the caller; null on any failure.
  IQFDSColumnReader* GetColumnReader(const std::string& column) const;
  // The component's column names; the columns given by hand without one.
  virtual std::vector<std::string> GetColumnNames() const;

  PVUInt32 m_nChangingProp = 0;
  QFDataSourceHolder m_source;
  std::vector<std::string> m_columns;  // the columns of a source without a component
  std::string m_strNameBeforeChange;   // the name before the name item applied a new one

protected:
  QFDataSourceOb() = default;

private:
  // Adds the bindable objects that still name the old name.
  void AddClientsNamed(const std::string& oldName);

  std::vector<QFDataSourceClient*> m_clients;  // not owned
};
