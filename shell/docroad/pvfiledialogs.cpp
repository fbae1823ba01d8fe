/*
 * Holds the logic of the open and save dialogs apart from their display. The constructor settles
 * title, folder, name and filters from the context and the ini settings; pvPromptFileName then
 * hands the dialog to the shell's dialog runner. Type changes go through OnTypeChange and chosen
 * names through OnFileNameOK, which fills the result that pvPromptFileName reads afterwards. The
 * filter list and the multiple-selection flags are parallel vectors and must grow together.
 */
#include "shell/docroad/pvfiledialogs.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/urls/pvnameresolve.h"
#include "base/urls/pvurlkinds.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvdoctemplate.h"
#include "shell/app/pvshelldialogs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr PVUInt16 kMsgSaveTitle = 8800;
constexpr PVUInt16 kMsgOpenTitle = 8801;
constexpr PVUInt16 kMsgNoSuchFile = 8802;
constexpr PVUInt16 kMsgNoSuchFileCaption = 8803;
constexpr PVUInt16 kMsgOpenInLabel = 7207;
constexpr PVUInt16 kMsgPlainTextView = 3242;
constexpr PVUInt16 kMsgTagsOnView = 3749;
constexpr PVUInt16 kMsgNormalView = 3226;
constexpr PVUInt16 kMsgAllFiles = 61442;
constexpr PVUInt16 kMsgOpenInEditor = 3706;
constexpr PVUInt16 kMsgReadOnly = 8701;
constexpr PVUInt16 kMsgReplace = 4758;
constexpr PVUInt16 kMsgAppName = 129;
constexpr char16_t kProfileSection[] = u"Document Manager";
constexpr char16_t kProfileFilterIndex[] = u"File Open Filter Index";

std::u16string iniString(const char16_t* name, const char16_t* fallback) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, fallback));
  return value ? std::u16string(value.get()) : std::u16string();
}

std::u16string withoutAmpersands(std::u16string text) {
  std::erase(text, u'&');
  return text;
}

// The position of the extension's dot in the name part of a path; npos when none.
std::size_t extensionDot(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  const std::size_t start = slash == std::u16string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind(u'.');
  // A dot that begins the name is no extension: in "/a/.profile" both start and dot are 3, giving
  // npos. In "/a.b/c" the dot at 2 lies before the start at 5, so a dotted folder does not count
  // either.
  return dot != std::u16string_view::npos && dot > start ? dot : std::u16string_view::npos;
}

bool hasExtension(std::u16string_view path) { return extensionDot(path) != std::u16string_view::npos; }

// The name and extension of a path.
std::u16string fileNamePart(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// "*.xml;*.sgm" from ".xml;.sgm".
std::u16string patternOf(std::u16string_view extensions) {
  std::u16string pattern;
  while (!extensions.empty()) {
    const std::size_t end = extensions.find(u';');
    std::u16string_view one = extensions.substr(0, end);
    if (!one.empty()) {
      if (!pattern.empty()) pattern += u';';
      pattern += u'*';
      // Entries may come with or without their dot, and empty ones are skipped: "xml;;.sgm" gives
      // "*.xml;*.sgm".
      if (one.front() != u'.') pattern += u'.';
      pattern += one;
    }
    if (end == std::u16string_view::npos) break;
    extensions.remove_prefix(end + 1);
  }
  return pattern;
}

std::u16string lowered(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

// The folder of a local file's path; empty for a bare name or a URL.
std::u16string localFolderOf(std::u16string_view path) {
  if (path.empty() || pvIsRemoteUrl(std::u16string(path).c_str())) return {};
  return pvFolderOf(path);
}

std::u16string homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? pvFromUtf8(home) : std::u16string(u"/");
}

int box(std::u16string_view text, unsigned style) {
  return pvUserInterface().ShowMessageBox(text, pvLoadMessage(kMsgAppName), style);
}

}  // namespace

