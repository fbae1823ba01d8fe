/*
 * Collects the rules of style sheets from the parser's callbacks and answers which of them match
 * an element. LoadFile, ParseText and OnImport all lead to Parse, which runs a parser with the set
 * itself as handler, so an imported sheet is parsed while the outer one is still open. A selector
 * group opens a declaration block, the property callbacks fill it, and the block's end pairs it
 * with the group's selectors and indexes the pairs. The index and the match lists hold bare
 * pointers to objects owned by the set, which Clear destroys.
 */
#include "style/pvcssruleset.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "base/memory/pvwcs.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvcssparser.h"

#include <algorithm>
#include <filesystem>

namespace {

// Subtracting this turns an id into a bucket index: -7 goes to bucket 0, 5 to bucket 12. A lower
// id would wrap round to a huge index, so it has to be sorted out before the subtraction.
constexpr PVInt16 kFirstBucketId = -7;

// The bit of a pseudo-element in the sets' summaries; any number out of the
// few there are shares the top bit.
PVUInt8 pseudoBit(int pseudo) { return PVUInt8(1u << (pseudo >= 0 && pseudo < 7 ? pseudo : 7)); }

// The index is a slot of switches_, which the getters in the header read by the same numbers; both
// must change together.
struct AtRuleSwitch {
  std::u16string_view keyword;
  int index;
};
constexpr AtRuleSwitch kSwitches[] = {{u"@pv-tag-makes-line-non-empty", 0},
                                      {u"@pv-start-only-tags", 1},
                                      {u"@pv-plus-minus", 2},
                                      {u"@pv-structure-view-icons", 3}};

// A heap string of the base library, freed when the holder goes.
struct HeapText {
  // Filled by assignment or through its address. Nothing frees an earlier value, so a holder takes
  // one string only.
  PVWChar* text = nullptr;
  ~HeapText() { pvFree(text); }
};

// The absolute, lexically normal form of a local path, so that one sheet
// has one name however it was reached.
std::u16string normalPath(const std::u16string& path) {
  std::error_code error;
  // The error_code form does not throw; on failure the path serves as its own name. Symbolic links
  // are not followed, so a file reached through two links has two names.
  const std::filesystem::path absolute = std::filesystem::absolute(pvToUtf8(path), error);
  if (error) return path;
  return pvFromUtf8(absolute.lexically_normal().string());
}

bool outranks(const PVCssRuleEntry* a, const PVCssRuleEntry* b) {
  if (a->selector->GetSpecificity() != b->selector->GetSpecificity())
    return a->selector->GetSpecificity() > b->selector->GetSpecificity();
  return a->selector->GetOrder() > b->selector->GetOrder();
}

// Ranks the matches as they were collected: the highest first and, of two
// that rank alike, the one collected later.
void rankMatches(PVCssMatchList& list) {
  // The reversal must come first: the stable sort keeps equals as it finds them, so A, B of the
  // same rank come out as B, A.
  std::reverse(list.begin(), list.end());
  std::stable_sort(list.begin(), list.end(), outranks);
}

void report(const std::u16string& text) { pvInfoBox(text.c_str()); }

std::u16string withoutQuotes(std::u16string_view text) {
  const bool quoted = text.size() >= 2 && (text[0] == u'"' || text[0] == u'\'') && text.back() == text[0];
  return std::u16string(quoted ? text.substr(1, text.size() - 2) : text);
}

// The handler of a @pv-node-icons block: the url values of its three names.
class NodeIconReader : public PVCssHandler {
public:
  NodeIconReader(PVCssUrlValue* icons, const std::u16string& sheetName) : icons_(icons), sheetName_(sheetName) {}
  void OnPropertyName(std::unique_ptr<PVCssItem> item) override { pending_ = std::move(item); }
  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override {
    // Taking the name out means it serves one value; a value without a name before it is ignored.
    std::unique_ptr<PVCssItem> name = std::move(pending_);
    if (!name || !name->valid || !item->valid) return;
    static constexpr std::u16string_view kNames[] = {u"icon-opened", u"icon-closed", u"icon-leaf"};
    for (int i = 0; i < 3; ++i) {
      // Unlike the at-rule keywords, these names are compared with regard to case.
      if (name->Normalized() != kNames[i]) continue;
      const PVWChar* p = item->Normalized().c_str();
      // A value that is no url marks the slot malformed, even when an earlier block had filled it.
      // Text after the url is not looked at.
      parseCssUrl(&p, sheetName_, &icons_[i]);
    }
  }

private:
  PVCssUrlValue* icons_;
  // A reference, so the sheet name must outlive the reader.
  const std::u16string& sheetName_;
  std::unique_ptr<PVCssItem> pending_;
};

}  // namespace

