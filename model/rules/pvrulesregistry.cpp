/*
 * Keeps shared, use-counted rules objects and finds, opens, reads and writes the compiled files
 * behind them. Load turns a source path into a compiled name, compares the identity stored in that
 * file with the slots, and only when nothing fits reads the rules and passes them to Register,
 * which settles which object is shared. Callers that counted a use give it back through Release.
 * Rules made in memory carry serials and are looked up separately, by document path and rules
 * name. CheckRulesFile and CompileSchema work on files and leave the slots alone.
 */
#include "model/rules/pvrulesregistry.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "model/rules/pvcompiledrulespath.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesfileio.h"
#include "model/rules/pvrulesheader.h"
#include "model/doctype/pvschemadoctype.h"
#include "model/rules/pvrulesid.h"
#include "schema/pvschemadecltable.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <memory>

namespace {

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  // The sizes must be compared first, because std::equal reads as many characters from b as a
  // holds.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return pvToUpper(x) == pvToUpper(y); });
}

// Null becomes an empty view, so the lookups below treat a null path and an empty one as equal.
std::u16string_view View(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

const char* const kDtdTypes[] = {"DTD"};
const char* const kSchemaTypes[] = {"XMLSchema_1a", "XMLSchema_1b", "ZZXMLSchemaZ"};
constexpr const char* kMachine = "80386";

bool IsAbsolute(std::u16string_view path) { return !path.empty() && path.front() == u'/'; }

// The first readable file of that name along a ';'-separated folder list; an
// absolute name is tested as it stands. Empty when none.
std::u16string FindAlongPath(std::u16string_view name, std::u16string_view folders) {
  if (name.empty()) return {};
  const std::u16string plain(name);
  if (IsAbsolute(name)) return pvFileIsReadable(plain.c_str()) ? plain : std::u16string();
  std::size_t at = 0;
  // For "a;b" the passes start at 0 and 2, and the third start, 4, lies past the size 3 and ends
  // the loop. Empty parts, as in ";b", are skipped.
  while (at <= folders.size()) {
    const std::size_t end = std::min(folders.find(u';', at), folders.size());
    std::u16string folder(folders.substr(at, end - at));
    std::replace(folder.begin(), folder.end(), u'\\', u'/');
    if (!folder.empty()) {
      const std::u16string candidate = folder.back() == u'/' ? folder + plain : folder + u'/' + plain;
      if (pvFileIsReadable(candidate.c_str())) return candidate;
    }
    at = end + 1;
  }
  // The bare name, relative to the current directory, is tried only when no folder list was given
  // at all; a list that should include that directory must name it, as the initial "." does.
  return pvFileIsReadable(plain.c_str()) && folders.empty() ? plain : std::u16string();
}

// The last path component.
std::u16string LastComponent(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

const PVWChar* pvRulesSuffix(bool xml, bool schema) {
  // Without xml the schema flag has no effect.
  if (!xml) return u"rls";
  return schema ? u"rld" : u"rlx";
}

PVWChar* pvCompiledRulesName(const PVWChar* path, bool xml, const PVWChar* declaration) {
  if (!path) return nullptr;
  return pvWcsDup(pvCompiledRulesPath(View(path), xml, View(declaration)).c_str());
}

PVRulesRegistry::~PVRulesRegistry() {
  for (Slot& slot : slots_) delete slot.rules;
}

// The one naming rule of compiled rules (beside the source, or in the
// per-user cache for system folders), with the suffix asked for.
const PVWChar* PVRulesRegistry::CompiledName(const PVWChar* source, const PVWChar* suffix,
                                             const PVWChar* declaration) {
  // Any suffix other than "rls" asks for the XML form of the path; the suffix itself is then put
  // in place of the one that form carries.
  const std::u16string_view wanted = View(suffix);
  std::u16string name = pvCompiledRulesPath(View(source), wanted != u"rls", View(declaration));
  const std::size_t dot = name.find_last_of(u'.');
  const std::size_t slash = name.find_last_of(u'/');
  // A dot counts only within the last component. With "rld", "/a/b.rlx" becomes "/a/b.rld", while
  // "/a.d/b" keeps its folder name and becomes "/a.d/b.rld".
  if (dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash)) name.erase(dot + 1);
  else name += u'.';
  name += wanted;
  lastCompiledName_ = name;
  return lastCompiledName_.c_str();
}

PVInt32 PVRulesRegistry::FindMatching(const PVRulesId& identity, PVUInt8 kind, PVInt32 start) const {
  // A negative start is taken as 0.
  for (std::size_t i = std::size_t(std::max(start, 0)); i < slots_.size(); ++i) {
    const PVRules* rules = slots_[i].rules;
    // The file name is tested besides Matches, so equal rules compiled under two names occupy two
    // slots.
    if (EqualNoCase(rules->GetId().GetRulesFileName(), identity.GetRulesFileName()) &&
        rules->Matches(identity, kind))
      return PVInt32(i);
  }
  return -1;
}

PVInt32 PVRulesRegistry::FindWellFormed(const PVWChar* systemId, const PVWChar* rulesPath, bool flag) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const PVRules* rules = slots_[i].rules;
    const PVRulesId& id = rules->GetId();
    // Only rules with a serial qualify. Rules read from a file and shared as they are never come
    // back here, even when their names fit.
    if (id.IsIssued() && rules->IsWellFormedOnly() == flag && EqualNoCase(id.GetSystemId(), View(systemId)) &&
        EqualNoCase(id.GetRulesFileName(), View(rulesPath)))
      return PVInt32(i);
  }
  return -1;
}