std::u16string pvDefaultDocExtension(bool documentModeZero) { return documentModeZero ? u".htm" : u".xml"; }

PVFileDialog::PVFileDialog(bool open, int titleId, std::u16string_view fileName, PVFileDialogContext context)
    : open_(open), extended_(open && titleId == 0), context_(std::move(context)) {
  std::u16string name(fileName);
  // Only the first name of a ";" list is kept: "a.xml;b.xml" becomes "a.xml". The search starts at
  // index 1, so a semicolon in first place does not empty the name.
  const std::size_t semicolon = name.find(u';', 1);
  if (!name.empty() && semicolon != std::u16string::npos) name.resize(semicolon);
  title_ = titleId ? pvLoadMessage(static_cast<PVUInt16>(titleId)) : u"";
  if (open_) {
    if (title_.empty()) title_ = pvLoadMessage(kMsgOpenTitle);
    const bool templates = titleId == kOpenTemplateTitle;
    folder_ = iniString(templates ? u"templates_path" : u"document_path", u"");
    // The template dialog does not fall back to the active document's folder; its folder stays
    // empty when templates_path is not set.
    if (folder_.empty() && !templates) folder_ = localFolderOf(context_.activeDocumentPath);
  } else {
    if (title_.empty()) title_ = pvLoadMessage(kMsgSaveTitle);
    // A document with a file is saved again beside it.
    folder_ = localFolderOf(name);
    // The folder is tried in order: the document's own, save_path, document_path, then home. The
    // inner lookup serves as the default of the outer one.
    if (folder_.empty()) folder_ = iniString(u"save_path", iniString(u"document_path", u"").c_str());
    if (folder_.empty()) folder_ = homeFolder();
    name_ = fileNamePart(name);
  }
  // The extension of default_template, dot included, wins over the one implied by the document's
  // mode. It completes a proposed name that has none and picks the filter a save dialog starts on.
  const std::u16string templateFile = iniString(u"default_template", u"");
  const std::size_t templateDot = extensionDot(templateFile);
  const std::u16string defaultExtension = templateDot != std::u16string::npos
                                              ? templateFile.substr(templateDot)
                                              : pvDefaultDocExtension(context_.documentModeZero);
  if (!name_.empty() && !hasExtension(name_)) name_ += defaultExtension;
  AddTemplateFilters(defaultExtension);
}

void PVFileDialog::AddTemplateFilters(const std::u16string& defaultExtension) {
  int saveIndex = -1;
  for (const std::u16string& strings : context_.templates) {
    // One place is kept for the all-files entry added after the loop: with a limit of 100,
    // templates stop at 99.
    if (filters_.size() + 1 >= static_cast<std::size_t>(kMaxFilters)) break;
    const PVDocTemplate docTemplate(strings);
    if (!open_ && docTemplate.GetField(PVDocTemplate::kRegFileTypeId).empty()) continue;
    const std::u16string extension = docTemplate.GetField(PVDocTemplate::kFilterExt);
    const std::u16string filterName = docTemplate.GetField(PVDocTemplate::kFilterName);
    if (extension.empty() || filterName.empty()) continue;
    // The first extension in lower case without its dot, so ".XML;.SGM" gives "xml". It stays
    // empty when the template has no registered type name; such a filter escapes the exclusions
    // below and does not allow multiple selection.
    std::u16string first;
    if (!docTemplate.GetField(PVDocTemplate::kRegFileTypeName).empty()) {
      first = extension.substr(extension.front() == u'.' ? 1 : 0);
      first = lowered(first.substr(0, first.find(u';')));
    }
    if (!open_) {
      const bool htmlDocument = context_.haveDocument && context_.documentModeZero;
      // Saving an HTML document hides the "xml" filter; any other save, even with no document,
      // hides "htm". The "sgm" filter goes only when there is a document.
      if (first == (htmlDocument ? u"xml" : u"htm")) continue;
      if (context_.haveDocument && first == u"sgm") continue;
    }
    // The index is taken before the push, so it is the position the new entry will get. The first
    // match wins, and it is a case-sensitive substring test: ".htm" also matches ".html".
    if (!defaultExtension.empty() && extension.find(defaultExtension) != std::u16string::npos && saveIndex < 0)
      saveIndex = static_cast<int>(filters_.size());
    filters_.push_back({filterName, patternOf(extension)});
    multiple_.push_back(!first.empty());
  }
  filters_.push_back({pvLoadMessage(kMsgAllFiles), u"*"});
  multiple_.push_back(open_);
  const int last = static_cast<int>(filters_.size()) - 1;
  if (open_) {
    const auto stored = context_.profile ? context_.profile->GetInt(kProfileSection, kProfileFilterIndex, last) : last;
    // A stored index can outlive the template list it was made for; one outside the present range
    // falls back to the all-files entry, which is last.
    filterIndex_ = stored >= 0 && stored < last + 1 ? static_cast<int>(stored) : last;
  } else {
    filterIndex_ = saveIndex >= 0 ? saveIndex : last;
  }
}

