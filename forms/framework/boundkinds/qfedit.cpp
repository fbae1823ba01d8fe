/*
 * Shows the source's current value in the single-line and multi-line edit boxes. A row change
 * reaches OnCurrentRowChanged, which puts the text chosen by QFShownValue into the window,
 * whichever object sent the change. The archive methods handle the base record first and then the
 * class's own section tag, so reading must keep the order of writing.
 */
#include "forms/framework/boundkinds/qfedit.h"

#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "script/slarchive.h"

const LarkFormClass QFEdit::kClass = {"QFEdit", 0, &CEditCtrlOb::kClass, &QFEdit::CreateObject};
const LarkFormClass QFMultiLineEdit::kClass = {"QFMultiLineEdit", 0, &CMLEditOb::kClass,
                                               &QFMultiLineEdit::CreateObject};

CLarkVBPSOb* QFEdit::CreateObject() { return new QFEdit; }
CLarkVBPSOb* QFMultiLineEdit::CreateObject() { return new QFMultiLineEdit; }

// An empty row id means that the source has no current row; then the object's own value text is
// shown and the column is not asked.
std::string QFShownValue(QFDataSourceOb& source, const QFDataBoundOb& object) {
  return source.GetCurrentRowID().IsEmpty() ? object.m_strDataValue : source.GetCurrentValue(object.GetDataColumnName());
}

void QFEdit::Serialize(CSLArchiveWriter& archive) {
  CEditCtrlOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
}

void QFEdit::Serialize(CSLArchiveReader& archive) {
  CEditCtrlOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
}

void QFEdit::OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb*) { SetWindowText(QFShownValue(source, *this)); }

// Both flags are masked out after the base has built its style, so they are cleared even when the
// base sets them.
PVUInt32 QFEdit::GetWindowStyle() const {
  return CEditCtrlOb::GetWindowStyle() & ~(kLarkEsMultiline | kLarkEsWantReturn);
}

void QFMultiLineEdit::Serialize(CSLArchiveWriter& archive) {
  CMLEditOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
}

void QFMultiLineEdit::Serialize(CSLArchiveReader& archive) {
  CMLEditOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  // The case list built by CreatePropItem has no password choice, so a stored kPassword would
  // match none of its entries.
  if (m_nCase == kPassword) m_nCase = 0;
}

void QFMultiLineEdit::OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb*) {
  SetWindowText(QFShownValue(source, *this));
}

std::unique_ptr<CPropOb> QFMultiLineEdit::CreatePropItem(PVUInt32 id, bool fillChoices) {
  if (id != kPropCase) return CMLEditOb::CreatePropItem(id, fillChoices);
  auto item = std::make_unique<CPropCombo>(id, &m_nCase);
  item->m_strLabel = LarkString(kPropCaseLabel);
  item->AddChoice(27313, 0);
  item->AddChoice(27315, kLowerCase);
  item->AddChoice(27316, kUpperCase);
  return item;
}