PVInt32 PVRulesRegistry::IndexOf(const PVRules* rules) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].rules == rules) return PVInt32(i);
  return -1;
}

PVInt32 PVRulesRegistry::GetUseCount(const PVRules* rules) const {
  const PVInt32 i = IndexOf(rules);
  return i < 0 ? 0 : slots_[std::size_t(i)].useCount;
}

// Takes ownership of the offered rules: after the call only the returned pointer may be used.
PVRules* PVRulesRegistry::Register(PVRules* rules, const PVWChar* rulesPath, PVUInt8 kind, bool countUse,
                                   bool* registered) {
  if (registered) *registered = false;
  if (!rules) return nullptr;
  // The name must be set before the lookup, since FindMatching compares it.
  if (rulesPath) rules->GetId().SetRulesFileName(rulesPath);
  const PVInt32 i = FindMatching(rules->GetId(), kind, 0);
  if (i < 0) {
    // Without countUse the slot starts at 0 uses and stays until a Release or the end of the
    // registry.
    slots_.push_back({countUse ? 1 : 0, rules});
    if (registered) *registered = true;
    return rules;
  }
  Slot& slot = slots_[std::size_t(i)];
  if (countUse) ++slot.useCount;
  // Offering an object that already sits in the slot must not delete it.
  if (slot.rules != rules) delete rules;
  return slot.rules;
}

void PVRulesRegistry::AddRef(PVRules* rules) {
  const PVInt32 i = IndexOf(rules);
  // Rules that are not registered, null included, are passed over without effect; Release does the
  // same.
  if (i >= 0) ++slots_[std::size_t(i)].useCount;
}

void PVRulesRegistry::Release(PVRules* rules) {
  const PVInt32 i = IndexOf(rules);
  if (i < 0) return;
  Slot& slot = slots_[std::size_t(i)];
  // A count of 2 drops to 1 and the rules stay; 1 drops to 0 and they go. A slot that was never
  // counted drops from 0 to -1 and is removed as well.
  if (--slot.useCount > 0) return;
  // From here on the slot reference is no longer valid, and indices obtained earlier may point to
  // other rules.
  slots_.erase(slots_.begin() + i);
  delete rules;
}

