#include "parser/rulesfile/pvrulesfileio.h"

#include "base/core/pvfailure.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesfileio.h"
#include "model/rules/pvrulesheader.h"
#include "parser/builders/pvdoctypefromparser.h"
#include "parser/builders/pventitysetsfromparser.h"
#include "parser/input/pvparserstate.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvtablesinstep.h"

namespace {

// A parser set up for work outside a parse, and cleaned up again.
class ParserSession {
public:
  ParserSession() : own_(!gParserActive) {
    if (own_ && !sgmlInitParser(1)) pvThrowFailure(pvGetFailure());
  }
  ~ParserSession() {
    if (own_ && gParserActive) sgmlCleanupParser();
  }
  ParserSession(const ParserSession&) = delete;
  ParserSession& operator=(const ParserSession&) = delete;

private:
  bool own_;
};

// The file's tables become the parser's (also the SGML declaration and the
// entity sets), and a copy of them the rules object's document type.
void readTables(const PVWChar* rulesPath, PVRules& rules) {
  ParserSession session;
  readRulesFile(rulesPath);
  PVCompiledDocType* docType = pvCompiledDocTypeFromParserTables();
  rules.ReplaceDocType(docType);
  rules.SetEntitySets(pvEntitySetsFromParserTables());
  docType->SetCaseSensitive(!(gSGMLDec && gSGMLDec->namecaseGeneral));
}

// Compiling parses the DTD with the parser of its own, so it is refused while
// a document is being parsed.
bool compileDtd(const PVWChar* dtdPath, const PVWChar* extra, const PVWChar* rulesPath, bool,
                const PVWChar* doctypeName, const PVWChar* publicId, const PVWChar* systemId) {
  if (gParserActive || extra) return false;
  setRulesIdPresets(doctypeName, publicId, systemId);
  bool ok = false;
  try {
    ParserSession session;
    ok = compileDtdFile(dtdPath, nullptr, rulesPath, nullptr);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    ok = false;
  }
  setRulesIdPresets(nullptr, nullptr, nullptr);
  return ok;
}

}  // namespace

void pvInstallRulesFileIO() {
  PVCompiledDocType::SetParserActivator(pvBringParserTablesInStep);
  PVRulesFileIO io;
  io.readTables = readTables;
  io.compileDtd = compileDtd;
  pvSetRulesFileIO(io);
}
