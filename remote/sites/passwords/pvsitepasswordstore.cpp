/*
 * Hands out the password store in use: the one last set, which stays the caller's, or the Secret
 * Service one.
 */
#include "remote/sites/passwords/pvsitepasswordstore.h"

#include "remote/sites/passwords/pvsecretservicestore.h"

namespace {
PVSitePasswordStore* storeInForce = nullptr;
}

PVSitePasswordStore& pvSitePasswordStore() {
  static PVSecretServiceStore secretService;
  return storeInForce ? *storeInForce : secretService;
}

void pvSetSitePasswordStore(PVSitePasswordStore* store) { storeInForce = store; }
