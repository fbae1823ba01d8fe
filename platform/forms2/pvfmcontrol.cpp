/*
 * Implements the form controls as objects that scripts reach by member id. One class serves every
 * kind of control, and the kind decides the starting colours, which members answer and what Value
 * means. CallMember sorts a call to the frame, the list or the plain properties. Writes go on
 * through setters, and changes end in Notify, which marks the control dirty and then tells its
 * window and its form. A process-wide window maker is the link to the screen, and without one the
 * controls still work as plain data.
 */
#include "platform/forms2/pvfmcontrol.h"

#include "platform/com/pvbstr.h"
#include "platform/forms2/pvfmform.h"
#include "platform/forms2/pvfmids.h"
#include "platform/text/pvcase.h"

#include <array>

namespace {

// The entries must stay in the order of the PVFmKind values, because pvFmKindInfo uses the kind as
// an index. A new kind put in the wrong place would give other controls the wrong class id and
// names.
constexpr std::array kKinds = {
    PVFmKindInfo{PVFmKind::Form, u"Forms.Form.1", CLSID_PVFmForm, u"Form", u"UserForm"},
    PVFmKindInfo{PVFmKind::Label, u"Forms.Label.1", CLSID_PVFmLabel, u"Label", u"Label"},
    PVFmKindInfo{PVFmKind::TextBox, u"Forms.TextBox.1", CLSID_PVFmTextBox, u"TextBox", u"TextBox"},
    PVFmKindInfo{PVFmKind::CommandButton, u"Forms.CommandButton.1", CLSID_PVFmCommandButton, u"CommandButton",
                 u"CommandButton"},
    PVFmKindInfo{PVFmKind::CheckBox, u"Forms.CheckBox.1", CLSID_PVFmCheckBox, u"CheckBox", u"CheckBox"},
    PVFmKindInfo{PVFmKind::OptionButton, u"Forms.OptionButton.1", CLSID_PVFmOptionButton, u"OptionButton",
                 u"OptionButton"},
    PVFmKindInfo{PVFmKind::ListBox, u"Forms.ListBox.1", CLSID_PVFmListBox, u"ListBox", u"ListBox"},
    PVFmKindInfo{PVFmKind::ComboBox, u"Forms.ComboBox.1", CLSID_PVFmComboBox, u"ComboBox", u"ComboBox"},
    PVFmKindInfo{PVFmKind::Frame, u"Forms.Frame.1", CLSID_PVFmFrameControl, u"Frame", u"Frame"},
};

// One list of names for every kind of control. A name found here may still be refused, since
// CallMember answers DISP_E_MEMBERNOTFOUND for list members on a kind without a list and for frame
// members on anything but a frame.
constexpr PVFmMemberName kControlMembers[] = {
    {u"Name", kPVFmIdName},         {u"Left", kPVFmIdLeft},
    {u"Top", kPVFmIdTop},           {u"Width", kPVFmIdWidth},
    {u"Height", kPVFmIdHeight},     {u"Visible", kPVFmIdVisible},
    {u"Enabled", kPVFmIdEnabled},   {u"Value", kPVFmIdValue},
    {u"Text", kPVFmIdText},         {u"Caption", kPVFmIdCaption},
    {u"SetFocus", kPVFmIdSetFocus}, {u"AddItem", kPVFmIdAddItem},
    {u"List", kPVFmIdList},         {u"ListIndex", kPVFmIdListIndex},
    {u"ListCount", kPVFmIdListCount}, {u"Clear", kPVFmIdClear},
    {u"Controls", kPVFmIdControls}, {u"ActiveControl", kPVFmIdActiveControl},
    {u"Selected", kPVFmIdSelected}, {u"BackColor", kPVFmIdBackColor},
    {u"ForeColor", kPVFmIdForeColor}, {u"TextAlign", kPVFmIdTextAlign},
    {u"Locked", kPVFmIdLocked},
};

bool isGet(WORD flags) { return flags & DISPATCH_PROPERTYGET; }
// Assignment by reference counts as a write too, so both forms of assignment reach the same
// setters.
bool isPut(WORD flags) { return flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF); }
bool hasList(PVFmKind kind) { return kind == PVFmKind::ListBox || kind == PVFmKind::ComboBox; }
bool isCheck(PVFmKind kind) { return kind == PVFmKind::CheckBox || kind == PVFmKind::OptionButton; }
// The kinds that show an editable field on the window's colours.
bool isField(PVFmKind kind) { return kind == PVFmKind::TextBox || hasList(kind); }

