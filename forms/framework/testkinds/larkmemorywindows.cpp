#include "forms/framework/testkinds/larkmemorywindows.h"

#include "forms/framework/larktext.h"

std::unique_ptr<ILarkChildWindow> LarkMemoryWindowFactory::Create(CLarkOb& owner, const LarkChildWindowSpec& spec) {
  auto window = std::make_unique<LarkMemoryChildWindow>(spec);
  made.push_back(window.get());
  owners.push_back(&owner);
  return window;
}

int LarkMemoryList::InsertString(int index, const std::string& text) {
  const std::size_t at = index < 0 || index > GetCount() ? entries.size() : std::size_t(index);
  entries.insert(entries.begin() + std::ptrdiff_t(at), {text, nullptr});
  return int(at);
}

int LarkMemoryList::FindString(int after, const std::string& prefix) const {
  const int count = GetCount();
  for (int step = 1; step <= count; ++step) {
    const int index = ((after < 0 ? -1 : after) + step) % count;
    if (LarkEqualNoCase(entries[std::size_t(index)].first.substr(0, prefix.size()), prefix)) return index;
  }
  return -1;
}
