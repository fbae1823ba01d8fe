/*
 * Binds form objects to data sources by name: an object stores the names of its source and column,
 * and the view is searched whenever the source itself is needed. In the other direction a source
 * holds plain pointers to clients, and each object's client turns the source's notices into edits
 * of the stored names or a call of OnCurrentRowChanged. QFRegisterDataSourceClients enters the
 * objects of a view with their sources, and DetachAnchors takes an object out again so that no
 * source keeps a pointer to it. An object that is not bindable skips its names when it is stored,
 * loaded, copied or listed.
 */
#include "forms/framework/databound/qfdataboundob.h"

#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/databound/qfpropdatasource.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "script/slarchive.h"

namespace {

// The base's answers: names cleared when the source goes, renamed with it.
class DataBoundClient : public QFDataSourceClient {
public:
  explicit DataBoundClient(QFDataBoundOb& owner) : owner_(owner) {}
  void OnSourceRemoved(QFDataSourceOb*) override {
    if (!owner_.IsDataBindable()) return;
    owner_.m_strDataSource.clear();
    owner_.m_strDataColumn.clear();
  }
  void OnSourceRenamed(QFDataSourceOb* source) override {
    // Reads the name from the source, which must therefore already carry the new one when the
    // notice is sent.
    if (owner_.IsDataBindable() && source) owner_.m_strDataSource = source->m_strName;
  }
  void OnSourceChanged(QFDataSourceOb*) override {}
  void OnCurrentRowChanged(QFDataSourceOb* source, QFDataBoundOb* sender) override {
    if (source) owner_.OnCurrentRowChanged(*source, sender);
  }

private:
  QFDataBoundOb& owner_;
};

}  // namespace

const LarkFormClass QFDataBoundOb::kClass = {"QFDataBoundOb", 0, &CLarkOb::kClass, &QFDataBoundOb::CreateObject};

CLarkVBPSOb* QFDataBoundOb::CreateObject() { return new QFDataBoundOb; }

// The client only stores the reference here, so handing out an object still under construction
// does no harm; the client is owned by the object it refers to.
QFDataBoundOb::QFDataBoundOb() : m_pClient(std::make_unique<DataBoundClient>(*this)) {}

bool QFDataBoundOb::IsDataBound() const {
  // Looks at the names alone; a source of that name need not exist in the view.
  return m_bDataBindable && !m_strDataSource.empty() && !m_strDataColumn.empty();
}

void QFDataBoundOb::Serialize(CSLArchiveWriter& archive) {
  CLarkOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
  if (!m_bDataBindable) return;
  archive.WriteString8(m_strDataSource);
  archive.WriteString8(m_strDataColumn);
}

void QFDataBoundOb::Serialize(CSLArchiveReader& archive) {
  CLarkOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  // The flag is not part of the record. It must have the same value as when the object was
  // written, or the two strings are left unread, or read where none were stored, and all later
  // reads shift.
  if (!m_bDataBindable) return;
  m_strDataSource = archive.ReadString8();
  m_strDataColumn = archive.ReadString8();
}

void QFDataBoundOb::CopyFrom(const CLarkBaseOb& base) {
  const auto* other = dynamic_cast<const QFDataBoundOb*>(&base);
  // The target's own flag decides, and it is not copied. The client lists stay as they are, so the
  // copy still has to be registered with its source.
  if (other && m_bDataBindable) {
    m_strDataSource = other->m_strDataSource;
    m_strDataColumn = other->m_strDataColumn;
  }
  CLarkOb::CopyFrom(base);
}

std::unique_ptr<CPropOb> QFDataBoundOb::CreatePropItem(PVUInt32 id, bool fillChoices) {
  std::unique_ptr<CPropOb> base = CLarkOb::CreatePropItem(id, fillChoices);
  if (!m_bDataBindable) return base;
  if (id == kPropDataSource) return std::make_unique<QFPropDataSource>(&m_strDataSource, *this);
  if (id == kPropDataColumn) return std::make_unique<QFPropDataColumn>(&m_strDataColumn, *this);
  return base;
}

void QFDataBoundOb::BuildPropList(CPropList& list, bool fill) {
  CLarkOb::BuildPropList(list, fill);
  if (!m_bDataBindable) return;
  std::unique_ptr<CPropOb> source = CreatePropItem(kPropDataSource, fill);
  std::unique_ptr<CPropOb> column = CreatePropItem(kPropDataColumn, fill);
  // CreatePropItem is virtual and may yield another item or none, hence the casts and null checks.
  auto* sourceItem = dynamic_cast<QFPropDataSource*>(source.get());
  auto* columnItem = dynamic_cast<QFPropDataColumn*>(column.get());
  // Linked before both items move into the list; moving a unique_ptr leaves the item at its
  // address, so the partner pointer stays good.
  if (sourceItem) sourceItem->SetPartner(columnItem);
  if (fill) {
    if (sourceItem) sourceItem->RefreshChoices();
    if (columnItem) columnItem->RefreshChoices(m_strDataSource);
  }
  LarkListAppendIfAny(list, std::move(source));
  LarkListAppendIfAny(list, std::move(column));
}

bool QFDataBoundOb::DetachAnchors() {
  // Removing a client that is not listed does nothing, so an object that was never registered can
  // be detached too.
  if (m_bDataBindable && m_pView)
    if (QFDataSourceOb* source = QFFindDataSourceOb(*m_pView, m_strDataSource)) source->RemoveClient(GetClient());
  return CLarkOb::DetachAnchors();
}

QFDataSourceOb* QFFindDataSourceOb(const ILarkView& view, std::string_view name) {
  // When two sources share a name, the later one is never found by it and so gets no clients.
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i)
    if (auto* source = dynamic_cast<QFDataSourceOb*>(view.GetObjectAt(i)); source && source->m_strName == name)
      return source;
  return nullptr;
}

void QFGetDataSourceNames(const ILarkView& view, std::vector<std::string>& names) {
  // Appends without clearing the vector, and repeats a name that two sources share.
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i)
    if (auto* source = dynamic_cast<QFDataSourceOb*>(view.GetObjectAt(i))) names.push_back(source->m_strName);
}

void QFRegisterDataSourceClients(const ILarkView& view) {
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i) {
    auto* bound = dynamic_cast<QFDataBoundOb*>(view.GetObjectAt(i));
    if (!bound || !bound->IsDataBindable() || bound->m_strDataSource.empty()) continue;
    // AddClient does not look for duplicates: a second call for the same view lists each client
    // twice until the source rebuilds its list.
    if (QFDataSourceOb* source = QFFindDataSourceOb(view, bound->m_strDataSource)) source->AddClient(bound->GetClient());
  }
}
