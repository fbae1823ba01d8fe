/*
 * Finds the rules for a document that goes into the plain-text view. A small scanner reads the
 * text up to its first element and reports the declared type; Decide then tries that declaration,
 * asks the author, or in the fallback goes straight to browsing or the default rules. Rules named
 * by a declaration or a file are had by parsing a short prolog into a scratch document. Rules
 * travel through here with one counted use, which Decide gives back once the document has them.
 */
#include "shell/docroad/pvopenruleschoice.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/streams/pvmemstream.h"
#include "base/core/pvmessages.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/docroad/pvnewfromrulesop.h"
#include "shell/docroad/pvopendocbuilder.h"
#include "shell/docroad/pvopenfileop.h"
#include "shell/docroad/pvopenquestions.h"
#include "shell/docroad/pvruleschoice.h"

#include <array>
#include <memory>

namespace {

constexpr PVUInt16 kMsgNoDefaultRules = 4509;
constexpr PVUInt16 kMsgNoRulesFromFile = 3086;

// ---- the pre-scan ----

constexpr std::u16string_view kNameEnds = u"<>[]\"'=/";

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// A forward-only cursor over text it does not own, so the text must outlive the scanner. The Skip
// functions move only on a match, which lets Scan try one opening after another from the same
// place. Nothing resets the cursor, so a scanner serves for one scan.
class PrologScanner {
public:
  explicit PrologScanner(std::u16string_view text) : text_(text) {}

  PVScannedDocType Scan() {
    PVScannedDocType found;
    for (;;) {
      SkipSpace();
      if (AtEnd()) return found;
      if (Skip(u"<?") || Skip(u"<!--")) {
        // The character before the cursor tells which opening matched: a question mark for an
        // instruction, a hyphen for a comment. An unclosed one moves the cursor to the end, and
        // the scan then reports kind 0.
        SkipPast(text_[pos_ - 1] == u'?' ? u"?>" : u"-->");
      } else if (SkipNoCase(u"<!DOCTYPE")) {
        // A declaration settles the scan even when it yields kind 0; a schema reference on the
        // element after it is not looked at.
        return Declaration();
      } else if (text_[pos_] == u'<') {
        return SchemaReference();
      } else {
        return found;
      }
    }
  }

private:
  PVScannedDocType Declaration() {
    PVScannedDocType found;
    SkipSpace();
    found.decl.name = Name();
    SkipSpace();
    if (SkipNoCase(u"PUBLIC")) {
      found.decl.publicId = Literal();
      found.decl.systemId = Literal();
      found.kind = 1;
    } else if (SkipNoCase(u"SYSTEM")) {
      found.decl.systemId = Literal();
      // SYSTEM without a readable literal names nothing to look up, so it counts as no
      // declaration.
      found.kind = found.decl.systemId.empty() ? 0 : 1;
    }
    if (found.decl.name.empty()) found.kind = 0;
    return found;
  }

  // The first element's xsi:schemaLocation or xsi:noNamespaceSchemaLocation.
  PVScannedDocType SchemaReference() {
    PVScannedDocType found;
    ++pos_;
    found.decl.name = Name();
    for (;;) {
      SkipSpace();
      if (AtEnd() || text_[pos_] == u'>' || text_[pos_] == u'/') return found;
      const std::u16string attribute = Name();
      if (attribute.empty()) return found;
      SkipSpace();
      if (!Skip(u"=")) return found;
      const std::u16string value = Literal();
      const std::u16string_view local = LocalName(attribute);
      if (local == u"schemaLocation") {
        // Pairs of namespace and location: the first pair names the schema.
        const std::size_t gap = value.find_first_of(u" \t\r\n");
        // For the value "urn:a a.xsd urn:b b.xsd" the gap is at 5, so the public field gets
        // "urn:a"; the location runs from 6 to 11 and the system field gets "a.xsd".
        found.decl.publicId = value.substr(0, gap);
        if (gap != std::u16string::npos) {
          const std::size_t start = value.find_first_not_of(u" \t\r\n", gap);
          const std::size_t end = value.find_first_of(u" \t\r\n", start);
          // When the location is the last word, end is npos and the length is larger than what
          // remains, which substr cuts to the end of the string. A value with nothing but blanks
          // after the namespace leaves the location empty.
          if (start != std::u16string::npos) found.decl.systemId = value.substr(start, end - start);
        }
        found.kind = 2;
      } else if (local == u"noNamespaceSchemaLocation") {
        found.decl.systemId = value;
        found.kind = 2;
      }
    }
  }

