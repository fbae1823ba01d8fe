// Helpers of the document editor's tests: a display and an owner that record
// what they are told, documents opened the way the editor opens them, and a
// document written out with its revision marks for comparison.
#pragma once

#include <gtest/gtest.h>

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvmemstream.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoctargetowner.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/document/pvspan.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/catalogs/pvresolversettings.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <functional>
#include <string>
#include <vector>

namespace edtest {

// Every notice as one line: "hide", "refresh", "invalidate p[0,3)", ...
class RecordingDisplay : public PVEditorDisplay {
public:
  explicit RecordingDisplay(std::vector<std::string>& log, std::string name = "")
      : log_(log), prefix_(name.empty() ? "" : name + ":") {}
  void SetEditor(PVDocEditor* editor) override {
    editor_ = editor;
    log_.push_back(prefix_ + (editor ? "attached" : "detached"));
  }
  void CaretOp(PVInt32 op) override {
    caretHidden += op == kCaretHide ? 1 : -1;
    log_.push_back(prefix_ + (op == kCaretHide ? "hide" : op == kCaretShowErased ? "show-erased" : "show"));
  }
  void Refresh() override { log_.push_back(prefix_ + "refresh"); }
  PVInt32 InvalidateSpan(const PVSpan& widened, const PVSpan&) override {
    log_.push_back(prefix_ + "invalidate " + Describe(widened));
    return answer;
  }
  void RelayoutSpan(const PVSpan& widened, const PVSpan&) override {
    log_.push_back(prefix_ + "relayout " + Describe(widened));
  }
  void ApplySpanUpdate(const PVSpan& widened) override { log_.push_back(prefix_ + "update " + Describe(widened)); }
  void CharInserted(PVNode*, PVUInt32 offset, PVWChar c) override {
    log_.push_back(prefix_ + "typed " + std::to_string(offset) + ":" + char(c));
  }
  void CharDeleted(PVNode*, PVUInt32 offset, PVWChar c) override {
    log_.push_back(prefix_ + "removed " + std::to_string(offset) + ":" + char(c));
  }
  void OnSelectionChanged() override { ++selectionNotices; }
  void RebuildLayout() override { log_.push_back(prefix_ + "rebuild"); }
  void DeleteLayout() override { log_.push_back(prefix_ + "drop"); }
  void ShowValidity(bool valid, PVInt32 value) override {
    log_.push_back(prefix_ + (valid ? "valid " : "invalid ") + std::to_string(value));
  }

  int selectionNotices = 0;

  static std::string Describe(const PVSpan& span) {
    return "[" + std::to_string(span.GetStart()) + "," + std::to_string(span.GetEnd()) + ")";
  }

  int caretHidden = 0;
  PVInt32 answer = 0;
  PVDocEditor* editor_ = nullptr;

private:
  std::vector<std::string>& log_;
  std::string prefix_;
};

class RecordingOwner : public PVDocTargetOwner {
public:
  explicit RecordingOwner(std::vector<std::string>& log) : log_(log) {}
  void AnnounceTarget(PVDocCmdTarget*) override { log_.push_back("announced"); }
  void OnUnsavedDocumentClosed(const PVWChar* path) override { log_.push_back("unsaved " + pvToUtf8(path)); }

private:
  std::vector<std::string>& log_;
};

// Whether the edit raised a failure; the failure is discarded.
inline bool refused(const std::function<void()>& edit) {
  try {
    edit();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return true;
  }
  return false;
}

inline std::string testData(const std::string& name) { return std::string(QN_TESTDATA) + "/" + name; }

// Debian's SGML catalog (DocBook XML) and the test catalog that maps XHTML.
inline void loadCatalogs() {
  static const bool loaded = [] {
    pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog", pvFromUtf8(testData("valid/catalog"))},
                                 pvResolverSettings().oasisOverride);
    return true;
  }();
  (void)loaded;
}

// The document read on the document-type road, its file name set.
inline void open(PVDocEditor& editor, const std::string& path) {
  loadCatalogs();
  auto* document = new PVDocument;
  editor.SetDocument(document);
  PVDocTypeBuilder builder(true);
  const std::u16string name = pvFromUtf8(path);
  PVFileStream stream(name.c_str(), PVStream::kReadBinary);
  ASSERT_TRUE(builder.ParseStream(document, stream, name.c_str())) << path;
  editor.SetSource(name.c_str());
}

// The document as markup, revision marks included: the tree as it stands,
// also a node that a save would refuse.
inline std::string written(PVDocument& document) {
  PVDocWriter writer(document);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  writer.SetRefusesIllFormed(false);
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  return pvToUtf8(out.GetText());
}

// The first element of the name under the node, in document order.
inline PVNode* find(PVDocument& document, const char16_t* name, int skip = 0) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (!n->IsElement()) continue;
    PVWChar* own = document.GetElementName(n);
    const bool match = own && std::u16string_view(own) == name;
    pvFree(own);
    if (match && skip-- == 0) return n;
  }
  return nullptr;
}

}  // namespace edtest

#include "base/streams/pvbytestream.h"
#include "parser/builders/pvdocbuilder.h"

namespace edtest {

// A document read from markup text on the well-formed road. Each gets a
// path of its own: rules made from an internal subset are registered under it.
inline void load(PVDocEditor& editor, const std::string& text) {
  static int count = 0;
  const std::u16string path = u"editor-test" + pvFromUtf8(std::to_string(++count)) + u".xml";
  auto* document = new PVDocument;
  editor.SetDocument(document);
  PVByteStream stream;
  stream.WriteArray(text.data(), text.size());
  PVDocBuilder builder;
  ASSERT_TRUE(builder.ParseStream(document, stream, path.c_str()));
}

}  // namespace edtest
