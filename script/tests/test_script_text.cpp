/*
 * Tests how a script text is split into objects and procedures, rebuilt as text, searched, copied
 * and stored. SetText normalizes the line breaks and hands the text to a parser; what belongs to
 * no procedure is gathered in the general declarations, and the rest is kept ordered by object and
 * event without regard to case. Cached lengths go along with the strings, and Find and the
 * breakpoint offsets must agree with the text GetText returns. Loading replaces the content as a
 * whole or, on failure, not at all.
 */
#include "script/slarchive.h"
#include "script/slscripttext.h"
#include "script/sltextparser.h"

#include "base/core/pviofailure.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

namespace {

// A script text split from a text by the VBScript parser, with the boxes it
// shows recorded.
class ScriptText : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui_); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // The parser is a temporary, needed only while SetText splits the text.
  CSLScriptText Split(std::u16string_view text) {
    CSLScriptText script;
    script.SetText(text, CSLVBScriptTextParser());
    return script;
  }

  // Gives "object.event" for each procedure in the order it is held, so one comparison checks both
  // the names and the sorting.
  static std::vector<std::u16string> ProcedureNames(const CSLScriptText& script) {
    std::vector<std::u16string> names;
    for (const SLOBJECTCODEINFO& object : script.Objects())
      for (const SLEVENTCODEINFO& procedure : object.procedures)
        names.push_back(object.objectName + u"." + procedure.eventName);
    return names;
  }

  PVHeadlessUserInterface ui_{false};
};

using Names = std::vector<std::u16string>;

TEST_F(ScriptText, ATextOfDeclarationsOnlyIsTheGeneralSection) {
  const CSLScriptText script = Split(u"Option Explicit\r\nDim a\r\n");
  ASSERT_EQ(script.Objects().size(), 1u);
  const SLOBJECTCODEINFO& general = script.Objects()[0];
  EXPECT_EQ(general.objectName, u"(General)");
  ASSERT_EQ(general.procedures.size(), 1u);
  EXPECT_EQ(general.procedures[0].eventName, u"(Declarations)");
  EXPECT_EQ(general.procedures[0].body, u"Option Explicit\r\nDim a\r\n");
  EXPECT_EQ(script.GetText(), u"Option Explicit\r\nDim a\r\n");
}

TEST_F(ScriptText, ProceduresAreOrderedByObjectAndEventWithoutRegardToCase) {
  // The first spelling met names the object: alpha_Load comes first, so the object is "alpha". The
  // Click procedure still keeps "Alpha_Click" in its own declaration line.
  const CSLScriptText script = Split(
      u"Sub Zed_Click\r\nEnd Sub\r\n"
      u"Dim a\r\n"
      u"Sub alpha_Load\r\nx = 1\r\nEnd Sub\r\n"
      u"Sub Alpha_Click\r\nEnd Sub\r\n"
      u"Function beta\r\nEnd Function\r\n"
      u"Dim b\r\n");
  EXPECT_EQ(ProcedureNames(script), (Names{u"(General).(Declarations)", u"(General).beta", u"alpha.Click", u"alpha.Load",
                                  u"Zed.Click"}));
  // The general text is gathered wherever it stood; every end line is followed by an empty line.
  EXPECT_EQ(script.GetText(),
            u"Dim a\r\nDim b\r\n"
            u"Function beta\r\nEnd Function\r\n\r\n"
            u"Sub Alpha_Click\r\nEnd Sub\r\n\r\n"
            u"Sub alpha_Load\r\nx = 1\r\nEnd Sub\r\n\r\n"
            u"Sub Zed_Click\r\nEnd Sub\r\n\r\n");
  const SLOBJECTCODEINFO& alpha = script.Objects()[1];
  // Only "x = 1" and its line break count, 5 + 2; the body of Click is empty.
  EXPECT_EQ(alpha.bodyLength, 7);
  // The frame is the declaration and end lines, including the empty line added after each end
  // line: 28 characters for Click and 27 for Load, 55 together.
  EXPECT_EQ(alpha.frameLength, PVInt32(std::u16string_view(u"Sub Alpha_Click\r\nEnd Sub\r\n\r\n").size() +
                                       std::u16string_view(u"Sub alpha_Load\r\nEnd Sub\r\n\r\n").size()));
}

