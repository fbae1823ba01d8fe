/*
 * Holds the server's lock for one scope; a null server is left alone.
 */
#include "forms/framework/variables/larkserver.h"
#include "forms/runtime/view/run/larkruntypes.h"

LarkServerLock::LarkServerLock(CLarkServer* server) : m_pServer(server) {
  if (m_pServer) m_pServer->Lock();
}

LarkServerLock::~LarkServerLock() {
  if (m_pServer) m_pServer->Unlock();
}