// A later call for the same document and DTD must find the entry this call
// makes, so the entry is registered and looked up under one key: the DTD path
// as given (or the default rules name), not the compiled name built from it.
PVRules* PVRulesRegistry::GetEmptyRules(const PVWChar* documentPath, const PVWChar* dtdPath, PVUInt8 kind) {
  const PVWChar* key = dtdPath ? dtdPath : defaultRulesName_.c_str();
  const PVInt32 i = FindWellFormed(documentPath, key, true);
  if (i >= 0) {
    ++slots_[std::size_t(i)].useCount;
    return slots_[std::size_t(i)].rules;
  }
  auto* rules = new PVRules;
  rules->SetKind(kind);
  // FindWellFormed asks for a serial, this document path and the well-formed flag. If one of them
  // were not set, the next call for the same document would build new rules instead of sharing
  // these.
  rules->GetId().AssignSerial();
  rules->GetId().SetSystemId(documentPath);
  rules->SetWellFormedOnly(true);
  return Register(rules, key, kind, true);
}

bool pvCompileDtd(const PVWChar* dtdPath, const PVWChar* extra, const PVWChar* doctypeName,
                  const PVWChar* publicId, const PVWChar* systemId, bool xml, PVWChar** compiledName) {
  if (compiledName) *compiledName = nullptr;
  PVWChar* name = pvCompiledRulesName(dtdPath, xml);
  if (!name) return false;
  // The compile step is a replaceable function. When none is installed the result is false, though
  // the name has been built.
  const auto compile = pvRulesFileIO().compileDtd;
  const bool ok = compile && compile(dtdPath, extra, name, xml, doctypeName, publicId, systemId);
  // The name is handed over even when the compile failed, so the caller must free it in that case
  // too.
  if (compiledName)
    *compiledName = name;
  else
    pvFree(name);
  return ok;
}

PVFileStream* PVRulesRegistry::OpenCompiled(const PVWChar* path, bool schema, bool report) {
  if (schema) return pvOpenSignedFile(path, kSchemaTypes, 3, "3.1", 4, 4, kMachine, report);
  return pvOpenSignedFile(path, kDtdTypes, 1, "3.0", 3, 4, kMachine, report);
}

PVFileStream* PVRulesRegistry::OpenRulesFile(const PVWChar* name, bool, bool schema, bool report) {
  if (!name) return nullptr;
  std::u16string folders = searchPath_;
  // The default name is recognized by exact comparison, case included. With no default folders the
  // joined list starts with ';', and that empty part is skipped.
  if (!defaultRulesName_.empty() && View(name) == defaultRulesName_) folders = defaultFolders_ + u";" + searchPath_;
  const std::u16string found = FindAlongPath(View(name), folders);
  // A file that is not found gives null even with report, which concerns only the opening of a
  // file that was found.
  if (found.empty()) return nullptr;
  return OpenCompiled(found.c_str(), schema, report);
}

PVRules* PVRulesRegistry::ReadRules(PVStream& stream, PVUInt8 kind, bool schema, const PVWChar* ctmPath,
                                    const PVWChar* rulesPath, bool keepCtm) {
  auto rules = std::make_unique<PVRules>(schema ? static_cast<PVDocType*>(new PVSchemaDocType) : nullptr);
  rules->SetKind(kind);
  rules->ReadCompiled(stream, ctmPath, rulesPath, keepCtm);
  return rules.release();
}

bool PVRulesRegistry::ReadIdentityOf(const PVWChar* compiledPath, PVRulesId& out) {
  std::unique_ptr<PVFileStream> stream(OpenCompiled(compiledPath, false, false));
  if (!stream) return false;
  const std::unique_ptr<PVRulesId> id = pvReadRulesIdentity(*stream, false);
  if (!id) return false;
  // Only the stored parts are carried over; the customization path and the location of out keep
  // their values.
  out.SetTimeStamp(id->GetTimeStamp());
  out.SetTimeStampNanos(id->GetTimeStampNanos());
  for (int i = 0; i < 4; ++i) out.SetCheckSum(i, id->GetCheckSum(i));
  out.SetDocTypeName(id->GetDocTypeName());
  out.SetPublicId(id->GetPublicId());
  out.SetSystemId(id->GetSystemId());
  out.SetRulesFileName(id->GetRulesFileName());
  return true;
}

