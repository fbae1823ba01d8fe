/*
 * Lets the author pick a rules file, DTD or schema, as a local path or a URL, and remembers the
 * folder of a local choice. The pvBrowse functions choose a dialog kind and a filter set from the
 * flags and the declaration and pass them to browse, which runs the dialog and returns its result
 * or nothing. OnFileNameOK must accept a name before OnOK, since it sets the url_ or path_ that
 * OnOK reads. The filter lists are built once from message texts and shared by later dialogs.
 */
#include "shell/docroad/pvrulesfiledlg.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/urls/pvurlkinds.h"
#include "base/memory/pvwcs.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/docroad/pvfilterlist.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/app/pvshelldialogs.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct EntryMessages {
  PVUInt16 description;
  PVUInt16 pattern;
};

struct SetMessages {
  PVUInt16 title;
  const char16_t* defaultExtension;
  std::array<EntryMessages, 4> entries;
};

// In the order of PVRulesFilterSet::Set; the last entry of each shows its pattern as it is.
constexpr std::array<SetMessages, 4> kSets = {{
    {3089, u"rls", {{{3109, 3110}, {3111, 3112}, {3113, 3114}, {3107, 3108}}}},
    {3092, u"rls", {{{3120, 3104}, {3111, 3112}, {3121, 3122}, {3107, 3108}}}},
    {3091, u"rld", {{{3115, 3106}, {3116, 3117}, {3118, 3119}, {3107, 3108}}}},
    {3090, u"rld", {{{3101, 3102}, {3105, 3106}, {3103, 3104}, {3107, 3108}}}},
}};

constexpr std::array<std::u16string_view, 4> kTemplateNames = {
    u"", u"GetRulesTemplateDocumentNameVersion", u"GetRulesTemplateDTVersion", u"GetRulesTemplateSchemaVersion"};

std::u16string cut(std::u16string_view text) {
  return std::u16string(text.substr(0, std::min(text.size(), PVRulesFilterSet::kMaxText)));
}

std::u16string iniString(const char16_t* name, const char16_t* fallback) {
  // The string from pvGetIniString is freed here; a null one reads as empty.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, fallback));
  return value ? std::u16string(value.get()) : std::u16string();
}

bool hasUrlScheme(const std::u16string& name) {
  for (const char16_t* scheme : {u"http:", u"file:", u"ftp:"})
    if (pvStartsWith(name.c_str(), scheme, true)) return true;
  return false;
}

// The text from the first "http://" on (any case), else the whole text.
std::u16string fromFirstHttp(std::u16string_view text) {
  const std::u16string whole(text);
  const PVWChar* found = pvWcsStrNoCase(whole.c_str(), u"http://");
  return found ? std::u16string(found) : whole;
}

std::optional<std::u16string> browse(PVRulesFileDlg::Kind kind, PVRulesFilterSet::Set set,
                                     std::u16string_view documentName, const PVDocTypeDecl& decl) {
  PVRulesFileDlg dialog(kind, set, documentName, decl);
  // OnOK runs only for an accepted dialog, so dismissing it leaves the remembered folder as it
  // was.
  if (!pvShellDialogs().RunRulesFile(dialog)) return std::nullopt;
  dialog.OnOK();
  return dialog.GetResult();
}

}  // namespace

bool pvAddFilterEntry(std::u16string& list, std::u16string_view description, std::u16string_view pattern,
                      bool showAsIs) {
  // "Rules" with "*.rls,*.rlx" becomes "Rules (.rls,.rlx)|*.rls;*.rlx|": the shown copy loses its
  // stars unless showAsIs is set, and the filter copy takes semicolons for commas. Each part, and
  // then the joined entry, is cut to kMaxText.
  std::u16string shown = cut(pattern);
  if (!showAsIs) std::erase(shown, u'*');
  std::u16string filter = cut(pattern);
  std::replace(filter.begin(), filter.end(), u',', u';');
  const std::u16string entry = cut(cut(description) + u" (" + shown + u")|" + filter);
  // An entry that does not fit is refused whole, with the list unchanged. The 10 spare characters
  // cover the "|" added below and the terminator added later.
  if (list.size() + entry.size() + 10 >= PVRulesFilterSet::kMaxList) return false;
  list += entry;
  list += u'|';
  return true;
}

