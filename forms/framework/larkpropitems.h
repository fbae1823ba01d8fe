#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkfont.h"
#include "forms/framework/larkformats.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Editors of the property dialog that an item names.
inline constexpr PVUInt32 kLarkEditBox = 27650;
inline constexpr PVUInt32 kLarkDropList = 27651;
inline constexpr PVUInt32 kLarkEditButton = 27652;
inline constexpr PVUInt32 kLarkEditCombo = 27657;

// The choices of a choice item: pairs of a text id and a value.
using LarkChoice = std::pair<PVUInt32, PVInt32>;
using CLarkChoiceArray = std::vector<LarkChoice>;

class CPropOb;

// The property dialog as its items reach it.
class ILarkPropDialog {
public:
  virtual ~ILarkPropDialog() = default;
  // Shows the item's row again.
  virtual void RedrawItem(const CPropOb& item) = 0;
};

// One property of an object as the designer edits it: the member it edits,
// the edited (current) value and the value it had when the item was made,
// and how the dialog shows it. The item writes into the member only when
// applied; the dialog belongs to the designer. An item holds a raw pointer
// into its object and never outlives it.
class CPropOb {
public:
  CPropOb(PVUInt32 propId, PVUInt32 controlId, PVInt32 kind) : m_nPropId(propId), m_nControlId(controlId), m_nKind(kind) {}
  virtual ~CPropOb() = default;

  // The current values are equal (an item of another kind never is).
  virtual bool IsEqual(const CPropOb& other) const = 0;
  // The current value becomes the other's.
  virtual void CopyValue(const CPropOb& other) = 0;
  // The member becomes the current value.
  virtual void Apply() = 0;
  // The member becomes the other's current value.
  virtual void ApplyFrom(const CPropOb& other) = 0;
  // The member becomes the value it had when the item was made.
  virtual void Revert() = 0;
  // The current value follows a member that changed; true when it did.
  virtual bool Refresh() = 0;
  virtual std::string GetValueText() const = 0;
  // False when the text is no value of the item.
  virtual bool SetValueText(std::string_view text) = 0;
  // Typed access to the member; false for an item of another type.
  virtual bool GetLong(PVInt32& /*out*/) const { return false; }
  virtual bool SetLong(PVInt32 /*value*/) { return false; }
  virtual bool GetDouble(double& /*out*/) const { return false; }
  virtual bool SetDouble(double /*value*/) { return false; }
  virtual bool GetFontText(std::string& /*out*/) const { return false; }
  virtual bool SetFontText(std::string_view /*text*/) { return false; }
  // The custom label, else the property id's text.
  std::string GetLabel() const;
  // The dialog stored an edited value in the item and applies it next.
  virtual void OnValueEdited() {}

  PVUInt32 m_nPropId;
  PVUInt32 m_nControlId;
  PVInt32 m_nKind;
  PVUInt32 m_nDescriptionId = 0;
  PVUInt32 m_nButtonTextId = 0;  // the text of an editor button
  std::string m_strLabel;
  PVUInt32 m_nFlags = 0;
  bool m_bApplyAtOnce = false;
  bool m_bReadOnly = false;
  ILarkPropDialog* m_pDialog = nullptr;  // the dialog that shows the item; not owned
};

using CPropList = std::vector<std::unique_ptr<CPropOb>>;

// Appends the item; its index.
int LarkListAppend(CPropList& list, std::unique_ptr<CPropOb> item);
// -1 for no item, else as LarkListAppend.
int LarkListAppendIfAny(CPropList& list, std::unique_ptr<CPropOb> item);

// The equality the items compare their values by: bindings by their own comparison.
template <class T>
bool LarkValueEqual(const T& a, const T& b) {
  return a == b;
}
inline bool LarkValueEqual(const CLarkBinding& a, const CLarkBinding& b) { return a.IsEqual(b); }

// An item over a member of type T, with the text form of ValueText<T>.
// Made with property id 0 it holds no values until Refresh fills them.
template <class T>
class CPropMember : public CPropOb {
public:
  CPropMember(PVUInt32 propId, T* member, PVUInt32 controlId, PVInt32 kind)
      : CPropOb(propId, controlId, kind), m_pMember(member) {
    if (propId != 0) m_value = m_saved = *member;
  }
  bool IsEqual(const CPropOb& other) const override {
    const auto* same = dynamic_cast<const CPropMember<T>*>(&other);
    return same && LarkValueEqual(m_value, same->m_value);
  }
  void CopyValue(const CPropOb& other) override {
    if (const auto* same = dynamic_cast<const CPropMember<T>*>(&other)) m_value = same->m_value;
  }
  void Apply() override { *m_pMember = m_value; }
  void ApplyFrom(const CPropOb& other) override {
    if (const auto* same = dynamic_cast<const CPropMember<T>*>(&other)) *m_pMember = same->m_value;
  }
  void Revert() override { *m_pMember = m_saved; }
  bool Refresh() override {
    if (LarkValueEqual(*m_pMember, m_value)) return false;
    m_value = *m_pMember;
    return true;
  }
  std::string GetValueText() const override;
  bool SetValueText(std::string_view text) override;
  bool GetLong(PVInt32& out) const override;
  bool SetLong(PVInt32 value) override;
  bool GetDouble(double& out) const override;
  bool SetDouble(double value) override;
  bool GetFontText(std::string& out) const override;
  bool SetFontText(std::string_view text) override;

