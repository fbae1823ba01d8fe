// RuleFileList: every file a DTD compile read, with its time then, so that
// the rules can later be found out of date.
#include "parser/rulesfile/pvrulesfile.h"

#include "model/rules/pvrulesheader.h"

namespace {

constexpr std::size_t kListStep = 20;

std::vector<PVRuleFile>& list() {
  static std::vector<PVRuleFile> files;
  return files;
}

}  // namespace

void ruleFileListClear() {
  list().clear();
  list().reserve(kListStep);
}

PVInt32 ruleFileListAdd(const PVFileStamp& stamp, const PVWChar* path) {
  std::vector<PVRuleFile>& files = list();
  if (files.size() == files.capacity()) files.reserve(files.size() + kListStep);
  files.push_back({stamp, path ? path : u""});
  return static_cast<PVInt32>(files.size() - 1);
}

void ruleFileListSetTime(PVInt32 index, const PVFileStamp& stamp) {
  if (index >= 0 && static_cast<std::size_t>(index) < list().size()) list()[static_cast<std::size_t>(index)].stamp = stamp;
}

const std::vector<PVRuleFile>& ruleFileList() { return list(); }

PVFileStamp fileModificationTime(const PVWChar* path) { return pvFileStamp(path); }
