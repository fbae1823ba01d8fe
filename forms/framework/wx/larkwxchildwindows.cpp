#include "forms/framework/wx/larkwxchildwindows.h"

#include "forms/framework/larktext.h"
#include "forms/framework/controlkinds/larkcomboob.h"
#include "forms/framework/wx/larkwxmessagefilter.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace {

wxString toWx(const std::string& text) { return pvToWx(LarkToUtf16(text)); }
std::string fromWx(const wxString& text) { return LarkFromUtf16(pvFromWx(text)); }

// Hands the control's events to the owner's filter as the messages it
// knows, and its notifications to the owner unless the designer takes its
// commands.
class MessageFilter {
public:
  MessageFilter(wxWindow& window, CLarkCtrl& owner) : input_(window, owner), owner_(owner) {
    window.Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { Notify(event, CComboOb::kNotifySelChange); });
    window.Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { Notify(event, CComboOb::kNotifySelChange); });
    window.Bind(wxEVT_TEXT, [this](wxCommandEvent& event) { Notify(event, CComboOb::kNotifyEditChange); });
  }

private:
  void Notify(wxCommandEvent& event, PVUInt32 code) {
    if (!owner_.FilterChildMessage(kLarkMsgCommand, code, 0)) owner_.OnChildNotify(PVUInt32(owner_.GetControlID()), code);
    event.Skip();
  }

  LarkWxMessageFilter input_;
  CLarkCtrl& owner_;
};

// The entries of a combo or list box control.
class ListOf : public ILarkListWindow {
public:
  explicit ListOf(wxControlWithItems& items) : items_(items) {}
  int GetCount() const override { return int(items_.GetCount()); }
  int AddString(const std::string& text) override { return items_.Append(toWx(text)); }
  int InsertString(int index, const std::string& text) override {
    return items_.Insert(toWx(text), unsigned(index < 0 || index > GetCount() ? GetCount() : index));
  }
  std::string GetString(int index) const override {
    return index >= 0 && index < GetCount() ? fromWx(items_.GetString(unsigned(index))) : std::string();
  }
  void ResetContent() override { items_.Clear(); }
  void* GetItemData(int index) const override {
    return index >= 0 && index < GetCount() ? items_.GetClientData(unsigned(index)) : nullptr;
  }
  void SetItemData(int index, void* data) override {
    if (index >= 0 && index < GetCount()) items_.SetClientData(unsigned(index), data);
  }
  int GetCurSel() const override { return items_.GetSelection(); }
  void SetCurSel(int index) override { items_.SetSelection(index); }
  int FindString(int after, const std::string& prefix) const override {
    const int count = GetCount();
    for (int step = 1; step <= count; ++step) {
      const int index = ((after < 0 ? -1 : after) + step) % count;
      if (LarkEqualNoCase(GetString(index).substr(0, prefix.size()), prefix)) return index;
    }
    return -1;
  }

private:
  wxControlWithItems& items_;
};

