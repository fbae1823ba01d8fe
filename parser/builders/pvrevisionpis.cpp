// Processing instructions on input: the program's own targets, and the
// change-tracking instructions that become revision marks again.
#include "parser/builders/pvrevisionpis.h"

#include "base/core/pvfailure.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvpinode.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/document/pvspan.h"
#include "model/revisions/pvtimestamp.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/input/pvinput.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/input/pvreport.h"

#include <new>

namespace {

constexpr std::u16string_view kTemplateTitle = u"qn-template_title";
constexpr std::u16string_view kOldTemplateTitle = u"pv:template_title";
constexpr std::u16string_view kWellFormed = u"qn-well_formed";
constexpr std::u16string_view kXmlDeclaration = u"xml";
constexpr std::u16string_view kXmlStylesheet = u"xml-stylesheet";
constexpr std::u16string_view kReplaceText = u"qn-replace_text";
constexpr std::u16string_view kInsertionStart = u"qn-insertion_mark_start";
constexpr std::u16string_view kInsertionEnd = u"qn-insertion_mark_end";
constexpr std::u16string_view kDeletion = u"qn-deletion_mark";
constexpr std::u16string_view kInsertionInCData = u"qn-insertion_mark_CDATA";
constexpr std::u16string_view kDeletionInCData = u"qn-deletion_mark_CDATA";
constexpr PVInt32 kTreeFailure = 198;

bool isSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
// Everything above 0x7F counts as a letter, so non-ASCII names are accepted. A digit, underscore
// or colon cannot begin a name but may follow inside one.
bool isLetter(PVWChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c > 0x7F; }

PVWChar foldCase(PVWChar c) { return c >= u'A' && c <= u'Z' ? PVWChar(c + 32) : c; }

// ---- The pseudo-attribute tokenizer ----

enum Token { kName = 0, kEquals = 1, kQuoted = 2, kEnd = 3, kOther = 4 };

// Each call of Next leaves the token's text in value, empty for tokens other than names and quoted
// strings. kOther does not move pos, so a caller that went on after it would get the same token
// again.
struct Tokenizer {
  std::u16string_view text;
  std::size_t pos = 0;
  std::u16string value;

  Token Next() {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    value.clear();
    if (pos >= text.size()) return kEnd;
    const PVWChar c = text[pos];
    if (c == u'"' || c == u'\'') {
      const std::size_t close = text.find(c, pos + 1);
      // A quote that is never closed makes the whole text malformed.
      if (close == std::u16string_view::npos) return kOther;
      value = text.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      return kQuoted;
    }
    if (c == u'=') {
      ++pos;
      return kEquals;
    }
    if (!isLetter(c)) return kOther;
    // A name ends only at white space or an equals sign, so a quote inside it becomes part of the
    // name.
    const std::size_t begin = pos;
    while (pos < text.size() && !isSpace(text[pos]) && text[pos] != u'=') ++pos;
    value = text.substr(begin, pos - begin);
    return kName;
  }
};

constexpr PVInt32 kWalkDone = -1;
constexpr PVInt32 kWalkError = -2;
// Rows are the state, columns the token in enum order. State 0 expects the target, 1 has it, 2 has
// a key, 3 its equals sign, 4 its value. The text "t at='5'" walks 0, 1, 2, 3, 4 and is done at
// the end token. Ending is allowed only in states 1 and 4, so empty text or a key without a value
// is an error.
constexpr PVInt32 kTransitions[5][5] = {
    {1, kWalkError, kWalkError, kWalkError, kWalkError},
    {2, kWalkError, kWalkError, kWalkDone, kWalkError},
    {kWalkError, 3, kWalkError, kWalkError, kWalkError},
    {kWalkError, kWalkError, 4, kWalkError, kWalkError},
    {2, kWalkError, kWalkError, kWalkDone, kWalkError},
};

bool isDecimal(std::u16string_view text, PVUInt32& value) {
  PVUInt64 v = 0;
  for (PVWChar c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + PVUInt64(c - u'0');
    // Tested after every digit, so the 64-bit value cannot wrap however long the text is:
    // 4294967295 passes, 4294967296 is refused.
    if (v > 0xFFFFFFFFu) return false;
  }
  value = PVUInt32(v);
  return true;
}

const std::u16string* find(const PVPseudoAttributes& attributes, const char16_t* key) {
  auto found = attributes.find(key);
  return found == attributes.end() ? nullptr : &found->second;
}

}  // namespace