PVCssRuleSet::PVCssRuleSet(const PVCssContext& context) : context_(context) {}

PVCssRuleSet::~PVCssRuleSet() = default;

// The index goes together with its owners, as it points into entries_, whose entries point to
// selectors_ and blocks_. Match lists obtained earlier must not be used afterwards.
void PVCssRuleSet::Clear() {
  buckets_.clear();
  universal_.clear();
  bucketPseudos_.clear();
  universalPseudos_ = 0;
  entries_.clear();
  selectors_.clear();
  blocks_.clear();
  for (bool& s : switches_) s = false;
  siblingReach_ = {};
  for (PVCssUrlValue& icon : icons_) icon.SetNone();
  loaded_.clear();
  currentBlock_ = nullptr;
  currentSelectors_.clear();
  namespaces_.Clear();
  // Order numbers may start again because no older selector is left to compare with.
  nextOrder_ = 0;
}

bool PVCssRuleSet::LoadFile(const std::u16string& sheetName) {
  if (!pvIsRegularFile(sheetName.c_str())) return false;
  const std::u16string name = normalPath(sheetName);
  HeapText text;
  try {
    text.text = pvReadCssFile(name.c_str());
  } catch (Failure* failure) {
    failure->Report();
    pvDiscardFailure(failure);
    return false;
  }
  // The duplicate test comes after the reading, so a sheet that is already loaded still returns
  // true.
  ParseText(pvU16View(text.text), name, true);
  return true;
}

void PVCssRuleSet::ParseText(std::u16string_view text, const std::u16string& sheetName, bool checkDuplicate) {
  if (checkDuplicate && std::find(loaded_.begin(), loaded_.end(), sheetName) != loaded_.end()) return;
  // Entered before parsing, so a sheet stands ahead of its own imports in the list.
  loaded_.push_back(sheetName);
  Parse(text, sheetName);
}

void PVCssRuleSet::Parse(std::u16string_view text, const std::u16string& sheetName) {
  reading_.push_back(sheetName);
  PVCssParser parser(text, *this, PVCssParser::kSheet, sheetName);
  parser.Parse();
  reading_.pop_back();
  // A sheet that ended inside a rule leaves no rule open for the next one.
  currentBlock_ = nullptr;
  // An import cannot cut off a rule of the outer sheet here, since OnImport turns down imports
  // that come after rules.
  currentSelectors_.clear();
}

void PVCssRuleSet::OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string& sheetName) {
  if (!item->valid) return;
  // Piece 2 is the keyword with its @ sign, piece 4 the body, with its braces if it is a block.
  const std::u16string& keyword = item->Text(2);
  for (const AtRuleSwitch& s : kSwitches)
    if (pvEqualNoCase(keyword, s.keyword)) switches_[s.index] = true;
  if (pvEqualNoCase(keyword, u"@pv-node-icons")) {
    const std::u16string& body = item->Text(4);
    if (body.size() >= 2 && body.front() == u'{' && body.back() == u'}')
      ReadNodeIcons(std::u16string_view(body).substr(1, body.size() - 2), sheetName);
  } else if (pvEqualNoCase(keyword, u"@namespace")) {
    ReadNamespace(item->Text(4));
  }
}

