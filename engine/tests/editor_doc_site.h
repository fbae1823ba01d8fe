// A document site over a test's editor that answers every document command
// by doing nothing; tests override what they watch.
#pragma once

#include "engine/host/pvdocsite.h"

#include <string>
#include <string_view>

class EditorDocSite : public PVDocSite {
public:
  PVDocEditor* GetDocTarget() const override { return editor; }
  void SetDocTarget(PVDocEditor*) override {}
  bool Open(std::u16string_view) override { return false; }
  bool New() override { return false; }
  bool Save() override { return false; }
  bool SaveAs(std::u16string_view, bool, bool) override { return false; }
  bool SaveIfModified() override { return true; }
  bool Close() override { return false; }
  std::u16string GetPath() const override { return {}; }
  void SetPath(std::u16string_view) override {}
  std::u16string GetTitle() const override { return {}; }
  void SetTitle(std::u16string_view) override {}
  void Activate() override {}

  PVDocEditor* editor = nullptr;
};