std::u16string PVRulesRegistry::SourceOf(const PVWChar* compiledPath, bool schema) {
  std::unique_ptr<PVFileStream> stream(OpenCompiled(compiledPath, schema, false));
  if (!stream) return {};
  const std::unique_ptr<PVRulesHeader> header = pvReadRulesHeader(*stream, false);
  if (!header) return {};
  // A damaged source list throws. The failure is discarded here, so the caller sees the same empty
  // result as for a file without sources.
  try {
    const std::vector<PVRulesSource> sources = pvReadSourceList(*stream, *header);
    return sources.empty() ? std::u16string() : sources.front().path;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return {};
  }
}

PVInt32 PVRulesRegistry::FindLoadedFile(const PVWChar* compiledName, bool xml, bool schema) {
  // Reads just the recorded identity, which is much less work than loading the rules, and leaves
  // the slots unchanged.
  std::unique_ptr<PVFileStream> stream(OpenRulesFile(compiledName, xml, schema, false));
  if (!stream) return -1;
  const std::unique_ptr<PVRulesId> id = pvReadRulesIdentity(*stream, false);
  if (!id) return -1;
  // The name under which the file was found, which may have a search folder in front of
  // compiledName. Load registers rules under this name, so this is the one to compare.
  const std::u16string fileName = stream->GetName();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const PVRules* rules = slots_[i].rules;
    // Rules with a serial are left out: a well-formed copy keeps the file name of its original but
    // has had its content model relaxed. A name alone is not enough either; the rules must also
    // match the identity the file holds now.
    if (!rules->GetId().IsIssued() && EqualNoCase(rules->GetId().GetRulesFileName(), fileName) &&
        rules->Matches(*id, rules->GetKind()))
      return PVInt32(i);
  }
  return -1;
}

PVRules* PVRulesRegistry::Load(const PVWChar* source, const PVWChar* ctmPath, bool xml, bool schema, bool countUse,
                               const PVWChar* rulesPath, bool* registered, bool keepCtm,
                               const PVWChar* declaration) {
  if (registered) *registered = false;
  if (!source) return nullptr;
  // Copied into a string of its own, because the next CompiledName call overwrites the buffer
  // behind the pointer.
  const std::u16string name = CompiledName(source, pvRulesSuffix(xml, schema), declaration);
  const PVInt32 loaded = FindLoadedFile(name.c_str(), xml, schema);
  if (loaded >= 0) {
    PVRules* rules = slots_[std::size_t(loaded)].rules;
    if (countUse) AddRef(rules);
    return rules;
  }
  std::unique_ptr<PVFileStream> stream(OpenRulesFile(name.c_str(), xml, schema, false));
  if (!stream) return nullptr;
  const PVInt64 start = stream->Tell();
  const std::u16string fileName = stream->GetName();
  // Here a damaged header or identity throws, whereas FindLoadedFile above passed over it in
  // silence and gave -1.
  if (std::unique_ptr<PVRulesId> id = pvReadRulesIdentity(*stream, true)) {
    // FindMatching compares file names, so the recorded name gives way to the one the file was
    // found under, the name registered rules carry.
    id->SetRulesFileName(fileName.c_str());
    const PVInt32 i = FindMatching(*id, xml ? 1 : 0, 0);
    if (i >= 0) {
      PVRules* rules = slots_[std::size_t(i)].rules;
      if (countUse) AddRef(rules);
      return rules;
    }
  }
  // Reading the identity moved the stream; the rules are read from just after the signature line,
  // where the header begins.
  stream->SeekTo(start);
  PVRules* rules = ReadRules(*stream, xml ? 1 : 0, schema, ctmPath, rulesPath, keepCtm);
  if (!rules) return nullptr;
  // Register may delete the rules just read and return an equal object, so only result is used
  // from here on.
  PVRules* result = Register(rules, fileName.c_str(), xml ? 1 : 0, countUse, registered);
  if (rulesPath) result->GetId().SetLocation(rulesPath);
  return result;
}

PVRules* PVRulesRegistry::LoadDefault(bool countUse) {
  // Without a default name there is nothing to load. Otherwise the default rules are read as an
  // XML DTD, with the suffix "rlx".
  if (defaultRulesName_.empty()) return nullptr;
  return Load(defaultRulesName_.c_str(), nullptr, true, false, countUse);
}

