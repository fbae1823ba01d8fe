#pragma once

#include "forms/framework/objects/larkctrl.h"

#include <vector>

// Child windows in memory for tests: each keeps what it was told, and the
// factory keeps every window it made while it lives (installed meanwhile).
class LarkMemoryList : public ILarkListWindow {
public:
  int GetCount() const override { return int(entries.size()); }
  int AddString(const std::string& text) override { return InsertString(-1, text); }
  int InsertString(int index, const std::string& text) override;
  std::string GetString(int index) const override { return valid(index) ? entries[std::size_t(index)].first : ""; }
  void ResetContent() override { entries.clear(), selection = -1; }
  void* GetItemData(int index) const override { return valid(index) ? entries[std::size_t(index)].second : nullptr; }
  void SetItemData(int index, void* data) override {
    if (valid(index)) entries[std::size_t(index)].second = data;
  }
  int GetCurSel() const override { return selection; }
  void SetCurSel(int index) override { selection = valid(index) ? index : -1; }
  int FindString(int after, const std::string& prefix) const override;

  std::vector<std::pair<std::string, void*>> entries;
  int selection = -1;

private:
  bool valid(int index) const { return index >= 0 && index < GetCount(); }
};

class LarkMemoryChildWindow : public ILarkChildWindow {
public:
  explicit LarkMemoryChildWindow(const LarkChildWindowSpec& spec) : spec(spec), style(spec.style) {}
  ILarkListWindow* GetList() override {
    return spec.kind == LarkChildKind::ComboBox || spec.kind == LarkChildKind::ListBox ? &list : nullptr;
  }
  LarkMemoryList list;
  PVUInt32 GetStyle() const override { return style; }
  void ModifyStyle(PVUInt32 remove, PVUInt32 add) override { style = (style & ~remove) | add, ++styleChanges; }
  void Move(const LarkRect& device, bool) override { rect = device; }
  bool IsShown() const override { return (style & kLarkWsVisible) != 0; }
  void Show(bool show) override { style = show ? style | kLarkWsVisible : style & ~kLarkWsVisible; }
  bool IsEnabled() const override { return (style & kLarkWsDisabled) == 0; }
  void Enable(bool enable) override { style = enable ? style & ~kLarkWsDisabled : style | kLarkWsDisabled; }
  void SetFocus() override { focused = true; }
  PVInt32 GetControlId() const override { return spec.controlId; }
  bool HasChild(PVInt32 id) const override { return spec.kind == LarkChildKind::ComboBox && id == 1001; }
  void Invalidate(bool) override { ++invalidations; }
  std::string GetText() const override { return text; }
  void SetText(const std::string& value) override { text = value; }

  LarkChildWindowSpec spec;
  PVUInt32 style;
  LarkRect rect;
  std::string text;
  bool focused = false;
  int styleChanges = 0;
  int invalidations = 0;
};

class LarkMemoryWindowFactory : public ILarkChildWindowFactory {
public:
  LarkMemoryWindowFactory() { LarkSetChildWindowFactory(this); }
  ~LarkMemoryWindowFactory() override { LarkSetChildWindowFactory(nullptr); }
  std::unique_ptr<ILarkChildWindow> Create(CLarkOb& owner, const LarkChildWindowSpec& spec) override;

  // Every window made, in order (not owned: the objects own them).
  std::vector<LarkMemoryChildWindow*> made;
  std::vector<CLarkOb*> owners;
};
