#include "forms/framework/variables/larkserver.h"
#include "forms/runtime/view/run/larkruntypes.h"

LarkServerLock::LarkServerLock(CLarkServer* server) : m_pServer(server) {
  if (m_pServer) m_pServer->Lock();
}

LarkServerLock::~LarkServerLock() {
  if (m_pServer) m_pServer->Unlock();
}

int LarkDropEffect(const std::u16string* text, int keyState) {
  constexpr int kControl = 0x0008;
  if (!text) return 0;
  return keyState & kControl ? 1 : 2;
}