TEST_F(ScriptText, RebuildingASplitTextChangesNothingMore) {
  // The input lacks its final line break and the empty lines, so it differs from the first rebuilt
  // text. What has to be stable is that text when it is split and rebuilt again.
  const CSLScriptText first = Split(u"Sub A_B\r\nx\r\nEnd Sub\r\nSub C_D\r\nEnd Sub");
  const std::u16string text = first.GetText();
  EXPECT_EQ(Split(text).GetText(), text);
}

TEST_F(ScriptText, LineBreaksOfEveryConventionEndLines) {
  for (std::u16string_view text : {u"Sub A_B\nx = 1\nEnd Sub\n", u"Sub A_B\rx = 1\rEnd Sub\r",
                                   u"Sub A_B\r\nx = 1\nEnd Sub\r"}) {
    const CSLScriptText script = Split(text);
    EXPECT_EQ(ProcedureNames(script), Names{u"A.B"});
    EXPECT_EQ(script.GetText(), u"Sub A_B\r\nx = 1\r\nEnd Sub\r\n\r\n");
  }
  // A carriage return with a line feed after it is one break, but a line feed followed by a
  // carriage return is two, so b and c end up with an empty line between them.
  EXPECT_EQ(slNormalizeLineBreaks(u"a\r\n\r\nb\n\rc\r"), u"a\r\n\r\nb\r\n\r\nc\r\n");
}

TEST_F(ScriptText, ASecondProcedureOfTheSameNameKeepsItsTextInTheDeclarations) {
  const CSLScriptText script = Split(
      u"Dim a\r\n"
      u"Sub A_B\r\nx = 1\r\nEnd Sub\r\n"
      u"Sub a_b\r\nx = 2\r\nEnd Sub\r\n");
  EXPECT_EQ(ProcedureNames(script), (Names{u"(General).(Declarations)", u"A.B"}));
  // The duplicate goes into the declarations with its declaration and end lines, so no code is
  // lost, and it gets no extra empty line there.
  EXPECT_EQ(script.Objects()[0].procedures[0].body, u"Dim a\r\nSub a_b\r\nx = 2\r\nEnd Sub\r\n");
  EXPECT_EQ(script.Objects()[0].bodyLength, PVInt32(script.Objects()[0].procedures[0].body.size()));
  EXPECT_EQ(script.Objects()[1].procedures[0].body, u"x = 1\r\n");
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"b of a"), std::u16string::npos);
  EXPECT_NE(ui_.shown()[0].text.find(u"(General) (Declarations)"), std::u16string::npos);

  CSLScriptText direct;
  EXPECT_TRUE(direct.SetEventText(u"Form", u"Load", u"Sub Form_Load\r\n", u"a\r\n", u"End Sub\r\n"));
  // False reports that the name, compared without regard to case, was taken. The text is still
  // kept, in a general section that is created for it and comes before Form.
  EXPECT_FALSE(direct.SetEventText(u"FORM", u"load", u"Sub FORM_load\r\n", u"b\r\n", u"End Sub\r\n"));
  EXPECT_EQ(direct.GetText(), u"Sub FORM_load\r\nb\r\nEnd Sub\r\nSub Form_Load\r\na\r\nEnd Sub\r\n\r\n");
}

