#include "parser/input/pvprocessstart.h"

#include "base/encoding/pvcharcodec.h"
#include "base/encoding/pvfileencoding.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvrc.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvelementscopestack.h"
#include "parser/input/pvlookuplog.h"
#include "parser/rulesfile/pvrulesfileio.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/win/pvstartupmessages.h"

#include <cstdlib>

namespace {

bool gStarted = false;

void constructBaseObjects() {
  (void)pvCachedMessageCount();
  // The first look-up builds the whole codec list in its order.
  (void)pvFindCodec(PVFileEncoding::SingleByte);
}

void startConfiguration() {
  // The library's state exists before its release is registered, so that
  // closerc runs while the state is still alive.
  (void)rcIsInitialised();
  std::atexit(closerc);
}

void constructModelObjects() { (void)pvRulesRegistry(); }

void constructParserObjects() {
  (void)pvElementScopeStack();
  (void)pvDefaultCatalog();
  (void)pvLookupLog();
}

// The model does not depend on the parser: the parser side fills its hooks.
void installParserEntries() {
  pvInstallRulesFileIO();
  pvInstallValidationRun();
}

}  // namespace

void pvStartProcess() {
  if (gStarted) return;
  gStarted = true;
  constructBaseObjects();
  startConfiguration();
  constructModelObjects();
  constructParserObjects();
  installParserEntries();
  pvRegisterStartupMessages();
}

bool pvProcessStarted() { return gStarted; }
