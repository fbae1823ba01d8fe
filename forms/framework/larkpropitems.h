#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkfont.h"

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

// One property of an object as the designer edits it: the member it edits,
// the edited value and the value it had, and how the dialog shows it. The
// item applies its value to the member; the dialog belongs to the designer.
class CPropOb {
public:
  CPropOb(PVUInt32 propId, PVUInt32 controlId, PVInt32 kind) : m_nPropId(propId), m_nControlId(controlId), m_nKind(kind) {}
  virtual ~CPropOb() = default;

  // The edited value into the member.
  virtual void Apply() = 0;
  // The edited value back to the one the member had.
  virtual void Revert() = 0;
  // The edited value from the member.
  virtual void Refresh() = 0;
  virtual std::string GetValueText() const = 0;
  // False when the text is no value of the item.
  virtual bool SetValueText(std::string_view text) = 0;
  // The custom label, else the property id's text.
  std::string GetLabel() const;

  PVUInt32 m_nPropId;
  PVUInt32 m_nControlId;
  PVInt32 m_nKind;
  PVUInt32 m_nDescriptionId = 0;
  PVUInt32 m_nButtonTextId = 0;  // the text of an editor button
  std::string m_strLabel;
  PVUInt32 m_nFlags = 0;
  bool m_bApplyAtOnce = false;
  bool m_bReadOnly = false;
};

using CPropList = std::vector<std::unique_ptr<CPropOb>>;

// An item over a member of type T, with the text form of ValueText<T>.
template <class T>
class CPropMember : public CPropOb {
public:
  CPropMember(PVUInt32 propId, T* member, PVUInt32 controlId, PVInt32 kind)
      : CPropOb(propId, controlId, kind), m_pMember(member), m_value(*member), m_saved(*member) {}
  void Apply() override { *m_pMember = m_value; }
  void Revert() override { m_value = m_saved; }
  void Refresh() override { m_value = m_saved = *m_pMember; }
  std::string GetValueText() const override;
  bool SetValueText(std::string_view text) override;

  T* m_pMember;
  T m_value;
  T m_saved;
};

using CPropStr = CPropMember<std::string>;
using CPropCodeStr = CPropMember<std::string>;
using CPropLong = CPropMember<PVInt32>;
using CPropInt = CPropMember<PVInt32>;
using CPropDbl = CPropMember<double>;
using CPropCustColor = CPropMember<PVInt32>;
using CPropFont = CPropMember<CLarkFont>;

// An integer chosen from a list of (text id, value) pairs.
class CPropCombo : public CPropMember<PVInt32> {
public:
  using CPropMember<PVInt32>::CPropMember;
  void AddChoice(PVUInt32 textId, PVInt32 value) { m_choices.emplace_back(textId, value); }
  // A named choice shows by its name; the text of the choice picks it.
  void AddNamedChoice(std::string name, PVInt32 value) { m_namedChoices.emplace_back(std::move(name), value); }
  std::string GetValueText() const override;
  bool SetValueText(std::string_view text) override;

  std::vector<std::pair<PVUInt32, PVInt32>> m_choices;
  std::vector<std::pair<std::string, PVInt32>> m_namedChoices;
};

// An event, or a value that a binding gives: the item edits a working copy
// of the binding. Value items offer choices of constants.
class CPropBasic : public CPropMember<CLarkBinding> {
public:
  CPropBasic(PVUInt32 propId, CLarkBinding* binding, PVUInt32 controlId, PVInt32 kind, CLarkOb* owner)
      : CPropMember<CLarkBinding>(propId, binding, controlId, kind), m_pOwner(owner) {}
  void AddChoice(PVUInt32 textId, PVInt32 value) { m_choices.emplace_back(textId, value); }
  std::string GetValueText() const override;
  // A choice's text sets its constant; other text is script code.
  bool SetValueText(std::string_view text) override;

  CLarkOb* m_pOwner;
  std::vector<std::pair<PVUInt32, PVInt32>> m_choices;
};

// The item kinds of the designer.
inline constexpr PVInt32 kLarkPropLong = 1;
inline constexpr PVInt32 kLarkPropDouble = 2;
inline constexpr PVInt32 kLarkPropBinding = 3;
inline constexpr PVInt32 kLarkPropChoice = 4;
inline constexpr PVInt32 kLarkPropEvent = 11;
