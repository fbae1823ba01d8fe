// The undoable operations that change a style sheet file: each step reads
// the file, changes one rule, writes it back as it was encoded and has the
// document drawn anew.
#include "style/pvsheetnodes.h"
#include "style/pvsheetruleoperations.h"

#include "base/commands/pvcommand.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

struct Sheet {
  // This stands before path because members are initialized in the order they are declared, and
  // path is made by writing into this folder.
  SheetFolder folder;
  std::u16string path;
  int reformats = 0;

  explicit Sheet(const std::string& text) : path(folder.Write("s.css", text)) {}
  // The callback holds a pointer to this Sheet, so the Sheet must outlive every operation given
  // the result. The empty second member means that changes are written back to path itself.
  PVStyleSheetFile File() { return {path, {}, [this] { ++reformats; }}; }
  std::string Text() const { return readText(pvToUtf8(path)); }
};

std::unique_ptr<PVCssNode> rule(std::u16string_view selector, std::u16string_view property,
                                std::u16string_view value) {
  auto node = makeCssRuleNode(selector);
  node->SetProperty(property, value);
  return node;
}

// The step fails with the message naming the file; answers that file.
std::u16string sheetFailure(const std::function<void()>& step) {
  // Failures are thrown as pointers and have to be released with pvDiscardFailure, so the path is
  // copied out before that. A failure of another kind, or one whose message lacks the path, gives
  // an empty answer and fails the comparison in the test.
  try {
    step();
  } catch (Failure* failure) {
    auto* file = dynamic_cast<PVStyleSheetFileFailure*>(failure);
    std::u16string named;
    if (file && std::u16string(file->GetDescription()).find(file->GetPath()) != std::u16string::npos)
      named = file->GetPath();
    pvDiscardFailure(failure);
    return named;
  }
  return u"(no failure)";
}

// The occurrence counts from 0 and chooses among several rules with the same selector.
PVEditedStyleRule rule(std::u16string_view selector, std::u16string_view value, int occurrence = 0) {
  return {rule(selector, u"color", value), occurrence};
}

PVEditStyleOperation edit(Sheet& sheet, std::u16string_view selector, std::u16string_view value) {
  return PVEditStyleOperation(20838, nullptr, sheet.File(), rule(selector, value));
}

TEST(EditStyleOperation, ANewSelectorIsAppendedAndUndoRemovesIt) {
  Sheet sheet("p { margin: 0 }\n/* end */\n");
  PVEditStyleOperation op = edit(sheet, u"em", u"red");
  op.Do();
  // The new rule goes in front of the closing comment. The p rule gains a ';' although it was not
  // edited, because the whole sheet is parsed and written again; undoing does not take that ';'
  // away.
  EXPECT_EQ(sheet.Text(), "p { margin: 0; }\nem{\r\ncolor:red;\r\n}\r\n/* end */\n");
  // Nothing was replaced, so there is no old rule to put back and undoing removes the added one.
  EXPECT_EQ(op.GetOldRule(), nullptr);
  op.Undo();
  EXPECT_EQ(sheet.Text(), "p { margin: 0; }\n/* end */\n");
  op.Redo();
  EXPECT_EQ(sheet.Text(), "p { margin: 0; }\nem{\r\ncolor:red;\r\n}\r\n/* end */\n");
  // Do, Undo and Redo each redraw once.
  EXPECT_EQ(sheet.reformats, 3);
  EXPECT_EQ(op.GetState(), PVOperation::kRedone);
}

TEST(EditStyleOperation, AnEditedRuleKeepsItsPlaceAndEditsUndoInReverse) {
  Sheet sheet("h1 { color: black }\np { color: green }\nem { x: 1 }\n");
  PVEditStyleOperation first = edit(sheet, u"p", u"red");
  first.Do();
  // Each step keeps the rule it replaced: the first keeps green and the second keeps red. Undoing
  // in reverse order therefore goes from blue to red to green.
  PVEditStyleOperation second = edit(sheet, u"p", u"blue");
  second.Do();
  EXPECT_EQ(sheet.Text(), "h1 { color: black; }\np{\r\ncolor:blue;\r\n}\r\nem { x: 1; }\n");
  second.Undo();
  EXPECT_EQ(sheet.Text(), "h1 { color: black; }\np{\r\ncolor:red;\r\n}\r\nem { x: 1; }\n");
  first.Undo();
  EXPECT_EQ(sheet.Text(), "h1 { color: black; }\np { color: green; }\nem { x: 1; }\n");
}

