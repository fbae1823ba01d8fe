// A document site whose document commands all succeed doing nothing and
// whose path is its title; the tests' sites add what they watch.
#pragma once

#include "engine/host/pvdocsite.h"

#include <string>
#include <string_view>
#include <utility>

namespace domtest {

class PathSite : public PVDocSite {
public:
  explicit PathSite(std::u16string path) : path_(std::move(path)) {}
  void SetDocTarget(PVDocEditor*) override {}
  bool Open(std::u16string_view) override { return true; }
  bool New() override { return true; }
  bool Save() override { return true; }
  bool SaveAs(std::u16string_view, bool, bool) override { return true; }
  bool SaveIfModified() override { return true; }
  bool Close() override { return true; }
  std::u16string GetPath() const override { return path_; }
  void SetPath(std::u16string_view) override {}
  std::u16string GetTitle() const override { return path_; }
  void SetTitle(std::u16string_view) override {}
  void Activate() override {}

protected:
  std::u16string path_;
};

}  // namespace domtest
