// The folder tree model over the installed documentation folder: the root
// filled (its folders listed, each looked into for subfolders), then
// refreshed, beside find(1) listing the same two levels of folders.
//
//   bench_folder_tree [FOLDER]     (default /usr/share/doc)
#include "assets/namespace/fxnamespace.h"
#include "assets/trees/fxfolderstree.h"
#include "assets/trees/fxmemorytreecontrol.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Gives the tree a clock that stands at 0 and timers that never start, so no timer work enters the
// measurement.
class StillHost : public FXTreeHost {
public:
  std::int64_t NowMs() const override { return 0; }
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
  bool IsShiftDown() const override { return false; }
};

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The best of some runs, in milliseconds.
template <typename Run>
double best(Run run) {
  // Larger than any real run, so the first run replaces it.
  double fastest = 1e300;
  // The least of seven is kept because other load on the machine adds time to a run.
  for (int i = 0; i < 7; ++i) {
    const Clock::time_point start = Clock::now();
    run();
    fastest = std::min(fastest, millisecondsSince(start));
  }
  return fastest;
}

// Each run builds its namespace, control and tree anew, and their construction and destruction
// count in the time. The tree is declared last because it is handed the other three, and so it is
// destroyed before them.
std::size_t treeRun(const std::u16string& root) {
  const FXNamespace space(std::vector<FXNamespace::RootEntry>{{u"File System", u"/"}});
  FXMemoryTreeControl control;
  StillHost host;
  FXFoldersTree tree(control, space, host);
  tree.SetRootPath(root, false);
  tree.Refresh();
  return control.GetChildren(control.GetRoot()).size();
}

// Counts the lines find prints, with the root itself among them, so the number is not comparable
// with treeRun's, which covers only the top level.
std::size_t findRun(const std::string& root) {
  const std::string command = "find '" + root + "' -maxdepth 2 -type d";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return 0;
  std::size_t lines = 0;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) ++lines;
  pclose(pipe);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : "/usr/share/doc";
  std::size_t folders = 0, found = 0;
  // The count left in folders is that of the last run, the time that of the fastest.
  const double tree = best([&] { folders = treeRun(pvFromUtf8(root)); });
  const double find = best([&] { found = findRun(root); });
  std::printf("folder tree: %zu folders at the top, filled and refreshed in %.2f ms\n", folders, tree);
  std::printf("find -maxdepth 2 -type d: %zu folders in %.2f ms\n", found, find);
  std::printf("ratio tree/find: %.2f (goal <= 3)\n", find > 0 ? tree / find : 0.0);
  return 0;
}
