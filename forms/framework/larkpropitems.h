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

// Editors of the property dialog that an item names; 0 none.
inline constexpr PVUInt32 kLarkColorCombo = 27649;
inline constexpr PVUInt32 kLarkEditBox = 27650;
inline constexpr PVUInt32 kLarkDropList = 27651;
inline constexpr PVUInt32 kLarkEditButton = 27652;
inline constexpr PVUInt32 kLarkEditCombo = 27657;

// The value kinds the property dialog exchanges values by.
inline constexpr PVInt32 kLarkPropInt = 0;
inline constexpr PVInt32 kLarkPropLong = 1;
inline constexpr PVInt32 kLarkPropDouble = 2;
inline constexpr PVInt32 kLarkPropText = 3;
inline constexpr PVInt32 kLarkPropChoice = 4;
inline constexpr PVInt32 kLarkPropColor = 5;
inline constexpr PVInt32 kLarkPropFont = 6;
inline constexpr PVInt32 kLarkPropFile = 7;
inline constexpr PVInt32 kLarkPropBitmap = 8;
inline constexpr PVInt32 kLarkPropLocals = 9;
inline constexpr PVInt32 kLarkPropChoiceList = 10;
inline constexpr PVInt32 kLarkPropEvent = 11;  // a binding
inline constexpr PVInt32 kLarkPropAnchors = 12;
inline constexpr PVInt32 kLarkPropLayers = 13;
inline constexpr PVInt32 kLarkPropOle = 15;
inline constexpr PVInt32 kLarkPropControlState = 16;
inline constexpr PVInt32 kLarkPropEditCombo = 17;
inline constexpr PVInt32 kLarkPropDataSource = 21;
// A value binding offered as a choice of constants.
inline constexpr PVInt32 kLarkPropBinding = 3;

// The designer's texts of item values.
inline constexpr PVUInt32 kLarkStrAutomatic = 26631;   // a colour of -1
inline constexpr PVUInt32 kLarkStrEmbedded = 26632;    // a bitmap kept in the form
inline constexpr PVUInt32 kLarkStrSet = 26639;         // a list or state that is edited in its dialog
inline constexpr PVUInt32 kLarkStrEntries = 26647;     // "%d" entries of a list

// A choice as the kinds' tables give it: a text id and a value.
using LarkChoice = std::pair<PVUInt32, PVInt32>;

// One choice of a choice item: its text and its value.
struct LarkChoiceItem {
  std::string text;
  PVInt32 value = 0;
  bool operator==(const LarkChoiceItem&) const = default;
};

// The choices of an item, in the order added.
class CLarkChoiceArray : public std::vector<LarkChoiceItem> {
public:
  using std::vector<LarkChoiceItem>::vector;
  // The text of the string id; nothing when the id has none.
  bool AddFromResource(PVUInt32 textId, PVInt32 value);
  void Add(std::string text, PVInt32 value) { push_back({std::move(text), value}); }
};

// A combo box as an item fills and reads it.
class ILarkComboBox {
public:
  virtual ~ILarkComboBox() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& text, PVInt32 data) = 0;
  virtual int GetCount() const = 0;
  virtual std::string GetString(int index) const = 0;
  virtual PVInt32 GetData(int index) const = 0;
  // -1: no entry.
  virtual int GetSelection() const = 0;
  virtual void Select(int index) = 0;
  // The text of an editable combo.
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class CPropOb;
class ILarkView;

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
// into its object, never frees or replaces it, and never outlives it.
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
  // The check of an edited text beyond its range and length: false refuses it.
  virtual bool Validate(std::string_view /*text*/) { return true; }
  // Runs after a committed edit of the item.
  virtual void OnChanged() {}
  // The row's label: none for the ids -1 and -2, else the custom label,
  // else the property id's text (none for id 0).
  virtual std::string GetLabel() const;
  // What the row shows of the current value.
  virtual std::string GetValueText() const = 0;
  // False when the text is no value of the item.
  virtual bool SetValueText(std::string_view text) = 0;
  // The title of the item's dialog editor; empty without one.
  std::string GetTitle() const;
  virtual int GetPage() const { return m_nPage; }
  // The item's dialog editor gives its result later, not when it closes.
  virtual bool DefersApply() const { return false; }
  // Typed access to the member; false for an item of another type.
  virtual bool GetString(std::string& /*out*/) const { return false; }
  virtual bool SetString(std::string_view /*text*/) { return false; }
  virtual bool GetDouble(double& /*out*/) const { return false; }
  virtual bool SetDouble(double /*value*/) { return false; }
  virtual bool GetLong(PVInt32& /*out*/) const { return false; }
  virtual bool SetLong(PVInt32 /*value*/) { return false; }
  virtual bool GetInt(PVInt32& /*out*/) const { return false; }
  virtual bool SetInt(PVInt32 /*value*/) { return false; }
  // The dispatch id of a control's own property; -1 for the others.
  virtual PVInt32 GetDispID() const { return -1; }

  PVUInt32 m_nPropId;
  PVUInt32 m_nControlId;  // the editor
  PVInt32 m_nKind;
  PVUInt32 m_nDescriptionId = 0;
  PVInt32 m_nTitleId = -1;  // the title of the dialog editor
  std::string m_strLabel;
  bool m_bApplyAtOnce = false;  // every change in the editor applies at once
  bool m_bReadOnly = false;
  int m_nPage = 0;
  bool m_bValidate = true;  // range, length and Validate checks of the value exchange
  ILarkPropDialog* m_pDialog = nullptr;  // the dialog that shows the item; not owned
};

