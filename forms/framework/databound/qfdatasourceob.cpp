/*
 * Runs the source's end of data binding: it holds the component and tells the bound objects when
 * the source is renamed, replaced, removed or moved to another row. Because the client list holds
 * plain pointers, it is rebuilt from the view before each of these notices. A property change
 * takes two steps: OnPropChanged notes which property it was, and the next Update sends the
 * matching notice and forgets it. Reading from the component yields an empty answer on failure,
 * while a failure to set the row is thrown.
 */
#include "forms/framework/databound/qfdatasourceob.h"

#include "forms/framework/databound/qfpropdatasourceproxy.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvcomerror.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

// The name item of a data-source object: the name before a new one is
// applied is remembered, so that the objects bound under it follow.
class SourceNameItem : public CPropCodeStr {
public:
  explicit SourceNameItem(QFDataSourceOb& owner)
      : CPropCodeStr(QFDataSourceOb::kPropName, &owner.m_strName, &owner), owner_(owner) {}
  void Apply() override {
    // Must come before the base writes the new name into the same string; otherwise the old name
    // is lost and the objects bound under it cannot be found.
    owner_.m_strNameBeforeChange = owner_.m_strName;
    CPropCodeStr::Apply();
  }
  void ApplyFrom(const CPropOb& other) override {
    owner_.m_strNameBeforeChange = owner_.m_strName;
    CPropCodeStr::ApplyFrom(other);
  }

private:
  QFDataSourceOb& owner_;
};

// The result owns the string. Used as a temporary in a call, it lives until the full expression
// ends, so the component can read it during the call and it is freed after.
PVBstrPtr bstrOf(const std::string& text) { return PVBstrPtr(pvAllocBstr(LarkToUtf16(text))); }

}  // namespace

const LarkFormClass QFDataSourceOb::kClass = {"QFDataSourceOb", 0, &QFDataBoundOb::kClass,
                                              &QFDataSourceOb::CreateObject};

CLarkVBPSOb* QFDataSourceOb::CreateObject() { return new QFDataSourceOb; }

void QFDataSourceOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
  m_source.Serialize(archive);
}

void QFDataSourceOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  m_source.Serialize(archive);
}

void QFDataSourceOb::CopyFrom(const CLarkBaseOb& base) {
  if (const auto* other = dynamic_cast<const QFDataSourceOb*>(&base)) {
    // Shares the other's live component if it has one, so both objects then have the same current
    // row.
    m_source.Assign(other->m_source);
    m_clients.insert(m_clients.end(), other->m_clients.begin(), other->m_clients.end());
    m_columns = other->m_columns;
  }
  QFDataBoundOb::CopyFrom(base);
}

void QFDataSourceOb::OnPropChanged(PVUInt32 propId) {
  // Stored before the base runs, so an Update started from there would already see it.
  m_nChangingProp = propId;
  QFDataBoundOb::OnPropChanged(propId);
}

void QFDataSourceOb::Update(bool recalc, int hint) {
  RebuildClients();
  // After a rename from "A" to "B" the rebuilt list holds only objects naming "B". Those still
  // naming "A" are added here, and OnSourceRenamed then writes "B" into them.
  if (m_nChangingProp == kPropName) AddClientsNamed(m_strNameBeforeChange);
  m_strNameBeforeChange.clear();
  LarkRect rect;
  // Keeps the corner and forces the size: a rectangle starting at 10, 20 ends at 38, 48 whatever
  // was drawn.
  if (GetRect(rect)) CLarkOb::SetRect({rect.left, rect.top, rect.left + kIconSize, rect.top + kIconSize});
  // Clients are told from a copy, because one that adds or removes a client meanwhile would
  // invalidate the iteration.
  const std::vector<QFDataSourceClient*> clients = m_clients;
  if (m_nChangingProp == kPropName)
    for (QFDataSourceClient* client : clients) client->OnSourceRenamed(this);
  else if (m_nChangingProp == kPropSource)
    for (QFDataSourceClient* client : clients) client->OnSourceChanged(this);
  // Reset so that a later Update for some other reason does not repeat the notice.
  m_nChangingProp = 0;
  CLarkOb::Update(recalc, hint);
}

bool QFDataSourceOb::DetachAnchors() {
  // Needs the view: without one the list ends up empty and nobody is told. The clients hear of the
  // removal before the base detaches this object.
  RebuildClients();
  for (QFDataSourceClient* client : std::vector<QFDataSourceClient*>(m_clients)) client->OnSourceRemoved(this);
  return QFDataBoundOb::DetachAnchors();
}

void QFDataSourceOb::DrawObject(ILarkDC& dc) {
  const std::unique_ptr<ILarkDC> icon = LarkLoadPicture(PVInt32(kIconPicture));
  LarkRect rect;
  if (!icon || !GetRect(rect)) return;
  dc.Blit({rect.left, rect.top, rect.left + kIconSize, rect.top + kIconSize}, *icon, {0, 0});
}

bool QFDataSourceOb::IsVisible() { return m_pView && m_pView->IsDesignMode(); }

std::unique_ptr<CPropOb> QFDataSourceOb::CreatePropItem(PVUInt32 id, bool fillChoices) {
  if (id == kPropSource) return std::make_unique<QFDataSourceProxyProp>(m_source);
  if (id == kPropName) return std::make_unique<SourceNameItem>(*this);
  // The inherited items can still be made by id, although BuildPropList does not list them.
  return QFDataBoundOb::CreatePropItem(id, fillChoices);
}