TEST_F(ScriptText, SetEventTextAddsTheExtraLineBreakAndTheLengths) {
  CSLScriptText script;
  // The end line gets one line break more than it was given: "End Sub" becomes 9 characters. An
  // empty end line stays empty, as the next call shows.
  EXPECT_TRUE(script.SetEventText(u"Form", u"Load", u"Sub Form_Load\r\n", u"a\r\nb\r\n", u"End Sub"));
  EXPECT_TRUE(script.SetEventText(u"Form", u"Close", u"", u"c", u""));
  // Close sorts before Load although it was added later, so Load is procedure 1.
  const SLOBJECTCODEINFO& form = script.Objects()[0];
  EXPECT_EQ(form.procedures[1].endLine, u"End Sub\r\n");
  EXPECT_EQ(form.procedures[0].endLine, u"");
  EXPECT_EQ(form.procedures[1].declarationLength, 15);
  EXPECT_EQ(form.procedures[1].bodyLength, 6);
  EXPECT_EQ(form.procedures[1].endLineLength, 9);
  // The object's lengths are sums over its procedures: bodies 6 + 1, frames 15 + 9, with nothing
  // from the frame of Close.
  EXPECT_EQ(form.bodyLength, 7);
  EXPECT_EQ(form.frameLength, 24);
}

TEST_F(ScriptText, FindGivesOffsetsAndCreatesInOrder) {
  CSLScriptText script;
  script.SetEventText(u"B", u"x", u"", u"12345", u"");  // 5 characters
  script.SetEventText(u"D", u"p", u"", u"1234567", u"");
  script.SetEventText(u"D", u"r", u"", u"12", u"");
  SLOBJECTCODEINFO* object = nullptr;
  SLEVENTCODEINFO* procedure = nullptr;
  PVInt32 objectOffset = -1, procedureOffset = -1;
  // The first argument asks for a missing entry to be created, the second for names to match in
  // case. The object's offset counts from the start of the text, here the 5 characters of B. The
  // procedure's offset counts from the start of its object, here the 7 characters of p.
  EXPECT_TRUE(script.Find(false, true, u"D", u"r", &object, &procedure, &objectOffset, &procedureOffset));
  EXPECT_EQ(procedure->body, u"12");
  EXPECT_EQ(objectOffset, 5);
  EXPECT_EQ(procedureOffset, 7);

  // A miss without creation clears the pointers, so a result left from an earlier call cannot be
  // taken for a hit.
  EXPECT_FALSE(script.Find(false, true, u"d", u"r", &object, &procedure));
  EXPECT_EQ(object, nullptr);
  EXPECT_TRUE(script.Find(false, false, u"d", u"R", &object, &procedure));
  EXPECT_FALSE(script.Find(false, false, u"C", u"x", &object, &procedure, &objectOffset));
  EXPECT_EQ(object, nullptr);

  // The result tells whether the entry existed before, so it is false even though the new
  // procedure is returned. C goes in front of D and therefore starts at 5.
  EXPECT_FALSE(script.Find(true, false, u"C", u"q", &object, &procedure, &objectOffset, &procedureOffset));
  ASSERT_NE(procedure, nullptr);
  EXPECT_EQ(procedure->eventName, u"q");
  EXPECT_EQ(objectOffset, 5);
  EXPECT_EQ(procedureOffset, 0);
  EXPECT_FALSE(script.Find(true, false, u"D", u"q", &object, &procedure, &objectOffset, &procedureOffset));
  // The new q goes between p and r, so only the 7 characters of p precede it.
  EXPECT_EQ(procedureOffset, 7);
  EXPECT_EQ(ProcedureNames(script), (Names{u"B.x", u"C.q", u"D.p", u"D.q", u"D.r"}));
}