// The items of one object, in its property order: an item's index is its property index.
class CPropObArray : public std::vector<std::unique_ptr<CPropOb>> {
public:
  using std::vector<std::unique_ptr<CPropOb>>::vector;
  void ApplyAll();
  // For every index whose change flag is set, ApplyFrom with the source's item there.
  void ApplyChangedFrom(const CPropObArray& source, const std::vector<PVInt32>& changed);
  void RevertAll();
  // Every item is refreshed; true when any changed.
  bool RefreshAll();
};
using CPropList = CPropObArray;

// The item lists of a multiple selection, one per object in selection
// order, all of one kind with the same properties at the same indexes.
class CPropListArray : public std::vector<std::unique_ptr<CPropObArray>> {
public:
  // The first list applies all; the others take the edited properties from it.
  void ApplyMulti(const std::vector<PVInt32>& changed);
  void RevertAll();
  bool RefreshAll();
};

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

  T* m_pMember;
  T m_value{};
  T m_saved{};
};

// A number with a range (minimum and maximum both 0: none).
template <class T>
class CPropNumber : public CPropMember<T> {
public:
  using CPropMember<T>::CPropMember;
  // The value lies in the range.
  bool IsInRange(T value) const { return (m_min == T{} && m_max == T{}) || (value >= m_min && value <= m_max); }
  T m_min{};
  T m_max{};
};

// An int member.
class CPropInt : public CPropNumber<PVInt32> {
public:
  using CPropNumber<PVInt32>::CPropNumber;
  CPropInt(PVUInt32 propId, PVInt32* member) : CPropNumber(propId, member, kLarkEditBox, kLarkPropInt) {}
  bool GetInt(PVInt32& out) const override { return out = *m_pMember, true; }
  bool SetInt(PVInt32 value) override { return *m_pMember = value, true; }
};

// A long member; colours and choices are longs too.
class CPropLong : public CPropNumber<PVInt32> {
public:
  using CPropNumber<PVInt32>::CPropNumber;
  CPropLong(PVUInt32 propId, PVInt32* member) : CPropNumber(propId, member, kLarkEditBox, kLarkPropLong) {}
  bool GetLong(PVInt32& out) const override { return out = *m_pMember, true; }
  bool SetLong(PVInt32 value) override { return *m_pMember = value, true; }
};

// A double member; values compare exactly.
class CPropDbl : public CPropNumber<double> {
public:
  using CPropNumber<double>::CPropNumber;
  CPropDbl(PVUInt32 propId, double* member) : CPropNumber(propId, member, kLarkEditBox, kLarkPropDouble) {}
  bool GetDouble(double& out) const override { return out = *m_pMember, true; }
  bool SetDouble(double value) override { return *m_pMember = value, true; }
};

// An angle in degrees: each committed edit previews the turn in the view.
class CPropAngleDbl : public CPropDbl {
public:
  CPropAngleDbl(PVUInt32 propId, double* member, ILarkView* view) : CPropDbl(propId, member), m_pView(view) {}
  void OnChanged() override;
  static constexpr PVUInt32 kPreviewRotation = 0x8212;
  ILarkView* m_pView;  // not owned
};