  static std::u16string_view LocalName(std::u16string_view name) {
    const std::size_t colon = name.find(u':');
    return colon == std::u16string_view::npos ? name : name.substr(colon + 1);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  void SkipSpace() {
    while (!AtEnd() && isSpace(text_[pos_])) ++pos_;
  }
  bool Skip(std::u16string_view word) {
    // The cursor may stand at the very end, where substr gives an empty view and the match fails.
    // Past the end substr would throw, so every move must keep pos_ within the text.
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  bool SkipNoCase(std::u16string_view word) {
    if (!pvEqualNoCase(text_.substr(pos_, word.size()), word)) return false;
    pos_ += word.size();
    return true;
  }
  void SkipPast(std::u16string_view end) {
    const std::size_t at = text_.find(end, pos_);
    pos_ = at == std::u16string_view::npos ? text_.size() : at + end.size();
  }
  // Takes what stands before a blank or one of kNameEnds, without checking that it is a legal XML
  // name. The result can be empty; SchemaReference stops on that, or its loop would never get past
  // a stray character.
  std::u16string Name() {
    const std::size_t start = pos_;
    while (!AtEnd() && !isSpace(text_[pos_]) && kNameEnds.find(text_[pos_]) == std::u16string_view::npos) ++pos_;
    return std::u16string(text_.substr(start, pos_ - start));
  }
  // A missing literal, an unclosed one and an empty one all come back as an empty string, so
  // callers can't tell them apart.
  std::u16string Literal() {
    SkipSpace();
    if (AtEnd() || (text_[pos_] != u'"' && text_[pos_] != u'\'')) return {};
    const char16_t quote = text_[pos_++];
    const std::size_t end = text_.find(quote, pos_);
    if (end == std::u16string_view::npos) return {};
    std::u16string value(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return value;
  }

  std::u16string_view text_;
  std::size_t pos_ = 0;
};

// ---- reading rules ----

// The questions of a look-up that must not ask: a missing type ends the parse.
class SilentQuestions : public PVOpenQuestions {
public:
  int AskRules(int, std::u16string_view) override { return kCancel; }
  int GenerationNotice(std::u16string_view) override { return 0; }
  std::optional<std::u16string> BrowseForAnswer(std::u16string_view, const PVDocTypeDecl&, int, int) override {
    return std::nullopt;
  }
};

// Works for a literal with at most one kind of quote in it; pvRulesOfDeclaration turns others away
// before it gets here.
std::u16string quoted(const std::u16string& literal) {
  const PVWChar quote = pvQuoteFor(literal.c_str());
  return quote + literal + quote;
}

// The rules a prolog's document type declaration gives, parsed for a
// document at the path; one use counted, null when none.
PVRules* rulesOfProlog(const std::u16string& prolog, const std::u16string& documentPath) {
  pvEnsureSystemCatalogs();
  PVDocument scratch;
  SilentQuestions questions;
  PVMemStream stream(prolog.c_str(), prolog.size());
  PVOpenDocBuilder builder(questions, documentPath);
  try {
    builder.ParseStream(&scratch, stream, documentPath.c_str());
  } catch (Failure* failure) {
    // A failed parse is not reported: the text may be a bare prolog with no element, and all that
    // counts is whether the scratch document got its rules.
    pvDiscardFailure(failure);
  }
  PVRules* rules = scratch.GetRules();
  // The scratch document is destroyed on return, so the caller's use must be counted while it
  // still exists.
  if (rules) pvRulesRegistry().AddRef(rules);
  return rules;
}

bool holdsBothQuotes(const std::u16string& text) {
  return text.find(u'"') != std::u16string::npos && text.find(u'\'') != std::u16string::npos;
}

// A dot counts only after the last slash: "/v1.2/notes" has no extension, "/v1.2/book.dtd" has
// "dtd".
std::u16string extensionOf(const std::u16string& path) {
  const std::size_t dot = path.find_last_of(u'.');
  const std::size_t slash = path.find_last_of(u"/\\");
  if (dot == std::u16string::npos || (slash != std::u16string::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

}  // namespace

PVScannedDocType pvScanDocType(std::u16string_view text) {
  // The scanner does not take a byte order mark for a blank; left in place, it would end the scan
  // at once with kind 0.
  if (text.starts_with(u"\uFEFF")) text.remove_prefix(1);
  return PrologScanner(text).Scan();
}

int pvTextOpenFlags(int kind) {
  static constexpr std::array<int, 4> kFlags = {24, 17, 9, 25};
  return kind >= 0 && kind < int(kFlags.size()) ? kFlags[std::size_t(kind)] : kFlags[0];
}

PVRules* pvRulesOfDocTypeFile(const std::u16string& path) {
  bool schema = false;
  const std::u16string source = pvDocTypeSourceOf(path, schema);
  const std::u16string extension = extensionOf(source);
  // Schemas need a schema reader, which this program does not have.
  if (schema || pvIsSchemaFileExtension(extension.c_str())) return nullptr;
  const std::u16string prolog = pvNewDocumentProlog(source, false);
  return prolog.empty() ? nullptr : rulesOfProlog(prolog, source);
}

PVRules* pvRulesOfDeclaration(const PVDocTypeDecl& decl, const std::u16string& documentPath) {
  if (decl.name.empty() || (decl.publicId.empty() && decl.systemId.empty())) return nullptr;
  // XML has no way to escape the delimiter inside an identifier, so one that holds both kinds of
  // quotes can't be written into the prolog.
  if (holdsBothQuotes(decl.publicId) || holdsBothQuotes(decl.systemId)) return nullptr;
  std::u16string prolog = u"<?xml version=\"1.0\"?>\n<!DOCTYPE " + decl.name;
  // An empty system identifier is still written, as an empty pair of quotes, because the PUBLIC
  // form in a document needs both literals.
  if (!decl.publicId.empty()) prolog += u" PUBLIC " + quoted(decl.publicId) + u" " + quoted(decl.systemId);
  else prolog += u" SYSTEM " + quoted(decl.systemId);
  prolog += u">\n";
  return rulesOfProlog(prolog, documentPath);
}

PVOpenRulesChoice::PVOpenRulesChoice(PVScannedDocType scanned, std::u16string documentPath, bool fallback,
                                     bool browseForRules, PVOpenQuestions& questions)
    : scanned_(std::move(scanned)),
      documentPath_(std::move(documentPath)),
      fallback_(fallback),
      browseForRules_(browseForRules),
      questions_(questions) {}

bool PVOpenRulesChoice::Decide(PVDocument& document) {
  PVRules* rules = nullptr;
  if (fallback_) {
    answer_ = browseForRules_ ? pvrules::kBrowse : pvrules::kDefaultRules;
  } else if (scanned_.kind == 1 && (rules = pvRulesOfDeclaration(scanned_.decl, documentPath_))) {
    answer_ = pvrules::kNoOption;
  } else {
    answer_ = questions_.AskTextOpenRules(pvTextOpenFlags(scanned_.kind), documentPath_);
  }
  if (answer_ == pvrules::kDefaultRules) rules = DefaultRules();
  else if (answer_ == pvrules::kBrowse) rules = BrowsedRules();
  // Cancelling ends here as well, since neither branch above then fetches any rules.
  if (!rules) return false;
  document.SetRules(rules);
  // The use counted by the look-up is given back only after the document has been handed the
  // rules; in the other order the count could drop to zero in between.
  pvRulesRegistry().Release(rules);
  return answer_ != pvrules::kCancel;
}

PVRules* PVOpenRulesChoice::DefaultRules() {
  PVRules* rules = pvRulesRegistry().LoadDefault(true);
  // The fallback takes the default rules unasked: their absence is no news
  // after the parse's own report.
  if (!rules && !fallback_) pvErrorBox(pvLoadMessage(kMsgNoDefaultRules));
  return rules;
}

PVRules* PVOpenRulesChoice::BrowsedRules() {
  const std::optional<std::u16string> chosen =
      questions_.BrowseForTextOpen(pvTextOpenFlags(scanned_.kind), documentPath_, scanned_.decl);
  // Leaving the dialog without a choice is silent; only a chosen file that gives no rules brings
  // up the error box.
  if (!chosen) return nullptr;
  PVRules* rules = pvRulesOfDocTypeFile(*chosen);
  if (!rules) {
    std::u16string text;
    pvErrorBox(pvFormatMessageString(text, kMsgNoRulesFromFile, chosen->c_str()).c_str());
  }
  return rules;
}
