// qntool form record: a kind's stored record printed field by field and
// written back; the exit codes of a refused record and an unreadable file.
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkspinner.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace qnbuild {
extern const char QNTOOL[];
}

namespace {

namespace fs = std::filesystem;

// The code stays -1 when the tool could not be started or did not exit normally, which matches
// none of the exit codes expected here.
struct ToolRun {
  int code = -1;
  std::string output;
};

// The pipe is read to its end before pclose, so the tool can finish writing. A line longer than
// the buffer arrives in pieces, which appending joins again. Error output is dropped, so the
// result holds standard output alone.
ToolRun run(const std::string& arguments) {
  ToolRun result;
  FILE* pipe = popen((std::string(qnbuild::QNTOOL) + " form record " + arguments + " 2>/dev/null").c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int status = pclose(pipe);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The process ID in the directory's name keeps test processes running side by side apart, and
// TearDown removes the directory with the files written into it.
class RecordDrive : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kinds-record-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::vector<PVUInt8>& bytes) {
    const fs::path path = dir_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool is started on the returned path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
  }
  fs::path dir_;
};

// The record goes from the object into bytes, a file, the tool and a second file, which must match
// byte for byte. The combo can be discarded once StoredRecord has returned, because the bytes are
// held in a vector of their own.
TEST_F(RecordDrive, PrintsTheFieldsAndWritesTheSameRecordBack) {
  auto* combo = static_cast<CComboRt*>(CComboRt::CreateObject());
  combo->m_items.m_items = {{"North", 1}, {"South", 2}};
  combo->m_nValueID = 12;
  combo->m_nDropRows = 7;
  const std::vector<PVUInt8> bytes = StoredRecord(*combo);
  combo->Discard();
  const std::string in = write("combo.rec", bytes);
  const std::string out = (dir_ / "again.rec").string();
  const ToolRun printed = run("CComboRt " + in + " --rewrite " + out);
  ASSERT_EQ(printed.code, 0) << printed.output;
  for (const char* line : {"class: CComboRt\n", "item: North = 1\n", "item: South = 2\n", "drop-down rows: 7\n",
                           "value id: 12\n", "combo type: 3\n"})
    EXPECT_NE(printed.output.find(line), std::string::npos) << line << printed.output;
  std::ifstream again(out, std::ios::binary);
  EXPECT_EQ(std::vector<PVUInt8>(std::istreambuf_iterator<char>(again), {}), bytes);
}

TEST_F(RecordDrive, ButtonsSpinnersAndSlidersArePrintedAndWrittenBack) {
  auto* button = static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject());
  button->m_strText = "&OK";
  button->m_nButtonType = CBtnRteOb::kOK;
  button->m_nLayout = kLarkBitmapAbove;
  auto* spinner = static_cast<CSpinnerRt*>(CSpinnerRt::CreateObject());
  spinner->m_nIncrAccelerator = 5;
  spinner->m_nValueID = 3;
  auto* slider = static_cast<CSliderRt*>(CSliderRt::CreateObject());
  slider->m_nDisplayID = 8;
  slider->m_nOrientation = CSliderOb::kVertical;
  struct Case {
    CLarkBaseOb* object;
    const char* className;
    // Some expected lines are values not set here, such as SpacerWidth 5 and Position 50: defaults
    // are stored and printed as well. Orientation and WrapAround are printed in hexadecimal.
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {button, "CBtnRteOb", {"Text: &OK\n", "Layout: 24\n", "ButtonType: 1\n", "SpacerWidth: 5\n"}},
      {spinner, "CSpinnerRt", {"IncrAccelerator: 5\n", "ValueID: 3\n", "WrapAround: 0x1\n"}},
      {slider, "CSliderRt", {"Orientation: 0x2\n", "DisplayID: 8\n", "Position: 50\n"}},
  };
  for (const Case& c : cases) {
    const std::vector<PVUInt8> bytes = StoredRecord(*c.object);
    c.object->Discard();
    const std::string out = (dir_ / "again.rec").string();
    const ToolRun printed = run(std::string(c.className) + " " + write("kind.rec", bytes) + " --rewrite " + out);
    ASSERT_EQ(printed.code, 0) << c.className << printed.output;
    for (const char* line : c.lines) EXPECT_NE(printed.output.find(line), std::string::npos) << line << printed.output;
    std::ifstream again(out, std::ios::binary);
    EXPECT_EQ(std::vector<PVUInt8>(std::istreambuf_iterator<char>(again), {}), bytes) << c.className;
  }
}

// The tool returns 0 for a printed record, 1 for one cut short by three bytes, 2 for a missing
// file and 64 for an unknown class. A password edit's text is left out of the print although the
// record is accepted.
TEST_F(RecordDrive, ARefusedRecordIsOneAndAnUnreadableFileTwo) {
  auto* edit = static_cast<CEditCtrlOb*>(CEditCtrlOb::CreateObject());
  edit->m_nCase = CEditCtrlL0::kPassword;
  edit->m_strText = "hidden";
  std::vector<PVUInt8> bytes = StoredRecord(*edit);
  edit->Discard();
  const ToolRun shown = run("CEditCtrlOb " + write("edit.rec", bytes));
  EXPECT_EQ(shown.code, 0);
  EXPECT_EQ(shown.output.find("hidden"), std::string::npos);
  ASSERT_GT(bytes.size(), 3u);
  bytes.erase(bytes.end() - 3, bytes.end());
  EXPECT_EQ(run("CEditCtrlOb " + write("short.rec", bytes)).code, 1);
  EXPECT_EQ(run("CEditCtrlOb " + (dir_ / "missing.rec").string()).code, 2);
  // The bytes are still the shortened ones, which gave 1 under a known class; the unknown name
  // decides first.
  EXPECT_EQ(run("NoSuchClass " + write("any.rec", bytes)).code, 64);
}

}  // namespace
