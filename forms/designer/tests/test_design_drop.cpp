// Drops of palette tools on the design view and the mnemonic check.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/util/larkrcdata.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// A design view that records the objects it is asked to create.
class RecordingCreateView : public LarkDesignTestView {
public:
  struct Request {
    LarkPoint at;
    PVUInt32 tool;
    bool centred;
  };
  // Reports success without making an object, so a test sees what was asked for and the object
  // list stays as it was.
  bool CreateObjectAt(LarkPoint logical, PVUInt32 tool, bool centred) override {
    requests.push_back({logical, tool, centred});
    return true;
  }
  std::vector<Request> requests;
};

// A control whose caption marks its mnemonic.
class CaptionedControl : public LarkTestControl {
public:
  static CaptionedControl* Make(const char* caption) {
    auto* control = new CaptionedControl;
    control->caption = caption;
    return control;
  }
  void GetText(std::string& out) const override { out = caption; }
  std::string caption;
};

// Answers every message box with the given button and keeps what was shown.
class AnsweringUi : public PVHeadlessUserInterface {
public:
  explicit AnsweringUi(int answer) : PVHeadlessUserInterface(false), answer_(answer) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    // Called for its record, which the tests read through shown(); the button it returns is not
    // used.
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer_;
  }

private:
  int answer_;
};

class DesignDropTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    Attach(dropView_);
  }
  void TearDown() override {
    dropView_.Shutdown();
    // The tests leave the global pointer on a local of their own, which is gone by now. Clearing
    // it here also covers a test that a failed ASSERT ended early.
    pvSetUserInterface(nullptr);
    DesignViewTest::TearDown();
  }
  CLarkOb* AddControl(const char* caption) {
    CLarkOb* control = CaptionedControl::Make(caption);
    view_.AddObject(control);
    // All controls get the same rectangle: the mnemonic tests look at captions and selection, not
    // at places.
    control->SetRect({0, 0, 40, 20});
    return control;
  }
  RecordingCreateView dropView_;
};

TEST_F(DesignDropTest, OnlyAnExclamationMarkAndDigitsNameADroppedKind) {
  const struct {
    std::u16string_view text;
    std::optional<PVUInt16> kind;
  } cases[] = {{u"!7", 7}, {u"!60448", 60448}, {u"!", std::nullopt}, {u"7", std::nullopt},
               {u"", std::nullopt}, {u"!7a", std::nullopt}, {u"!0", std::nullopt}, {u"!70000", std::nullopt},
               {u"! 7", std::nullopt}};
  // The number must fill the rest of the text and fit 16 bits without being 0: 60448 passes, while
  // 70000 is above 65535 and a trailing letter or a space spoils the whole text.
  for (const auto& c : cases) EXPECT_EQ(CLarkView::GetDroppedKind(c.text), c.kind) << pvToUtf8(c.text);
}

TEST_F(DesignDropTest, ADroppedToolCreatesItsKindCentredOnThePoint) {
  const std::u16string tool = u"!7";
  EXPECT_EQ(dropView_.OnDragEnter(&tool, 0, {5, 5}), 2) << "move";
  EXPECT_EQ(dropView_.OnDragOver(&tool, 0x0008, {5, 5}), 1) << "Ctrl: copy";
  EXPECT_TRUE(dropView_.OnDrop(&tool, 1, {50, 60}));
  ASSERT_EQ(dropView_.requests.size(), 1u);
  EXPECT_EQ(dropView_.requests[0].at, (LarkPoint{50, 60}));
  EXPECT_EQ(dropView_.requests[0].tool, 7u);
  EXPECT_TRUE(dropView_.requests[0].centred);

  const std::u16string plain = u"!";
  dropView_.OnDrop(&plain, 1, {50, 60});
  // Leaves design mode, so that the next drop fails because of the mode and not its text, which is
  // the one accepted above.
  dropView_.ApplyMode(false);
  dropView_.OnDrop(&tool, 1, {50, 60});
  EXPECT_EQ(dropView_.requests.size(), 1u) << "other text, or run mode, falls through";
}

