#include "parser/builders/pvdoctypebuilder.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvnameresolve.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/customization/pvctmreader.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesfileio.h"
#include "model/rules/pvrulesheader.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/builders/pvdoctypefromparser.h"
#include "parser/builders/pvdoctypekey.h"
#include "parser/dtd/pvdtdlayers.h"
#include "parser/dtd/pventities.h"
#include "parser/catalogs/pvcatalogschemaresolver.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/rulesfile/pvrulesfileio.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvtablesinstep.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr PVInt32 kNoDocumentType = 0;

// XML unless the concrete syntax in force omits tags or the document
// carries an SGML declaration (DocBook SGML's says OMITTAG NO and is SGML).
bool IsXml() { return !sgmlDocument(); }

// The declaration file the DTD is read under, which names its rules too;
// null under the defaults or a declaration of the document's own.
const PVWChar* DeclarationFile() {
  const std::u16string& path = sgmlDeclarationFilePath();
  return path.empty() ? nullptr : path.c_str();
}

// The parser's schema loader while a document opens on this road.
bool LoadSchemaEntry(PVEntityDef* record) {
  auto* builder = dynamic_cast<PVDocTypeBuilder*>(gCurrentBuilder);
  return builder && builder->LoadSchema(record);
}

std::u16string textOf(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

struct HeapText {
  PVWChar* text;
  ~HeapText() { pvFree(text); }
};

}  // namespace

void PVDocTypeBuilder::InitParser() {
  pvInstallRulesFileIO();
  sgmlSetParseOptions(validating_, false, true, false, false);
  if (!sgmlInitParser(1)) pvThrowFailure(pvGetFailure());
  gParseOptions.validating = validating_;
  gParseOptions.fragment = false;
  gParseOptions.undeclaredElementsTaken = true;
  gParserCallbacks.import.loadSchema = LoadSchemaEntry;
  customizationAsked_ = false;
}

void PVDocTypeBuilder::FindTypeCustomization(PVEntityDef& record) {
  if (customizationAsked_) return;
  customizationAsked_ = true;
  PVDocTypeResourceSource* source = pvDocTypeResourceSource();
  if (!source) return;
  const bool schema = record.kind == kEntitySchema;
  const PVDocTypeKey key{textOf(record.name), schema ? PVDocTypeKey::kSchema : PVDocTypeKey::kDtd,
                         textOf(record.publicId), textOf(record.systemId), DocumentUrl()};
  std::shared_ptr<PVDocTypeResources> found;
  try {
    found = source->FindCustomization(key);
    // Only a type read from a local file has a package beside it.
    const std::optional<std::u16string> local = record.fileName ? pvLocalFileOf(record.fileName) : std::nullopt;
    if (!found && local) found = source->OpenSiblingPackage(*local);
  } catch (Failure* failure) {
    // A source that fails leaves the type to its own files.
    pvDiscardFailure(failure);
    return;
  }
  if (!found) return;
  GetDocument()->SetDocTypeResources(found);
  std::optional<std::u16string> file = found->FindResource(schema ? u"QUENTA_SCHEMA_RULES" : u"QUENTA_XML_RULES");
  if (!file || file->empty()) file = found->FindResource(schema ? u"XML_SCHEMA" : u"XML_DTD");
  if (!file || file->empty()) return;
  sgmlFreeAndClear(record.fileName);
  record.fileName = sgmlStrDup(file->c_str(), "DTD file name");
}