void QFDataSourceOb::BuildPropList(CPropList& list, bool fill) {
  LarkListAppendIfAny(list, CreatePropItem(kPropName, fill));
  LarkListAppendIfAny(list, CreatePropItem(kPropSource, fill));
}

// Does not check for duplicates. Objects added in the order 1, 2, 3 are told in the order 3, 2, 1.
void QFDataSourceOb::AddClient(QFDataSourceClient& client) { m_clients.insert(m_clients.begin(), &client); }

void QFDataSourceOb::RemoveClient(QFDataSourceClient& client) {
  const auto found = std::find(m_clients.begin(), m_clients.end(), &client);
  if (found != m_clients.end()) m_clients.erase(found);
}

void QFDataSourceOb::RebuildClients() {
  m_clients.clear();
  if (!m_pView) return;
  for (std::size_t i = 0; i < m_pView->GetObjectCount(); ++i) {
    auto* bound = dynamic_cast<QFDataBoundOb*>(m_pView->GetObjectAt(i));
    // The search gives the first source of a name, so a second source sharing it ends up with no
    // clients.
    if (bound && bound->IsDataBindable() && QFFindDataSourceOb(*m_pView, bound->m_strDataSource) == this)
      AddClient(bound->GetClient());
  }
}

void QFDataSourceOb::AddClientsNamed(const std::string& oldName) {
  // Objects of the old name follow unless another source has it now.
  if (!m_pView || oldName.empty() || oldName == m_strName || QFFindDataSourceOb(*m_pView, oldName)) return;
  for (std::size_t i = 0; i < m_pView->GetObjectCount(); ++i) {
    auto* bound = dynamic_cast<QFDataBoundOb*>(m_pView->GetObjectAt(i));
    if (bound && bound->IsDataBindable() && bound->m_strDataSource == oldName) AddClient(bound->GetClient());
  }
}

void QFDataSourceOb::NotifyRenamed(const std::string& oldName) {
  // Sets the same two fields as an edit of the name property and lets Update do the rest. The
  // object must already have its new name: while m_strName still equals oldName, no further
  // objects are added.
  m_strNameBeforeChange = oldName;
  m_nChangingProp = kPropName;
  Update(true, 0);
}

LarkVariant QFDataSourceOb::GetCurrentRowID() const {
  LarkVariant rowId;
  // The result of the call is not checked; a failure shows only as whatever the variant holds,
  // which starts out empty.
  if (IQFDataSource* source = m_source.GetSource()) source->get_CurrentRowID(rowId.Put());
  return rowId;
}

void QFDataSourceOb::SetCurrentRow(const VARIANT* rowId, QFDataBoundOb* sender) {
  if (IQFDataSource* source = m_source.GetSource()) {
    LarkVariant row;
    // A null rowId leaves the variant empty, and that empty value is what the component receives.
    if (rowId) VariantCopy(row.Put(), rowId);
    const HRESULT hr = source->put_CurrentRowID(row.Get());
    // Thrown before the list is rebuilt, so a refused row changes nothing on the clients' side.
    if (FAILED(hr)) throw PVComError(hr, IID_IQFDataSource);
  }
  RebuildClients();
  // Also reached without a component. The sender is not left out: it gets the notice too and can
  // recognise itself by the second argument.
  for (QFDataSourceClient* client : std::vector<QFDataSourceClient*>(m_clients)) client->OnCurrentRowChanged(this, sender);
}

bool QFDataSourceOb::IsSameRow(const VARIANT& first, const VARIANT& second) const {
  IQFDataSource* source = m_source.GetSource();
  // Starts as "different", so only a successful comparison that yields 0 counts as the same row.
  // Without a component even two identical ids are not the same.
  LONG result = 1;
  return source && SUCCEEDED(source->CompareRowID(first, second, &result)) && result == 0;
}

std::string QFDataSourceOb::GetCurrentValue(const std::string& column) const {
  IQFDataSource* source = m_source.GetSource();
  LarkVariant value;
  // Nothing is converted: a value of another type, such as a number, gives an empty string just as
  // a failure does.
  if (!source || FAILED(source->get_CurrentValue(bstrOf(column).get(), value.Put())) || value.Get().vt != VT_BSTR)
    return {};
  return LarkFromUtf16(pvBstrView(value.Get().bstrVal));
}

IQFDSColumnReader* QFDataSourceOb::GetColumnReader(const std::string& column) const {
  IQFDataSource* source = m_source.GetSource();
  IQFDSColumnReader* reader = nullptr;
  if (!source || FAILED(source->get_ColumnReader(bstrOf(column).get(), &reader))) return nullptr;
  return reader;
}

std::vector<std::string> QFDataSourceOb::GetColumnNames() const {
  IQFDataSource* source = m_source.GetSource();
  // The columns given by hand stand in only when there is no component; one that fails to list its
  // names gives an empty result instead.
  if (!source) return m_columns;
  std::vector<std::string> names;
  PVComPtr<IQFDSColumnNames> walk;
  if (FAILED(source->get_ColumnNames(walk.Put())) || !walk) return names;
  VARIANT_BOOL more = VARIANT_FALSE;
  while (SUCCEEDED(walk->HasNext(&more)) && more) {
    BSTR name = nullptr;
    // A failure in the middle ends the walk but keeps the names read so far.
    if (FAILED(walk->Next(&name))) break;
    // Frees each name at the end of its pass. A null name is still entered, as an empty string, so
    // the later ones keep their positions.
    const PVBstrPtr owned(name);
    names.push_back(name ? LarkFromUtf16(pvBstrView(name)) : std::string());
  }
  return names;
}
