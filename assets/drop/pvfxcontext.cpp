/*
 * Turns drop text into a list of built commands and runs them in order at one span. Parse takes a
 * script as a single command; other text has its variables expanded first, after the document's
 * folder and the macros file have been brought in. Run and CanRun need the target that a
 * successful Parse, or Append, leaves behind. Command files come back through ReadCommandFile into
 * Parse, so contexts nest, and the span of a running script is shared by all of them.
 */
#include "assets/drop/pvfxcontext.h"

#include "assets/access/pvfxfiles.h"
#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxreadroots.h"
#include "assets/drop/pvfxsettings.h"
#include "assets/drop/pvfxtext.h"
#include "engine/assetdrop/pvfxdroptext.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvenginedropstate.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/macros/pvscriptclip.h"

#include <optional>
#include <set>
#include <string>

namespace {

// Not owned. The PV.FX.SCRIPT action sets it around its script, so that a context the script runs
// finds the drop point.
PVSpan* gScriptSpan = nullptr;

// The format must contain "%d", since replace throws when given the npos of a failed find. For
// "FXSET%dDIR" and 2 the mark is at index 5 and the result is "FXSET2DIR".
std::u16string indexedName(std::u16string_view format, int n) {
  std::u16string name(format);
  const std::size_t at = name.find(u"%d");
  std::u16string digits;
  for (char c : std::to_string(n)) digits += char16_t(c);
  return name.replace(at, 2, digits);
}

// The text before the last backslash; without one, before the last slash; else empty.
std::u16string folderOf(const std::u16string& path) {
  std::size_t last = path.rfind(u'\\');
  if (last == std::u16string::npos) last = path.rfind(u'/');
  return last == std::u16string::npos ? std::u16string() : path.substr(0, last);
}

// The drag message's command text: after the prefix, without the closing ")" and quote.
std::u16string_view dragMessageBody(std::u16string_view text) {
  // Relies on the caller's pvFxIsDragMessage test: removing more characters than the view holds is
  // undefined.
  text.remove_prefix(kFxDragMessagePrefixLength);
  // The bracket goes first because the quote stands inside it: a tail of abc') becomes abc' and
  // then abc.
  if (!text.empty() && text.back() == u')') text.remove_suffix(1);
  if (!text.empty() && (text.back() == u'\'' || text.back() == u'"')) text.remove_suffix(1);
  return text;
}

}  // namespace

PVFxContext::PVFxContext() {
  const PVFxSettings& settings = pvFxSettings();
  variables_.Append(u"WDDIR", settings.fxFolder.c_str());
  variables_.Append(u"PRPATH", u".");
  variables_.Append(u"PRURL", u".");
  variables_.Append(u"REMOTECMDDIR", settings.remoteCommandFolder.c_str());
  for (int i = 0; i < PVFxSettings::kSetCount; ++i)
    variables_.Append(indexedName(u"FXSET%dDIR", i).c_str(), settings.setFolders[std::size_t(i)].c_str());
  for (int i = 0; i < PVFxSettings::kSetCount; ++i)
    variables_.Append(indexedName(u"FXREMOTE%dDIR", i).c_str(), settings.remoteFolders[std::size_t(i)].c_str());
}

PVFxContext::~PVFxContext() = default;

PVSpan* PVFxContext::CurrentScriptSpan() { return gScriptSpan; }
void PVFxContext::SetCurrentScriptSpan(PVSpan* span) { gScriptSpan = span; }

void PVFxContext::Append(std::unique_ptr<PVFxCommand> command, PVDocEditor* target) {
  commands_.push_back(std::move(command));
  target_ = target;
}

void PVFxContext::DefineDocumentFolder(PVDocEditor* target) {
  // A DOCDIR that is already there, such as one copied from an outer context, is kept. A document
  // without a path defines nothing, so a later Parse tries again.
  if (!target || variables_.Lookup(u"DOCDIR")) return;
  const std::u16string path = target->GetDocumentPath();
  if (path.empty()) return;
  const std::u16string folder = folderOf(path);
  variables_.Define(u"DOCDIR", folder.c_str());
  variables_.Define(u"PROJDIR", folder.c_str());
}

void PVFxContext::LoadMacrosFile(PVDocEditor* target) {
  // CMDSRC doubles as the mark that the macros file has been dealt with. It is set in the nested
  // context before the read, because the Parse inside that read calls this method again and would
  // otherwise load the file without end.
  if (variables_.Lookup(u"CMDSRC")) return;
  const PVFxSettings& settings = pvFxSettings();
  variables_.Append(u"EXTERNCMD", u"PV.FX.EXTERNALCMD%26");
  variables_.Append(u"FXCMDDIR", pvFxExpandVariables(settings.commandFolder, variables_).c_str());
  // The file is read into a context of its own, as PV.FX.EXTERNALCMD reads
  // one; its definitions come back into this one. Its commands are only
  // built, never run here, outside any drop.
  const std::u16string file = pvFxExpandVariables(settings.macrosFile, variables_);
  PVFxContext own;
  own.variables_.CopyFrom(variables_);
  own.variables_.Set(u"CMDSRC", file.c_str());
  own.ReadCommandFile(file, target);
  variables_.CopyFrom(own.variables_);
  // Keeps the mark present in any case, so that the next Parse does not start the load again.
  if (!variables_.Lookup(u"CMDSRC")) variables_.Append(u"CMDSRC", u"$ERROR$");
}

