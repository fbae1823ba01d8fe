// Command names and the statements that recording writes for them.
#include <gtest/gtest.h>

#include "base/commands/pvcommandnametable.h"
#include "base/memory/pvheap.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvgroupoperation.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/operations/pvophistory.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine_fakes.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Checks which macro statement each command id yields, first by asking the name table and then
// through a live recording. The rows of kCommandNames are the expected answers, looked up directly
// and also run as counted operations. The fixture further down goes the longer way: a command is
// dispatched to a fake editor, its factory makes an operation for the id, the history undoes and
// redoes it, and the started PVMacroRecording gains the statements. No operation or target is
// handed the recording, so a test has to start it before the commands whose statements it expects.
struct CommandName {
  PVInt32 id;
  const char16_t* name;
};

// Every command that records a statement, with its statement name.
constexpr CommandName kCommandNames[] = {
    {12, u"Selection.Style"}, {22, u"Application.ChangeMacro"}, {20100, u"Selection.ContainerName"},
    {25, u"Selection.ElementAttribute"}, {20121, u"Selection.ToggleTableCellType"},
    {294, u"ActiveDocument.DeclareTextEntity"}, {28, u"ActiveDocument.DeclareTextEntity"},
    {289, u"ActiveDocument.DeclareGraphicEntity"}, {18, u"ActiveDocument.DeclareGraphicEntity"},
    {290, u"ActiveDocument.DeclareExternalEntity"}, {19, u"ActiveDocument.DeclareExternalEntity"},
    {40, u"Selection.Delete"}, {57602, u"ActiveDocument.Close"}, {38, u"Selection.Collapse"},
    {39, u"Selection.Collapse"}, {20725, u"Selection.ContractCell"}, {20726, u"Selection.ContractCell"},
    {20727, u"Selection.ContractCell"}, {20728, u"Selection.ContractCell"}, {57634, u"Selection.Copy"},
    {57635, u"Selection.Cut"}, {20111, u"Selection.Outdent"}, {20407, u"Selection.Font.Shrink"},
    {20700, u"Selection.DeleteColumn"}, {66, u"Application.DeleteMacro"}, {20701, u"Selection.DeleteRow"},
    {69, u"ActiveDocument.DeleteEntityDeclaration"}, {64, u"ActiveDocument.DeleteEntityDeclaration"},
    {65, u"ActiveDocument.DeleteEntityDeclaration"}, {70, u"delete-to-left"}, {71, u"delete-to-right"},
    {20201, u"Selection.ElementAttribute"}, {86, u"ActiveDocument.BodyAttribute"},
    {20117, u"Selection.ElementAttribute"}, {20503, u"Selection.ElementAttribute"},
    {104, u"Selection.ElementAttribute"}, {117, u"Selection.MoveLeft"}, {118, u"Selection.MoveRight"},
    {119, u"Selection.MoveDown"}, {120, u"Selection.MoveUp"}, {20710, u"Selection.MergeCellDown"},
    {20709, u"Selection.MergeCellLeft"}, {20711, u"Selection.MergeCellRight"}, {20712, u"Selection.MergeCellUp"},
    {130, u"Selection.EndKey"}, {131, u"Selection.EndKey"}, {132, u"Selection.HomeKey"},
    {135, u"Selection.HomeKey"}, {20103, u"Selection.Find.Execute"}, {20102, u"Selection.Find.Execute"},
    {20114, u"Selection.Find.Execute"}, {20113, u"ActiveDocument.ScrollToSelection"}, {154, u"Selection.EndKey"},
    {159, u"Selection.EndKey"}, {160, u"Selection.HomeKey"}, {162, u"Selection.GoToNext"},
    {163, u"Selection.GoToNext"}, {164, u"Selection.GoToNext"}, {165, u"Selection.GoToNext"},
    {166, u"Selection.GoToPrevious"}, {167, u"Selection.GoToPrevious"}, {168, u"Selection.GoToPrevious"},
    {169, u"Selection.GoToPrevious"}, {170, u"Selection.HomeKey"}, {57601, u"Documents.Open"},
    {20110, u"Selection.Indent"}, {20410, u"Selection.Font.Grow"}, {20308, u"Selection.InsertLink"},
    {439, u"Selection.ToggleInline"}, {20403, u"Selection.Font.Bold"}, {205, u"Selection.InsertBreak"},
    {20510, u"Selection.InsertForm"}, {20702, u"Selection.InsertCaption"}, {20500, u"Selection.InsertForm"},
    {20406, u"Selection.Font.Citation"}, {20703, u"Selection.InsertColumnsLeft"},
    {20704, u"Selection.InsertColumnsRight"}, {20310, u"Selection.InsertComment"},
    {20501, u"Selection.InsertForm"}, {20304, u"Selection.InsertElement"}, {80, u"Selection.InsertWithTemplate"},
    {209, u"Selection.InsertElementWithRequired"}, {20409, u"Selection.Font.Emphasis"},
    {20314, u"Selection.InsertEntity"}, {20502, u"Selection.InsertForm"}, {20506, u"Selection.InsertForm"},
    {20305, u"Selection.InsertHorizontalRule"}, {20504, u"Selection.InsertForm"},
    {20306, u"Selection.InsertImage"}, {20505, u"Selection.InsertForm"}, {20411, u"Selection.Font.Italic"},
    {20360, u"Selection.InsertNBSP"}, {20509, u"Selection.InsertForm"},
    {20312, u"Selection.InsertProcessingInstruction"}, {20313, u"Selection.InsertCDATASection"},
    {20508, u"Selection.InsertForm"}, {20511, u"Selection.InsertForm"}, {20705, u"Selection.InsertRowsAbove"},
    {20706, u"Selection.InsertRowsBelow"}, {20507, u"Selection.InsertForm"}, {20413, u"Selection.Font.Strong"},
    {20512, u"Selection.InsertForm"}, {20707, u"Selection.InsertTable"}, {206, u"Selection.InsertCALSTable"},
    {20414, u"Selection.Font.Teletype"}, {20514, u"Selection.InsertForm"}, {20513, u"Selection.InsertForm"},
    {20416, u"Selection.Font.Underline"}, {20105, u"Selection.JoinElementToPreceding"},
    {20123, u"Selection.ListIndent"}, {20122, u"Selection.ListOutdent"}, {267, u"Application.LoadMacros"},
    {20000, u"ActiveDocument.PreviewInBrowser"}, {20221, u"ActiveDocument.PreviewInBrowser"},
    {20222, u"ActiveDocument.PreviewInBrowser"}, {20223, u"ActiveDocument.PreviewInBrowser"},
    {20224, u"ActiveDocument.PreviewInBrowser"}, {278, u"Selection.MoveLeft"}, {279, u"Selection.MoveRight"},
    {20713, u"Selection.MoveColumnLeft"}, {20714, u"Selection.MoveColumnRight"}, {283, u"Selection.MoveDown"},
    {284, u"Selection.MoveUp"}, {20715, u"Selection.MoveRowDown"}, {20716, u"Selection.TableMove"},
    {20717, u"Selection.MoveRowUp"}, {57600, u"Documents.Add"}, {292, u"Application.NewMacro"},
    {295, u"Application.NextFile"}, {30, u"Documents.Open"}, {20002, u"Documents.OpenTemplate"},
    {301, u"Selection.PageDown"}, {303, u"Selection.PageUp"}, {8, u"Selection.BasicPaste"},
    {57637, u"Selection.Paste"}, {306, u"Selection.PasteString"}, {312, u"Selection.PasteStringAsText"},
    {297, u"Selection.PasteStringWithInterpret"}, {313, u"ActiveDocument.Print"}, {57644, u"ActiveDocument.Redo"},
    {20817, u"Application.RecordMacro"}, {20106, u"Selection.RemoveContainerTags"},
    {326, u"Selection.Find.Execute"}, {327, u"Selection.Find.Execute"}, {329, u"Selection.Find.Execute"},
    {341, u"Application.Run"}, {340, u"Application.RunKeyedMacro"}, {57603, u"ActiveDocument.Save"},
    {57604, u"ActiveDocument.SaveAs"}, {346, u"Application.SaveMacros"}, {20112, u"Selection.SelectAll"},
    {20107, u"Selection.SelectElement"}, {20400, u"Selection.HorizontalAlignment"},
    {20415, u"Selection.Font.Color"}, {363, u"Selection.Font.Name"}, {364, u"Selection.Font.Size"},
    {20447, u"Selection.HorizontalAlignment"}, {20401, u"Selection.HorizontalAlignment"},
    {20402, u"Selection.HorizontalAlignment"}, {388, u"ActiveDocument.ShowComments"},
    {20108, u"Selection.SplitContainer"}, {20718, u"Selection.SplitCellColumn"},
    {20719, u"Selection.SplitCellRow"}, {417, u"Selection.Surround"}, {421, u"Selection.TypeText"},
    {430, u"Selection.TypingSplit"}, {57643, u"ActiveDocument.Undo"}, {431, u"Selection.HorizontalAlignment"},
    {20801, u"ActiveDocument.Validate"}, {20832, u"Selection.Validate"}, {472, u"Selection.StyleElement"},
};