TEST(EditStyleOperation, OfTwoRulesOfASelectorTheChosenOneIsEdited) {
  Sheet sheet("p, li { display: block }\nem { x: 1 }\np { color: green }\n");
  // The group "p, li" holds the first p, occurrence 0, so 1 means the separate rule at the end.
  PVEditStyleOperation second(20838, nullptr, sheet.File(), rule(u"p", u"red", 1));
  second.Do();
  EXPECT_EQ(sheet.Text(), "p, li { display: block; }\nem { x: 1; }\np{\r\ncolor:red;\r\n}\r\n");
  second.Undo();
  EXPECT_EQ(sheet.Text(), "p, li { display: block; }\nem { x: 1; }\np { color: green; }\n");
}

TEST(EditStyleOperation, TheOnlyRuleOfASheetIsEditedAndDeleted) {
  Sheet sheet("p { color: green }\n");
  PVEditStyleOperation change = edit(sheet, u"p", u"red");
  change.Do();
  EXPECT_EQ(sheet.Text(), "p{\r\ncolor:red;\r\n}\r\n");
  change.Undo();
  EXPECT_EQ(sheet.Text(), "p { color: green; }\n");

  PVRemoveCssRuleOperation remove(467, nullptr, sheet.File(), u"p");
  remove.Do();
  // The line break behind the '}' belongs to the rule and goes with it, which leaves an empty
  // file. Undo then has to put a rule into a sheet that has none.
  EXPECT_EQ(sheet.Text(), "");
  remove.Undo();
  EXPECT_EQ(sheet.Text(), "p { color: green; }\n");
}

TEST(EditStyleOperation, TheSheetKeepsItsEncodingAndMark) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string kept;  // found in the file after every step
  };
  // The UTF-16 strings are given a length because they contain zero bytes, at which a plain C
  // string would end. The 8 bytes are the mark and three characters of two bytes each.
  const Case cases[] = {
      {"UTF-16 with a mark", std::string("\xFF\xFEp\0{\0}\0", 8), std::string("\xFF\xFEp\0", 4)},
      {"Latin 1", "p { content: \"\xE9\" }", "p { content: \"\xE9\";"},
  };
  for (const Case& c : cases) {
    Sheet sheet(c.bytes);
    PVEditStyleOperation add = edit(sheet, u"em", u"red");
    add.Do();
    // Finding the bytes at offset 0 shows that the sheet still begins with them: the mark stays in
    // front, or the byte E9 has not turned into a UTF-8 pair.
    EXPECT_EQ(sheet.Text().find(c.kept), 0u) << c.name;
    add.Undo();
    // The sheet has no em rule at this point. The removal looks for it only when it is done, after
    // the next edit has added it.
    PVRemoveCssRuleOperation remove(467, nullptr, sheet.File(), u"em");
    PVEditStyleOperation again = edit(sheet, u"em", u"red");
    again.Do();
    remove.Do();
    remove.Undo();
    EXPECT_EQ(sheet.Text().find(c.kept), 0u) << c.name;
  }
}

TEST(EditStyleOperation, ASheetThatCannotBeReadOrWrittenFailsWithOneMessage) {
  Sheet sheet("p { color: green }\n");
  PVStyleSheetFile missing = sheet.File();
  missing.path += u".missing";
  PVEditStyleOperation unreadable(20838, nullptr, missing, rule(u"p", u"red"));
  // The missing file is found out by Do, not by the constructor, and the message names the file
  // that could not be read.
  EXPECT_EQ(sheetFailure([&] { unreadable.Do(); }), missing.path);
  EXPECT_EQ(unreadable.GetState(), PVOperation::kNew);

  PVStyleSheetFile readOnly = sheet.File();
  // The sheet can be read from path, but this target lies below a plain file and cannot be
  // created. The message must therefore name the write path and not the one that was read.
  readOnly.writePath = sheet.path + u"/no/such";
  PVEditStyleOperation unwritable(20838, nullptr, readOnly, rule(u"p", u"red"));
  EXPECT_EQ(sheetFailure([&] { unwritable.Do(); }), readOnly.writePath);
  // A step that failed stays new, so it does not count as something that could be undone.
  EXPECT_EQ(unwritable.GetState(), PVOperation::kNew);
  EXPECT_EQ(sheet.Text(), "p { color: green }\n");
  EXPECT_EQ(sheet.reformats, 0);

  // A sheet gone after the edit: undo fails and the step stays done.
  PVEditStyleOperation done = edit(sheet, u"p", u"red");
  done.Do();
  std::filesystem::remove(pvToUtf8(sheet.path));
  EXPECT_EQ(sheetFailure([&] { done.Undo(); }), sheet.path);
  // The state changes only when the file has been changed, so a failed undo leaves the step to be
  // undone later.
  EXPECT_EQ(done.GetState(), PVOperation::kDone);
}

