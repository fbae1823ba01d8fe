#pragma once

#include "platform/com/pvcontrolwindow.h"
#include "platform/com/pvoleobject.h"
#include "platform/com/pvstream.h"
#include "platform/forms2/pvfmids.h"
#include "platform/forms2/pvfmobject.h"

#include <memory>
#include <string>
#include <vector>

class PVFmForm;
class PVFmFrame;
class PVFmControl;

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

// Makes the toolkit windows of controls that a host places on its own
// windows (IPVControlWindow); the toolkit layer installs one.
class PVFmWindowMaker {
public:
  // Null when the window cannot be made.
  virtual void* MakeWindow(PVFmControl& control, void* parent, const PVControlRect& rect) = 0;
  virtual void MoveWindow(void* window, const PVControlRect& rect) = 0;
  virtual void DestroyWindow(void* window) = 0;
  // The control's state changed (an id of pvfmids.h): the window follows it.
  virtual void OnControlChanged(PVFmControl& control, void* window, DISPID what) = 0;

protected:
  ~PVFmWindowMaker() = default;
};
void pvFmSetWindowMaker(PVFmWindowMaker* maker);
PVFmWindowMaker* pvFmWindowMaker();

// One control of a form: its place in points, its state and its events.
// A Frame holds controls of its own (Frame()). A control made alone by its
// class object can be hosted by another container: it keeps its state in a
// stream, tells and takes its extent and makes its own window.
class PVFmControl final : public PVFmObject, public IPersistStreamInit, public IOleObject, public IPVControlWindow {
public:
  explicit PVFmControl(PVFmKind kind);

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVFmObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVFmObject::AddRef(); }
  ULONG Release() override { return PVFmObject::Release(); }
  // IPersistStreamInit: the state as the form's stream of the control holds it.
  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, BOOL clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override;
  HRESULT InitNew() override { return S_OK; }
  // IOleObject: the extent is the control's width and height. The site is not kept.
  HRESULT SetClientSite(IOleClientSite*) override { return S_OK; }
  HRESULT SetExtent(DWORD aspect, const SIZEL* size) override;
  HRESULT GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT DoVerb(LONG, IOleClientSite*) override { return S_OK; }
  HRESULT Close(DWORD) override { return S_OK; }
  HRESULT GetMiscStatus(DWORD, DWORD* status) override;
  // IPVControlWindow, through the installed window maker.
  HRESULT CreateControlWindow(void* parent, const PVControlRect& rect, void** window) override;
  HRESULT MoveControlWindow(const PVControlRect& rect) override;
  HRESULT DestroyControlWindow() override;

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
  // OLE_COLOR values.
  unsigned long BackColor() const { return backColor_; }
  void SetBackColor(unsigned long color) { Change(backColor_, color, kPVFmIdBackColor); }
  unsigned long ForeColor() const { return foreColor_; }
  void SetForeColor(unsigned long color) { Change(foreColor_, color, kPVFmIdForeColor); }
  // fmTextAlign: 1 left, 2 centre, 3 right.
  long TextAlign() const { return textAlign_; }
  void SetTextAlign(long align) { Change(textAlign_, align, kPVFmIdTextAlign); }
  // The user cannot change the text.
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { Change(locked_, on, kPVFmIdLocked); }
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
  void* OtherInterface(REFIID riid) override;
  HRESULT CallProperty(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result);
  HRESULT CallList(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result);

  PVFmKind kind_;
  std::u16string name_;
  double left_ = 0, top_ = 0, width_ = 72, height_ = 18;
  bool visible_ = true;
  bool enabled_ = true;
  unsigned long backColor_;
  unsigned long foreColor_;
  long textAlign_ = 1;
  bool locked_ = false;
  bool dirty_ = false;
  void* window_ = nullptr;
  std::u16string caption_;
  std::u16string text_;
  std::vector<std::u16string> list_;
  int listIndex_ = -1;
  PVFmFrame* parent_ = nullptr;
  std::unique_ptr<PVFmFrame> frame_;
};

// A control's state as the lines of its stream in a form's file (its
// kind, name, place and properties), and back into a control of the same
// kind; false, the control perhaps partly changed, when the lines are not a
// state of that kind.
std::string pvFmControlStateText(const PVFmControl& control);
bool pvFmLoadControlState(PVFmControl& control, std::string_view stateText);