using Statements = std::vector<std::pair<PVInt32, std::u16string>>;

// Copies the recording's linked list into pairs of id and text, in list order, so that a test
// compares content, order and number in one step. Several ids share a statement name, for example
// 38 and 39 with Selection.Collapse, and only the id in the pair tells them apart. A recording
// without statements gives an empty vector.
Statements recorded(const PVMacroRecording& recording) {
  Statements all;
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
    all.emplace_back(s->GetCommandId(), s->GetText());
  return all;
}

// Ids without a row give an empty text. Two of them, 0 and 12345, come back in the session test
// below, where they run but record nothing.
TEST(CommandNames, EveryCommandHasItsStatementName) {
  // The loop alone would pass just as well with a row missing, so the number is pinned here. A
  // command added to the rows needs this count raised too.
  EXPECT_EQ(std::size(kCommandNames), 171u);
  for (const CommandName& c : kCommandNames) EXPECT_EQ(PVCommandNameTable::GetName(c.id), std::u16string(c.name)) << c.id;
  for (PVInt32 id : {0, -2, 12345, -1}) EXPECT_EQ(PVCommandNameTable::GetName(id), std::u16string()) << id;
}

TEST(CommandNames, TheNextFileStatementCanBeReplayed) {
  EXPECT_EQ(std::u16string(PVCommandNameTable::GetName(295)), u"Application.NextFile");
}