  T* m_pMember;
  T m_value{};
  T m_saved{};
};

using CPropStr = CPropMember<std::string>;
using CPropCodeStr = CPropMember<std::string>;
using CPropLong = CPropMember<PVInt32>;
using CPropInt = CPropMember<PVInt32>;
using CPropDbl = CPropMember<double>;
using CPropFont = CPropMember<CLarkFont>;
using CPropLayer = CPropMember<CLayerFmt>;

// A text with a list of choice texts, edited in an editable combo.
class CPropEditCombo : public CPropStr {
public:
  CPropEditCombo(PVUInt32 propId, std::string* member) : CPropStr(propId, member, kLarkEditCombo, 0) {}
  void AddChoice(std::string text) { m_choiceTexts.push_back(std::move(text)); }
  // The text of the string id; nothing when it has none.
  void AddChoice(PVUInt32 textId);
  void RemoveAllChoices() { m_choiceTexts.clear(); }
  // The choices as the in-place list shows them: in ascending byte order.
  std::vector<std::string> GetSortedChoices() const;
  // The entry the list selects: the one equal to the current text; -1 when none.
  int GetSelectedChoice() const;

  std::vector<std::string> m_choiceTexts;  // in the order added
};

// A line width.
class CLinePropWidth : public CPropMember<PVInt32> {
public:
  using CPropMember<PVInt32>::CPropMember;
};

// A colour from the colour picker.
class CPropColor : public CPropMember<PVInt32> {
public:
  static constexpr PVUInt32 kColorPicker = 27649;
  CPropColor(PVInt32* member, PVUInt32 id) : CPropMember<PVInt32>(id, member, kColorPicker, 0) { m_nFlags = 5; }
};

// A colour from the view's custom colours too.
class CPropCustColor : public CPropMember<PVInt32> {
public:
  using CPropMember<PVInt32>::CPropMember;
};

// A form's local variables, edited as a list in a dialog.
class CPropLocal : public CPropMember<CLocalFmt> {
public:
  static constexpr PVUInt32 kTextId = 26652;
  CPropLocal(CLocalFmt* list, PVUInt32 id) : CPropMember<CLocalFmt>(id, list, kLarkEditButton, 0) {
    m_nFlags = 9;
    m_nButtonTextId = kTextId;
  }
};

// An object's choices, edited as a list in the choice dialog.
class CPropChoice : public CPropMember<CChoiceFmt> {
public:
  static constexpr PVUInt32 kTextId = 26651;
  CPropChoice(CChoiceFmt* list, PVUInt32 id) : CPropMember<CChoiceFmt>(id, list, kLarkEditButton, 0) {
    m_nFlags = 9;
    m_nButtonTextId = kTextId;
  }
};

// An object's anchors, edited as a list in the anchor dialog.
class CPropAnchor : public CPropMember<CAnchorFmt> {
public:
  CPropAnchor(PVUInt32 id, CAnchorFmt* list) : CPropMember<CAnchorFmt>(id, list, kLarkEditButton, 0) {}
};

// An integer chosen from a list of (text id, value) pairs.
class CPropCombo : public CPropMember<PVInt32> {
public:
  using CPropMember<PVInt32>::CPropMember;
  void AddChoice(PVUInt32 textId, PVInt32 value) { m_choices.emplace_back(textId, value); }
  // A named choice shows by its name; the text of the choice picks it.
  void AddNamedChoice(std::string name, PVInt32 value) { m_namedChoices.emplace_back(std::move(name), value); }
  std::string GetValueText() const override;
  bool SetValueText(std::string_view text) override;

  CLarkChoiceArray m_choices;
  std::vector<std::pair<std::string, PVInt32>> m_namedChoices;
};

// An event, or a value that a binding gives: the item edits a working copy
// of the binding. Value items offer choices of constants.
class CPropBasic : public CPropMember<CLarkBinding> {
public:
  CPropBasic(PVUInt32 propId, CLarkBinding* binding, PVUInt32 controlId, PVInt32 kind, CLarkBaseOb* owner)
      : CPropMember<CLarkBinding>(propId, binding, controlId, kind), m_pOwner(owner) {}
  void AddChoice(PVUInt32 textId, PVInt32 value) { m_choices.emplace_back(textId, value); }
  std::string GetValueText() const override;
  // A choice's text sets its constant; other text is script code.
  bool SetValueText(std::string_view text) override;

  CLarkBaseOb* m_pOwner;
  CLarkChoiceArray m_choices;
};

// The item kinds of the designer.
inline constexpr PVInt32 kLarkPropLong = 1;
inline constexpr PVInt32 kLarkPropDouble = 2;
inline constexpr PVInt32 kLarkPropBinding = 3;
inline constexpr PVInt32 kLarkPropChoice = 4;
inline constexpr PVInt32 kLarkPropEvent = 11;
