/*
 * Finds the password functions at run time and shares one table of them. A table is handed out
 * only when all pointers were found, so callers check the table and not its members.
 */
#include "remote/sites/passwords/pvsecretlibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <class Function>
bool lookUp(void* library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(dlsym(library, name));
  return *function != nullptr;
}

std::optional<PVSecretLibrary> open() {
  void* library = dlopen(QN_SECRET_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  PVSecretLibrary secret{};
  // g_error_free comes with GLib, which libsecret loads.
  if (lookUp(library, "secret_password_store_sync", &secret.storeSync) &&
      lookUp(library, "secret_password_lookup_sync", &secret.lookupSync) &&
      lookUp(library, "secret_password_clear_sync", &secret.clearSync) &&
      lookUp(library, "secret_password_free", &secret.passwordFree) &&
      lookUp(library, "g_error_free", &secret.errorFree))
    return secret;
  // A partial set is of no use, so the library is released again.
  dlclose(library);
  return std::nullopt;
}

}  // namespace

const PVSecretLibrary* pvSecretLibrary() {
  // Initialised on the first call only; a failure is remembered too and not tried again.
  static const std::optional<PVSecretLibrary> library = open();
  return library ? &*library : nullptr;
}