TEST(CommandNames, EveryCommandRecordsItsStatement) {
  PVMacroRecording recording;
  // The language shapes the end of a statement. Under JScript a call without arguments ends in
  // "();", while the fixture below sets no language and sees a trailing space or nothing.
  recording.SetMacroLanguage(u"JScript");
  recording.StartRecording();
  OpCounts counts;
  FakeTarget target;
  // Each operation lives on the stack for one round and is run by Do, with no factory, dispatch or
  // history between. The statements are read after all the operations are gone, so they have to
  // outlive them.
  for (const CommandName& c : kCommandNames) {
    CountedOp op(counts, &target, c.id);
    op.Do();
  }
  const Statements all = recorded(recording);
  // One command that recorded nothing would shift every later row against its statement, so the
  // test stops here instead of comparing rows that no longer belong together.
  ASSERT_EQ(all.size(), std::size(kCommandNames));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].first, kCommandNames[i].id);
    EXPECT_EQ(all[i].second, std::u16string(kCommandNames[i].name) + u"();");
  }
}

// Starts every test body with the recording already running. The order of the members matters:
// counts is declared first and so destroyed last, after the editor whose factory passes it to the
// operations.
class RecordingTest : public testing::Test {
protected:
  void SetUp() override {
    // The factory keeps no copy of the pointer it returns, so the caller takes over the new
    // operation. One operation class serves every id, which leaves the id as the only thing that
    // can make two statements differ.
    editor.factory = [this](PVCommand& command) -> PVOperation* {
      return new CountedOp(counts, &editor, command.GetCommandId());
    };
    // The pointer only borrows the history that the call returns by reference; the fixture does
    // not delete it.
    history = &pvAttachHistory(editor, 30);
    recording.StartRecording();
  }
  // The result is that of the dispatch and tells nothing about recording: it is true for ids
  // without a statement name as well.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }

