#pragma once

#include "forms/framework/objects/larkctrl.h"

#include <vector>

// Child windows in memory for tests: each keeps what it was told, and the
// factory keeps every window it made while it lives (installed meanwhile).
class LarkMemoryChildWindow : public ILarkChildWindow {
public:
  explicit LarkMemoryChildWindow(const LarkChildWindowSpec& spec) : spec(spec), style(spec.style) {}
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