void PVCssRuleSet::ReadNodeIcons(std::u16string_view block, const std::u16string& sheetName) {
  // A handler of its own keeps the icon properties away from the set's rule callbacks.
  NodeIconReader reader(icons_, sheetName);
  PVCssParser parser(block, reader, PVCssParser::kDeclarationList, sheetName);
  parser.Parse();
}

// The URI may be written as a quoted string or a url value.
void PVCssRuleSet::ReadNamespace(std::u16string_view body) {
  std::u16string prefix, uri;
  // Both spellings end alike: svg "u" and svg url("u") give the prefix svg and, once the quotes
  // are off, the URI u.
  splitCssPrefixValue(body, true, &prefix, &uri);
  uri = withoutQuotes(uri);
  if (!uri.empty()) namespaces_.Set(prefix, uri);
}

void PVCssRuleSet::OnSelectorGroup(std::unique_ptr<PVCssItem> item) {
  // An invalid group gets a block too: its declarations are collected there, but with no selectors
  // OnBlockEnd makes no entry of them.
  blocks_.push_back(std::make_unique<PVCssDeclarationBlock>());
  currentBlock_ = blocks_.back().get();
  currentSelectors_.clear();
  if (!item->valid) return;
  // Prefixes are looked up as they stand now, so a @namespace rule has to precede its use. The
  // order counter runs on from sheet to sheet until Clear.
  for (std::unique_ptr<PVCssSelector>& selector :
       pvReadCssSelectorGroup(item->Normalized(), namespaces_, context_, &nextOrder_)) {
    currentSelectors_.push_back(selector.get());
    selectors_.push_back(std::move(selector));
  }
}

void PVCssRuleSet::OnPropertyName(std::unique_ptr<PVCssItem> item) {
  if (currentBlock_) currentBlock_->OnPropertyName(std::move(item));
}

void PVCssRuleSet::OnPropertyValue(std::unique_ptr<PVCssItem> item) {
  if (currentBlock_) currentBlock_->OnPropertyValue(std::move(item));
}

void PVCssRuleSet::OnBlockEnd(std::unique_ptr<PVCssItem>) {
  if (!currentBlock_) return;
  for (const PVCssSelector* selector : currentSelectors_) {
    // The selectors of a group share one block: "a, b {...}" gives two entries. A rule whose end
    // is not reported stays out of the index.
    entries_.push_back(std::make_unique<PVCssRuleEntry>(PVCssRuleEntry{selector, currentBlock_}));
    IndexEntry(entries_.back().get());
  }
  currentSelectors_.clear();
  currentBlock_ = nullptr;
}

void PVCssRuleSet::IndexEntry(const PVCssRuleEntry* entry) {
  const PVCssSelector& selector = *entry->selector;
  const PVUInt8 pseudo = pseudoBit(selector.GetPseudo());
  // Must precede the returns below, so that universal selectors count as well.
  siblingReach_.Include(selector);
  if (selector.GetSubject()->IsUniversal()) {
    universal_.push_back(entry);
    universalPseudos_ |= pseudo;
    return;
  }
  const PVInt16 id = selector.GetSubjectId();
  if (id < kFirstBucketId) return;
  const std::size_t bucket = std::size_t(id - kFirstBucketId);
  if (buckets_.size() <= bucket) {
    // Both vectors grow together; MayMatchPseudo checks the size of the second one only.
    buckets_.resize(bucket + 1);
    bucketPseudos_.resize(bucket + 1, 0);
  }
  buckets_[bucket].push_back(entry);
  bucketPseudos_[bucket] |= pseudo;
}

// True is only a hint: pseudo-elements 7 and 9 share the top bit, so a rule for one also answers
// for the other. False is certain.
bool PVCssRuleSet::MayMatchPseudo(PVInt16 id, int pseudo) const {
  const PVUInt8 bit = pseudoBit(pseudo);
  if (universalPseudos_ & bit) return true;
  if (id < kFirstBucketId) return false;
  const std::size_t bucket = std::size_t(id - kFirstBucketId);
  return bucket < bucketPseudos_.size() && (bucketPseudos_[bucket] & bit) != 0;
}

