/*
 * Holds a document type together with the paths that belong to it. The companion paths are derived
 * from the rules path by exchanging the suffix, and a temporary file, if one is named, is removed
 * on destruction.
 */
#include "model/pvrules.h"

#include "platform/text/pvutf.h"
#include "model/pvcompileddoctype.h"

#include <cstdio>

PVRules::PVRules() : PVRules(new PVCompiledDocType) {}

PVRules::PVRules(PVDocType* docType) : docType_(docType ? docType : new PVCompiledDocType) {}

PVRules::~PVRules() {
  docType_.reset();
  if (!tempFile_.empty()) std::remove(pvToUtf8(tempFile_).c_str());
}

void PVRules::TakeDocType(PVRules& other) {
  if (&other == this || !other.docType_) return;
  docType_ = std::move(other.docType_);
}

bool PVRules::IsWellFormedOnly() const { return docType_->IsWellFormedOnly(); }
void PVRules::SetWellFormedOnly(bool flag) { docType_->SetWellFormedOnly(flag); }

namespace {
// The path with its suffix replaced (a path without one gains it).
std::u16string Companion(const std::u16string& path, const char16_t* suffix) {
  const std::size_t dot = path.find_last_of(u'.');
  const std::size_t slash = path.find_last_of(u'/');
  // A dot counts only behind the last slash: "a/x.rls" gives "a/x.ctm", but "a.b/x" gives
  // "a.b/x.ctm".
  const bool hasSuffix = dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash);
  return (hasSuffix ? path.substr(0, dot) : path) + suffix;
}
}  // namespace

void PVRules::DerivePaths(const PVWChar* explicitCtm) {
  if (rulesPath_.empty()) return;
  if (ctmPath_.empty()) ctmPath_ = explicitCtm ? explicitCtm : Companion(rulesPath_, u".ctm");
  if (uxPath_.empty()) uxPath_ = Companion(rulesPath_, u".ux");
}

void PVRules::SetPaths(const PVWChar* rulesPath, const PVWChar* ctmPath) {
  rulesPath_ = rulesPath ? rulesPath : u"";
  // DerivePaths fills only empty paths, so without clearing, those of the previous rules path
  // would stay.
  ctmPath_.clear();
  uxPath_.clear();
  DerivePaths(ctmPath);
}

void PVRules::SetOnLoadScript(const PVWChar* lang, const PVWChar* script) {
  onLoadLang_ = lang ? lang : u"";
  onLoadScript_ = script ? script : u"";
}
