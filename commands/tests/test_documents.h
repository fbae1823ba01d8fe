// Documents the edit-command tests open: parsed against their DTDs through
// the system catalogs and the tests' own catalog.
#pragma once

#include <gtest/gtest.h>

#include "base/memory/pvheap.h"
#include "base/streams/pvfilestream.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pvresolversettings.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <memory>
#include <string>
#include <vector>

namespace cmdtest {

inline std::string TestData(const std::string& name) { return std::string(QN_TESTDATA) + "/" + name; }

// A document at a path; a relative path names a file of the test data.
inline std::unique_ptr<PVDocument> Open(const std::string& name) {
  static const bool loaded = [] {
    pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog", pvFromUtf8(TestData("valid/catalog"))},
                                 pvResolverSettings().oasisOverride);
    return true;
  }();
  (void)loaded;
  auto document = std::make_unique<PVDocument>();
  const std::u16string path = pvFromUtf8(name.starts_with("/") ? name : TestData(name));
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  PVDocTypeBuilder builder(false);
  EXPECT_TRUE(builder.ParseStream(document.get(), stream, path.c_str())) << name;
  return document;
}

// The elements of a name, in document order.
inline std::vector<PVNode*> ElementsNamed(PVDocument& document, const std::u16string& name) {
  std::vector<PVNode*> found;
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    PVWChar* own = document.GetElementName(n);
    if (n->IsElement() && own && name == own) found.push_back(n);
    pvFree(own);
  }
  return found;
}

}  // namespace cmdtest
