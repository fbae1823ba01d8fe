/*
 * Loads a compiled document type and manages the customization laid over it. ReadCompiled follows
 * the header's slots to the identity, declaration text and tables, settles the companion paths and
 * then reads the customization, which needs the document type filled first. Reloading clears that
 * layer and reads it again, falling back on the shipped file when the rules have no file of their
 * own. Construction and ReplaceDocType keep the document type non-null, which the other methods
 * count on.
 */
#include "model/rules/pvrules.h"

#include "platform/text/pvutf.h"
#include "base/streams/pvfilesys.h"
#include "base/streams/pvstream.h"
#include "base/streams/pvrecordbuffer.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/customization/pvctmreader.h"
#include "model/customization/pvctmwriter.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/rules/pvrulesfileio.h"
#include "model/rules/pvrulesheader.h"
#include "model/doctype/pvschemadoctype.h"

#include <cstdio>

PVRules::PVRules() : PVRules(new PVCompiledDocType) {}

PVRules::PVRules(PVDocType* docType) : docType_(docType ? docType : new PVCompiledDocType) {}

PVRules::~PVRules() {
  // The document type is destroyed while the temporary file still exists.
  docType_.reset();
  if (!tempFile_.empty()) std::remove(pvToUtf8(tempFile_).c_str());
}

void PVRules::TakeDocType(PVRules& other) {
  if (&other == this || !other.docType_) return;
  // The other object is left with a null document type; it needs ReplaceDocType before any method
  // that goes through docType_.
  docType_ = std::move(other.docType_);
}

void PVRules::ReplaceDocType(PVDocType* docType) {
  if (docType) docType_.reset(docType);
}

bool PVRules::IsWellFormedOnly() const { return docType_->IsWellFormedOnly(); }
void PVRules::SetWellFormedOnly(bool flag) { docType_->SetWellFormedOnly(flag); }

namespace {
// The path with its suffix replaced (a path without one gains it).
std::u16string Companion(const std::u16string& path, const char16_t* suffix) {
  const std::size_t dot = path.find_last_of(u'.');
  const std::size_t slash = path.find_last_of(u'/');
  // "/a/book.rls" gives "/a/book.ctm", while "/a.d/book" has no suffix and gives "/a.d/book.ctm".
  const bool hasSuffix = dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash);
  return (hasSuffix ? path.substr(0, dot) : path) + suffix;
}
}  // namespace

void PVRules::DerivePaths(const PVWChar* explicitCtm) {
  if (rulesPath_.empty()) return;
  // Fills in only paths that are still empty, so repeated calls leave earlier choices alone.
  if (ctmPath_.empty()) ctmPath_ = explicitCtm ? explicitCtm : Companion(rulesPath_, u".ctm");
  if (uxPath_.empty()) uxPath_ = Companion(rulesPath_, u".ux");
}

void PVRules::SetPaths(const PVWChar* rulesPath, const PVWChar* ctmPath) {
  rulesPath_ = rulesPath ? rulesPath : u"";
  ctmPath_.clear();
  uxPath_.clear();
  DerivePaths(ctmPath);
}

void PVRules::SetOnLoadScript(const PVWChar* lang, const PVWChar* script) {
  onLoadLang_ = lang ? lang : u"";
  onLoadScript_ = script ? script : u"";
}

void PVRules::ReadSgmlDeclText(PVStream& stream) {
  const PVInt32 count = stream.ReadInt32();
  // Version 3 stores one byte per character, other versions two. The product is formed in 64 bits
  // so a large count cannot overflow, and is checked before anything is allocated.
  const bool narrow = stream.GetVersion() == 3;
  stream.CheckStoredLength(PVInt64(count) * (narrow ? 1 : 2));
  sgmlDeclText_.assign(std::size_t(count), u'\0');
  if (!narrow) {
    stream.ReadArray(sgmlDeclText_.data(), sgmlDeclText_.size());
    return;
  }
  std::string bytes(std::size_t(count), '\0');
  stream.ReadArray(bytes.data(), bytes.size());
  // Going through unsigned char turns byte 0xE9 into U+00E9 instead of a sign-extended 0xFFE9.
  for (std::size_t i = 0; i < bytes.size(); ++i) sgmlDeclText_[i] = char16_t(static_cast<unsigned char>(bytes[i]));
}

