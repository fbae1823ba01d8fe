#pragma once

#include "platform/forms2/pvfmids.h"
#include "platform/forms2/pvfmobject.h"

#include <memory>
#include <string>
#include <vector>

class PVFmForm;
class PVFmFrame;

enum class PVFmKind { Form, Label, TextBox, CommandButton, CheckBox, OptionButton, ListBox, ComboBox, Frame };

// What a kind of control is called: its ProgID, its class, the coclass of
// the forms library and the stem of the names new controls get.
struct PVFmKindInfo {
  PVFmKind kind;
  const char16_t* progId;
  const CLSID& clsid;
  const char16_t* className;
  const char16_t* nameStem;
};
std::span<const PVFmKindInfo> pvFmKinds();
const PVFmKindInfo& pvFmKindInfo(PVFmKind kind);
// Only the kinds of this library, by ProgID or braced class id; null for anything else.
const PVFmKindInfo* pvFmFindKind(std::u16string_view progIdOrClsid);

// One control of a form: its place in points, its state and its events.
// A Frame holds controls of its own (Frame()).
class PVFmControl final : public PVFmObject {
public:
  explicit PVFmControl(PVFmKind kind);

  PVFmKind Kind() const { return kind_; }
  const std::u16string& Name() const { return name_; }
  void SetName(std::u16string name);
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double value) { Change(left_, value, kPVFmIdLeft); }
  void SetTop(double value) { Change(top_, value, kPVFmIdTop); }
  void SetWidth(double value) { Change(width_, value, kPVFmIdWidth); }
  void SetHeight(double value) { Change(height_, value, kPVFmIdHeight); }
  bool Visible() const { return visible_; }
  void SetVisible(bool on) { Change(visible_, on, kPVFmIdVisible); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { Change(enabled_, on, kPVFmIdEnabled); }
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string text);
  // The text of a text box or a combo box; the checked state ("0"/"-1")
  // of a check box and an option button; the chosen item of a list box.
  const std::u16string& Text() const { return text_; }
  // From the user or a script; fires Change when it differs.
  void SetText(std::u16string text);
  const std::vector<std::u16string>& List() const { return list_; }
  void AddItem(std::u16string item, int index = -1);
  void SetListItem(std::size_t index, std::u16string item);
  void ClearList();
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  // The Frame kind's own controls; null for the other kinds.
  PVFmFrame* Frame() const { return frame_.get(); }
  PVFmFrame* Parent() const { return parent_; }
  void SetParent(PVFmFrame* parent) { parent_ = parent; }
  PVFmForm* Form() const;

  // Takes the other's place, state and list (not its name, parent or controls).
  void AssignFrom(const PVFmControl& other);

  // Asks the host to give the control the input focus (SetFocus).
  void RequestFocus();

protected:
  ~PVFmControl() override;
  std::span<const PVFmMemberName> MemberNames() const override;
  HRESULT CallMember(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) override;
  bool AnswersInterface(REFIID riid) const override;

private:
  template <class T>
  void Change(T& field, T value, DISPID id) {
    if (field == value) return;
    field = value;
    Notify(id);
  }
  void Notify(DISPID id);
  HRESULT CallProperty(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result);
  HRESULT CallList(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result);

  PVFmKind kind_;
  std::u16string name_;
  double left_ = 0, top_ = 0, width_ = 72, height_ = 18;
  bool visible_ = true;
  bool enabled_ = true;
  std::u16string caption_;
  std::u16string text_;
  std::vector<std::u16string> list_;
  int listIndex_ = -1;
  PVFmFrame* parent_ = nullptr;
  std::unique_ptr<PVFmFrame> frame_;
};