// A text member with a length limit (0: none).
class CPropStr : public CPropMember<std::string> {
public:
  using CPropMember<std::string>::CPropMember;
  CPropStr(PVUInt32 propId, std::string* member) : CPropMember(propId, member, kLarkEditBox, kLarkPropText) {}
  bool GetString(std::string& out) const override { return out = *m_pMember, true; }
  bool SetString(std::string_view text) override { return *m_pMember = text, true; }
  std::size_t m_nMaxLength = 0;
};
// An object's name, kept as a script identifier when the item has an owner: Validate refuses, with
// message 27032, a name that another object of the owner's view, the view
// object or the frame object already has (in any case).
class CPropCodeStr : public CPropStr {
public:
  static constexpr PVUInt32 kLarkStrNameInUse = 27032;
  CPropCodeStr(PVUInt32 propId, std::string* member, const CLarkBaseOb* owner = nullptr)
      : CPropStr(propId, member), m_pOwner(owner) {}
  bool Validate(std::string_view text) override;
  bool SetString(std::string_view text) override;
  const CLarkBaseOb* m_pOwner;  // not owned; none: every name is taken
};

// A font: shows its face name; its text accessors use the font's text form.
class CPropFont : public CPropMember<CLarkFont> {
public:
  using CPropMember<CLarkFont>::CPropMember;
  CPropFont(PVUInt32 propId, CLarkFont* member) : CPropMember(propId, member, kLarkEditButton, kLarkPropFont) {
    m_nTitleId = 26653;
  }
  std::string GetValueText() const override;
  bool GetString(std::string& out) const override { return out = m_pMember->ToText(), true; }
  bool SetString(std::string_view text) override { return m_pMember->FromText(text); }
};

// A file: shows the file name of its path, "(None)" when empty.
class CPropFile : public CPropStr {
public:
  CPropFile(PVUInt32 propId, std::string* member) : CPropStr(propId, member, kLarkEditButton, kLarkPropFile) {
    m_nTitleId = 26654;
  }
  std::string GetValueText() const override;
  PVUInt32 m_nFilterId = 27031;  // the file dialog's filter
};

// A text with a list of choice texts, edited in an editable combo.
class CPropEditCombo : public CPropStr {
public:
  CPropEditCombo(PVUInt32 propId, std::string* member) : CPropStr(propId, member, kLarkEditCombo, kLarkPropEditCombo) {}
  // The choices in order; the entry of the current text selected, else the text put in the edit field.
  void FillCombo(ILarkComboBox& combo) const;
  // The text of the string id; nothing when it has none.
  void AddChoice(PVUInt32 textId);
  void AddChoice(std::string text) { m_choiceTexts.push_back(std::move(text)); }
  void RemoveAllChoices() { m_choiceTexts.clear(); }
  // The choices as a sorted list shows them: in ascending byte order.
  std::vector<std::string> GetSortedChoices() const;
  // The entry a sorted list selects: the one equal to the current text; -1 when none.
  int GetSelectedChoice() const;

  std::vector<std::string> m_choiceTexts;  // in the order added
};

// An integer chosen from a list of (text, value) choices.
class CPropCombo : public CPropLong {
public:
  using CPropLong::CPropLong;
  CPropCombo(PVUInt32 propId, PVInt32* member) : CPropLong(propId, member, kLarkDropList, kLarkPropChoice) {}
  // The choices in order, each with its value; the first of the current value
  // selected, else the first entry.
  void FillCombo(ILarkComboBox& combo) const;
  // The value of the combo's entry; nothing without one.
  void TakeSelection(const ILarkComboBox& combo);
  // The text of the string id; nothing when it has none.
  void AddChoice(PVUInt32 textId, PVInt32 value) { m_choices.AddFromResource(textId, value); }
  void AddChoice(std::string text, PVInt32 value) { m_choices.Add(std::move(text), value); }
  // The text of the first choice of the value; empty when none has it.
  std::string GetValueText() const override;
  bool SetValueText(std::string_view text) override;

  CLarkChoiceArray m_choices;
};

