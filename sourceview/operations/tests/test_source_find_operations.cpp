// Find and replace in the plain-text view: the statements of find next and
// previous, a replacement only over a match, replace all with a pattern
// that matches nothing, and undo and redo of the replacements.
#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "engine/tests/fake_find_pane.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "sourceview/operations/pvsourcefindoperations.h"
#include "sourceview/operations/tests/source_operations_fixture.h"

namespace {

// Names every command as the engine's table does and records nothing.
class TableNamingRecorder : public PVMacroRecorder {
public:
  void RecordOperation(PVOperation&) override {}
  void RecordUndoRedo(PVInt32) override {}
  const PVWChar* GetCommandName(PVInt32 id) const override { return PVCommandNameTable::GetName(id); }
  const PVWChar* GetMacroLanguage() const override { return u"VBScript"; }
};

// Provides what statements and refusals rely on: a recorder that supplies the command names and a
// headless user interface, both installed through global setters rather than handed to an
// operation.
class SourceFind : public SourceOperations {
protected:
  void SetUp() override {
    previous_ = pvSetMacroRecorder(&recorder_);
    pvSetUserInterface(&ui_);
  }
  // Both installed objects are members of the fixture, so they are taken out before they are
  // destroyed; the recorder that was there before comes back.
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSetMacroRecorder(previous_);
  }
  // With wrap on, a text reported as missing is missing from the whole buffer and not merely from
  // the part beyond the caret.
  static PVFindSettings Settings(std::u16string find, std::u16string replace, bool patterns = false) {
    PVFindSettings settings;
    settings.findText = std::move(find);
    settings.replaceText = std::move(replace);
    settings.patterns = patterns;
    settings.wrap = true;
    return settings;
  }
  static std::string Statement(PVOperation& operation) {
    // The statement belongs to the caller and is freed with pvFree once it has been converted; a
    // null one becomes an empty string.
    PVWChar* text = operation.GetScriptText();
    const std::string statement = text ? pvToUtf8(text) : "";
    pvFree(text);
    return statement;
  }
  // Whether the step went through; a refusal is discarded.
  static bool Runs(const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (Failure* failure) {
      // Failures are thrown as pointers, so the handler has to dispose of the object. An exception
      // of another type passes through and fails the test.
      pvDiscardFailure(failure);
      return false;
    }
  }

  TableNamingRecorder recorder_;
  PVMacroRecorder* previous_ = nullptr;
  PVHeadlessUserInterface ui_{false};
};

// Lines count from 1 and columns from 0, so "two" starts at (1, 4), (2, 0) and (2, 8): three
// matches on two lines and none on the third.
const std::u16string kText = u"one two\r\ntwo one two\r\nend";

TEST_F(SourceFind, FindNextAndPreviousSelectTheMatchAndRecordTheirDirection) {
  Open(kText);
  core_->SetSelection({1, 0, 1, 0});
  PVSourceFindOperation next(20102, nullptr, core_.get(), &buffer_, Settings(u"two", u""));
  next.Do();
  EXPECT_EQ(Selection(), (SrcEditRange{1, 4, 1, 7}));
  EXPECT_FALSE(next.keptInHistory);
  EXPECT_EQ(Statement(next), "Selection.Find.Execute \"two\", \"\", \"\", false, false, false, true, true, 0, false 'pvFind");
  PVFindSettings backwards = Settings(u"two", u"");
  backwards.forward = false;
  PVSourceFindOperation previous(20114, nullptr, core_.get(), &buffer_, backwards);
  // The statement is read without a Do. Only the seventh argument differs from the one above: true
  // for forward, false for backward.
  EXPECT_EQ(Statement(previous), "Selection.Find.Execute \"two\", \"\", \"\", false, false, false, false, true, 0, false 'pvFind");
  PVSourceFindOperation missing(20102, nullptr, core_.get(), &buffer_, Settings(u"three", u""));
  EXPECT_FALSE(Runs([&] { missing.Do(); }));
}

TEST_F(SourceFind, ReplaceChangesTheSelectionOnlyWhenItIsAMatch) {
  Open(kText);
  core_->SetSelection({1, 0, 1, 3});  // "one" is no match of "two"
  PVSourceReplaceMatchOperation noMatch(326, nullptr, core_.get(), &buffer_, Settings(u"two", u"2"));
  EXPECT_FALSE(Runs([&] { noMatch.Do(); }));
  EXPECT_EQ(Text(), kText);
  core_->SetSelection({1, 4, 1, 7});
  PVSourceReplaceMatchOperation match(326, nullptr, core_.get(), &buffer_, Settings(u"two", u"2"));
  match.Do();
  EXPECT_EQ(Text(), u"one 2\r\ntwo one two\r\nend");
  match.Undo();
  EXPECT_EQ(Text(), kText);
}

