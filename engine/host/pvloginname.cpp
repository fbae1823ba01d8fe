#include "engine/host/pvloginname.h"

#include "platform/text/pvutf.h"

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxLoginName = 257;

std::u16string askSystem() {
  std::string name;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) name = entry->pw_name;
  if (name.size() > kMaxLoginName) name.resize(kMaxLoginName);
  return pvFromUtf8(name);
}

}  // namespace

const std::u16string& pvLoginName() {
  static const std::u16string name = askSystem();
  return name;
}
