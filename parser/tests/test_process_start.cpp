// Start-up of the core's process-wide objects. The initial values are checked
// in a child process of this test program, so that no earlier test in the same
// run has touched them.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/streams/pvbytestream.h"
#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"
#include "base/pvrc/pvrc.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrulesfileio.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/builders/pvelementscopestack.h"
#include "parser/input/pvlookuplog.h"
#include "parser/input/pvprocessstart.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/win/pvstartupmessages.h"
#include "platform/win/pvwindowmessages.h"

extern char** environ;

namespace {

constexpr char kChildVariable[] = "QN_PROCESS_START_CHILD";

// Runs one test of this program in a new process; its exit status.
int runInChild(const std::string& testName) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=" + testName;
  char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
  setenv(kChildVariable, "1", 1);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ);
  unsetenv(kChildVariable);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool validates(const std::string& text) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocument document;
  PVByteStream stream;
  stream.WriteArray(text.data(), text.size());
  PVDocBuilder builder;
  const bool valid = builder.ParseStream(&document, stream, u"start.xml") &&
                     document.Validate(u"start.xml", false, nullptr, nullptr, true);
  pvSetUserInterface(nullptr);
  return valid;
}

const char kValidDocument[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]>\n<doc>x</doc>\n";

}  // namespace

// The body that the child process runs; skipped when run in place.
TEST(ProcessStartChild, InitialValues) {
  if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs as a child of ProcessStart.InitialValuesInAFreshProcess";
  ASSERT_FALSE(pvProcessStarted());
  EXPECT_EQ(pvRulesFileIO().readTables, nullptr);
  EXPECT_FALSE(validates(kValidDocument));  // no validation run yet
  EXPECT_EQ(pvStartupMessage(PVStartupMessage::StatusMessage), 0u);

  pvStartProcess();
  EXPECT_TRUE(pvProcessStarted());
  EXPECT_EQ(gDefaultFailure.GetKind(), 0);
  EXPECT_EQ(gOutOfMemoryFailure.GetKind(), 2);
  EXPECT_EQ(gIOFailure.GetKind(), 4);
  EXPECT_EQ(gIOFailure.GetOperation(), 0);
  EXPECT_FALSE(rcIsInitialised());  // the engine initialises the library itself
  EXPECT_EQ(pvRulesRegistry().GetCount(), 0);
  EXPECT_EQ(std::u16string(pvRulesRegistry().GetSearchPath()), u".");
  EXPECT_FALSE(pvDefaultCatalog().IsLoaded());
  EXPECT_TRUE(pvDefaultCatalog().GetPath().empty());
  EXPECT_FALSE(pvLookupLog().IsOn());
  EXPECT_TRUE(pvLookupLog().GetPath().empty());
  EXPECT_EQ(pvElementScopeStack().Count(), 0);
  EXPECT_TRUE(pvElementScopeStack().Enabled());
  EXPECT_NE(pvRulesFileIO().readTables, nullptr);
  EXPECT_NE(pvRulesFileIO().compileDtd, nullptr);
  EXPECT_TRUE(validates(kValidDocument));
  EXPECT_EQ(pvStartupMessage(PVStartupMessage::InspectorTabs), 0xC000u);  // the first name registered
  EXPECT_EQ(pvWindowMessageRegistry().Count(), static_cast<std::size_t>(PVStartupMessage::Count));
}

TEST(ProcessStart, InitialValuesInAFreshProcess) {
  EXPECT_EQ(runInChild("ProcessStartChild.InitialValues"), 0);
}

TEST(ProcessStart, ASecondStartUpIsHarmless) {
  pvStartProcess();
  const std::uint32_t status = pvStartupMessage(PVStartupMessage::StatusMessage);
  const std::size_t names = pvWindowMessageRegistry().Count();
  pvRulesRegistry().SetSearchPath(u"/changed");
  pvStartProcess();
  EXPECT_EQ(pvStartupMessage(PVStartupMessage::StatusMessage), status);
  EXPECT_EQ(pvWindowMessageRegistry().Count(), names);
  EXPECT_EQ(std::u16string(pvRulesRegistry().GetSearchPath()), u"/changed");  // not reset
  pvRulesRegistry().SetSearchPath(u".");
  // A module registering a start-up name later gets the start-up number.
  EXPECT_EQ(pvRegisterWindowMessage(u"WM_STATUSMSG"), status);
}
