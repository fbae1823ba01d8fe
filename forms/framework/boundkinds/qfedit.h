#pragma once

#include "forms/kinds/larkmledit.h"

// The bound edit boxes: they show their column's value of the source's
// current row, or their own value text when there is no row.
class QFEdit : public CEditCtrlOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) override;
  // Always a single-line edit.
  PVUInt32 GetWindowStyle() const override;

protected:
  QFEdit() { m_bDataBindable = true; }
};

class QFMultiLineEdit : public CMLEditOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropCaseLabel = 62011;

  // The base record, then a version-0 tag; a stored password style reads as none.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) override;
  // The character case without the password choice.
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  // Texts from scripts and values keep CR LF line ends.
  std::string NormalizeText(std::string_view text) const override { return LarkNormalizeLineBreaks(text); }

protected:
  QFMultiLineEdit() { m_bDataBindable = true; }
};

// What a bound value kind shows: the column's value of the current row, else its own value text.
std::string QFShownValue(QFDataSourceOb& source, const QFDataBoundOb& object);
