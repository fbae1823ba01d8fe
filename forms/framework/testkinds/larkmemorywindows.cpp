#include "forms/framework/testkinds/larkmemorywindows.h"

std::unique_ptr<ILarkChildWindow> LarkMemoryWindowFactory::Create(CLarkOb& owner, const LarkChildWindowSpec& spec) {
  auto window = std::make_unique<LarkMemoryChildWindow>(spec);
  made.push_back(window.get());
  owners.push_back(&owner);
  return window;
}