TEST(EditStyleOperation, ASheetTheUserMayNotChangeIsWrittenAsTheUsersCopy) {
  Sheet shipped("p { color: green }\n");
  SheetFolder user;
  std::u16string copy = user.Write("x", "");
  // The last character of the path, the "x", is replaced, which gives copies/s.css inside the user
  // folder.
  copy.replace(copy.size() - 1, 1, u"copies/s.css");  // a folder not made yet
  // The empty third member is the redraw callback, so an operation has to work without one.
  PVEditStyleOperation op(20838, nullptr, {shipped.path, copy, {}}, rule(u"p", u"red"));
  op.Do();
  EXPECT_EQ(shipped.Text(), "p { color: green }\n");
  EXPECT_EQ(readText(pvToUtf8(copy)), "p{\r\ncolor:red;\r\n}\r\n");
  op.Undo();
  // Undo puts the old rule into the copy. The copy is not deleted, and the shipped sheet is still
  // never written.
  EXPECT_EQ(readText(pvToUtf8(copy)), "p { color: green; }\n");
  EXPECT_EQ(shipped.Text(), "p { color: green }\n");
}

TEST(EditStyleOperation, ACancelledPropertySheetFailsThePreparation) {
  Sheet sheet("p { color: green }\n");
  int runs = 0;
  // In place of a ready rule the operation takes a function that asks for one. A result without a
  // rule node means that the user cancelled.
  PVEditStyleOperation op(20838, nullptr, sheet.File(), [&](PVCommand&) {
    ++runs;
    return PVEditedStyleRule();
  });
  PVCommand command(20838, nullptr);
  try {
    op.ExecuteCommand(command);
    ADD_FAILURE() << "a cancelled sheet was taken";
  } catch (Failure* failure) {
    // A cancel is thrown like any failure, and its kind tells it apart from an error with a
    // message.
    EXPECT_EQ(failure->GetKind(), Failure::kSilent);
    pvDiscardFailure(failure);
  }
  EXPECT_EQ(runs, 1);
  // With no rule chosen there is nothing to record as script text.
  EXPECT_EQ(op.GetScriptText(), nullptr);
}

TEST(RemoveCssRuleOperation, RemovingARuleAndUndoingPutsItBackWhereItWas) {
  Sheet sheet("h1, h2 { color: red }\np { margin: 0 }\nem { x: 1 }\n");
  PVRemoveCssRuleOperation remove(467, nullptr, sheet.File(), u"p");
  remove.Do();
  EXPECT_EQ(sheet.Text(), "h1, h2 { color: red; }\nem { x: 1; }\n");
  EXPECT_EQ(sheet.reformats, 1);

  // Another edit in between is kept.
  PVFileEncoding encoding;
  bool bom;
  PVCssRowList rows = PVCssTreeBuilder::ParseFile(sheet.path, &encoding, &bom);
  // This edit goes straight to the file, behind the back of the operation and without a redraw.
  rows.GetSiblingAt(rows.IndexOfSelectorText(u"em"))->SetProperty(u"x", u"2");
  ASSERT_TRUE(writeCssFile(rows.First(), sheet.path, encoding, bom));

  // Undo reads the sheet as it is now and puts only the removed rule back, between h2 and em.
  // Writing back a saved text would have lost the x: 2.
  remove.Undo();
  EXPECT_EQ(sheet.Text(), "h1, h2 { color: red; }\np { margin: 0; }\nem { x: 2; }\n");
  remove.Redo();
  EXPECT_EQ(sheet.Text(), "h1, h2 { color: red; }\nem { x: 2; }\n");
  EXPECT_EQ(sheet.reformats, 3);

  // A group member leaves its group with its own copy of the declarations.
  PVRemoveCssRuleOperation member(467, nullptr, {sheet.path, {}, {}}, u"h1");
  // The declarations hang on h2, the last of the group, so h1 takes a copy along and h2 keeps its
  // own. Undoing brings h1 back as a separate rule and does not form the group again.
  member.Do();
  EXPECT_EQ(sheet.Text(), "h2 { color: red; }\nem { x: 2; }\n");
  member.Undo();
  EXPECT_EQ(sheet.Text(), "h1{ color: red; }\nh2 { color: red; }\nem { x: 2; }\n");
}

}  // namespace