// A colour (-1 automatic), edited in the colour combo.
class CPropColor : public CPropLong {
public:
  static constexpr PVUInt32 kColorPicker = kLarkColorCombo;
  CPropColor(PVInt32* member, PVUInt32 id) : CPropLong(id, member, kLarkColorCombo, kLarkPropColor) {}
  // Red.green.blue; the automatic text for -1.
  std::string GetValueText() const override;

protected:
  CPropColor(PVInt32* member, PVUInt32 id, PVUInt32 controlId) : CPropLong(id, member, controlId, kLarkPropColor) {}
};

// A colour from the colour picker with the view's custom colours, which
// reports its choice after it closes.
class CPropCustColor : public CPropColor {
public:
  CPropCustColor(PVUInt32 id, PVInt32* member) : CPropColor(member, id, kLarkEditButton) { m_nTitleId = 27151; }
  bool DefersApply() const override { return true; }
};

// A list that is edited in its dialog.
template <class List>
class CPropListMember : public CPropMember<List> {
public:
  CPropListMember(PVUInt32 id, List* list, PVInt32 kind, PVInt32 titleId)
      : CPropMember<List>(id, list, kLarkEditButton, kind) {
    this->m_nTitleId = titleId;
  }
};

// A form's local variables: shows the number of declarations.
class CPropLocal : public CPropListMember<CLocalFmt> {
public:
  static constexpr PVUInt32 kTextId = 26652;
  CPropLocal(CLocalFmt* list, PVUInt32 id) : CPropListMember(id, list, kLarkPropLocals, kTextId) {}
};

// An object's choices: shows their number.
class CPropChoice : public CPropListMember<CChoiceFmt> {
public:
  static constexpr PVUInt32 kTextId = 26651;
  CPropChoice(CChoiceFmt* list, PVUInt32 id) : CPropListMember(id, list, kLarkPropChoiceList, kTextId) {}
};

// An object's anchors.
class CPropAnchor : public CPropListMember<CAnchorFmt> {
public:
  CPropAnchor(PVUInt32 id, CAnchorFmt* list) : CPropListMember(id, list, kLarkPropAnchors, 27440) {}
};

// The form's layers.
class CPropLayer : public CPropListMember<CLayerFmt> {
public:
  CPropLayer(PVUInt32 id, CLayerFmt* list) : CPropListMember(id, list, kLarkPropLayers, 27453) {}
};

// The saved state of an ActiveX control (its bytes), edited by the
// control's own property pages: never equal to another, and a change of
// the control is never taken over by Refresh.
class CPropOcx : public CPropMember<std::vector<PVUInt8>> {
public:
  static constexpr PVUInt32 kLabelId = 27025;
  explicit CPropOcx(std::vector<PVUInt8>* state)
      : CPropMember(kLabelId, state, kLarkEditButton, kLarkPropControlState) {
    m_nTitleId = 27024;
  }
  bool IsEqual(const CPropOb&) const override { return false; }
  bool Refresh() override { return false; }
};

// An event, or a value that a binding gives: the item edits a working copy
// of the binding. Value items offer choices of constants.
class CPropBasic : public CPropMember<CLarkBinding> {
public:
  CPropBasic(PVUInt32 propId, CLarkBinding* binding, PVUInt32 controlId, PVInt32 kind, CLarkBaseOb* owner)
      : CPropMember<CLarkBinding>(propId, binding, controlId, kind), m_pOwner(owner) {
    m_nTitleId = 27375;
  }
  void AddChoice(PVUInt32 textId, PVInt32 value) { m_choices.AddFromResource(textId, value); }
  // A user event ("Event1" to "Event32") is "On" and the name its binding carries.
  std::string GetLabel() const override;
  // The page field when set; else events (script kind 24) and handlers on page 1.
  int GetPage() const override;
  std::string GetValueText() const override;
  // A choice's text sets its constant; other text is script code.
  bool SetValueText(std::string_view text) override;

  CLarkBaseOb* m_pOwner;
  CLarkChoiceArray m_choices;
  PVInt32 m_nScriptKind = 0;  // what the script editor makes of the binding
};

// A yes/no (0/1) of a binding in the item's own storage, offered as a
// choice; every committed edit makes the binding that constant.
class CPropComboBasic : public CPropCombo {
public:
  CPropComboBasic(PVUInt32 propId, CLarkBinding* binding);
  // Only the storage.
  void Apply() override { *m_pMember = m_value; }
  // The storage and the binding take the initial value.
  void Revert() override;
  void OnChanged() override;

  CLarkBinding* m_pBinding;  // not owned
  PVInt32 m_nStorage;
};
