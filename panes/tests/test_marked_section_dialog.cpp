// The marked-section pane: the status entities of the document, the
// selected one's status as checks and a content choice, the word read back
// from them, its description, and the enabling of the commands.
#include "panes_fixture.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/markedsections/pvmarkedsectiondialog.h"
#include "panes/markedsections/pvmarkedsectionstatusview.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

namespace MS = PVMarkedSectionStatus;

std::string document(const std::string& subset) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [" + subset + "<!ELEMENT doc (#PCDATA)>]><doc>text</doc>";
}

class MarkedSectionDialogTest : public testing::Test {
protected:
  void SetUp() override { gActiveEditor = &editor; }
  void TearDown() override { gActiveEditor = nullptr; }
  PVUInt16 Declare(const char16_t* name, PVUInt16 status, const char16_t* comment = nullptr) {
    PVParamEntityTable& table = editor.GetDocument()->GetParamEntityTable();
    const PVUInt16 id = table.AddEntity(name);
    table.SetEntity(id, comment, status);
    return id;
  }
  bool Enabled(PVUInt16 id) { return dialog.OwnerOfId(id)->IsEnabled(); }
  PVInt32 Int(PVUInt16 id) { return dialog.OwnerOfId(id)->GetInt(); }

  PVDocEditor editor;
  PVMarkedSectionDialog dialog{nullptr};
};

TEST_F(MarkedSectionDialogTest, ADocumentWithoutStatusEntitiesShowsNothingAndTheIncludeDescription) {
  edtest::load(editor, document("<!ENTITY % plain \"text\">"));
  dialog.Refresh(true);
  EXPECT_EQ(dialog.GetListItem(PVMarkedSectionDialog::kList)->RowCount(), 0);
  EXPECT_EQ(dialog.GetName(), u"");
  EXPECT_EQ(dialog.GetComment(), u"");
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 0);
  EXPECT_EQ(dialog.GetStatus(), MS::kInclude);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3424));
  EXPECT_TRUE(Enabled(PVMarkedSectionDialog::kDeclare));
}

TEST_F(MarkedSectionDialogTest, ARowWithIgnoreAndTempChecksBothAndTheListFollowsTheTable) {
  edtest::load(editor, document(""));
  Declare(u"draft", MS::kIgnore | MS::kTemp, u"work in progress");
  Declare(u"final", MS::kInclude | MS::kCData);
  dialog.Refresh(true);
  PVDynList* list = dialog.GetListItem(PVMarkedSectionDialog::kList);
  ASSERT_EQ(list->RowCount(), 2);
  EXPECT_EQ(std::u16string(list->GetCell(0, 0)), u"draft");
  EXPECT_EQ(dialog.GetName(), u"draft") << "the first row is selected";
  EXPECT_EQ(dialog.GetComment(), u"work in progress");
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 3);
  EXPECT_EQ(dialog.GetStatus(), MS::kInclude | MS::kIgnore | MS::kTemp);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3417));

  const std::u16string final = u"final";
  dialog.Reload(&editor, &final);
  EXPECT_EQ(Int(PVMarkedSectionDialog::kContent), 1);
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 0);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3420));
  EXPECT_EQ(dialog.GetNameColumn(), 7) << "the longest status name + 2";
}

TEST_F(MarkedSectionDialogTest, TheCommandsDeclareAndDeleteThroughThePane) {
  edtest::load(editor, document(""));
  dialog.Refresh(true);
  dialog.SetItemString(u"review", PVMarkedSectionDialog::kName);
  dialog.OwnerOfId(PVMarkedSectionDialog::kChecks)->SetInt(1);
  dialog.OwnerOfId(PVMarkedSectionDialog::kDeclare)->Activate(0, 0);
  const PVParamEntityTable& table = editor.GetDocument()->GetParamEntityTable();
  const PVUInt16 id = table.Lookup(u"review");
  ASSERT_NE(id, PVNameTable::kNoId);
  EXPECT_EQ(table.GetStatusFlags(id), MS::kInclude | MS::kIgnore);
  EXPECT_EQ(dialog.GetListItem(PVMarkedSectionDialog::kList)->RowCount(), 1) << "the pane follows the table";
}

TEST_F(MarkedSectionDialogTest, WithoutADocumentTypeTheCommandsAreDisabled) {
  dialog.Refresh(true);
  for (const PVUInt16 id : {PVMarkedSectionDialog::kDeclare, PVMarkedSectionDialog::kChange, PVMarkedSectionDialog::kDelete})
    EXPECT_FALSE(Enabled(id)) << id;
  gActiveEditor = nullptr;
  dialog.Refresh(false);
  EXPECT_FALSE(Enabled(PVMarkedSectionDialog::kDeclare));
}

TEST(MarkedSectionStatusView, TheWordFromTheControlsAndItsDescription) {
  const struct {
    PVMarkedSectionControls controls;
    PVUInt16 status, message;
  } cases[] = {
      {{false, false, 0}, MS::kInclude, 3424},
      {{false, true, 0}, MS::kInclude | MS::kTemp, 3423},
      {{true, false, 0}, MS::kInclude | MS::kIgnore, 3418},
      {{false, false, 1}, MS::kInclude | MS::kCData, 3420},
      {{false, true, 2}, MS::kInclude | MS::kRCData | MS::kTemp, 3421},
      {{true, true, 2}, MS::kInclude | MS::kRCData | MS::kTemp | MS::kIgnore, 3417},
  };
  for (const auto& c : cases) {
    const PVUInt16 status = pvMarkedSectionStatusOf(c.controls);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(status & ~0x1F, 0);
    EXPECT_EQ(pvMarkedSectionDescription(status), c.message);
    const PVMarkedSectionControls back = pvMarkedSectionControlsOf(status);
    EXPECT_EQ(back.ignore, c.controls.ignore);
    EXPECT_EQ(back.temp, c.controls.temp);
    EXPECT_EQ(back.content, c.controls.content);
  }
  EXPECT_EQ(pvMarkedSectionDescription(0), 3425);
  EXPECT_EQ(pvMarkedSectionNameColumn(nullptr, 8), 10);
  EXPECT_EQ(pvMarkedSectionNameColumn(nullptr, 128), 18);
}

}  // namespace

