// The datatype module: the datatype library and Xerces-C behind the
// program's interface to them (DatatypeValidatorLib/pvdatatypemodule.h).
#include "DatatypeValidatorLib/module/pvdvlibrary.h"
#include "base/core/pvmessages.h"

namespace {

PVDatatypeMessageSource gMessages = nullptr;

}  // namespace

// The library reads its texts through pvLoadMessage; in the module that is
// the program's catalog, lent when the library is opened, not a second
// catalog of the module's own.
const PVWChar* pvLoadMessage(PVUInt16 number) { return gMessages ? gMessages(number) : u""; }

extern "C" __attribute__((visibility("default"))) PVDatatypeLibrary* pvOpenDatatypeLibrary(
    int version, PVDatatypeMessageSource messages) {
  if (version != kDatatypeLibraryVersion || !messages) return nullptr;
  gMessages = messages;
  // Kept for the rest of the process, as the module is.
  static PVDvLibrary* const library = new PVDvLibrary;
  return library;
}