  OpCounts counts;
  PVMacroRecording recording;
  FakeTarget editor;
  PVOpHistory* history = nullptr;
};

TEST_F(RecordingTest, ASessionRecordsOneStatementPerStepInOrder) {
  EXPECT_TRUE(Send(40));
  EXPECT_TRUE(Send(20403));
  EXPECT_TRUE(Send(0));      // no name: nothing recorded
  EXPECT_TRUE(Send(12345));  // likewise
  // Each undone step writes a statement of its own. Undo(2) therefore adds two entries under
  // 57643, not one entry with a count, and returns the number of steps it undid.
  EXPECT_EQ(history->Undo(2), 2);
  EXPECT_EQ(history->Redo(1), 1);
  // Stopping keeps the list readable. Command 38 has a statement name and still runs afterwards,
  // but adds nothing.
  recording.StopRecording();
  EXPECT_TRUE(Send(38));
  // The texts are compared exactly: the dispatched commands end in a space here, undo and redo do
  // not.
  const Statements expected = {{40, u"Selection.Delete "},
                               {20403, u"Selection.Font.Bold "},
                               {57643, u"ActiveDocument.Undo"},
                               {57643, u"ActiveDocument.Undo"},
                               {57644, u"ActiveDocument.Redo"}};
  EXPECT_EQ(recorded(recording), expected);
}

TEST_F(RecordingTest, AGroupIsUndoneAndRedoneAsOneStatement) {
  history->BeginGroup(1000);
  recording.SuspendRecording();  // the steps of a group record nothing of their own
  EXPECT_TRUE(Send(40));
  EXPECT_TRUE(Send(40));
  // Recording resumes before the group closes, and closing it still adds no statement. If the
  // suspension were left in place, the undo and redo below would go unrecorded.
  recording.ResumeRecording();
  history->EndGroup();
  EXPECT_TRUE(recorded(recording).empty());
  EXPECT_EQ(history->Undo(1), 1);
  EXPECT_EQ(history->Redo(1), 1);
  const Statements expected = {{57643, u"ActiveDocument.Undo"}, {57644, u"ActiveDocument.Redo"}};
  EXPECT_EQ(recorded(recording), expected);
  // The history counts the group as one step, so Undo(1) returned 1 and wrote one statement, yet
  // both operations inside it were undone: counts.undos is 2.
  EXPECT_EQ(counts.undos, 2);
  EXPECT_EQ(counts.redos, 2);
}

// With the depth held at 0, the two suspensions raise it to 2 and one resume lowers it to 1, so
// recording is still off. Had the extra resume counted as -1, the depth would already be back at 0
// there and the first check would fail.
TEST_F(RecordingTest, SuspensionsNestAndNeverGoBelowNone) {
  recording.ResumeRecording();  // one too many: ignored
  recording.SuspendRecording();
  recording.SuspendRecording();
  recording.ResumeRecording();
  EXPECT_FALSE(recording.IsRecordingMacro());
  EXPECT_TRUE(Send(40));
  recording.ResumeRecording();
  EXPECT_TRUE(recording.IsRecordingMacro());
  EXPECT_TRUE(Send(40));
  // Both commands ran, but only the one sent after the last resume left a statement.
  EXPECT_EQ(recorded(recording).size(), 1u);
  // Starting again needs no StopRecording before it; the statement gathered so far is dropped.
  recording.StartRecording();  // a new recording starts empty
  EXPECT_TRUE(recorded(recording).empty());
}

}  // namespace