void PVRules::ReadCompiled(PVStream& stream, const PVWChar* ctmPath, const PVWChar* rulesPath, bool keepCtm) {
  // With reporting on, a bad header throws, so the pointer is not null here.
  const std::unique_ptr<PVRulesHeader> header = pvReadRulesHeader(stream, true);
  const PVRulesHeader& h = *header;
  // A slot of 0 means the part is absent, and the members keep what they had.
  if (h[kPVRulesIdSlot]) {
    stream.SeekTo(h[kPVRulesIdSlot]);
    id_.ReadFrom(stream);
  }
  if (h[kPVSgmlTextSlot]) {
    stream.SeekTo(h[kPVSgmlTextSlot]);
    ReadSgmlDeclText(stream);
  }
  const std::u16string fileName = stream.GetName();
  if (docType_->GetKind() == PVDocType::kSchema) {
    // A schema's table is the record of the elements slot.
    if (!h[kPVElementsSlot]) stream.ThrowDamaged();
    stream.SeekTo(h[kPVElementsSlot]);
    // Read value by value: from a copy of its bytes, not a file call each.
    PVRecordBuffer record = PVRecordBuffer::RestOf(stream);
    static_cast<PVSchemaDocType&>(*docType_).Read(record);
  } else if (const auto read = pvRulesFileIO().readTables) {
    // The reader gets the file name, not this stream; when none is installed the tables stay
    // unread.
    read(fileName.c_str(), *this);
  }
  docType_->SetTablesFlag(false);
  docType_->ResetPreserveSpaceElements();

  SetPaths(rulesPath ? rulesPath : fileName.c_str(), ctmPath);
  // Replaced only after the companions were derived: with rulesPath "/w/a.rls" and a stream named
  // "/tmp/x.rls", customization comes from "/w/a.ctm" but the rules path kept is "/tmp/x.rls".
  rulesPath_ = fileName;
  PVCtmReader(*this).ReadFile(GetUxPath(), GetCtmPath());
  // The customization file, when there is one, names its own pretty printing;
  // without one the document type starts from the per-element defaults.
  const PVWChar* ctm = GetCtmPath();
  // The identity takes the caller's path when told to keep it or when it is null; otherwise only
  // if the customization file exists, leaving the path read from the rules in place.
  if (keepCtm || !ctmPath) {
    id_.SetCtmPath(ctmPath);
  } else if (ctm && pvIsRegularFile(ctm)) {
    id_.SetCtmPath(ctmPath);
  }
  if (!ctm || !pvIsRegularFile(ctm)) docType_->ApplyDefaultPrettyPrint(true);
}

void PVRules::ReloadCustomization() {
  docType_->ResetCustomization();
  docType_->ResetPreserveSpaceElements();
  DerivePaths(nullptr);
  PVCtmReader(*this).ReadFile(GetUxPath(), GetCtmPath());
  // Forgetting the name is needed because the data was just reset; otherwise the shipped file
  // would count as already read and be skipped.
  shippedCtmRead_.clear();
  ReadShippedCustomization();
}

void PVRules::AdoptCustomization(std::u16string name) {
  customizationName_ = std::move(name);
  ReadShippedCustomization();
}

void PVRules::ReadShippedCustomization() {
  const PVWChar* own = GetCtmPath();
  // A customization file of the rules' own wins over the shipped one, which is then not read at
  // all.
  if (own && pvIsRegularFile(own)) return;
  const std::u16string shipped = pvShippedCustomizationFile(customizationName_);
  // Adopting the same name again does not read the file a second time.
  if (shipped.empty() || shipped == shippedCtmRead_) return;
  shippedCtmRead_ = shipped;
  PVCtmReader(*this).ReadFile(nullptr, shipped.c_str());
}

bool PVRules::WriteCustomization() {
  DerivePaths(nullptr);
  // Once the customization file exists at this path, ReadShippedCustomization no longer falls back
  // on the shipped one.
  return PVCtmWriter(*this).WriteFile(GetUxPath(), GetCtmPath());
}
