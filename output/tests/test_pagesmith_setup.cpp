// The Setup object of the page set-up server: its codes and HRESULTs, the
// record it holds from import to export, and the object as a script meets
// it through qntool script with the server registered.
#include "output/pagesetup/dialog/pvsetupsheet.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "output/pagesmith/pvsetup.h"
#include "output/tests/sheet_support.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace qnbuild {
extern const char PAGESMITH[];  // the page set-up server of the build
}  // namespace qnbuild

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, so a sheet exported by one test can't be found by the next;
// gtest builds a new fixture object for each test.
class SetupTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards
    // it holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "setup-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static PVComPtr<::Setup> NewSetup() {
    PVComPtr<::Setup> setup(new ::Setup);
    // This is the one reference the smart pointer gives back on Reset;
    // ObjectsAreCountedAndHoldTheirOwnRecords sees the object go after that single release.
    setup->AddRef();
    return setup;
  }
  // A method with a file name: its HRESULT, and its code in `code`.
  HRESULT WithFile(::Setup& setup, HRESULT (::Setup::*method)(BSTR, int*), const fs::path& file, int& code) {
    BSTR name = pvAllocBstr(file.u16string());
    const HRESULT hr = (setup.*method)(name, &code);
    SysFreeString(name);
    return hr;
  }

  fs::path folder_;
};

TEST_F(SetupTest, CodesAndTheRecordFromImportToExport) {
  PVComPtr<::Setup> setup = NewSetup();
  // 99 is none of the codes expected below, so a method that left the code unwritten would show.
  int code = 99;
  const fs::path sheet = folder_ / "page.xsl";
  // Before an import or a dialog there is no record. S_FALSE is still a success code, so a caller
  // has to read the code to learn that no file was made.
  EXPECT_EQ(WithFile(*setup.Get(), &::Setup::ExportXslFoFile, sheet, code), S_FALSE);
  EXPECT_EQ(code, kPageSetupNoRecord);
  EXPECT_FALSE(fs::exists(sheet));

  // Without a window system the dialog answers as cancelled, on a default record.
  EXPECT_EQ(setup->PagesmithDlg(&code), S_OK);
  EXPECT_EQ(code, kPageSetupDialogCancelled);
  ASSERT_TRUE(setup->Settings());
  EXPECT_EQ(WithFile(*setup.Get(), &::Setup::ExportXslFoFile, sheet, code), S_OK);
  EXPECT_EQ(code, kPageSetupDone);
  const std::string defaults = outputtest::readBytes(sheet);
  EXPECT_EQ(defaults, outputtest::readBytes(fs::path(qnbuild::TESTDATA) / "output/pagesetup/default.xsl"));

  // A failed import leaves a fresh record, not the one before it.
  const fs::path a4 = fs::path(qnbuild::TESTDATA) / "output/pagesetup/centre-header.xsl";
  EXPECT_EQ(WithFile(*setup.Get(), &::Setup::ImportXslFoFile, a4, code), S_OK);
  EXPECT_EQ(setup->Settings()->headerText[kCentrePart], "Page [$Page#]");
  EXPECT_EQ(WithFile(*setup.Get(), &::Setup::ImportXslFoFile, folder_ / "missing.xsl", code), S_FALSE);
  EXPECT_EQ(code, kPageSetupUnloadable);
  EXPECT_EQ(setup->Settings()->headerText[kCentrePart], "");
  EXPECT_EQ(WithFile(*setup.Get(), &::Setup::ExportXslFoFile, sheet, code), S_OK);
  EXPECT_EQ(outputtest::readBytes(sheet), defaults);

  // An empty file name gets the no-record code too, though the object holds a record at this
  // point.
  EXPECT_EQ(WithFile(*setup.Get(), &::Setup::ExportXslFoFile, "", code), S_FALSE);
  EXPECT_EQ(code, kPageSetupNoRecord);
  EXPECT_EQ(setup->PagesmithDlg(nullptr), E_POINTER);
}

