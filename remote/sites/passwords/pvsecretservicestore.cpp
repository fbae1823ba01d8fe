/*
 * Keeps site passwords as Secret Service items, found again by their site and kind. Store, Lookup
 * and Clear first go through Library(), which gives null unless IsAvailable found a bus, the
 * library and a service that answers. Errors are freed here and reach the caller only as false or
 * nullopt.
 */
#include "remote/sites/passwords/pvsecretservicestore.h"

#include "platform/text/pvutf.h"
#include "remote/sites/passwords/pvsecretlibrary.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// The entry with a null name ends the attribute list; the calls below must use these same
// attribute names.
const SecretSchema kSiteSchema = {"org.quenta.Site",
                                  SECRET_SCHEMA_NONE,
                                  {{"site", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                   {"kind", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                   {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                  0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const char* kindName(PVSitePasswordKind kind) {
  switch (kind) {
    case PVSitePasswordKind::kFtp: return "ftp";
    case PVSitePasswordKind::kFirewall: return "firewall";
    case PVSitePasswordKind::kHttp: return "http";
  }
  return "ftp";
}

// A session bus to ask: named in the environment, or the user's bus socket.
bool hasSessionBus() {
  // An empty variable counts as unset. Otherwise a runtime directory such as /run/user/1000 is
  // tried as /run/user/1000/bus, which must be a socket.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

// Frees the error, if any; true when there was none.
bool succeeded(const PVSecretLibrary& secret, GError* error) {
  if (!error) return true;
  secret.errorFree(error);
  return false;
}

}  // namespace


const PVSecretLibrary* PVSecretServiceStore::Library() { return IsAvailable() ? pvSecretLibrary() : nullptr; }

bool PVSecretServiceStore::IsAvailable() {
  // The first answer is kept for the life of this object, so a service that starts later is not
  // noticed.
  if (!available_) {
    const PVSecretLibrary* secret = hasSessionBus() ? pvSecretLibrary() : nullptr;
    GError* error = nullptr;
    if (secret) {
      // A question the service can answer only when it runs.
      gchar* found = secret->lookupSync(&kSiteSchema, nullptr, &error, "site", "", "kind", "probe", nullptr);
      if (found) secret->passwordFree(found);
    }
    // Finding nothing without an error still means the service answered. The test of secret comes
    // first, because succeeded needs the library.
    available_ = secret && succeeded(*secret, error);
  }
  return *available_;
}

bool PVSecretServiceStore::Store(std::u16string_view site, PVSitePasswordKind kind, std::u16string_view password) {
  const PVSecretLibrary* secret = Library();
  if (!secret) return false;
  // The label is for people to read, as in "(ftp)" at its end; lookups go by the attributes.
  const std::string name = pvToUtf8(site), label = "Quenta site " + name + " (" + kindName(kind) + ")";
  GError* error = nullptr;
  // The call is synchronous, so the converted password lives long enough. The last null ends the
  // attribute arguments.
  const gboolean stored = secret->storeSync(&kSiteSchema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                            pvToUtf8(password).c_str(), nullptr, &error, "site", name.c_str(),
                                            "kind", kindName(kind), nullptr);
  // succeeded stands first so that an error is freed whatever stored holds.
  return succeeded(*secret, error) && stored;
}

std::optional<std::u16string> PVSecretServiceStore::Lookup(std::u16string_view site, PVSitePasswordKind kind) {
  const PVSecretLibrary* secret = Library();
  if (!secret) return std::nullopt;
  GError* error = nullptr;
  gchar* found = secret->lookupSync(&kSiteSchema, nullptr, &error, "site", pvToUtf8(site).c_str(), "kind",
                                    kindName(kind), nullptr);
  // A failed call and a missing password look the same to the caller.
  if (!succeeded(*secret, error) || !found) return std::nullopt;
  // Copied before the library's own string is given back to it.
  std::u16string password = pvFromUtf8(found);
  secret->passwordFree(found);
  return password;
}

void PVSecretServiceStore::Clear(std::u16string_view site, PVSitePasswordKind kind) {
  const PVSecretLibrary* secret = Library();
  if (!secret) return;
  GError* error = nullptr;
  secret->clearSync(&kSiteSchema, nullptr, &error, "site", pvToUtf8(site).c_str(), "kind", kindName(kind), nullptr);
  // Called to free the error; a failed removal is not reported.
  succeeded(*secret, error);
}
