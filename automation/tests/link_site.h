// The DOM fixture's document as the application knows it: a document site
// over the fixture's link.
#pragma once

#include "automation/dom/pvdoclink.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginehost.h"

#include <string>
#include <utility>

namespace domtest {

class LinkSite final : public PVDocSite {
public:
  // The path names the document as its path and its title.
  explicit LinkSite(PVDocLink& link, std::u16string path = {}) : link_(link), path_(std::move(path)) {}
  PVDocEditor* GetDocTarget() const override { return link_.GetDocEditor(); }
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
  PVDocLink* GetDocLink() override { return &link_; }

private:
  PVDocLink& link_;
  std::u16string path_;
};

// An application whose one document is the fixture's.
class LinkSiteHost : public PVEngineHost {
public:
  LinkSiteHost(PVDocLink& link, std::u16string path) : site(link, std::move(path)) {}
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    return editor && editor == site.GetDocTarget() ? &site : nullptr;
  }
  int GetDocumentCount() override { return 1; }
  LinkSite site;
};

}  // namespace domtest
