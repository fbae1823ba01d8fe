// Reading selector text into selector objects.
#include "style/pvcssselector.h"

#include "model/doctype/pvdoctype.h"
#include "platform/text/pvcase.h"
#include "style/pvcssscan.h"

#include <string>

namespace {

constexpr std::u16string_view kAnyNamespace = u"*";

// Drops the backslash and keeps what follows, with no decoding of hexadecimal escapes: x\:y
// becomes x:y.
std::u16string withoutBackslashes(std::u16string text) {
  std::erase(text, u'\\');
  return text;
}

// The namespace URI of a prefix: "*" (any) when it is unknown or empty.
std::u16string uriOrAny(const PVCssNamespaceMap& namespaces, std::u16string_view prefix) {
  // An empty result from Lookup covers both an unknown prefix and one set to an empty URI, so the
  // two read alike here.
  std::u16string uri = namespaces.Lookup(prefix);
  return uri.empty() ? std::u16string(kAnyNamespace) : uri;
}

// The element part: an optional namespace prefix ending at '|', then "*",
// "$" and a name (a special node name such as $COMMENT), or a name.
bool parseElementPart(const PVWChar*& p, const PVCssNamespaceMap& namespaces, PVQName* element) {
  std::u16string uri, prefix;
  bool prefixWritten = false;
  if (*p == u'|') {
    ++p;  // no namespace
  } else if (*p == u'*' && p[1] == u'|') {
    uri = kAnyNamespace;
    p += 2;
  } else {
    // Looks ahead with q because a name is a prefix only if '|' follows. For x|para, p moves to
    // para; for plain para, the scanned name is dropped and read again below. A '|=' does not end
    // a prefix.
    const PVWChar* q = p;
    std::u16string name;
    if (scanCssName(&q, &name) && *q == u'|' && q[1] != u'=') {
      prefix = withoutBackslashes(std::move(name));
      prefixWritten = true;
      uri = uriOrAny(namespaces, prefix);
      p = q + 1;
    } else {
      // An unprefixed name takes the URI stored for the empty prefix, the sheet's default
      // namespace, if there is one.
      uri = uriOrAny(namespaces, u"");
    }
  }
  std::u16string name;
  if (*p == u'*') {
    name = u"*";
    ++p;
  } else if (*p == u'$') {
    const PVWChar* q = p + 1;
    if (!scanCssName(&q, &name)) return false;
    // $COMMENT is kept as .COMMENT, the spelling that cssSubjectId looks for in its table of
    // special names.
    name = u"." + name;
    p = q;
  } else if (!scanCssName(&p, &name)) {
    // Not an error: #x or .y may stand without an element name. Nothing is consumed here, so a
    // compound that also has no conditions ends where it began, which callers take as nothing
    // read.
    name = u"*";
  }
  name = withoutBackslashes(std::move(name));
  const std::u16string qualified = prefixWritten ? prefix + u":" + name : name;
  if (uri == kAnyNamespace && !prefixWritten && name.find(u':') != std::u16string::npos)
    *element = PVQName::FromQualified(qualified);
  else
    *element = PVQName(uri, qualified);
  return !element->GetLocalName().empty();
}

// The attribute name of a condition: without ':' or '|' in any namespace; with
// ':' only a plain qualified name; otherwise '|' is read as ':' and the part
// before it names the namespace.
PVQName attributeName(std::u16string name, const PVCssNamespaceMap& namespaces) {
  const std::size_t bar = name.find(u'|');
  if (bar == std::u16string::npos) {
    if (name.find(u':') != std::u16string::npos) return PVQName::FromQualified(name);
    return PVQName::FromParts(kAnyNamespace, name);
  }
  const std::u16string prefix = name.substr(0, bar);
  const std::u16string local = name.substr(bar + 1);
  if (prefix.empty()) return PVQName::FromParts(u"", local);
  if (prefix == kAnyNamespace) return PVQName::FromParts(kAnyNamespace, local);
  const std::u16string uri = namespaces.Lookup(prefix);
  // A prefix without a URI stays part of the qualified name; it does not widen to any namespace as
  // an element prefix does in uriOrAny.
  if (uri.empty()) return PVQName::FromQualified(prefix + u":" + local);
  PVQName qname(uri, prefix + u":" + local);
  return qname;
}

// [name], [name="v"] or [name=i="v"]; white space allowed inside.
bool parseAttributeCondition(const PVWChar*& p, const PVCssNamespaceMap& namespaces, PVCssCondition* out) {
  // Works on q and a local condition, so that a failure at any point leaves both p and *out as
  // they were.
  const PVWChar* q = p + 1;
  skipCssWhitespace(&q);
  std::u16string name;
  if (!scanCssName(&q, &name)) return false;
  // A namespace prefix of the attribute: prefix|name.
  if (*q == u'|' && q[1] != u'=') {
    std::u16string local;
    const PVWChar* r = q + 1;
    if (!scanCssName(&r, &local)) return false;
    // The bar stays in the joined name because attributeName splits at it to find the prefix.
    name += u"|" + local;
    q = r;
  }
  skipCssWhitespace(&q);
  PVCssCondition condition;
  condition.attribute = attributeName(withoutBackslashes(std::move(name)), namespaces);
  if (*q == u'=') {
    ++q;
    // The i must follow the first '=' directly: in [a=i="v"] the two characters i= are skipped and
    // the quoted string is read next. An i followed by anything else is left for scanCssString,
    // which wants a quote.
    if (q[0] == u'i' && q[1] == u'=') {
      condition.ignoreCase = true;
      q += 2;
    }
    skipCssWhitespace(&q);
    std::u16string value;
    if (!scanCssString(&q, true, &value)) return false;
    condition.value = std::move(value);
    skipCssWhitespace(&q);
  }
  if (*q != u']') return false;
  p = q + 1;
  *out = std::move(condition);
  return true;
}

// Only the text is lowered, so word must be given in lower case. The terminator ends the
// comparison before p can run past the text.
bool startsNoCase(const PVWChar* p, std::u16string_view word) {
  for (PVWChar w : word) {
    if (!*p || pvToLower(*p) != w) return false;
    ++p;
  }
  return true;
}

}  // namespace

