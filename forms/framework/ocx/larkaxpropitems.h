#pragma once

#include "forms/framework/declarations/larkdeclarations.h"
#include "forms/framework/larkpropitems.h"
#include "platform/com/pvguid.h"

#include <memory>
#include <string>

class CGenericOcx;

// The items of a hosted control's own properties: each works on the live
// control, reading the property when it is made and refreshed and writing
// it at once when applied; a committed edit also saves the control's state
// into the control's state item. Their label is the property's name.
class ILarkAxItem {
public:
  virtual ~ILarkAxItem() = default;
  // The storage from the control; nothing without its window.
  virtual void ReadFromControl() = 0;
  // The control from the storage; nothing without its window or while not editable.
  virtual void WriteToControl() = 0;

  CPropOcx* m_pReference = nullptr;  // the control's state item of the same list; not owned
  DISPID m_nDispId = 0;
  std::string m_strProperty;
  VARTYPE m_nType = VT_EMPTY;
  CGenericOcx* m_pControl = nullptr;  // not owned
  // The first reading failed: the control object drops the item.
  bool ReadFailed() const { return m_bReadFailed; }

protected:
  bool m_bReadFailed = false;
};

// What all the items do alike over their base item and its storage.
template <class Base, class Storage>
class CPropAxItem : public Base, public ILarkAxItem {
public:
  template <class... Args>
  explicit CPropAxItem(CGenericOcx& control, const LarkPropertyRecord& record, Args&&... args)
      : Base(0, &m_storage, std::forward<Args>(args)...) {
    m_nDispId = record.id;
    m_strProperty = record.name;
    m_nType = record.type;
    m_pControl = &control;
    this->m_strLabel = record.name;
    this->m_bValidate = false;
  }
  bool IsEqual(const CPropOb&) const override { return false; }
  void Apply() override {
    m_storage = this->m_value;
    WriteToControl();
  }
  // The value stays what the control now holds: reverting writes it again, as applying does.
  void Revert() override { Apply(); }
  bool Refresh() override {
    ReadFromControl();
    if (LarkValueEqual(m_storage, this->m_value)) return false;
    this->m_value = m_storage;
    return true;
  }
  void OnChanged() override;
  PVInt32 GetDispID() const override { return m_nDispId; }

  Storage m_storage{};

protected:
  // The first reading, with the control's errors taken as a failed read; value and initial value take the storage.
  void FirstRead();
};

class CPropAxLong : public CPropAxItem<CPropLong, PVInt32> {
public:
  CPropAxLong(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
};

class CPropAxDbl : public CPropAxItem<CPropDbl, double> {
public:
  CPropAxDbl(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
};

class CPropAxStr : public CPropAxItem<CPropStr, std::string> {
public:
  CPropAxStr(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
};

// A choice: the record's named values ("%d - name", "%2d - name" beyond
// nine of them either way; the control's predefined values by name alone),
// and off and on (strings 27146, 27147) for a boolean.
class CPropAxCombo : public CPropAxItem<CPropCombo, PVInt32> {
public:
  static constexpr PVUInt32 kStrOff = 27146;
  static constexpr PVUInt32 kStrOn = 27147;
  CPropAxCombo(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
};

// A colour: a system colour the control holds reads as its RGB value.
class CPropAxColor : public CPropAxItem<CPropCustColor, PVInt32> {
public:
  CPropAxColor(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
};

// A font: read as the control's font object, written as a new font object of ours.
class CPropAxFont : public CPropAxItem<CPropFont, CLarkFont> {
public:
  CPropAxFont(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
};

// A picture: the value is a file path that the item makes a picture of
// when it is written (a metafile, an icon or cursor, a bitmap, else an
// empty picture); reading empties it again and shows what the control holds.
class CPropAxImage : public CPropAxItem<CPropFile, std::string> {
public:
  static constexpr PVUInt32 kStrNone = 26625;
  CPropAxImage(CGenericOcx& control, const LarkPropertyRecord& record);
  void ReadFromControl() override;
  void WriteToControl() override;
  std::string GetValueText() const override { return m_strDisplay; }
  // Reading empties the value as well: a refresh never reports a change.
  bool Refresh() override {
    ReadFromControl();
    return false;
  }

  std::string m_strDisplay;
};

// The screen's vertical pixels an inch that font sizes are converted by.
inline constexpr PVInt32 kLarkScreenPixelsPerInch = 96;
// A LOGFONT height in pixels as a font size in 1/10,000 point, and back.
LONGLONG LarkFontSizeOfHeight(PVInt32 lfHeight, PVInt32 pixelsPerInch = kLarkScreenPixelsPerInch);
PVInt32 LarkFontHeightOfSize(LONGLONG size, PVInt32 pixelsPerInch = kLarkScreenPixelsPerInch);

// The item the control object lists for a property (the choice of class by
// its type), or none; an item whose first reading failed is none.
std::unique_ptr<CPropOb> LarkCreateAxPropItem(CGenericOcx& control, const LarkPropertyRecord& record);