bool PVFileDialog::AllowsMultipleSelection() const {
  return open_ && filterIndex_ >= 0 && static_cast<std::size_t>(filterIndex_) < multiple_.size() &&
         multiple_[static_cast<std::size_t>(filterIndex_)];
}

std::u16string PVFileDialog::GetViewLabel() const { return withoutAmpersands(pvLoadMessage(kMsgOpenInLabel)); }

std::vector<std::u16string> PVFileDialog::GetViewChoices() const {
  std::vector<std::u16string> choices;
  if (context_.plainTextAvailable) choices.push_back(withoutAmpersands(pvLoadMessage(kMsgPlainTextView)));
  choices.push_back(withoutAmpersands(pvLoadMessage(kMsgTagsOnView)));
  choices.push_back(withoutAmpersands(pvLoadMessage(kMsgNormalView)));
  return choices;
}

int PVFileDialog::GetInitialViewChoice() const {
  const int configured = pvGetIniInt(u"view_for_open", kNormalView, kPlainTextView, kNormalView);
  // Without the plain-text entry the list starts at tags on, so views shift down by one: 2 becomes
  // entry 1, while 1 and 0 both become entry 0.
  return context_.plainTextAvailable ? configured : std::max(configured, 1) - 1;
}

int PVFileDialog::GetChosenView() const {
  if (viewChoice_ < 0) return -1;
  // Undoes the shift of GetInitialViewChoice: without plain text, entry 0 is view 1 (tags on) and
  // entry 1 is view 2 (normal).
  const int entry = viewChoice_ + (context_.plainTextAvailable ? 0 : 1);
  return entry == kPlainTextView || entry == kTagsOnView ? entry : kNormalView;
}

void PVFileDialog::OnTypeChange(int index, std::u16string& name) {
  if (index < 0 || static_cast<std::size_t>(index) >= filters_.size()) return;
  filterIndex_ = index;
  if (open_) {
    if (context_.profile) context_.profile->WriteInt(kProfileSection, kProfileFilterIndex, index);
    return;
  }
  const std::u16string& description = filters_[static_cast<std::size_t>(index)].description;
  // The extension is read from the filter's description, not its pattern: "XML (*.xml, *.sgm)"
  // yields ".xml", cut at the comma, and "XML (*.xml)" is cut at the parenthesis. The text of a
  // description therefore affects the saved name.
  const std::size_t dot = description.find(u'.');
  if (dot == std::u16string::npos) return;
  std::size_t end = description.find(u',', dot);
  if (end == std::u16string::npos) end = description.find(u')', dot);
  const std::u16string extension = description.substr(dot, end == std::u16string::npos ? end : end - dot);
  const std::size_t nameDot = extensionDot(name);
  // ".*" marks the all-files filter and leaves the name alone. A name without an extension is also
  // left; CheckSaveName completes it later.
  if (extension == u".*" || nameDot == std::u16string::npos) return;
  name = name.substr(0, nameDot) + extension;
}