// Runs the tokens through kTransitions and acts on the state being entered. Results are stored on
// the way, so after a failure the map and the target may already hold what was read before the bad
// token.
int pvParsePseudoAttributes(std::u16string_view text, PVPseudoAttributes& attributes, std::u16string* target) {
  Tokenizer tokens{text, 0, {}};
  std::u16string key;
  PVInt32 state = 0;
  for (;;) {
    const Token token = tokens.Next();
    const PVInt32 next = kTransitions[state][token];
    if (next == kWalkDone) return 0;
    if (next == kWalkError) return 1;
    if (next == 1 && target) *target = tokens.value;
    if (next == 2) key = tokens.value;
    if (next == 4) attributes.emplace(key, tokens.value);
    state = next;
  }
}

bool pvHasPITarget(std::u16string_view text, std::u16string_view target) {
  if (text.size() < target.size()) return false;
  for (std::size_t i = 0; i < target.size(); ++i)
    if (foldCase(text[i]) != foldCase(target[i])) return false;
  // The character after the target decides: "xml" matches "xml version='1.0'" but not
  // "xml-stylesheet href='a'", where a hyphen follows.
  return text.size() == target.size() || isSpace(text[target.size()]);
}

// When all three keys are present, start and end are used and "at" is ignored. A position equal to
// length is valid and stands behind the last character: with length 5, at='5' gives 5 and 5, while
// end='6' is refused. An empty range passes here; callers test for it themselves. After false, the
// outputs may have been changed.
bool pvChangeMarkPositions(const PVPseudoAttributes& attributes, PVUInt32 length, PVUInt32& start, PVUInt32& end) {
  const std::u16string* at = find(attributes, u"at");
  const std::u16string* from = find(attributes, u"start");
  const std::u16string* to = find(attributes, u"end");
  if (at && !from && !to) {
    if (!isDecimal(*at, start) || start > length) return false;
    end = start;
    return true;
  }
  if (!from || !to || !isDecimal(*from, start) || !isDecimal(*to, end)) return false;
  return start <= end && end <= length;
}

// ---- The collector ----

struct PVRevisionMarkCollector::Entry {
  PVPseudoAttributes attributes;
  std::u16string target;
  // Null until the collector has accepted the instruction and knows its place; an insertion's
  // start or a deletion's position, always of zero width.
  std::unique_ptr<PVSpan> span;

  // The author as written (the writer escapes it); null for the user.
  std::u16string Author() const {
    const std::u16string* author = find(attributes, u"author");
    return author ? pvUnescapeXmlText(author->c_str()) : std::u16string();
  }
  // False when the time is absent or cannot be parsed, leaving the argument as it was; the callers
  // then make no mark.
  bool Time(std::time_t& time) const {
    const std::u16string* text = find(attributes, u"time");
    PVTimeStamp stamp;
    if (!text || !stamp.Parse(text->c_str())) return false;
    time = stamp.ToUtcSeconds();
    return true;
  }
};

// Constructor and destructor are defined here because the unique_ptr members need the complete
// Entry type, which the header only declares.
PVRevisionMarkCollector::PVRevisionMarkCollector() = default;
PVRevisionMarkCollector::~PVRevisionMarkCollector() = default;

// Null text is read as empty, which has no target and therefore gives null like any malformed
// instruction.
std::unique_ptr<PVRevisionMarkCollector::Entry> PVRevisionMarkCollector::MakeEntry(const PVWChar* text) {
  auto entry = std::make_unique<Entry>();
  if (pvParsePseudoAttributes(text ? text : u"", entry->attributes, &entry->target) != 0) return nullptr;
  return entry;
}

void PVRevisionMarkCollector::OpenInsertion(const PVSpan& insertionPoint, const PVWChar* text) {
  std::unique_ptr<Entry> entry = MakeEntry(text);
  if (!entry) return;
  entry->span = std::make_unique<PVSpan>(insertionPoint.GetContainerNode(), insertionPoint.GetStart(),
                                         insertionPoint.GetStart());
  // The outermost insertion pushes a null here. Opening A and then B leaves null and A on the
  // stack with B current; the first close brings A back, the second brings back null, meaning that
  // nothing is open.
  openMarks_.push_back(std::move(current_));
  current_ = std::move(entry);
}

void PVRevisionMarkCollector::CloseInsertion(const PVSpan& insertionPoint) {
  if (!current_) return;
  PVNode* container = current_->span->GetContainerNode();
  std::time_t time = 0;
  // An insertion that ends in another container than it began is dropped.
  if (insertionPoint.GetContainerNode() == container && current_->Time(time) &&
      insertionPoint.GetStart() >= current_->span->GetStart()) {
    PVSpan range(container, current_->span->GetStart(), insertionPoint.GetStart());
    PVMarkAdjuster adjuster(container, nullptr, true);
    const std::u16string author = current_->Author();
    PVRevisionMarks::CreateMark(adjuster, range, author.empty() ? nullptr : author.c_str(), time);
  }
  // Done whether or not a mark was made, so that a dropped inner insertion still lets the
  // enclosing one go on.
  current_.reset();
  if (!openMarks_.empty()) {
    current_ = std::move(openMarks_.back());
    openMarks_.pop_back();
  }
}

