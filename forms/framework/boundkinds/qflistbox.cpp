/*
 * Fills a list box from a column by way of the items text: BuildItemsFromColumn joins the values
 * into m_strItems and adds one row-id record for each, and FillList splits the text again and
 * pairs line i with record i. Picking an entry moves the source's current row, and a row change
 * sent by another object selects the entry. Text and records must therefore keep the same order
 * and number.
 */
#include "forms/framework/boundkinds/qflistbox.h"

#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "platform/com/pvbstr.h"
#include "script/slarchive.h"

const LarkFormClass QFListBox::kClass = {"QFListBox", 0, &CListBoxOb::kClass, &QFListBox::CreateObject};

CLarkVBPSOb* QFListBox::CreateObject() { return new QFListBox; }

void QFListBox::Serialize(CSLArchiveWriter& archive) {
  CListBoxOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
}

void QFListBox::Serialize(CSLArchiveReader& archive) {
  CListBoxOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
}

void QFListBox::SetDataValue(const std::string& text) {
  CListBoxOb::SetDataValue(text);
  if (ILarkListWindow* list = GetList(); list && IsDataBound()) QFInsertFreeEntry(*list, m_rowIds, text);
}

// The items text must be built before FillList, which reads nothing but m_strItems and the
// records.
bool QFListBox::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (!CListBoxOb::CreateControl(clearBits, setBits)) return false;
  if (IsDataBound()) BuildItemsFromColumn();
  FillList();
  return true;
}

// Without a source or reader it returns before anything is changed, and FillList then shows the
// items text the object already had.
void QFListBox::BuildItemsFromColumn() {
  QFDataSourceOb* source = m_pView ? QFFindDataSourceOb(*m_pView, GetDataSourceName()) : nullptr;
  if (!source) return;
  PVComPtr<IQFDSColumnReader> reader(source->GetColumnReader(GetDataColumnName()));
  if (!reader) return;
  m_rowIds.Clear();
  std::string items;
  VARIANT_BOOL more = VARIANT_FALSE;
  bool first = true;
  while (SUCCEEDED(reader->HasNext(&more)) && more) {
    LarkVariant rowId;
    LarkVariant value;
    reader->get_CurrentRowID(rowId.Put());
    if (FAILED(reader->Next(value.Put()))) break;
    // A flag tells the first value, since an empty text cannot: the values "" and "x" must give
    // "\r\nx", with the separator kept.
    if (!first) items += "\r\n";
    first = false;
    // QFEntryText keeps a value on one line; "a\nb" left as it is would shift the following
    // entries against their records.
    items += QFEntryText(value.Get().vt == VT_BSTR ? LarkFromUtf16(pvBstrView(value.Get().bstrVal)) : "");
    m_rowIds.Add(&rowId.Get());
  }
  m_strItems = std::move(items);
}

void QFListBox::DestroyControlWindow() {
  m_rowIds.Clear();
  CListBoxOb::DestroyControlWindow();
}

void QFListBox::FillList() {
  ILarkListWindow* list = GetList();
  if (!list) return;
  list->ResetContent();
  const std::vector<std::string> lines = LarkSplitItems(m_strItems);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int index = list->AddString(lines[i]);
    // At gives null past the last record, so a line without a record gets no row id.
    if (IsDataBound()) list->SetItemData(index, const_cast<LarkVariant*>(m_rowIds.At(i)));
  }
  SelectValue(*list);
  // The free entry comes last: it goes in at index 0 while its record is added at the back, so
  // inserting it before the loop ended would upset the pairing by index.
  if (IsDataBound() && !m_strValue.empty()) SetDataValue(m_strValue);
}

void QFListBox::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CListBoxOb::OnChildNotify(id, code);
  ILarkListWindow* list = GetList();
  if (list && IsDataBound() && code == kNotifySelChange) QFMoveSourceRow(*this, *list, m_rowIds);
}

void QFListBox::OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) {
  if (sender == this) return;
  if (ILarkListWindow* list = GetList()) QFSelectCurrentRow(*list, m_rowIds, source, m_strDataValue);
}