// *out is set only on the last path, but returning text does not prove it unset: a compound that
// read no characters still fills it. Callers must therefore compare positions and not test the
// pointer.
const PVWChar* pvParseCssCompound(const PVWChar* text, const PVCssNamespaceMap& namespaces,
                                  std::unique_ptr<PVCssCompound>* out) {
  const PVWChar* p = text;
  auto compound = std::make_unique<PVCssCompound>();
  if (!parseElementPart(p, namespaces, &compound->element)) return text;
  bool hadId = false, hadClass = false;
  for (;;) {
    if (*p == u'#') {
      const PVWChar* q = p + 1;
      std::u16string id;
      if (!scanCssIdent(&q, &id)) {
        // The scan left q just behind the '#'. Moving p there is what lets the loop go on;
        // otherwise it would meet the same '#' for ever.
        p = q;
        continue;
      }
      // A second id makes the whole compound malformed, as a second class does below.
      if (hadId) return text;
      hadId = true;
      // The isId flag, not the name id, gives the heavier weight in AddCompound: #x counts as an
      // id, while [id="x"] counts as an ordinary condition.
      compound->conditions.push_back({PVQName::FromParts(u"", u"id"), std::move(id), false, true, {}});
      p = q;
    } else if (*p == u'.') {
      const PVWChar* q = p + 1;
      std::u16string name;
      if (hadClass || !scanCssName(&q, &name)) return text;
      hadClass = true;
      compound->conditions.push_back({PVQName::FromParts(u"*", u"class"), std::move(name), false, false, {}});
      p = q;
    } else if (*p == u':') {
      // Any other colon ends the compound without being consumed, so that the callers can test for
      // :before and :after there.
      if (!startsNoCase(p + 1, u"first-child")) break;
      compound->firstChild = true;
      // The colon and the 11 characters of first-child.
      p += 12;
    } else if (*p == u'[') {
      PVCssCondition condition;
      if (!parseAttributeCondition(p, namespaces, &condition)) return text;
      compound->conditions.push_back(std::move(condition));
    } else {
      break;
    }
  }
  *out = std::move(compound);
  return p;
}

std::vector<std::unique_ptr<PVCssSelector>> pvReadCssSelectorGroup(std::u16string_view view,
                                                                   const PVCssNamespaceMap& namespaces,
                                                                   const PVCssContext& context, PVUInt32* order) {
  // The scanners stop at a terminator, which a view need not have, so they run over a copy.
  const std::u16string text(view);
  std::vector<std::unique_ptr<PVCssSelector>> kept;
  const PVWChar* p = text.c_str();
  while (*p) {
    skipCssWhitespace(&p);
    // The number is taken before the selector proves readable, so a dropped one leaves a gap: with
    // *order at 5, "p, ], q" keeps p as 5 and q as 7.
    auto selector = std::make_unique<PVCssSelector>((*order)++);
    bool combinatorPending = false;
    for (;;) {
      std::unique_ptr<PVCssCompound> compound;
      const PVWChar* after = pvParseCssCompound(p, namespaces, &compound);
      if (after == p) break;
      p = after;
      combinatorPending = false;
      skipCssWhitespace(&p);
      if (*p == u'>' || *p == u'+') {
        (*p == u'>' ? compound->child : compound->adjacent) = true;
        // Stays set until another compound is read, so "a >" or "a > :before" ends with it set and
        // is dropped below.
        combinatorPending = true;
        ++p;
        skipCssWhitespace(&p);
      }
      // The join flag had to be set first, since the compound is moved away here. It sits on the
      // left one: in "a > b" it is a that has child set.
      selector->AddCompound(std::move(compound));
      selector->ResolveSubject(context);
      if (isCssBefore(&p, false) || isCssAfter(&p, false)) break;
      if (combinatorPending) continue;
      if (!*p || *p == u',') break;
    }
    if (isCssBefore(&p, true))
      selector->SetPseudo(PVCssSelector::kBefore);
    else if (isCssAfter(&p, true))
      selector->SetPseudo(PVCssSelector::kAfter);
    skipCssWhitespace(&p);
    // Leftover text before the comma also spoils a selector. It alone is dropped; reading resumes
    // after the next comma.
    const bool complete = selector->GetSubject() && !combinatorPending && (!*p || *p == u',');
    if (complete) {
      if (*p) ++p;
      kept.push_back(std::move(selector));
      continue;
    }
    while (*p && *p != u',') ++p;
    if (*p) ++p;
  }
  return kept;
}