bool PVDocTypeBuilder::LoadSchema(PVEntityDef* record) {
  SetInProlog(false);
  if (!record) return false;
  namedSchema_ = true;
  FindTypeCustomization(*record);
  // The schema is read as a local file, whether found as a path or a file URL.
  const std::optional<std::u16string> local = record->fileName ? pvLocalFileOf(record->fileName) : std::nullopt;
  if (!local || !pvIsRegularFile(local->c_str())) sgmlFatalError(202, record->systemId ? record->systemId : u"");
  sgmlFreeAndClear(record->fileName);
  record->fileName = sgmlStrDup(local->c_str(), "schema file name");
  // The compiled file is read as long as it is current; a schema that cannot
  // be compiled (the user was told why) ends the parse with its fatal
  // "cannot be loaded".
  PVRulesRegistry& registry = pvRulesRegistry();
  if (!registry.CheckRulesFile(record->fileName, true, true)) {
    PVCatalogSchemaResolver resolver;
    if (!registry.CompileSchema(record->fileName, &resolver)) return false;
  }
  ReadCompiledRules(record);
  return true;
}

void PVDocTypeBuilder::GetDefaultDocumentType(PVWChar* buffer, PVInt32 size) {
  const PVWChar* schema = GetDocument()->GetSchemaPath();
  if (!schema || !buffer || size <= 0) {
    PVDocBuilder::GetDefaultDocumentType(buffer, size);
    return;
  }
  const std::u16string_view path = std::u16string_view(schema).substr(0, std::size_t(size - 1));
  std::copy(path.begin(), path.end(), buffer);
  buffer[path.size()] = 0;
}

bool PVDocTypeBuilder::IsCompiledRules(PVEntityDef* record) {
  if (record && record->kind == kEntityDoctype && record->fileName && !GetDocument()->GetRules())
    FindTypeCustomization(*record);
  if (!record || GetDocument()->GetInternalSubset()) return PVDocBuilder::IsCompiledRules(record);
  if (GetDocument()->GetRules()) return PVDocBuilder::IsCompiledRules(record);
  // The parser asks again once it has located the DTD's file.
  if (record->kind != kEntityDoctype || !record->fileName) return false;
  try {
    PVRulesRegistry& registry = pvRulesRegistry();
    rulesXml_ = IsXml();
    if (registry.CheckRulesFile(record->fileName, rulesXml_, false, DeclarationFile())) return true;
    if (!rulesXml_ || gXmlDeclared) return false;
    rulesXml_ = false;
    return registry.CheckRulesFile(record->fileName, false, false, DeclarationFile());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    sgmlFatalError(204, nullptr);
  }
  return false;
}

bool PVDocTypeBuilder::AttachRegistered(const PVWChar* dtdPath, PVEntityDef* record) {
  PVRules* rules = nullptr;
  bool readNow = false;
  try {
    const bool schema = record && record->kind == kEntitySchema;
    rules = pvRulesRegistry().Load(dtdPath, nullptr, schema || (rulesXml_ && IsXml()), schema, false, nullptr,
                                   &readNow, false, DeclarationFile());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    rules = nullptr;
  }
  if (!rules) return false;
  rulesReadNow_ = readNow;
  if (record) TakeDocTypeDecl(*record);
  // The document may share rules that another document loaded: the parser
  // takes their tables from the compiled file, with what the document type
  // has gained since. Rules read just now were read into the parser's own
  // tables (the parse is active), which hold the file already.
  // A schema's record holds no parser tables: they are filled from its
  // document type as the rules are attached.
  const bool schema = rules->GetDocType()->GetKind() == PVDocType::kSchema;
  if (!schema && (!readNow || !pvRulesFileIO().readTables)) readRulesFile(rules->GetRulesPath());
  rules->GetDocType()->ActivateForParser();
  AttachRules(rules);
  NameCustomization(dtdPath);
  return true;
}

void PVDocTypeBuilder::NameCustomization(const PVWChar* dtdPath) {
  PVRules* rules = GetDocument()->GetRules();
  if (!rules || !dtdPath || !*dtdPath) return;
  try {
    rules->AdoptCustomization(pvCustomizationNameOfDtd(dtdPath, IsXml()));
  } catch (Failure* failure) {
    // A customization file that cannot be read leaves the type uncustomized.
    pvDiscardFailure(failure);
  }
}