void pvTerminateFilterList(std::u16string& list) {
  if (list.empty()) {
    list.push_back(kFilterTerminator);
    return;
  }
  // A list built by pvAddFilterEntry ends in "|", so this turns its separators into terminators;
  // the one pushed after it makes the double mark that ends the list.
  std::replace(list.begin(), list.end(), list.back(), kFilterTerminator);
  list.push_back(kFilterTerminator);
}

const PVRulesFilterSet& PVRulesFilterSet::Get(Set set) {
  // Built on the first call and kept, so the message texts must be available by then; later calls
  // load no messages.
  static const std::array<PVRulesFilterSet, 4> sets = [] {
    std::array<PVRulesFilterSet, 4> built;
    for (std::size_t i = 0; i < kSets.size(); ++i) {
      const SetMessages& messages = kSets[i];
      PVRulesFilterSet& one = built[i];
      one.title_ = messages.title;
      one.defaultExtension_ = messages.defaultExtension;
      for (std::size_t e = 0; e < messages.entries.size(); ++e)
        pvAddFilterEntry(one.list_, pvLoadMessage(messages.entries[e].description),
                         pvLoadMessage(messages.entries[e].pattern), e + 1 == messages.entries.size());
      pvTerminateFilterList(one.list_);
    }
    return built;
  }();
  return sets[static_cast<std::size_t>(set)];
}

PVRulesFilterSet::Set PVRulesFilterSet::ForFlags(int flags) {
  // Tested first because pvRulesKindOf takes flags without a type for a DTD: flags 1 must give
  // kPlain here.
  if (!(flags & (pvrules::kSchema | pvrules::kDtd))) return kPlain;
  switch (pvRulesKindOf(flags)) {
    case PVRulesKind::kDtd: return kDtd;
    case PVRulesKind::kSchema: return kSchema;
    case PVRulesKind::kEither: return kEither;
  }
  return kPlain;
}

PVRulesFileDlg::PVRulesFileDlg(Kind kind, PVRulesFilterSet::Set set, std::u16string_view documentName,
                               const PVDocTypeDecl& decl)
    : kind_(kind), filters_(PVRulesFilterSet::Get(set)), documentName_(documentName), decl_(decl) {
  // The folder last used wins, then rules_path, then the built-in default. The inner string is a
  // temporary but lives until the outer call is done, so its c_str() stays valid.
  initialFolder_ = iniString(u"new_dlg_rules_path", iniString(u"rules_path", u"${PVDIR}\\Rules").c_str());
  if (!documentName_.empty() && !pvIsRemoteUrl(documentName_.c_str())) initialName_ = documentName_;
}

std::u16string PVRulesFileDlg::GetTitle() const { return pvLoadMessage(filters_.GetTitle()); }

std::u16string_view PVRulesFileDlg::GetTemplateName() const { return kTemplateNames[static_cast<std::size_t>(kind_)]; }

// kNamed yields just the document name. kDtdDecl adds three label and value pairs but kSchemaDecl
// two, because a schema is described here by its ids, without a declared name.
std::vector<PVRulesFileDlg::TemplateField> PVRulesFileDlg::GetTemplateFields() const {
  std::vector<TemplateField> fields;
  if (kind_ == kPlain) return fields;
  fields.push_back({408, documentName_});
  if (kind_ == kDtdDecl) {
    fields.push_back({405, pvLoadMessage(3095)});
    fields.push_back({409, decl_.name});
    fields.push_back({406, pvLoadMessage(3096)});
    fields.push_back({411, decl_.publicId});
    fields.push_back({407, pvLoadMessage(3097)});
    fields.push_back({410, decl_.systemId});
  } else if (kind_ == kSchemaDecl) {
    fields.push_back({406, pvLoadMessage(3098)});
    fields.push_back({411, decl_.publicId});
    fields.push_back({407, pvLoadMessage(3099)});
    fields.push_back({410, decl_.systemId});
  }
  return fields;
}

