// Random scripts of editing steps over real documents: selections anywhere
// (inside characters beyond the BMP too), the editor's edit commands with
// values good and bad (empty, white space and astral ones among them),
// typed characters (markup delimiters, a line separator, a character beyond
// the BMP included), undo and redo. After every script the save writes the
// document, what it writes parses as well-formed XML, and undoing every step
// gives the unedited markup back byte for byte.
//
// A run lasts QN_EDIT_ROAD_SECONDS (default 40) from the seed
// QN_EDIT_ROAD_SEED (default a fixed one, so that every run of the suite
// walks the same scripts; 0 picks a new one). The seed is printed: a failing
// one is replayed with both set.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/tests/random_edits.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnodekinds.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <random>
#include <string>
#include <vector>

namespace {

const char* const kDocuments[] = {
    "/usr/share/doc/docbook-xml/examples/test-4.5.xml",
    "/usr/share/doc/docbook-xml/examples/test-4.1.2.xml",
    "editing/ops.xml",
    "editing/table.xml",
    "valid/xhtml.xml",
};

// The first of libxml2's fatal errors, which are its well-formedness errors.
void keepFirstFatal(void* why, xmlErrorPtr error) {
  auto& text = *static_cast<std::string*>(why);
  if (error && error->level == XML_ERR_FATAL && text.empty()) text = error->message ? error->message : "fatal error";
}

bool parsesWellFormed(const std::string& text, std::string& why) {
  why.clear();
  xmlSetStructuredErrorFunc(&why, keepFirstFatal);
  xmlDocPtr parsed = xmlReadMemory(text.data(), int(text.size()), "edited.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_DTDLOAD | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
  xmlFreeDoc(parsed);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return parsed && why.empty();
}

// The document as a file holds it, prolog and all; when the writer refuses
// it, empty with the refusal's description.
std::string writtenWhole(PVDocument& document, std::string* refusal = nullptr) {
  try {
    PVDocWriter writer(document);
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return pvToUtf8(out.GetText());
  } catch (Failure* failure) {
    if (refusal) *refusal = pvToUtf8(failure->GetDescription());
    pvDiscardFailure(failure);
    return {};
  }
}

// The one state an edit may leave that the save refuses (with its message):
// a comment's last "-", let in so that typing goes on after it ("a-b" typed
// a key at a time).
bool endsACommentWithADash(PVDocument& document) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (n->GetKind() != kKindComment || n->GetLength() == 0) continue;
    if (static_cast<const PVContentNode*>(n)->GetText()[n->GetLength() - 1] == u'-') return true;
  }
  return false;
}

class EditRoadRandomized : public edtest::RandomEditFixture {};

TEST_F(EditRoadRandomized, EveryScriptLeavesAWellFormedDocumentAndUndoesToTheOriginal) {
  const edtest::RoadRun run(random, 20261227, "QN_EDIT_ROAD_SECONDS", 40);
  int scripts = 0;
  while (run.GoesOn() && !HasFailure()) {
    const std::string path = edits.Pick(kDocuments);
    PVDocEditor editor;
    edtest::open(editor, path[0] == '/' ? path : edtest::testData(path));
    const std::string original = writtenWhole(*editor.GetDocument());
    std::string log = path + ": ";
    const PVUInt32 steps = 1 + edits.Below(11);
    for (PVUInt32 k = 0; k < steps; ++k) {
      ui.clear();
      edits.SelectSomewhere(editor, log);
      edits.RunStep(editor, log, edtest::RandomEdits::kHistoryDirect);
    }
    // An edit the editor took is one the save can write.
    std::string why;
    const std::string edited = writtenWhole(*editor.GetDocument(), &why);
    EXPECT_TRUE(!edited.empty() || endsACommentWithADash(*editor.GetDocument()))
        << why << "\n" << log << edtest::written(*editor.GetDocument());
    if (!edited.empty()) {
      EXPECT_TRUE(parsesWellFormed(edited, why)) << why << "\n" << log << "\n" << edited;
    }
    PVOpHistory& history = pvHistoryOf(editor);
    while (history.DoneCount() > 0) history.Undo(1);
    EXPECT_EQ(writtenWhole(*editor.GetDocument()), original) << log;
    ++scripts;
  }
  std::cout << scripts << " scripts\n";
}

}  // namespace