TEST_F(ScriptText, BreakpointOffsetsRunAcrossObjects) {
  CSLScriptText script;
  script.SetEventText(u"A", u"One", u"Sub A_One\r\n", u"x\r\n", u"End Sub");      // 11 + 3 + 9
  script.SetEventText(u"A", u"Two", u"Sub A_Two\r\n", u"y\r\nz\r\n", u"End Sub");  // 11 + 6 + 9
  script.SetEventText(u"B", u"Three", u"Sub B_Three\r\n", u"w\r\n", u"End Sub");
  script.Objects()[0].procedures[0].lineFlags = {{1, 11, kSLBreakpointFlag}};
  // The first entry lacks the breakpoint flag and must be left out; the second has another bit set
  // as well and must still be found.
  script.Objects()[0].procedures[1].lineFlags = {{1, 11, 2}, {2, 14, kSLBreakpointFlag | 4}};
  script.Objects()[1].procedures[0].lineFlags = {{0, 0, kSLBreakpointFlag}, {1, 13, kSLBreakpointFlag}};
  // The old element shows that the call replaces the vector's content and does not append to it.
  std::vector<PVInt32> offsets = {99};
  script.GetBreakpointOffsets(offsets);
  // The first procedure takes 11 + 3 + 9 = 23 characters and the second 26, so object B begins at
  // 49. Its body line comes 13 characters later, at 62, as the checks on the text confirm.
  EXPECT_EQ(offsets, (std::vector<PVInt32>{11, 23 + 14, 49, 49 + 13}));
  const std::u16string text = script.GetText();
  EXPECT_EQ(text.substr(49, 5), u"Sub B");
  EXPECT_EQ(text.substr(62, 1), u"w");
}

TEST_F(ScriptText, CopiesDropTheNotAnEventMark) {
  CSLScriptText script = Split(u"Sub A_B\r\nx\r\nEnd Sub\r\n");
  SLEVENTCODEINFO& procedure = script.Objects()[0].procedures[0];
  procedure.notAnEvent = true;
  procedure.isProtected = procedure.modified = procedure.shown = true;
  procedure.lineFlags = {{1, 9, kSLBreakpointFlag}};
  script.Objects()[0].codeOnly = true;

  // Copy construction carries over every other mark, the line flags and the object's codeOnly;
  // only notAnEvent starts afresh.
  const CSLScriptText copy = script;
  const SLEVENTCODEINFO& copied = copy.Objects()[0].procedures[0];
  EXPECT_FALSE(copied.notAnEvent);
  EXPECT_TRUE(copied.isProtected && copied.modified && copied.shown);
  EXPECT_EQ(copied.lineFlags.size(), 1u);
  EXPECT_EQ(copied.body, u"x\r\n");
  EXPECT_TRUE(copy.Objects()[0].codeOnly);

  SLEVENTCODEINFO marked;
  marked.notAnEvent = true;
  // The source also has the mark set, so this alone shows true either way; the point is that
  // assigning does not clear what the target had.
  marked = procedure;
  EXPECT_TRUE(marked.notAnEvent) << "assignment leaves the target's own mark";

  // Growing the array moves the records: the view's marks stay.
  std::vector<SLEVENTCODEINFO> procedures(1);
  procedures[0].notAnEvent = true;
  // Growing a std::vector moves its elements only if their move constructor cannot throw;
  // otherwise it copies them, and a copy would drop the mark.
  procedures.resize(100);
  EXPECT_TRUE(procedures[0].notAnEvent);
}