bool PVFxContext::ReadCommandFile(std::u16string_view path, PVDocEditor* target) {
  // Shared by all contexts: a file that names itself is read by a new nested context each time,
  // and a set per context would not see the cycle.
  static std::set<std::u16string> beingRead;
  const std::u16string key = pvFxFileKey(path);
  if (beingRead.count(key) || !pvFxMayRead(path, variables_)) {
    pvFxReportMissingFile(path);
    return false;
  }
  const std::optional<std::u16string> text = pvFxOpenTextFile(path);
  if (!text) return false;
  beingRead.insert(key);
  const bool read = Parse(*text, target, false);
  // Only nested reads are refused; once this one is over the same file can be read again.
  beingRead.erase(key);
  return read;
}

bool PVFxContext::Parse(std::u16string_view text, PVDocEditor* target, bool dragMessageOnly) {
  // Cleared before anything can fail, so that after an unsuccessful Parse there is neither an old
  // command nor a target, and Run and CanRun refuse.
  target_ = nullptr;
  commands_.clear();
  std::u16string_view script;
  // Scripts are recognised before variables are loaded or expanded, so the script text is passed
  // on unexpanded, and also when dragMessageOnly is set.
  if (const std::u16string language = pvLookupScriptLanguageValue(text, &script); !language.empty()) {
    auto command = std::make_unique<PVFxCommand>(u"PV.FX.SCRIPT");
    command->AddArgument(u"SCRIPT", script);
    command->AddArgument(u"LANG", language);
    command->Build(target, variables_);
    Append(std::move(command), target);
    return true;
  }
  DefineDocumentFolder(target);
  LoadMacrosFile(target);
  if (pvFxIsDragMessage(text))
    text = dragMessageBody(text);
  else if (dragMessageOnly)
    return false;
  // The whole text is expanded once, before its commands are built. A macro defined by one of them
  // therefore does not change the text after it, but it is in variables_ for commands built later
  // and for the next Parse.
  const std::u16string expanded = pvFxExpandVariables(text, variables_);
  std::u16string_view cursor = expanded;
  while (true) {
    pvFxSkip(cursor, u" \t\r\n;");
    if (cursor.empty()) break;
    auto command = std::make_unique<PVFxCommand>();
    // Reading ends where no verb can be read; the commands before that point are kept and still
    // make the Parse a success.
    if (!command->ParseFrom(cursor, target, variables_)) break;
    commands_.push_back(std::move(command));
  }
  if (commands_.empty()) return false;
  target_ = target;
  return true;
}

PVSpan* PVFxContext::FallbackSpan(std::unique_ptr<PVSpan>& holder) const {
  // The script's span itself is returned, not a copy, so commands run from a script move the span
  // its own drop command works with. The other cases return a copy held by the caller's holder.
  // The callers have already checked that target_ is not null.
  if (gScriptSpan) return gScriptSpan;
  const PVCaretPos* dropPoint = gEngine ? gEngine->GetDropState().GetDropPoint() : nullptr;
  if (dropPoint && dropPoint->GetEditor() == target_) {
    holder = std::make_unique<PVSpan>(*dropPoint);
    return holder.get();
  }
  if (const PVCaretPos* selection = target_->GetSelection()) {
    holder = std::make_unique<PVSpan>(*selection);
    return holder.get();
  }
  return nullptr;
}

bool PVFxContext::Run(PVSpan* span) {
  if (!target_ || commands_.empty()) return false;
  std::unique_ptr<PVSpan> holder;
  PVSpan* at = span ? span : FallbackSpan(holder);
  if (!at) return false;
  // The commands share one span, so each starts from what the one before left in it. The first
  // failure ends the loop with earlier edits still made; taking them back is left to the engine
  // command around this call.
  for (const std::unique_ptr<PVFxCommand>& command : commands_)
    if (!command->Run(*at)) return false;
  return true;
}

bool PVFxContext::CanRun(PVSpan* span) {
  if (!target_ || commands_.empty()) return false;
  std::unique_ptr<PVSpan> holder;
  PVSpan* at = span ? span : FallbackSpan(holder);
  if (!at) return false;
  // The commands are asked in turn with none of them run, so one that needs an earlier command's
  // result is judged without it.
  for (const std::unique_ptr<PVFxCommand>& command : commands_)
    if (!command->CanRun(*at)) return false;
  return true;
}