TEST_F(DesignDropTest, ClashingMnemonicsAreFoundInLowerCaseAndTheirControlsSelected) {
  CLarkOb* save = AddControl("&Save");
  AddControl("&Open");
  CLarkOb* sum = AddControl("&sum");
  // "&Save" and "&sum" clash only once case is ignored. The letter is listed once, and the single
  // o of "&Open" is left out.
  EXPECT_EQ(view_.FindMnemonicClashes(), "s");

  AnsweringUi yes(pvid::kYes);
  pvSetUserInterface(&yes);
  EXPECT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kCheckMnemonics));
  ASSERT_EQ(yes.shown().size(), 1u);
  EXPECT_NE(pvToUtf8(yes.shown()[0].text).find(" 's'"), std::string::npos);
  EXPECT_EQ(yes.shown()[0].style, pvmb::kYesNo | pvmb::kIconWarning);
  EXPECT_EQ(view_.GetCurrentObject(), save);
  EXPECT_EQ(view_.GetSelection(), (std::vector<CLarkOb*>{save, sum}));

  // Clears what the answer Yes selected; otherwise the null current object expected below could
  // not show the effect of No.
  view_.CLarkView::ClearSelection(false);
  AnsweringUi no(pvid::kNo);
  pvSetUserInterface(&no);
  view_.OnDesignCommand(LarkDesignCommand::kCheckMnemonics);
  EXPECT_EQ(view_.GetCurrentObject(), nullptr) << "No selects nothing";
}

TEST_F(DesignDropTest, WithoutClashesTheCheckSaysSo) {
  AddControl("&Save");
  AddControl("&Open");
  AnsweringUi ok(pvid::kOk);
  pvSetUserInterface(&ok);
  view_.OnDesignCommand(LarkDesignCommand::kCheckMnemonics);
  ASSERT_EQ(ok.shown().size(), 1u);
  EXPECT_EQ(ok.shown()[0].style, pvmb::kOk | pvmb::kIconInformation);
  view_.ApplyMode(false);
  // The query still gives a result in run mode; it is the enabled flag that turns false.
  EXPECT_FALSE(view_.QueryDesignCommand(LarkDesignCommand::kExportResource)->enabled) << "design mode only";
}

}  // namespace

namespace {

// Builds on the drop fixture for its clean-up of the user interface pointer, and adds a folder of
// its own for each test.
class DesignExportTest : public DesignDropTest {
protected:
  void SetUp() override {
    DesignDropTest::SetUp();
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    dir_ = std::filesystem::temp_directory_path() / ("qn-export-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    DesignDropTest::TearDown();
  }
  std::filesystem::path dir_;
};

TEST_F(DesignExportTest, TheFormBecomesADataBlockNamedByTheChosenFile) {
  Add("Box");
  const std::filesystem::path chosen = dir_ / "form1.rc";
  // Stands for the file the user picks. Its stem, form1, becomes the block name IDU_FORM1 in
  // capitals.
  frame_.saveAs = chosen.string();
  AnsweringUi ok(pvid::kOk);
  pvSetUserInterface(&ok);
  EXPECT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kExportResource));
  EXPECT_EQ(frame_.offeredSave, "form.rc|rc");
  // Binary mode, so that the line ends are compared exactly as written.
  std::ifstream in(chosen, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, CLarkRcData::WriteBytes(view_.FormFileBytes(), "IDU_FORM1"));
  // The line above compares with the writer's own output, so the start of the block is also
  // spelled out by hand. Searching backwards from position 0 can match only at the very beginning.
  EXPECT_EQ(text.rfind("IDU_FORM1 RCDATA\r\nBEGIN\r\n\t0x", 0), 0u);
  ASSERT_EQ(ok.shown().size(), 1u);
  EXPECT_EQ(ok.shown()[0].style, pvmb::kOk | pvmb::kIconInformation);
  EXPECT_NE(pvToUtf8(ok.shown()[0].text).find("IDU_FORM1"), std::string::npos);
}

TEST_F(DesignExportTest, CancellingWritesNothingAndAFailureWarns) {
  AnsweringUi ok(pvid::kOk);
  pvSetUserInterface(&ok);
  // An empty choice means the user cancelled: that counts as success and shows no message.
  frame_.saveAs.reset();
  EXPECT_TRUE(view_.ExportResourceScript(26661)) << "cancelled";
  EXPECT_TRUE(ok.shown().empty());
  // The folder does not exist, so the file cannot be opened. The single message counted below
  // belongs to this failure, as the cancel showed none.
  frame_.saveAs = (dir_ / "no-such-folder" / "form.rc").string();
  EXPECT_FALSE(view_.ExportResourceScript(26661));
  ASSERT_EQ(ok.shown().size(), 1u);
  EXPECT_EQ(ok.shown()[0].style, pvmb::kOk | pvmb::kIconWarning);
}

}  // namespace
