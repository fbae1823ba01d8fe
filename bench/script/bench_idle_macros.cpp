// The idle pass with macros: the update pass of the application (the names
// of the application's and the document's macros listed, On_Update_UI run
// in scopes 2 and 3) over 200 application macros, with an On_Update_UI of
// 20 statements in VBScript and without one, in one run. The difference per
// pass must stay under 1 ms; exits 1 when it does not.
//
//   bench_idle_macros [--passes N]
#include "engine/host/pvengine.h"
#include "engine/host/pvenginehost.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/text/pvutf.h"
#include "script/host/pvscripthost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMacros = 200;
constexpr int kStatements = 20;
constexpr double kMarkMs = 1.0;

class BenchHost final : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
};

// A macros file of 200 macros, one of them On_Update_UI when asked.
void writeMacros(const std::filesystem::path& path, bool withUpdateMacro) {
  std::ofstream out(path);
  out << "<?xml version=\"1.0\"?>\r\n<MACROS>\n";
  for (int i = 0; i < kMacros; ++i) {
    const bool update = withUpdateMacro && i == kMacros / 2;
    out << "<MACRO name=\"" << (update ? std::string("On_Update_UI") : "Macro" + std::to_string(i))
        << "\" lang=\"VBScript\"><![CDATA[\r\n";
    for (int s = 0; s < kStatements; ++s) out << "x" << s << " = " << s << " * 2 + Len(\"abc\")\r\n";
    out << "]]></MACRO>\n";
  }
  out << "</MACROS>\n";
}

// The update pass as the application runs it.
void updatePass(PVEngineMacros& macros) {
  std::size_t names = 0;
  for (const PVMacroSet* set : {macros.GetAppMacroSet(), macros.GetDocMacroSet(nullptr)})
    if (set)
      for (const PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro)) ++names;
  macros.RunMacro(u"On_Update_UI", 2);
  macros.RunMacro(u"On_Update_UI", 3);
  if (names == 0) std::abort();
}

// Milliseconds per pass, the best of three rounds.
double timePasses(const std::filesystem::path& file, int passes) {
  BenchHost host;
  PVEngine engine(&host);
  PVScriptHost scripts;
  scripts.LoadLanguage(u"vbscript");
  scripts.LoadLanguage(u"jscript");
  engine.GetMacros().SetScriptHost(&scripts);
  engine.GetMacros().LoadAppMacros({{pvFromUtf8(file.string()), false}});
  updatePass(engine.GetMacros());  // the modules' first parse
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    const Clock::time_point start = Clock::now();
    for (int p = 0; p < passes; ++p) updatePass(engine.GetMacros());
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / passes);
  }
  engine.GetMacros().SetScriptHost(nullptr);
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int passes = 200;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--passes") == 0 && i + 1 < argc) {
      passes = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: bench_idle_macros [--passes N]\n");
      return 2;
    }
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench-idle-macros-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  setenv("PVDIR", dir.c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  PVRegistry registry((dir / "registry.dat").string());
  pvSetClassRegistry(&registry);
  pvRegisterScriptEngines();
  writeMacros(dir / "with.mcr", true);
  writeMacros(dir / "without.mcr", false);

  const double without = timePasses(dir / "without.mcr", passes);
  const double with = timePasses(dir / "with.mcr", passes);
  const double difference = with - without;
  std::printf("idle pass over %d macros: %.3f ms without On_Update_UI, %.3f ms with it (%d statements)\n", kMacros,
              without, with, kStatements);
  std::printf("difference %.3f ms per pass (target under %.1f ms): %s\n", difference, kMarkMs,
              difference < kMarkMs ? "met" : "MISSED");

  pvRevokeScriptEngines();
  pvSetClassRegistry(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return difference < kMarkMs ? 0 : 1;
}