// Only records the deletion; ApplyDeletions makes the mark. Outside CDATA the place is the start
// of the given position. Inside CDATA that start is ignored and the place comes from the
// instruction's own attributes, which must name a single point, so start='2' end='4' is refused.
void PVRevisionMarkCollector::AddDeletion(const PVSpan& position, const PVWChar* text, bool insideCData) {
  std::unique_ptr<Entry> entry = MakeEntry(text);
  if (!entry) return;
  PVNode* container = position.GetContainerNode();
  PVUInt32 at = position.GetStart();
  if (insideCData) {
    PVUInt32 start = 0, end = 0;
    if (!pvChangeMarkPositions(entry->attributes, container->GetLength(), start, end) || start != end) return;
    at = start;
  }
  std::time_t time = 0;
  if (!entry->Time(time)) return;
  entry->span = std::make_unique<PVSpan>(container, at, at);
  deletions_.push_back(std::move(entry));
}

// The mark is made at once, since the section's text is already there to be measured. Unlike a
// deletion, which marks a point, an insertion must cover at least one character.
void PVRevisionMarkCollector::AddCdataInsertion(PVNode* cdata, const PVWChar* text) {
  if (!cdata || !cdata->IsCDataSection()) return;
  std::unique_ptr<Entry> entry = MakeEntry(text);
  PVUInt32 start = 0, end = 0;
  std::time_t time = 0;
  // The null test on the entry has to stay first, because the later operands read through it.
  if (!entry || !pvChangeMarkPositions(entry->attributes, cdata->GetLength(), start, end) || start == end ||
      !entry->Time(time))
    return;
  PVSpan range(cdata, start, end);
  PVMarkAdjuster adjuster(cdata, nullptr, true);
  const std::u16string author = entry->Author();
  PVRevisionMarks::CreateMark(adjuster, range, author.empty() ? nullptr : author.c_str(), time);
}

void PVRevisionMarkCollector::AddCdataDeletion(PVNode* cdata, const PVWChar* text) {
  if (!cdata || !cdata->IsCDataSection()) return;
  // This span only carries the section to AddDeletion; its zero offset is replaced there.
  PVSpan start(cdata, 0, 0);
  AddDeletion(start, text, true);
}

// Takes the deletions in the order they were recorded and parses each one's content into a scratch
// document that shares the rules of the main one. An entry without data, or whose content cannot
// be parsed, is skipped and the rest go on.
void PVRevisionMarkCollector::ApplyDeletions(PVDocument& document, PVDocBuilder& builder) {
  for (const std::unique_ptr<Entry>& entry : deletions_) {
    const std::u16string* data = find(entry->attributes, u"data");
    std::time_t time = 0;
    if (!data || !entry->Time(time)) continue;
    auto scratch = document.GetRules() ? std::make_unique<PVDocument>(document.GetRules())
                                       : std::make_unique<PVDocument>();
    // The markup stands escaped inside the quoted data value and has to be unescaped before it can
    // be parsed.
    const std::u16string markup = pvUnescapeXmlText(data->c_str());
    PVNode* container = entry->span->GetContainerNode();
    builder.SetContextElement(container);
    const bool parsed = builder.ParseText(scratch.get(), markup.c_str(), PVInt32(markup.size()), nullptr);
    // Reset before the result is tested, so that a failed parse does not leave the builder tied to
    // this container.
    builder.SetContextElement(nullptr);
    if (!parsed) continue;
    PVMarkAdjuster adjuster(container, nullptr, true);
    const std::u16string author = entry->Author();
    // The scratch document is handed over here and must not be used afterwards.
    PVRevisionMarks::CreateDeletionMark(adjuster, *entry->span, std::move(scratch),
                                        author.empty() ? nullptr : author.c_str(), time);
  }
}

void PVRevisionMarkCollector::Clear() {
  current_.reset();
  openMarks_.clear();
  deletions_.clear();
}

// ---- The builder's dispatch ----

void PVDocBuilder::SetDropTemplateTitle(bool drop) { dropTemplateTitle_ = drop; }

// With a target, data is only what follows it and the node is flagged as a substitute. With null,
// data is the whole instruction, its target included.
PVNode* PVDocBuilder::AddPINode(const std::u16string& data, const PVWChar* target) {
  auto* node = new (std::nothrow) PVPINode;
  if (!node) sgmlFatalError(kTreeFailure, nullptr);
  try {
    if (target) {
      node->SetTarget(target);
      node->SetSubstitute(true);
    }
    node->SetText(data.c_str(), PVUInt32(data.size()));
  } catch (Failure* failure) {
    // The node is not in the tree yet, so it has to be deleted here; sgmlFatalError does not
    // return.
    delete node;
    pvDiscardFailure(failure);
    sgmlFatalError(kTreeFailure, nullptr);
  }
  InsertNode(node, 1);
  return node;
}