bool PVRulesFileDlg::OnFileNameOK(std::u16string_view fileTitle, std::u16string_view fileName) {
  std::u16string name(fileTitle);
  if (name.empty() || !pvIsRemoteUrl(name.c_str())) name = fromFirstHttp(fileName);
  if (name.empty() || name.find_first_of(u"*?") != std::u16string::npos) return false;
  // Clearing both keeps at most one of them set. A name refused for a wildcard has returned
  // already and leaves the earlier choice alone.
  url_.clear();
  path_.clear();
  if (hasUrlScheme(name)) {
    url_ = name;
    return true;
  }
  if (!pvIsRegularFile(name.c_str())) {
    std::u16string text;
    pvFormatMessageString(text, kMsgNoSuchFile, name.c_str());
    pvInfoBox(text.c_str());
    return false;
  }
  path_ = name;
  return true;
}

void PVRulesFileDlg::OnOK() {
  if (!url_.empty()) return;
  const std::size_t slash = path_.find_last_of(u"/\\");
  // "C:\Rules\a.rls" stores "C:\Rules". A slash at position 0 would store an empty folder, so
  // nothing is written.
  if (slash == std::u16string::npos || slash == 0) return;
  setrc(u"new_dlg_rules_path", path_.substr(0, slash).c_str());
}

std::optional<std::u16string> pvBrowseRulesFile(std::u16string_view documentName, const PVDocTypeDecl& decl) {
  const bool declared = !decl.name.empty() || !decl.publicId.empty() || !decl.systemId.empty();
  const PVRulesFileDlg::Kind kind = declared              ? PVRulesFileDlg::kDtdDecl
                                    : !documentName.empty() ? PVRulesFileDlg::kNamed
                                                            : PVRulesFileDlg::kPlain;
  return browse(kind, PVRulesFilterSet::kPlain, documentName, decl);
}

std::optional<std::u16string> pvBrowseDocTypeFile(int flags) {
  return browse(PVRulesFileDlg::kPlain, PVRulesFilterSet::ForFlags(flags), u"", {});
}

std::optional<std::u16string> pvBrowseDocTypeFileNamed(std::u16string_view documentName, int flags) {
  return browse(PVRulesFileDlg::kNamed, PVRulesFilterSet::ForFlags(flags), documentName, {});
}

std::optional<std::u16string> pvBrowseDtdFile(std::u16string_view documentName, const PVDocTypeDecl& decl, int flags) {
  return browse(PVRulesFileDlg::kDtdDecl, PVRulesFilterSet::ForFlags(flags), documentName, decl);
}

std::optional<std::u16string> pvBrowseSchemaFile(std::u16string_view documentName, std::u16string_view firstId,
                                                 std::u16string_view secondId, int flags) {
  const bool either = (flags & pvrules::kSchema) && (flags & pvrules::kDtd);
  // The two ids travel in the publicId and systemId fields, where GetTemplateFields picks them up;
  // the name stays empty.
  const PVDocTypeDecl ids{u"", std::u16string(firstId), std::u16string(secondId)};
  return browse(PVRulesFileDlg::kSchemaDecl, either ? PVRulesFilterSet::kEither : PVRulesFilterSet::kSchema,
                documentName, ids);
}

std::optional<std::u16string> pvBrowseForAnswer(std::u16string_view documentName, const PVDocTypeDecl& decl,
                                                int answer, int flags) {
  using namespace pvrules;
  // This answer must be handled before the next test, which turns away all but kBrowse, cancelling
  // and -1 included.
  if (answer == kWellFormedChecked) return pvBrowseDocTypeFile(flags);
  if (answer != kBrowse) return std::nullopt;
  if (!(flags & kDeclKnown)) return pvBrowseDocTypeFileNamed(documentName, flags);
  // The schema flag is tested before the DTD flag, so 25 (1, 8 and 16) opens the schema dialog,
  // with the filters for either kind.
  if (flags & kSchema) return pvBrowseSchemaFile(documentName, decl.publicId, decl.systemId, flags);
  if (flags & kDtd) return pvBrowseDtdFile(documentName, decl, flags);
  return std::nullopt;
}
