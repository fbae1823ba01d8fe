#pragma once

#include "forms/framework/larkob.h"

#include <string>
#include <vector>

class QFDataBoundOb;
class QFDataSourceOb;

// What a data-source object tells the objects bound to it.
class QFDataSourceClient {
public:
  virtual ~QFDataSourceClient() = default;
  virtual void OnSourceRemoved(QFDataSourceOb* source) = 0;
  virtual void OnSourceRenamed(QFDataSourceOb* source) = 0;
  virtual void OnSourceChanged(QFDataSourceOb* source) = 0;
  virtual void OnCurrentRowChanged(QFDataSourceOb* source, QFDataBoundOb* sender) = 0;
};

// A form object that can be bound to one column of a data-source object of
// its form, by the names of both. Dormant until a kind makes it bindable:
// then it has two property items and two texts in its record.
class QFDataBoundOb : public CLarkOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropDataSource = 62002;
  static constexpr PVUInt32 kPropDataColumn = 62003;

  // Tag (version 0), then, when bindable, the source's and the column's names.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  // The names when bindable, then the base; not the value text.
  void CopyFrom(const CLarkBaseOb& other) override;
  // Leaves its source's client list first.
  bool DetachAnchors() override;

  virtual bool IsDataBindable() const { return m_bDataBindable; }
  // Bindable, with both names.
  virtual bool IsDataBound() const;
  virtual void SetDataValue(const std::string& text) { m_strDataValue = text; }
  virtual std::string GetDataSourceName() const { return m_strDataSource; }
  virtual std::string GetDataColumnName() const { return m_strDataColumn; }

  QFDataSourceClient& GetClient() { return *m_pClient; }
  // The source's current row changed, chosen by the sender (null: none); the bound kinds show it.
  virtual void OnCurrentRowChanged(QFDataSourceOb& /*source*/, QFDataBoundOb* /*sender*/) {}

  bool m_bDataBindable = false;
  std::string m_strDataSource;
  std::string m_strDataColumn;
  std::string m_strDataValue;  // the last value handed to the object; never stored

protected:
  QFDataBoundOb();
  // A kind that answers the notifications its own way installs its client.
  void SetClient(std::unique_ptr<QFDataSourceClient> client) { m_pClient = std::move(client); }

private:
  std::unique_ptr<QFDataSourceClient> m_pClient;
};

// The first data-source object of the view, in view order, of exactly the name; null when none.
QFDataSourceOb* QFFindDataSourceOb(const ILarkView& view, std::string_view name);
// The names of the view's data-source objects, in view order.
void QFGetDataSourceNames(const ILarkView& view, std::vector<std::string>& names);
// Every bindable object of the view joins the client list of the source it names.
void QFRegisterDataSourceClients(const ILarkView& view);