void PVCssRuleSet::FindMatches(const PVNode* element, int pseudo, PVDocType* docType, PVCssMatchList& out) const {
  out.clear();
  // Most of an engine's sets hold no rule: every element asks each of them.
  if (entries_.empty()) return;
  const PVCssContext context{docType ? docType : context_.docType};
  const PVInt16 id = element->GetElementId();
  auto consider = [&](const PVCssRuleEntry* entry) {
    if (entry->selector->GetPseudo() == pseudo && entry->selector->Matches(element, context)) out.push_back(entry);
  };
  // Elements with negative ids get no universal rules.
  if (id >= 0)
    for (const PVCssRuleEntry* entry : universal_) consider(entry);
  // An id of 0 or more that the document type does not know gets universal rules only; negative
  // ids are not checked against it.
  const bool bucketed = id >= kFirstBucketId && !(id >= 0 && context.docType && !context.docType->IsValidElementId(id));
  const std::size_t bucket = bucketed ? std::size_t(id - kFirstBucketId) : buckets_.size();
  if (bucket < buckets_.size())
    for (const PVCssRuleEntry* entry : buckets_[bucket]) consider(entry);
  rankMatches(out);
}

// Imports before the first rule of a sheet only. A sheet that is already
// being read (directly or through other sheets) is not read again: the
// cycle is reported, as is a chain deeper than kMaxImportDepth.
void PVCssRuleSet::OnImport(const std::u16string& url, const std::u16string& sheetName, bool afterRules) {
  if (afterRules) return;
  std::u16string name;
  bool found = false;
  // The sheet is read before the checks because its normal name, which the cycle test compares, is
  // known only then.
  const std::u16string text = ImportedText(url, sheetName, &name, &found);
  if (!found) return;
  // Only the open chain is searched, not loaded_, so a sheet imported from two places is parsed
  // both times.
  if (std::find(reading_.begin(), reading_.end(), name) != reading_.end()) {
    report(u"The style sheet \"" + sheetName + u"\" imports \"" + name +
           u"\", which imports it in turn; the import was not read again.");
    return;
  }
  // The outermost sheet counts: below it 15 nested imports are read and the next is refused.
  if (reading_.size() >= std::size_t(kMaxImportDepth)) {
    report(u"The style sheet \"" + name + u"\" is imported too deeply (more than 16 levels); it was not read.");
    return;
  }
  // A later LoadFile of this name will skip the parsing.
  loaded_.push_back(name);
  Parse(text, name);
}

// An empty result is no failure by itself, as a sheet may be empty; *found tells them apart and is
// left untouched on failure.
std::u16string PVCssRuleSet::ImportedText(const std::u16string& reference, const std::u16string& sheetName,
                                          std::u16string* name, bool* found) const {
  int form = kResolvedNone;
  HeapText resolved;
  resolved.text = pvResolveReference(reference.c_str(), sheetName.c_str(), &form);
  if (!resolved.text || form == kResolvedNone) return {};
  HeapText local;
  if (form == kResolvedUrl) {
    if (pvIsFileUrl(resolved.text))
      local.text = pvUrlToFilePath(resolved.text);
    else if (pvIsRemoteUrl(resolved.text))
      pvFetchRemoteFile(resolved.text, &local.text);
  } else {
    // A copy, because both holders free their string.
    local.text = pvWcsDup(resolved.text);
  }
  HeapText text;
  // From here on a fetched sheet goes by its local path, which is also the base of its own
  // imports.
  if (local.text && pvIsRegularFile(local.text)) text.text = pvReadCssFileEx(local.text, nullptr, nullptr);
  if (!text.text) {
    report(u"Unable to find file: \"" + std::u16string(pvU16View(resolved.text)) + u"\".");
    return {};
  }
  *name = normalPath(std::u16string(pvU16View(local.text)));
  *found = true;
  return std::u16string(pvU16View(text.text));
}