class WxChildWindow : public ILarkChildWindow {
public:
  WxChildWindow(wxWindow* window, CLarkCtrl& owner, const LarkChildWindowSpec& spec)
      : window_(window), filter_(*window, owner), style_(spec.style), id_(spec.controlId) {
    if (auto* items = dynamic_cast<wxControlWithItems*>(window_.get())) list_ = std::make_unique<ListOf>(*items);
    Show((spec.style & kLarkWsVisible) != 0);
  }
  // The form's window may have taken its controls with it already.
  ~WxChildWindow() override {
    if (window_) window_->Destroy();
  }
  ILarkListWindow* GetList() override { return list_.get(); }
  PVUInt32 GetStyle() const override { return style_; }
  void ModifyStyle(PVUInt32 remove, PVUInt32 add) override {
    style_ = (style_ & ~remove) | add;
    if ((remove | add) & kLarkWsDisabled) window_->Enable((style_ & kLarkWsDisabled) == 0);
  }
  void Move(const LarkRect& device, bool repaint) override {
    window_->SetSize(device.left, device.top, device.Width(), device.Height());
    if (repaint) window_->Refresh();
  }
  bool IsShown() const override { return window_->IsShown(); }
  void Show(bool show) override {
    window_->Show(show);
    style_ = show ? style_ | kLarkWsVisible : style_ & ~kLarkWsVisible;
  }
  bool IsEnabled() const override { return window_->IsEnabled(); }
  void Enable(bool enable) override { window_->Enable(enable); }
  void SetFocus() override { window_->SetFocus(); }
  PVInt32 GetControlId() const override { return id_; }
  bool HasChild(PVInt32 id) const override { return id == CLarkCtrl::kComboEditPart && dynamic_cast<wxComboBox*>(window_.get()); }
  void Invalidate(bool erase) override { window_->Refresh(erase); }
  std::string GetText() const override {
    if (auto* text = dynamic_cast<wxTextCtrl*>(window_.get())) return fromWx(text->GetValue());
    if (auto* combo = dynamic_cast<wxComboBox*>(window_.get())) return fromWx(combo->GetValue());
    return fromWx(window_->GetLabel());
  }
  void SetText(const std::string& value) override {
    if (auto* text = dynamic_cast<wxTextCtrl*>(window_.get()))
      text->ChangeValue(toWx(value));
    else if (auto* combo = dynamic_cast<wxComboBox*>(window_.get()))
      combo->ChangeValue(toWx(value));
    else
      window_->SetLabel(toWx(value));
  }

private:
  wxWeakRef<wxWindow> window_;
  MessageFilter filter_;
  PVUInt32 style_;
  PVInt32 id_;
  std::unique_ptr<ILarkListWindow> list_;
};

}  // namespace

long LarkWxStyleOf(LarkChildKind kind, PVUInt32 style) {
  long flags = (style & kLarkWsBorder) ? wxBORDER_SIMPLE : wxBORDER_DEFAULT;
  if (style & kLarkWsVScroll) flags |= wxVSCROLL;
  if (style & kLarkWsHScroll) flags |= wxHSCROLL;
  if (kind == LarkChildKind::Edit && (style & kLarkEsMultiline)) flags |= wxTE_MULTILINE;
  if (kind == LarkChildKind::RadioButton && (style & kLarkWsGroup)) flags |= wxRB_GROUP;
  return flags;
}

std::unique_ptr<ILarkChildWindow> LarkWxChildWindowFactory::Create(CLarkOb& owner, const LarkChildWindowSpec& spec) {
  auto* ctrl = dynamic_cast<CLarkCtrl*>(&owner);
  if (!ctrl) return nullptr;
  const wxPoint at(spec.rect.left, spec.rect.top);
  const wxSize size(spec.rect.Width(), spec.rect.Height());
  const long flags = LarkWxStyleOf(spec.kind, spec.style);
  const wxString text = toWx(spec.text);
  wxWindow* window = nullptr;
  switch (spec.kind) {
    case LarkChildKind::Edit: window = new wxTextCtrl(&m_parent, wxID_ANY, text, at, size, flags); break;
    case LarkChildKind::CheckBox: window = new wxCheckBox(&m_parent, wxID_ANY, text, at, size, flags); break;
    case LarkChildKind::RadioButton: window = new wxRadioButton(&m_parent, wxID_ANY, text, at, size, flags); break;
    case LarkChildKind::Button: window = new wxButton(&m_parent, wxID_ANY, text, at, size, flags); break;
    case LarkChildKind::ComboBox:
      window = new wxComboBox(&m_parent, wxID_ANY, text, at, size, 0, nullptr, flags & ~(wxVSCROLL | wxHSCROLL));
      break;
    case LarkChildKind::ListBox: window = new wxListBox(&m_parent, wxID_ANY, at, size, 0, nullptr, flags); break;
    case LarkChildKind::Static:
    case LarkChildKind::Generic: window = new wxStaticText(&m_parent, wxID_ANY, text, at, size, flags); break;
  }
  if (!window) return nullptr;
  return std::make_unique<WxChildWindow>(window, *ctrl, spec);
}