bool PVRulesRegistry::IsDefaultRules(const PVRules* rules) {
  if (!rules || defaultRulesName_.empty()) return false;
  // The suffix follows the kind of the rules asked about: kind 0 looks for "rls", others for
  // "rlx". Nothing is loaded, so the answer is false when the default file cannot be opened or its
  // rules are not registered.
  const std::u16string name = CompiledName(defaultRulesName_.c_str(), pvRulesSuffix(rules->GetKind() != 0, false));
  const PVInt32 i = FindLoadedFile(name.c_str(), rules->GetKind() != 0, false);
  return i >= 0 && slots_[std::size_t(i)].rules == rules;
}

PVRules* PVRulesRegistry::GetById(const PVRulesId& identity, PVUInt8 kind, bool schema, bool countUse,
                                  bool keepCtm) {
  // Rules already registered are returned without touching the disk; the file is opened only when
  // no slot matches.
  const PVInt32 i = FindMatching(identity, kind, 0);
  if (i >= 0) {
    PVRules* rules = slots_[std::size_t(i)].rules;
    if (countUse) AddRef(rules);
    return rules;
  }
  std::unique_ptr<PVFileStream> stream(OpenRulesFile(identity.GetRulesFileName(), kind != 0, schema, false));
  if (!stream) return nullptr;
  PVRules* rules = ReadRules(*stream, kind, schema, identity.GetCtmPath(), nullptr, keepCtm);
  if (!rules) return nullptr;
  // Registered under the path where the file was found rather than the name in the identity, so
  // that FindLoadedFile can recognize the rules later.
  const std::u16string fileName = stream->GetName();
  return Register(rules, fileName.c_str(), kind, countUse);
}