// Null until one is set, so users of it test it first. It is a plain pointer that nothing here
// deletes, and whoever sets it must keep the object alive until it is replaced.
PVFmWindowMaker* gWindowMaker = nullptr;

}  // namespace

void pvFmSetWindowMaker(PVFmWindowMaker* maker) { gWindowMaker = maker; }
PVFmWindowMaker* pvFmWindowMaker() { return gWindowMaker; }

std::span<const PVFmKindInfo> pvFmKinds() { return kKinds; }

// The index is not checked, so the kind must be one that has an entry in the table.
const PVFmKindInfo& pvFmKindInfo(PVFmKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

// Accepts a ProgID in any letter case or a class id as text. The text is parsed as a GUID once
// before the loop, and when that fails only the ProgIDs are compared. The answer points into the
// constant table, or is null when nothing matches.
const PVFmKindInfo* pvFmFindKind(std::u16string_view progIdOrClsid) {
  const std::optional<GUID> clsid = pvParseGuid(progIdOrClsid);
  for (const PVFmKindInfo& info : kKinds)
    if ((clsid && *clsid == info.clsid) || pvEqualNoCase(progIdOrClsid, info.progId)) return &info;
  return nullptr;
}

PVFmControl::PVFmControl(PVFmKind kind)
    : PVFmObject(pvFmKindInfo(kind).clsid, IID_PVFmControl, DIID_PVFmControlEvents),
      kind_(kind),
      backColor_(isField(kind) ? kPVFmColorWindow : kPVFmColorButtonFace),
      foreColor_(isField(kind) ? kPVFmColorWindowText : kPVFmColorButtonText) {
  // Only a Frame gets this object, and the code below takes a non-null frame_ as the sign that the
  // control is one.
  if (kind == PVFmKind::Frame) frame_ = std::make_unique<PVFmFrame>(*this, this);
  // Check boxes and option buttons keep their state in text_, as "0" for off and "-1" for on, so
  // they start switched off.
  if (isCheck(kind)) text_ = u"0";
}

// The destructor's body runs before the members are destroyed, so the control's data still exists
// while its window goes away.
PVFmControl::~PVFmControl() { DestroyControlWindow(); }

// Asks up through the parents. A control that has not been placed anywhere has no form, so callers
// must allow for null.
PVFmForm* PVFmControl::Form() const { return parent_ ? parent_->Form() : nullptr; }

// Every step after the dirty mark is optional, so a control without a window or a form can be
// changed freely. The value must be stored before this is called, because the window and the form
// are told only the id and have to read the new value from the control.
void PVFmControl::Notify(DISPID id) {
  dirty_ = true;
  if (window_ && gWindowMaker) gWindowMaker->OnControlChanged(*this, window_, id);
  if (PVFmForm* form = Form()) form->Notify(this, id);
}

void PVFmControl::SetName(std::u16string name) { Change(name_, std::move(name), kPVFmIdName); }

void PVFmControl::SetCaption(std::u16string text) { Change(caption_, std::move(text), kPVFmIdCaption); }

void PVFmControl::SetText(std::u16string text) {
  // Setting the same text again does nothing, so neither a notification nor a Change event
  // follows. This also stops a handler that writes back the same text from going round in circles.
  if (text_ == text) return;
  text_ = std::move(text);
  Notify(kPVFmIdText);
  // The event comes after the notification, so the window and the form have been told before a
  // handler runs. A form in design mode suppresses it, while a control without a form still fires.
  if (!Form() || !Form()->IsDesignMode()) FireEvent(kPVFmEventChange);
}

void PVFmControl::AddItem(std::u16string item, int index) {
  // An index that is negative or past the end means append, and the insertion below relies on this
  // correction. With three items, -1 and 7 both become 3.
  if (index < 0 || static_cast<std::size_t>(index) > list_.size()) index = static_cast<int>(list_.size());
  list_.insert(list_.begin() + index, std::move(item));
  Notify(kPVFmIdList);
}

void PVFmControl::SetListItem(std::size_t index, std::u16string item) {
  // An index past the end is ignored without a notification. CallList refuses it earlier, so
  // scripts get an error instead.
  if (index >= list_.size()) return;
  list_[index] = std::move(item);
  Notify(kPVFmIdList);
}

void PVFmControl::ClearList() {
  list_.clear();
  // The selection is dropped before the notification, so nobody who is told finds an index into an
  // empty list.
  listIndex_ = -1;
  Notify(kPVFmIdList);
}

void PVFmControl::SetListIndex(int index) {
  // The size is cast to int because comparing -1 with an unsigned size would turn it into a huge
  // number.
  if (index < -1 || index >= static_cast<int>(list_.size())) index = -1;
  if (index == listIndex_) return;
  listIndex_ = index;
  Notify(kPVFmIdListIndex);
  // The text follows the selection, and SetText fires Change when it differs. With items "a" and
  // "b", index 1 gives the text "b", and an index of 5 has become -1 and gives an empty text.
  SetText(index >= 0 ? list_[static_cast<std::size_t>(index)] : std::u16string());
}

// Takes over position, look, state and content from another control. The name is left alone, and
// so is what a frame contains.
void PVFmControl::AssignFrom(const PVFmControl& other) {
  SetLeft(other.left_);
  SetTop(other.top_);
  SetWidth(other.width_);
  SetHeight(other.height_);
  SetVisible(other.visible_);
  SetEnabled(other.enabled_);
  SetCaption(other.caption_);
  SetBackColor(other.backColor_);
  SetForeColor(other.foreColor_);
  SetTextAlign(other.textAlign_);
  SetLocked(other.locked_);
  // List, index and text are copied straight into the members. Going through SetListIndex would
  // replace the text with the selected item and could fire Change. The two notifications below
  // report the result once all three agree.
  list_ = other.list_;
  listIndex_ = other.listIndex_;
  text_ = other.text_;
  Notify(kPVFmIdList);
  Notify(kPVFmIdText);
}

// Focus is not stored here. The request travels as a notification id to the window and the form,
// so without either of them nobody hears it.
void PVFmControl::RequestFocus() { Notify(kPVFmNotifyFocus); }

std::span<const PVFmMemberName> PVFmControl::MemberNames() const { return kControlMembers; }

bool PVFmControl::AnswersInterface(REFIID riid) const {
  return riid == IID_PVFmControl || (frame_ && riid == IID_PVFmFrame);
}

// The kind is checked here once, so CallList can count on having a list and the frame call on a
// non-null frame_. Frame members can only be read, and an attempt to write one is answered as if
// the member did not exist.
HRESULT PVFmControl::CallMember(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) {
  switch (member) {
    case kPVFmIdSetFocus:
      RequestFocus();
      return S_OK;
    case kPVFmIdAddItem:
    case kPVFmIdList:
    case kPVFmIdListIndex:
    case kPVFmIdListCount:
    case kPVFmIdClear:
      return hasList(kind_) ? CallList(member, flags, arguments, result) : DISP_E_MEMBERNOTFOUND;
    case kPVFmIdControls:
    case kPVFmIdActiveControl:
    case kPVFmIdSelected:
      return frame_ && isGet(flags) ? frame_->CallFrameMember(member, flags, result) : DISP_E_MEMBERNOTFOUND;
    default:
      return CallProperty(member, flags, arguments, result);
  }
}

HRESULT PVFmControl::CallProperty(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) {
  if (isPut(flags)) {
    if (arguments.empty()) return DISP_E_BADPARAMCOUNT;
    // The new value is the last argument, after any index.
    const VARIANT& value = arguments.back();
    std::u16string text;
    double number = 0;
    bool on = false;
    LONG code = 0;
    HRESULT hr = S_OK;
    switch (member) {
      case kPVFmIdBackColor:
        // The mask keeps the low 32 bits. Where unsigned long is wider, a negative code would
        // otherwise gain extra high bits: -1 would become more than 0xFFFFFFFF and no longer
        // compare equal to the same colour.
        if (SUCCEEDED(hr = pvFmArgLong(value, code))) SetBackColor(static_cast<unsigned long>(code) & 0xFFFFFFFFul);
        return hr;
      case kPVFmIdForeColor:
        if (SUCCEEDED(hr = pvFmArgLong(value, code))) SetForeColor(static_cast<unsigned long>(code) & 0xFFFFFFFFul);
        return hr;
      case kPVFmIdTextAlign:
        if (FAILED(hr = pvFmArgLong(value, code))) return hr;
        // Only 1, 2 and 3 are alignments. The check stands here because a number of the right type
        // can still be out of range.
        if (code < 1 || code > 3) return E_INVALIDARG;
        SetTextAlign(code);
        return S_OK;
      case kPVFmIdLocked:
        if (SUCCEEDED(hr = pvFmArgBool(value, on))) SetLocked(on);
        return hr;
      case kPVFmIdName:
        if (SUCCEEDED(hr = pvFmArgText(value, text))) SetName(std::move(text));
        return hr;
      case kPVFmIdLeft:
        if (SUCCEEDED(hr = pvFmArgDouble(value, number))) SetLeft(number);
        return hr;
      case kPVFmIdTop:
        if (SUCCEEDED(hr = pvFmArgDouble(value, number))) SetTop(number);
        return hr;
      case kPVFmIdWidth:
        // A negative size is not an error but becomes 0, so -5 gives a width of 0. Left and Top
        // accept negative numbers as they are.
        if (SUCCEEDED(hr = pvFmArgDouble(value, number))) SetWidth(number < 0 ? 0 : number);
        return hr;
      case kPVFmIdHeight:
        if (SUCCEEDED(hr = pvFmArgDouble(value, number))) SetHeight(number < 0 ? 0 : number);
        return hr;
      case kPVFmIdVisible:
        if (SUCCEEDED(hr = pvFmArgBool(value, on))) SetVisible(on);
        return hr;
      case kPVFmIdEnabled:
        if (SUCCEEDED(hr = pvFmArgBool(value, on))) SetEnabled(on);
        return hr;
      case kPVFmIdCaption:
        if (SUCCEEDED(hr = pvFmArgText(value, text))) SetCaption(std::move(text));
        return hr;
      case kPVFmIdValue:
        if (isCheck(kind_)) {
          // The state goes through SetText like any other text, so ticking a box brings the same
          // notification and Change event.
          if (SUCCEEDED(hr = pvFmArgBool(value, on))) SetText(on ? u"-1" : u"0");
          return hr;
        }
        // For the other kinds Value and Text are the same thing.
        [[fallthrough]];
      case kPVFmIdText:
        if (SUCCEEDED(hr = pvFmArgText(value, text))) {
          if (hasList(kind_)) {
            int found = -1;
            for (std::size_t i = 0; i < list_.size(); ++i)
              if (list_[i] == text) found = static_cast<int>(i);
            // Text that matches an item selects it. Without a match a ListBox loses its selection,
            // while a ComboBox goes on to keep the typed text. With items "a" and "b", writing "z"
            // leaves a ListBox empty and a ComboBox showing "z".
            if (found >= 0 || kind_ == PVFmKind::ListBox) {
              SetListIndex(found);
              return hr;
            }
          }
          SetText(std::move(text));
        }
        return hr;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }
  // A plain method call counts as a read, for callers that do not tell the two apart.
  if (!isGet(flags) && !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
  // The cases below write through result without testing it, so a caller who wants no answer has
  // to leave here.
  if (!result) return S_OK;
  switch (member) {
    case kPVFmIdName: pvFmSetText(result, name_); return S_OK;
    case kPVFmIdLeft: *result = pvVariantDouble(left_); return S_OK;
    case kPVFmIdTop: *result = pvVariantDouble(top_); return S_OK;
    case kPVFmIdWidth: *result = pvVariantDouble(width_); return S_OK;
    case kPVFmIdHeight: *result = pvVariantDouble(height_); return S_OK;
    case kPVFmIdVisible: *result = pvVariantBool(visible_); return S_OK;
    case kPVFmIdEnabled: *result = pvVariantBool(enabled_); return S_OK;
    case kPVFmIdCaption: pvFmSetText(result, caption_); return S_OK;
    // A colour with its highest bit set comes back as a negative number, which the setter's mask
    // turns into the same colour again.
    case kPVFmIdBackColor: *result = pvVariantLong(static_cast<LONG>(backColor_)); return S_OK;
    case kPVFmIdForeColor: *result = pvVariantLong(static_cast<LONG>(foreColor_)); return S_OK;
    case kPVFmIdTextAlign: *result = pvVariantLong(textAlign_); return S_OK;
    case kPVFmIdLocked: *result = pvVariantBool(locked_); return S_OK;
    case kPVFmIdValue:
      // The state is read back from the text, where only "-1" counts as on.
      if (isCheck(kind_)) {
        *result = pvVariantBool(text_ == u"-1");
        return S_OK;
      }
      [[fallthrough]];
    case kPVFmIdText: pvFmSetText(result, text_); return S_OK;
    default: return DISP_E_MEMBERNOTFOUND;
  }
}

HRESULT PVFmControl::CallList(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) {
  std::u16string text;
  // The start value -1 means append, and it stays that way when AddItem is given no position.
  LONG index = -1;
  HRESULT hr = S_OK;
  switch (member) {
    case kPVFmIdAddItem:
      if (arguments.empty()) return DISP_E_BADPARAMCOUNT;
      if (FAILED(hr = pvFmArgText(arguments[0], text))) return hr;
      // An optional argument left out arrives as VT_ERROR, so it is passed over and not converted,
      // and the item goes to the end.
      if (arguments.size() > 1 && arguments[1].vt != VT_ERROR && FAILED(hr = pvFmArgLong(arguments[1], index)))
        return hr;
      // A position equal to the count is allowed and appends. Anything higher is refused here,
      // because AddItem itself would quietly append it.
      if (index > static_cast<LONG>(list_.size())) return E_INVALIDARG;
      AddItem(std::move(text), index);
      return S_OK;
    case kPVFmIdClear:
      ClearList();
      return S_OK;
    case kPVFmIdListCount:
      if (result) *result = pvVariantLong(static_cast<LONG>(list_.size()));
      return S_OK;
    case kPVFmIdListIndex:
      if (isPut(flags)) {
        if (arguments.empty()) return DISP_E_BADPARAMCOUNT;
        if (FAILED(hr = pvFmArgLong(arguments.back(), index))) return hr;
        // SetListIndex would turn a bad index into no selection, so the error has to be raised
        // before calling it. -1 stays valid as the way to clear the selection.
        if (index < -1 || index >= static_cast<LONG>(list_.size())) return E_INVALIDARG;
        SetListIndex(index);
        return S_OK;
      }
      if (result) *result = pvVariantLong(listIndex_);
      return S_OK;
    case kPVFmIdList:
      // Reading and writing both need the item's index as the first argument, since the list is
      // not handed out as a whole.
      if (arguments.empty() || FAILED(pvFmArgLong(arguments[0], index))) return DISP_E_BADPARAMCOUNT;
      if (index < 0 || static_cast<std::size_t>(index) >= list_.size()) return E_INVALIDARG;
      if (isPut(flags)) {
        // A write needs two arguments, the index first and the new text last. With only one, the
        // index itself would be taken for the text.
        if (arguments.size() < 2 || FAILED(hr = pvFmArgText(arguments.back(), text))) return DISP_E_BADPARAMCOUNT;
        SetListItem(static_cast<std::size_t>(index), std::move(text));
        return S_OK;
      }
      pvFmSetText(result, list_[static_cast<std::size_t>(index)]);
      return S_OK;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}
