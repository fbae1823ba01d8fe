#pragma once

#include <libsecret/secret.h>

// The functions of libsecret that the password store calls, looked up in the
// library when first needed.
struct PVSecretLibrary {
  decltype(&secret_password_store_sync) storeSync;
  decltype(&secret_password_lookup_sync) lookupSync;
  decltype(&secret_password_clear_sync) clearSync;
  decltype(&secret_password_free) passwordFree;
  decltype(&g_error_free) errorFree;
};

// libsecret, opened once for the process; null when it cannot be.
const PVSecretLibrary* pvSecretLibrary();