void PVDocTypeBuilder::ReadCompiledRules(PVEntityDef* record) {
  SetInProlog(false);
  if (!record) return;
  if (GetDocument()->GetRules()) {
    PVDocBuilder::ReadCompiledRules(record);
    return;
  }
  if (!record->fileName || !AttachRegistered(record->fileName, record)) sgmlFatalError(kNoDocumentType, nullptr);
}

void PVDocTypeBuilder::DtdComplete(PVEntityDef* record) {
  if (GetDocument()->GetRules()) return;
  // A document with a DTD of its own (an internal subset) keeps its rules in memory.
  if (!record || !record->fileName || GetDocument()->GetInternalSubset()) {
    PVDocBuilder::DtdComplete(record);
    rulesReadNow_ = GetDocument()->GetRules() != nullptr;
    if (record) NameCustomization(record->fileName);
    return;
  }
  HeapText rulesPath{pvCompiledRulesName(record->fileName, IsXml(), DeclarationFile())};
  bool written = false;
  try {
    // The DTD is the source whose time decides when the rules are stale.
    ruleFileListClear();
    ruleFileListAdd(pvFileStamp(record->fileName), record->fileName);
    writeRulesFile(rulesPath.text, nullptr);
    written = true;
  } catch (Failure* failure) {
    // A rules file that cannot be written costs only the sharing.
    pvDiscardFailure(failure);
  }
  // The rules come from the file just written, and the parser goes on with
  // its tables: the file numbers elements in its own order, which every
  // later document of this type shares.
  if (written && AttachRegistered(record->fileName, record)) return;
  if (!written || !RegisterParsedDtd(rulesPath.text, record)) {
    PVDocBuilder::DtdComplete(record);
    rulesReadNow_ = GetDocument()->GetRules() != nullptr;
  }
}

// The parser holds the DTD just read: the rules are made from its tables and
// registered under the file just written, as reading that file would.
bool PVDocTypeBuilder::RegisterParsedDtd(const PVWChar* rulesPath, PVEntityDef* record) {
  auto rules = std::make_unique<PVRules>(pvCompiledDocTypeFromParserTables());
  if (!pvRulesRegistry().ReadIdentityOf(rulesPath, rules->GetId())) return false;
  rules->SetKind(IsXml() ? 1 : 0);
  rules->SetPaths(rulesPath, nullptr);
  PVDocType* docType = rules->GetDocType();
  docType->ResetPreserveSpaceElements();
  PVCtmReader(*rules).ReadFile(rules->GetUxPath(), rules->GetCtmPath());
  const PVWChar* ctm = rules->GetCtmPath();
  if (!ctm || !pvIsRegularFile(ctm)) docType->ApplyDefaultPrettyPrint(true);
  TakeDocTypeDecl(*record);
  bool registered = false;
  AttachRules(pvRulesRegistry().Register(rules.release(), rulesPath, IsXml() ? 1 : 0, false, &registered));
  rulesReadNow_ = registered;
  NameCustomization(record->fileName);
  return true;
}

ElementId PVDocTypeBuilder::UnknownElement(const PVWChar* name) {
  PVDocType* docType = DocType();
  if (!docType || docType->GetKind() != PVDocType::kCompiled) return -1;
  return pvAddElementInStep(*docType, name, true);
}

AttrIndex PVDocTypeBuilder::FindUndeclaredAttribute(const PVWChar* name, ElementId element) {
  // Only an undeclared element takes in attributes: the DTD's own elements
  // keep the attributes it declares.
  PVDocType* docType = DocType();
  if (!docType || !docType->IsAddedElement(element) || !docType->IsUndeclaredElement(element)) return -1;
  return pvAddAttributeInStep(*docType, element, name);
}

bool PVDocTypeBuilder::ReportMessage(PVInt32 code, PVInt32 severity, PVInt32, PVInt32, const PVWChar* message,
                                     const PVWChar* extra, const PVWChar* detail) {
  return GetDocument()->ReportMessage(0, severity, code, message, nullptr, message, extra, detail);
}
