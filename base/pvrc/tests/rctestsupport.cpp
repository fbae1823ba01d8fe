/*
 * Gives each test a fresh folder and a closed library, and lets it start the library with chosen
 * options and files. The logs are shared by the whole process, so SetUp notes the trace log's
 * length and TraceSinceStart returns only what came after it. A test calls Init or InitWith first
 * and then reads values through Get.
 */
#include "base/pvrc/tests/rctestsupport.h"

#include "base/memory/pvheap.h"
#include "platform/text/pvutf.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// The logs of the whole test process go here; set before any test runs.
const std::string& stateHome() {
  // Kept until the exit handler that removes the folder has run.
  static const std::string* dir = new std::string([] {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_pvrc_state_XXXXXX";
    // mkdtemp writes the final name into the template itself, hence the writable data().
    const char* made = mkdtemp(templ.data());
    std::string path = made ? made : "/tmp";
    // Must happen before the library opens its logs, since pvUserStateDir takes their parent
    // folder from this variable.
    setenv("XDG_STATE_HOME", path.c_str(), 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(stateHome(), ignored);
    });
    return path;
  }());
  return *dir;
}

// Initialising this constant calls stateHome() during static initialisation, ahead of the tests.
const bool kStateReady = !stateHome().empty();

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

std::string rcTraceLogPath() { return stateHome() + "/quenta/qn_pvrc_log.txt"; }
std::string rcVariableLogPath() { return stateHome() + "/quenta/qn_ini_variable_log.txt"; }

std::string rcUtf16LE(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    // Low byte first: u'A' (0x0041) becomes the bytes 41 00.
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

void RcTest::SetUp() {
  ASSERT_TRUE(kStateReady);
  std::string templ = std::filesystem::temp_directory_path().string() + "/qn_pvrc_test_XXXXXX";
  ASSERT_NE(mkdtemp(templ.data()), nullptr);
  dir_ = templ;
  userDir_ = dir_ + "/user";
  std::filesystem::create_directory(userDir_);
  // Settings inherited from the shell would otherwise change the results.
  for (const char* name : {"PVCONFIG", "PVTRACE", "PVDIR"}) unsetenv(name);
  closerc();
  // Measured after closerc(), so anything that call traces is left out of the test's share.
  traceStart_ = readAll(rcTraceLogPath()).size();
}

void RcTest::TearDown() {
  closerc();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string RcTest::WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = Path(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string RcTest::ReadFile(const std::string& path) const { return readAll(path); }

void RcTest::Init(std::vector<std::string> options, const char16_t* program) {
  options.insert(options.begin(), "editor");
  std::vector<char*> argv;
  // The pointers lead into the strings of options, which must not be resized from here until the
  // leftovers are copied.
  for (std::string& option : options) argv.push_back(option.data());
  argv.push_back(nullptr);
  // The closing null is not counted: one option gives three entries and an argc of 2.
  int argc = static_cast<int>(argv.size()) - 1;
  const std::u16string user = pvFromUtf8(userDir_);
  ASSERT_EQ(pvInitConfig(program, argc, argv.data(), user.c_str()), 0);
  // Uses argc as pvInitConfig left it, and skips entry 0, the program.
  leftOver_.assign(argv.begin() + 1, argv.begin() + argc);
}

void RcTest::InitWith(const std::string& fileText, const std::vector<std::string>& more) {
  std::vector<std::string> options{"-pvconfig", WriteFile("test.ini", fileText)};
  options.insert(options.end(), more.begin(), more.end());
  Init(options);
}

std::optional<std::u16string> RcTest::Get(const char16_t* name, const char16_t* dflt, unsigned flags) {
  // getrc hands out a heap copy, which the pointer frees once its text has been copied into the
  // result.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(getrc(name, dflt, flags));
  if (!value) return std::nullopt;
  return std::u16string(pvU16View(value.get()));
}

std::string RcTest::TraceSinceStart() const {
  const std::string log = readAll(rcTraceLogPath());
  return log.size() > traceStart_ ? log.substr(traceStart_) : std::string();
}
