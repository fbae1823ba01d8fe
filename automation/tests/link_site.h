// The DOM fixture's document as the application knows it: a document site
// over the fixture's link.
#pragma once

#include "automation/dom/pvdoclink.h"
#include "automation/tests/path_site.h"
#include "engine/host/pvenginehost.h"

#include <string>
#include <utility>

namespace domtest {

class LinkSite final : public PathSite {
public:
  // The path names the document as its path and its title.
  explicit LinkSite(PVDocLink& link, std::u16string path = {}) : PathSite(std::move(path)), link_(link) {}
  PVDocEditor* GetDocTarget() const override { return link_.GetDocEditor(); }
  PVDocLink* GetDocLink() override { return &link_; }

private:
  PVDocLink& link_;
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