TEST_F(SetupTest, ObjectsAreCountedAndHoldTheirOwnRecords) {
  // The test compares with the count at its start, so objects alive elsewhere in the process don't
  // upset it.
  const long before = pvSetupObjectsLive();
  PVComPtr<::Setup> first = NewSetup();
  PVComPtr<::Setup> second = NewSetup();
  EXPECT_EQ(pvSetupObjectsLive(), before + 2);
  int code = 0;
  const fs::path header = fs::path(qnbuild::TESTDATA) / "output/pagesetup/centre-header.xsl";
  ASSERT_EQ(WithFile(*first.Get(), &::Setup::ImportXslFoFile, header, code), S_OK);
  EXPECT_EQ(second->Settings(), nullptr);
  first.Reset();
  second.Reset();
  EXPECT_EQ(pvSetupObjectsLive(), before);
}

// Windows that answer as the author's OK would after changing the record.
class OkWindows final : public PageSetupWindows {
public:
  // Changes the record through the reference it is lent; the A4 found later in Settings() shows
  // that the change reached the object's own record.
  int RunPageSetup(PageSettings& settings) override {
    ++runs;
    settings.paperName = "A4";
    return kPageSetupDialogOk;
  }
  int runs = 0;
};

TEST_F(SetupTest, TheDialogRunsOnTheObjectsRecordThroughTheWindowsLent) {
  OkWindows windows;
  pvSetPageSetupWindows(&windows);
  PVComPtr<::Setup> setup = NewSetup();
  int code = 0;
  EXPECT_EQ(setup->PagesmithDlg(&code), S_OK);
  EXPECT_EQ(code, kPageSetupDialogOk);
  EXPECT_EQ(windows.runs, 1);
  ASSERT_TRUE(setup->Settings());
  EXPECT_EQ(setup->Settings()->paperName, "A4");
  // The windows object is a local of this test, so the pointer to it is withdrawn before it goes
  // out of scope.
  pvSetPageSetupWindows(nullptr);
}

// Collects what a shell command prints. A pipe that can't be opened gives an empty string, and the
// exit status isn't looked at, so a caller has to judge by the text.
std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ::pclose(pipe);
  return output;
}

TEST_F(SetupTest, ScriptsCreateTheServersObjectsByProgId) {
  const std::string sheet = (folder_ / "page.xsl").string();
  const std::string script =
      "var a = new ActiveXObject('Pagesmith.Setup'); var b = new ActiveXObject('Pagesmith.Setup.1');"
      "Host.Echo(a.ExportXslFoFile('" + sheet + "'));"
      "Host.Echo(a.ImportXslFoFile('" + (folder_ / "missing.xsl").string() + "'), a.ExportXslFoFile('" + sheet + "'));"
      "Host.Echo(b.ExportXslFoFile('" + sheet + ".b'), b.PagesmithDlg(), b.ExportXslFoFile('" + sheet + ".b'));";
  // The script stands in double quotes for the shell, which is why its own strings use single
  // ones. stderr is joined to stdout, so an error message of the tool also breaks the comparison
  // below.
  const std::string output = run(std::string(qnbuild::QNTOOL) + " script --server " + qnbuild::PAGESMITH + " -e \"" +
                                 script + "\" 2>&1");
  // A script gets the code as the return value. Object a gives -4 without a record, then -1 for
  // the missing import and 0 for exporting the fresh record this left. Object b still gives -4
  // after a's import, then 2 for the cancelled dialog and 0 for the export.
  EXPECT_EQ(output, "-4\n-1 0\n-4 2 0\n");
  const std::string defaults = outputtest::readBytes(fs::path(qnbuild::TESTDATA) / "output/pagesetup/default.xsl");
  EXPECT_EQ(outputtest::readBytes(sheet), defaults);
  EXPECT_EQ(outputtest::readBytes(sheet + ".b"), defaults);
}

}  // namespace
