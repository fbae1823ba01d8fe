// qntool config: the values that the configuration library gives names, as
// the editor would see them.
#include "tools/qntool/qntool.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvconfiglogs.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvsecret.h"
#include "base/pvrc/pvuserdirs.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const PVWChar* kProgramName = u"quenta4";

// The editor's own per-user folder, not made on disk by a lookup.
class ToolAppDataHost : public PVAppDataHost {
public:
  std::array<std::u16string, 3> GetAppDataNames() const override { return {}; }
  bool CreatesAppDataDir() const override { return false; }
};

int usage() {
  std::fprintf(stderr, "usage: qntool config [-pvconfig FILES] [-pvtrace N] [-pvdir DIR] NAME...\n");
  return kExitUsage;
}

}  // namespace

int qnConfigCommand(int argc, char** argv) {
  // The library takes its options out of a vector whose entry 0 is the program.
  std::vector<char*> args{const_cast<char*>("qntool")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;

  pvSetTraceMirror(stderr);
  const ToolAppDataHost host;
  const std::unique_ptr<PVWChar, PVFreeDeleter> userDir(pvGetAppDataDir(&host));
  pvInitConfig(kProgramName, count, args.data(), userDir.get());

  int first = 1;
  const bool unknownOption = first < count && args[first][0] == '-' && std::string(args[first]) != "--";
  if (first < count && std::string(args[first]) == "--") ++first;
  if (first >= count || unknownOption) {
    closerc();
    return usage();
  }
  int status = kExitClean;
  for (int i = first; i < count; ++i) {
    const std::u16string name = pvFromUtf8(args[i]);
    const std::unique_ptr<PVWChar, PVFreeDeleter> value(getrc(name.c_str(), nullptr));
    if (!value) {
      std::fprintf(stderr, "qntool: %s is not set\n", args[i]);
      status = kExitInputErrors;
      continue;
    }
    const std::string shown = pvToUtf8(pvShownValue(name, pvU16View(value.get())));
    std::printf("%s=%s\n", args[i], shown.c_str());
  }
  closerc();
  pvSetTraceMirror(nullptr);
  return status;
}