std::unique_ptr<PVCssSelector> readCssSelector(std::u16string_view view, PVUInt32 order) {
  const std::u16string text(view);
  const PVCssNamespaceMap none;
  auto selector = std::make_unique<PVCssSelector>(order);
  const PVWChar* p = text.c_str();
  skipCssWhitespace(&p);
  while (*p && !isCssBefore(&p, false) && !isCssAfter(&p, false)) {
    std::unique_ptr<PVCssCompound> compound;
    const PVWChar* after = pvParseCssCompound(p, none, &compound);
    // A '+' or ',' between compounds ends up here, because no compound can start with it: "a, b"
    // gives null, not the first selector.
    if (after == p) return nullptr;
    p = after;
    skipCssWhitespace(&p);
    if (*p == u'>') {
      compound->child = true;
      ++p;
      skipCssWhitespace(&p);
    }
    selector->AddCompound(std::move(compound));
  }
  if (isCssBefore(&p, true))
    selector->SetPseudo(PVCssSelector::kBefore);
  else if (isCssAfter(&p, true))
    selector->SetPseudo(PVCssSelector::kAfter);
  // Empty text and a lone :before both leave no subject and give null.
  return selector->GetSubject() ? std::move(selector) : nullptr;
}

PVInt16 cssSubjectId(const PVQName& name, const PVCssContext& context) {
  const std::u16string& local = name.GetLocalName();
  if (local.empty() || local == u"*") return kCssSubjectAny;
  if (context.docType) {
    PVInt16 id = context.docType->ElementIdByQName(name);
    // The local name is tried only when the full name finds nothing. Both come before the special
    // names, so an element type declared by the document type wins.
    if (id < 0) id = context.docType->ElementIdByName(local.c_str());
    if (id >= 0) return id;
  }
  static constexpr std::pair<std::u16string_view, PVInt16> kSpecial[] = {
      {u".DOCUMENT", kPVDocumentElement},
      {u".MARKSEC", kPVMarkSecElement},
      {u".PROCINS", kPVProcInsElement},
      {u".COMMENT", kPVCommentElement}};
  for (const auto& [special, code] : kSpecial)
    if (pvEqualNoCase(special, name.GetQualifiedName())) return code;
  return kCssSubjectUnknown;
}

void PVCssNamespaceMap::Set(std::u16string_view prefix, std::u16string_view uri) {
  // Replacing in place keeps one pair for a prefix, so Lookup may stop at the first match.
  for (PVNameValuePair& pair : pairs_)
    if (pair.HasName(prefix)) return pair.Set(prefix, uri);
  pairs_.emplace_back(prefix, uri);
}

std::u16string PVCssNamespaceMap::Lookup(std::u16string_view prefix) const {
  for (const PVNameValuePair& pair : pairs_)
    if (pair.HasName(prefix)) return pair.GetValue();
  return {};
}

void PVCssSelector::AddCompound(std::unique_ptr<PVCssCompound> compound) {
  PVUInt32 ids = 0, others = 0;
  for (const PVCssCondition& c : compound->conditions) (c.isId ? ids : others) += 1;
  // Weighed before the move below empties the pointer. For "sect > para#x.y", sect adds 1 and para
  // adds 0x10101, together 0x10102. :first-child adds nothing, and 256 other conditions weigh as
  // much as one id.
  specificity_ += (ids << 16) + (others << 8) + (compound->IsUniversal() ? 0 : 1);
  // The chain so far becomes the left neighbour, so compounds must be added from left to right for
  // the rightmost to end as the subject.
  compound->left = std::move(subject_);
  subject_ = std::move(compound);
}

void PVCssSelector::ResolveSubject(const PVCssContext& context) {
  // AddCompound does not update the id, so this has to run again after the subject changes.
  subjectId_ = subject_ ? cssSubjectId(subject_->element, context) : kCssSubjectAny;
}
