// A document site of a test's own: it owns its editor, the editor's link and
// the Document object, and counts how often it was activated.
#pragma once

#include "automation/tests/dom_test_support.h"
#include "automation/tests/path_site.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"

#include <string>
#include <string_view>
#include <utility>

namespace domtest {

class OwnSite : public PathSite {
public:
  // The path names the document as its path and its title. Without markup
  // the editor holds no document; with it, the caret is at offset 1 of the
  // document's root element.
  explicit OwnSite(std::u16string path, std::string_view markup = {}) : PathSite(std::move(path)) {
    if (!markup.empty()) Load(markup);
    link_.editor = &editor_;
    link_.object = new PVDocumentObj(&link_);
    link_.object->AddRef();
  }
  ~OwnSite() override {
    link_.object->SetDetached(true);
    link_.object->Disconnect();
    link_.object->Release();
  }
  PVDocEditor* GetDocTarget() const override { return &editor_; }
  void SetPath(std::u16string_view path) override { path_ = path; }
  void Activate() override { ++activations; }
  PVDocLink* GetDocLink() override { return &link_; }
  PVDocEditor* Editor() const { return &editor_; }
  IDispatch* Object() const { return static_cast<IDispatch*>(link_.object); }

  int activations = 0;

private:
  void Load(std::string_view markup) {
    loadMarkup(editor_, markup, path_.c_str());
    editor_.SelectSpan(PVSpan(editor_.GetDocument()->GetRoot()->FirstElementChild(), 1, 1));
  }

  mutable PVDocEditor editor_;
  TestLink link_;
};

}  // namespace domtest