namespace {

// A compiled schema of another format than this program writes is stale
// whatever its sources say (older records lack what later versions keep).
bool IsCurrentSchemaRecord(PVStream& stream, const PVRulesHeader& header) {
  try {
    // The offset comes from the file and may not be reachable. A failed seek counts as not
    // current, which leads to a rebuild instead of an error.
    stream.SeekTo(header[kPVElementsSlot]);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
  return PVSchemaDeclTable::IsCurrentRecord(stream);
}

}  // namespace

bool PVRulesRegistry::CheckRulesFile(const PVWChar* source, bool xml, bool schema, const PVWChar* declaration) {
  if (!source) return false;
  const std::u16string name = CompiledName(source, pvRulesSuffix(xml, schema), declaration);
  std::unique_ptr<PVFileStream> stream(OpenRulesFile(name.c_str(), xml, schema, false));
  if (!stream) return false;
  const std::unique_ptr<PVRulesHeader> header = pvReadRulesHeader(*stream, false);
  if (!header) return false;
  // Without its source to build it from, a record of any format is read.
  if (name == View(source) || FindAlongPath(View(source), searchPath_).empty()) return true;
  // From here on the source can be found, so a rebuild is possible. The format test applies to
  // schemas only; DTD rules are judged by their source list alone.
  if (schema && !IsCurrentSchemaRecord(*stream, *header)) return false;
  return !pvRulesAreStale(*stream, *header);
}

PVRules* PVRulesRegistry::GetWellFormedCopy(PVRules* rules, const PVWChar* documentPath, PVUInt8 kind) {
  if (!rules) return nullptr;
  const std::u16string path(View(rules->GetId().GetRulesFileName()));
  // One relaxed copy serves a document path and rules file together, so a second request only adds
  // a use.
  const PVInt32 i = FindWellFormed(documentPath, path.c_str(), true);
  if (i >= 0) {
    PVRules* found = slots_[std::size_t(i)].rules;
    AddRef(found);
    return found;
  }
  std::unique_ptr<PVFileStream> stream(OpenRulesFile(path.c_str(), kind != 0, false, true));
  // When the recorded path no longer leads to the file, its bare name is tried along the search
  // path: "/old/a.rlx" is then looked for as "a.rlx".
  if (!stream) stream.reset(OpenRulesFile(LastComponent(path).c_str(), kind != 0, false, true));
  if (!stream) return nullptr;
  PVRules* copy = ReadRules(*stream, kind, false, rules->GetId().GetCtmPath(), nullptr, false);
  if (!copy) return nullptr;
  // The serial must come before Register. With the identity read from the file, the copy could
  // match the original; Register would then delete the copy and return the original, and the
  // changes below would relax rules that other documents share.
  copy->GetId().AssignSerial();
  copy = Register(copy, path.c_str(), kind, true);
  // These two values complete the key by which FindWellFormed finds the copy next time.
  copy->GetId().SetSystemId(documentPath);
  copy->SetWellFormedOnly(true);
  PVDocType* docType = copy->GetDocType();
  // Elements declared empty stay so; the others accept any content, which lifts the content rules
  // while keeping the declared elements.
  for (PVInt16 id = 0; id < docType->GetElementCount(); ++id)
    if (docType->GetContentKind(id) != kPVContentEmpty) docType->SetContentKind(id, kPVContentAny);
  return copy;
}

namespace {

// The compiled record of a loaded schema: signature, header, identity, the
// table's record and the source list; the header is written again at the end
// with the offsets now known.
void WriteCompiledSchema(PVFileStream& out, const PVSchemaDeclTable& table, const std::u16string& compiledName,
                         const std::vector<std::u16string>& documentsRead) {
  // Version, tag and machine must agree with what OpenCompiled accepts for schemas, or the file
  // could not be opened again.
  out.SetVersion(4);
  out.WriteSignature(PVSchemaDeclTable::GetFormatTag(), "3.1", 4, "80386");
  const PVInt64 headerAt = out.Tell();
  PVRulesHeader header{};
  // Zeros hold the place of the header, so the identity starts 64 bytes after headerAt. The
  // offsets are positions in the whole file, signature line included.
  out.WriteArray(header.data(), header.size());
  header[kPVRulesIdSlot] = PVUInt32(out.Tell());
  const std::size_t slash = compiledName.find_last_of(u'/');
  const std::u16string fileName = slash == std::u16string::npos ? compiledName : compiledName.substr(slash + 1);
  PVRulesId id;
  // Only the last component is recorded, "b.rld" for "/a/b.rld". The time stamp keeps its initial
  // 0xFFFFFFFF, so the identity never passes for one with a serial.
  id.SetRulesFileName(fileName.c_str());
  id.SetSystemId(fileName.c_str());
  id.SetDocTypeName(table.GetDefaultRootName().c_str());
  id.WriteTo(out);
  header[kPVElementsSlot] = PVUInt32(out.Tell());
  table.Write(out);
  header[kPVSourceListSlot] = pvWriteSourceList(documentsRead, out);
  // Only now are the three offsets known; the slots not set here stay zero.
  out.SeekTo(headerAt);
  out.WriteArray(header.data(), header.size());
}

}  // namespace

bool PVRulesRegistry::CompileSchema(const PVWChar* schemaPath, PVSchemaResolver* resolver) {
  if (!schemaPath) return false;
  PVSchemaDeclTable table;
  std::vector<std::u16string> documentsRead;
  // The main document comes first, by its full path.
  if (!table.Load(schemaPath, schemaPath, resolver, &documentsRead)) return false;
  // Reached only after the schema was read in full, so a schema with errors leaves an earlier
  // compiled file as it was.
  const std::u16string compiledName = CompiledName(schemaPath, u"rld");
  // The per-user cache may not exist yet.
  if (const std::size_t slash = compiledName.find_last_of(u'/'); slash != std::u16string::npos && slash > 0)
    pvMakeDirectoryTree(compiledName.substr(0, slash).c_str());
  try {
    PVFileStream out(compiledName.c_str(), PVStream::kCreateUpdateBinary);
    WriteCompiledSchema(out, table, compiledName, documentsRead);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    // The stream is destroyed before this handler runs. The partial file has to go, as its header
    // may still be the zeros written first.
    pvDeleteFile(compiledName.c_str());
    return false;
  }
  return true;
}

PVRulesRegistry& pvRulesRegistry() {
  // Created at the first call and destroyed at program exit, when rules still registered are
  // deleted.
  static PVRulesRegistry registry;
  return registry;
}