// The order of the tests matters: the internal subset comes first, then the dropped template
// title, then the prolog. A change-tracking instruction in the prolog is therefore stored like any
// other prolog instruction and makes no mark.
void PVDocBuilder::ProcessingInstruction(const PVWChar* text) {
  // Has to come first, because the marks below take their places from insertionPoint_ and
  // lastLeaf_.
  PlacePendingText();
  const std::u16string_view whole(text ? text : u"");
  // An instruction among the declarations of the internal subset: the
  // subset must be kept as it was written.
  if (currentContext() == kContextSubset) {
    keepInternalSubset_ = true;
    return;
  }
  if (dropTemplateTitle_ && (pvHasPITarget(whole, kTemplateTitle) || pvHasPITarget(whole, kOldTemplateTitle)))
    return;
  if (inProlog_) {
    PrologInstruction(whole);
    return;
  }
  if (pvHasPITarget(whole, kReplaceText)) {
    // Skips the target and one white-space character; the size test keeps substr in range when the
    // target stands alone, which gives empty data.
    const std::u16string data(whole.size() > kReplaceText.size() ? whole.substr(kReplaceText.size() + 1) : u"");
    AddPINode(data, std::u16string(kReplaceText).c_str());
    return;
  }
  const bool tracking = pvHasPITarget(whole, kInsertionStart) || pvHasPITarget(whole, kInsertionEnd) ||
                        pvHasPITarget(whole, kDeletion) || pvHasPITarget(whole, kInsertionInCData) ||
                        pvHasPITarget(whole, kDeletionInCData);
  if (!tracking) {
    AddPINode(std::u16string(whole), nullptr);
    return;
  }
  PVRevisionMarkCollector* marks = revisionMarks_.get();
  // Without a collector the instruction is dropped and leaves no node in the tree.
  if (!marks) return;
  // The order of these tests is free: a CDATA target does not match its shorter namesake, since an
  // underscore follows where white space or the end is required. The last branch can only be the
  // CDATA deletion, as tracking has ruled out the rest.
  if (pvHasPITarget(whole, kInsertionStart)) marks->OpenInsertion(*insertionPoint_, text);
  else if (pvHasPITarget(whole, kInsertionEnd)) marks->CloseInsertion(*insertionPoint_);
  else if (pvHasPITarget(whole, kDeletion)) marks->AddDeletion(*insertionPoint_, text, false);
  else if (pvHasPITarget(whole, kInsertionInCData)) marks->AddCdataInsertion(lastLeaf_, text);
  else marks->AddCdataDeletion(lastLeaf_, text);
}

// A known target is stored in the constant's spelling, whatever case the input used, with its data
// apart. Any other instruction is stored whole with a null target.
void PVDocBuilder::PrologInstruction(std::u16string_view whole) {
  for (std::u16string_view target : {kXmlDeclaration, kXmlStylesheet, kWellFormed}) {
    if (!pvHasPITarget(whole, target)) continue;
    if (target == kXmlDeclaration) sgmlDefaultDeclaration(nullptr, nullptr);
    if (target == kWellFormed) document_->SetWellFormedMode(true);
    // The one separating white-space character is dropped.
    const std::u16string data(whole.size() > target.size() ? whole.substr(target.size() + 1) : u"");
    document_->AddPrologPI(std::u16string(target).c_str(), data.c_str());
    return;
  }
  const std::u16string data(whole);
  document_->AddPrologPI(nullptr, data.c_str());
}

// Moving the collector out leaves revisionMarks_ null, so a second call returns without doing
// anything.
void PVDocBuilder::ApplyRevisionDeletions() {
  // The collector is kept aside: the deleted content is parsed by this
  // builder (its names are taken as the document's road takes them), whose
  // runs make collectors of their own. What the callers read of the
  // document's parse stays that parse's, not the last held text's.
  std::unique_ptr<PVRevisionMarkCollector> collected = std::move(revisionMarks_);
  if (!collected || !collected->PendingDeletions() || !document_) return;
  PVDocument* const document = document_;
  // Copied by value, because the nested parses may overwrite the member before it is put back.
  const std::u16string documentUrl = documentUrl_;
  collected->ApplyDeletions(*document, *this);
  document_ = document;
  documentUrl_ = documentUrl;
  // Set to true and not restored from a saved value, so this belongs after the document's own
  // parse has completed.
  treeComplete_ = true;
}