TEST_F(ScriptText, StoresAndLoadsInTheStoredOrder) {
  CSLScriptText script = Split(u"Dim a\r\nSub A_B\r\nx\r\nEnd Sub\r\nSub C_D\r\nEnd Sub\r\n");
  // General, A and C become C, A and General. Loading must keep this order and not sort the
  // objects again.
  std::swap(script.Objects()[0], script.Objects()[2]);  // an order no split makes
  script.Objects()[0].procedures[0].lineFlags = {{0, 0, kSLBreakpointFlag}};
  CSLArchiveWriter writer;
  script.Serialize(writer);

  // The target already holds another procedure, which must be gone after loading.
  CSLScriptText loaded = Split(u"Sub Old_One\r\nEnd Sub\r\n");
  CSLArchiveReader reader(writer.Bytes());
  loaded.Serialize(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(ProcedureNames(loaded), (Names{u"C.D", u"A.B", u"(General).(Declarations)"}));
  EXPECT_EQ(loaded.GetText(), script.GetText());
  EXPECT_TRUE(loaded.Objects()[0].procedures[0].lineFlags.empty()) << "line flags are not stored";
  const SLOBJECTCODEINFO& a = loaded.Objects()[1];
  EXPECT_EQ(a.bodyLength, 3);
  // "Sub A_B" with its line break is 9 characters, and "End Sub" with two line breaks is 11.
  EXPECT_EQ(a.frameLength, 9 + 11);
  EXPECT_EQ(a.procedures[0].declarationLength, 9);
}

TEST_F(ScriptText, LoadsEightBitStrings) {
  // One object "Obj" with one procedure whose four strings are 8-bit.
  const std::vector<PVUInt8> bytes = {1, 0, 0, 0, 3, 'O', 'b', 'j', 1, 0, 0, 0,
                                      1, 'E', 0, 2, 'b', 0xE9, 0};
  CSLScriptText script;
  CSLArchiveReader reader(bytes);
  script.Serialize(reader);
  ASSERT_EQ(script.Objects().size(), 1u);
  EXPECT_EQ(script.Objects()[0].objectName, u"Obj");
  EXPECT_EQ(script.Objects()[0].procedures[0].eventName, u"E");
  // Each 8-bit character becomes one UTF-16 unit, so the body is 2 characters long, which the
  // length check below repeats.
  EXPECT_EQ(script.GetText(), u"b\u00e9");
  EXPECT_EQ(script.Objects()[0].bodyLength, 2);
}

TEST_F(ScriptText, ADamagedArchiveFailsAndLeavesTheTextAsItWas) {
  struct Case {
    std::vector<PVUInt8> bytes;
    // The detail expected in the failure: it separates data that ends too early from a count that
    // cannot be true.
    PVInt32 detail;
  };
  const Case cases[] = {
      {{}, PVIOFailure::kEndOfData},
      {{1, 0}, PVIOFailure::kEndOfData},
      // Counts larger than what is left of the archive.
      {{0xFF, 0xFF, 0xFF, 0xFF}, PVIOFailure::kDamagedData},
      {{2, 0, 0, 0, 0, 0, 0, 0, 0}, PVIOFailure::kDamagedData},
      {{1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}, PVIOFailure::kDamagedData},
      // A string longer than the bytes after it.
      {{1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a', 0}, PVIOFailure::kEndOfData},
      {{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 'a'}, PVIOFailure::kEndOfData},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh text, so that one failed load cannot influence the check of
    // the next.
    CSLScriptText script = Split(u"Dim kept\r\n");
    // The name given to the reader has to come back in the failure, so that a message can say
    // which file is damaged.
    CSLArchiveReader reader(c.bytes, u"module.bin");
    try {
      script.Serialize(reader);
      // Reached only if Serialize returns without throwing, which is a failure of the test itself.
      ADD_FAILURE() << "loaded " << c.bytes.size() << " bytes";
    } catch (Failure* failure) {
      auto* io = dynamic_cast<PVIOFailure*>(failure);
      ASSERT_NE(io, nullptr);
      EXPECT_EQ(io->GetDetail(), c.detail) << c.bytes.size() << " bytes";
      EXPECT_EQ(std::u16string_view(io->GetFileName()), u"module.bin");
      // The failure was thrown as a pointer, so the handler hands it to pvDiscardFailure once its
      // fields have been read.
      pvDiscardFailure(failure);
    }
    // Some cases break off only after counts or names have been read, so this also checks that
    // nothing half loaded shows in the text.
    EXPECT_EQ(script.GetText(), u"Dim kept\r\n");
  }
}

}  // namespace