TEST_F(SourceFind, ReplaceAndFindOnANonMatchOnlyMovesAndEntersNoHistory) {
  Open(kText);
  core_->SetSelection({1, 0, 1, 3});
  PVSourceReplaceFindOperation moveOnly(329, nullptr, core_.get(), &buffer_, Settings(u"two", u"2"));
  moveOnly.Do();
  EXPECT_FALSE(moveOnly.keptInHistory);
  EXPECT_EQ(Text(), kText);
  EXPECT_EQ(Selection(), (SrcEditRange{1, 4, 1, 7}));

  // The selection left by the first operation, (1, 4) to (1, 7), is now a match. It is replaced
  // and the search goes on to the one at (2, 0), whose position does not shift when the first line
  // gets shorter.
  PVSourceReplaceFindOperation replace(329, nullptr, core_.get(), &buffer_, Settings(u"two", u"2"));
  replace.Do();
  EXPECT_TRUE(replace.keptInHistory);
  EXPECT_EQ(Text(), u"one 2\r\ntwo one two\r\nend");
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 2, 3}));
  replace.Undo();
  EXPECT_EQ(Text(), kText);
  replace.Redo();
  EXPECT_EQ(Text(), u"one 2\r\ntwo one two\r\nend");
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 2, 3}));
}

TEST_F(SourceFind, ReplaceAllIsOneStepAndAPatternMatchingNothingEnds) {
  struct Case {
    const char* name;
    PVFindSettings settings;
    std::u16string after;  // empty: nothing replaced, the command refused
  };
  // The text has no x, so "x*" can match only the empty string, as "^" does; neither may change
  // the text or keep the search in one place. In the template, \1 stands for the group (w), so
  // "two" becomes "[w]".
  const Case cases[] = {
      {"every match", Settings(u"two", u"2"), u"one 2\r\n2 one 2\r\nend"},
      {"a template with the match", Settings(u"t(w)o", u"[\\1]", true), u"one [w]\r\n[w] one [w]\r\nend"},
      {"an empty match advances and ends", Settings(u"x*", u"-", true), u""},
      {"a line start matches nothing to replace", Settings(u"^", u">", true), u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kText);
    // The caret sits inside "end", on a line without a match, so it has to be at (3, 1) again
    // after the lines above it have changed.
    core_->SetSelection({3, 1, 3, 1});
    PVSourceReplaceAllOperation all(327, nullptr, core_.get(), &buffer_, c.settings);
    if (c.after.empty()) {
      EXPECT_FALSE(Runs([&] { all.Do(); }));
      EXPECT_EQ(Text(), kText);
      continue;
    }
    all.Do();
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(all.GetReplacementCount(), 3u);
    EXPECT_EQ(Selection(), (SrcEditRange{3, 1, 3, 1}));
    all.Undo();
    EXPECT_EQ(Text(), kText);
    all.Redo();
    EXPECT_EQ(Text(), c.after);
  }
}

TEST_F(SourceFind, ThePaneHearsOfANotFoundAndOfTheCountsOfAReplaceAll) {
  Open(kText);
  // The three operations report to one pane, so its log also shows the order in which they ran.
  FakeFindPane pane;
  PVSourceFindOperation missing(20102, nullptr, core_.get(), &buffer_, Settings(u"three", u""));
  missing.SetPane(&pane);
  EXPECT_FALSE(Runs([&] { missing.Do(); }));
  PVSourceReplaceAllOperation all(327, nullptr, core_.get(), &buffer_, Settings(u"two", u"2"));
  all.SetPane(&pane);
  all.Do();
  PVSourceReplaceAllOperation none(327, nullptr, core_.get(), &buffer_, Settings(u"x*", u"-", true));
  none.SetPane(&pane);
  EXPECT_FALSE(Runs([&] { none.Do(); }));
  EXPECT_EQ(pane.log[0], "not found");
  EXPECT_EQ(pane.log[1], "count 3 3");
  ASSERT_EQ(pane.log.size(), 3u);
  // For the empty pattern only the last number, zero replacements, is fixed; the number before it
  // is left open.
  EXPECT_EQ(pane.log[2].rfind("count ", 0), 0u);
  EXPECT_EQ(pane.log[2].substr(pane.log[2].size() - 2), " 0");
}

}  // namespace