bool PVFileDialog::OnFileNameOK(const std::vector<std::u16string>& names) {
  // Cleared first, so a refused choice leaves no result from an earlier attempt.
  result_.clear();
  if (names.empty()) return false;
  if (open_) {
    for (const std::u16string& name : names) {
      // One missing local file refuses the whole selection. Remote URLs pass here without a check
      // that they exist.
      if (pvIsRegularFile(name.c_str()) || pvIsRemoteUrl(name.c_str())) continue;
      std::u16string text;
      pvFormatMessageString(text, kMsgNoSuchFile, name.c_str());
      pvUserInterface().ShowMessageBox(text, pvLoadMessage(kMsgNoSuchFileCaption), pvmb::kOk | pvmb::kIconWarning);
      return false;
    }
    result_ = names;
    return true;
  }
  // A save uses only the first name. CheckSaveName may append an extension to it, so the completed
  // name is what gets stored.
  std::u16string name = names.front();
  if (!CheckSaveName(name)) return false;
  result_.push_back(std::move(name));
  return true;
}

bool PVFileDialog::CheckSaveName(std::u16string& name) const {
  if (!hasExtension(name)) {
    std::u16string extension = iniString(u"default_save_as_ext", u".xml");
    if (!extension.empty() && extension.front() != u'.') extension.insert(extension.begin(), u'.');
    name += extension;
  }
  // A remote target is checked by the save itself.
  if (pvIsRemoteUrl(name.c_str())) return true;
  if (!pvIsRegularFile(name.c_str()) && !pvIsDirectory(name.c_str())) return true;
  std::u16string text;
  if (context_.isOpenInEditor && context_.isOpenInEditor(name)) {
    std::u16string readOnly;
    pvFormatMessageString(readOnly, kMsgReadOnly, name.c_str());
    pvFormatMessageString(text, kMsgOpenInEditor, name.c_str());
    // Only the last line of the read-only message is joined to the open-in-editor message; a
    // message without a line break is added whole.
    const std::size_t lastLine = readOnly.find_last_of(u'\n');
    text += u'\n';
    text += lastLine == std::u16string::npos ? readOnly : readOnly.substr(lastLine + 1);
    box(text, pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  // This follows the test for an open document, so a file that is both open and read-only gets the
  // combined message. Directories are refused here too.
  if (pvIsDirectory(name.c_str()) || !pvFileIsWritable(name.c_str())) {
    box(pvFormatMessageString(text, kMsgReadOnly, name.c_str()), pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  return box(pvFormatMessageString(text, kMsgReplace, name.c_str()), pvmb::kYesNo | pvmb::kIconQuestion) ==
         pvid::kYes;
}

bool pvPromptFileName(PVFileDialog& dialog, const std::function<bool(const std::u16string&)>& open) {
  if (!pvShellDialogs().RunFileDialog(dialog)) return false;
  if (!dialog.IsExtended() || !open) return true;
  // Read before the setting is overwritten, so that the last step can put it back. The chosen view
  // applies only while these files are opened.
  const std::u16string configured = iniString(u"view_for_open", u"2");
  const int chosen = dialog.GetChosenView();
  if (chosen >= 0) setrc(u"view_for_open", std::u16string(1, static_cast<char16_t>(u'0' + chosen)).c_str());
  for (const std::u16string& path : dialog.GetResult()) {
    if (!open(path) || pvIsRemoteUrl(path.c_str())) continue;
    const std::size_t slash = path.find_last_of(u"/\\");
    // Only a local file that opened moves document_path: "/a/b.xml" sets "/a", while "/b.xml" has
    // its slash at 0 and leaves the setting unchanged.
    if (slash != std::u16string::npos && slash > 0) setrc(u"document_path", path.substr(0, slash).c_str());
  }
  if (chosen >= 0) setrc(u"view_for_open", configured.c_str());
  return true;
}
