// The edit road's random scripts with changes tracked, and now and then a
// list indent or outdent among the steps: however the tracked edits, the
// typing runs and the list commands meet, undoing every step gives the
// unedited markup back byte for byte.
//
// A run lasts QN_TRACKED_ROAD_SECONDS (default 20) from the seed
// QN_EDIT_ROAD_SEED (default a fixed one; 0 picks a new one). The seed is
// printed: a failing script is replayed with both set.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/tests/random_edits.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/revisions/pvrevisionmark.h"

#include <string>

namespace trackedroad {
namespace {

const char* const kDocuments[] = {
    "/usr/share/doc/docbook-xml/examples/test-4.5.xml",
    "editing/ops.xml",
    "sample/book.xml",
    "valid/xhtml.xml",
};

// The lists of the documents' types, as their customizations name them.
const char16_t* const kLists[] = {u"itemizedlist", u"orderedlist", u"ul", u"ol"};

PVQName anyName(const char16_t* name) { return PVQName(u"*", name); }

void addListRoles(PVDocType& doctype) {
  doctype.AddListElement(0, PVSelector(anyName(u"itemizedlist")), PVQName(), anyName(u"listitem"));
  doctype.AddListElement(1, PVSelector(anyName(u"orderedlist")), PVQName(), anyName(u"listitem"));
  doctype.AddListElement(0, PVSelector(anyName(u"ul")), PVQName(), anyName(u"li"));
  doctype.AddListElement(1, PVSelector(anyName(u"ol")), PVQName(), anyName(u"li"));
}

class TrackedEditRoad : public edtest::RandomEditFixture {
protected:
  void SetUp() override {
    RandomEditFixture::SetUp();
    PVRevisionMark::SetUserName(u"alice");
  }
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    RandomEditFixture::TearDown();
  }

  // One step of the road, or one of the list commands at the selection.
  void Step(PVDocEditor& editor, std::string& log) {
    if (edits.Below(5) != 0) return edits.RunStep(editor, log, edtest::RandomEdits::kHistoryDirect);
    const PVInt32 id = edits.Below(1) == 0 ? 20122 : 20123;
    const char16_t* list = edits.Pick(kLists);
    log += std::to_string(id) + " " + pvToUtf8(list) + "; ";
    PVCommand command(id, nullptr);
    command.SetQNameFromText(list);
    ++listsAsked;
    if (pvDispatchCommand(editor, command)) ++listsDone;
  }

  int listsAsked = 0;
  int listsDone = 0;
};

TEST_F(TrackedEditRoad, UndoingEveryStepGivesTheOriginalBack) {
  const edtest::RoadRun run(random, 20261231, "QN_TRACKED_ROAD_SECONDS", 20);
  int scripts = 0;
  while (run.GoesOn() && !HasFailure()) {
    const std::string path = edits.Pick(kDocuments);
    PVDocEditor editor;
    edtest::open(editor, path[0] == '/' ? path : edtest::testData(path));
    if (PVDocType* doctype = editor.GetDocType()) addListRoles(*doctype);
    editor.SetTrackChanges(true);
    const std::string original = edtest::written(*editor.GetDocument());
    std::string log = path + ": ";
    const PVUInt32 steps = 1 + edits.Below(11);
    for (PVUInt32 k = 0; k < steps; ++k) {
      ui.clear();
      edits.SelectSomewhere(editor, log);
      Step(editor, log);
    }
    PVOpHistory& history = pvHistoryOf(editor);
    try {
      while (history.DoneCount() > 0) history.Undo(1);
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
      ADD_FAILURE() << "an undo was refused\n" << log;
      break;
    }
    EXPECT_EQ(edtest::written(*editor.GetDocument()), original) << log;
    ++scripts;
  }
  std::cout << scripts << " scripts, " << listsDone << " of " << listsAsked << " list commands done\n";
}

}  // namespace
}  // namespace trackedroad
