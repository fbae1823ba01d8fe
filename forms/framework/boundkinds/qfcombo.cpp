/*
 * Keeps a combo box in step with a data source. Creating the window reads the column into the
 * list, and each entry's item data points to a row-id record in m_rowIds. Picking or typing in the
 * box moves the source's current row through that record, and a row change from elsewhere selects
 * the matching entry. The records must live as long as the entries that point to them.
 */
#include "forms/framework/boundkinds/qfcombo.h"

#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "platform/com/pvbstr.h"
#include "script/slarchive.h"

namespace {
void numDroppedChanged(QFCombo& combo) { combo.OnNumDroppedChanged(); }
}  // namespace

const LarkFormClass QFCombo::kClass = {"QFCombo", 0, &CComboOb::kClass, &QFCombo::CreateObject};

CLarkVBPSOb* QFCombo::CreateObject() { return new QFCombo; }

QFCombo::QFCombo() {
  m_bDataBindable = true;
  m_nDropRows = kDefaultDropLines;
}

// The returned span only points into the joined table, so the table is static and is built once,
// at the first call.
std::span<const SLDispatchMember> QFCombo::DispatchMap() const {
  using Ob = QFCombo;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CComboOb::DispatchMap(), {{u"NumDropped", 1340, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nDropRows>},
                                {u"NumDropped", 1340, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nDropRows, &numDroppedChanged>}});
  return table;
}

void QFCombo::Serialize(CSLArchiveWriter& archive) {
  CComboOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
}

void QFCombo::Serialize(CSLArchiveReader& archive) {
  CComboOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
}

void QFCombo::SetDataValue(const std::string& text) {
  CComboOb::SetDataValue(text);
  if (ILarkListWindow* list = GetList(); list && IsDataBound()) QFInsertFreeEntry(*list, m_rowIds, text);
}

bool QFCombo::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  const bool made = CComboOb::CreateControl(clearBits, setBits);
  if (made && IsDataBound()) FillFromColumn();
  return made;
}

// Without a view, source, list or reader it returns before ResetContent, so the list keeps what it
// held.
void QFCombo::FillFromColumn() {
  QFDataSourceOb* source = m_pView ? QFFindDataSourceOb(*m_pView, GetDataSourceName()) : nullptr;
  ILarkListWindow* list = GetList();
  if (!source || !list) return;
  PVComPtr<IQFDSColumnReader> reader(source->GetColumnReader(GetDataColumnName()));
  if (!reader) return;
  list->ResetContent();
  VARIANT_BOOL more = VARIANT_FALSE;
  while (SUCCEEDED(reader->HasNext(&more)) && more) {
    LarkVariant rowId;
    LarkVariant value;
    // The id is read before Next, because Next moves the reader on to the following row.
    reader->get_CurrentRowID(rowId.Put());
    if (FAILED(reader->Next(value.Put()))) break;
    // A value that is not a string still gets an entry, with empty text, so its row can be picked.
    const std::string text = value.Get().vt == VT_BSTR ? LarkFromUtf16(pvBstrView(value.Get().bstrVal)) : "";
    // The record goes to the index AddString returns, wherever the list has put the entry.
    list->SetItemData(list->AddString(QFEntryText(text)), m_rowIds.Add(&rowId.Get()));
  }
}

// Once the records are gone, Find gives null for pointers the window still holds.
void QFCombo::DestroyControlWindow() {
  m_rowIds.Clear();
  CComboOb::DestroyControlWindow();
}

void QFCombo::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CComboOb::OnChildNotify(id, code);
  ILarkListWindow* list = GetList();
  if (list && IsDataBound() && (code == kLarkCbnSelChange || code == kLarkCbnEditChange))
    QFMoveSourceRow(*this, *list, m_rowIds);
}

// The box that caused the change already shows its own pick, so selecting again is left out.
void QFCombo::OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) {
  if (sender == this) return;
  if (ILarkListWindow* list = GetList()) QFSelectCurrentRow(*list, m_rowIds, source, m_strDataValue);
}

PVUInt32 QFCombo::GetWindowStyle() const { return CComboOb::GetWindowStyle() | kLarkWsVScroll; }

PVUInt32 QFCombo::OnNumDroppedChanged() {
  if (m_pView) m_pView->ObjectChanged(*this);
  const PVUInt32 style = GetWindowStyle();
  // The child flag is added only for the window; the returned style is without it.
  if (GetChildWindow()) ApplyWindowStyle(style | kLarkWsChild, GetWindowRect());
  return style;
}
