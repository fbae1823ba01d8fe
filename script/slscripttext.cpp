/*
 * Holds a module's script as procedures grouped under objects, both levels sorted by name as they
 * are added, and converts full text to that form and back. SetText evens out the line breaks, has
 * a parser cut the text into pieces and files each procedure through SetEventText, which uses Find
 * to locate or create its record. Procedures cache the lengths of their texts and objects cache
 * the sums, and offsets into the full text are computed from these numbers. A change of text must
 * therefore be followed by an update at both levels. Serialize stores only names and texts, so
 * loading works the lengths out again.
 */
#include "script/slscripttext.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/ui/pvmessageboxes.h"
#include "script/slarchive.h"
#include "script/slcharclass.h"
#include "script/sltextparser.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kGeneralObjectMessage = 28316;
constexpr PVUInt16 kDeclarationsMessage = 28317;
constexpr PVUInt16 kDuplicateProcedureMessage = 63500;

// The least a stored object takes (an empty name and a count) and a stored
// procedure (four empty strings).
constexpr std::size_t kMinStoredObject = CSLArchiveReader::kMinStringBytes + 4;
constexpr std::size_t kMinStoredProcedure = 4 * CSLArchiveReader::kMinStringBytes;

// The result is negative, zero or positive, as with compare. The two orders differ: Zoo comes
// before abc by code unit but after it when case is ignored. SetEventText and AppendToDeclarations
// insert in the case-blind order.
int compareNames(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
  return caseSensitive ? a.compare(b) : slCompareNoCase(a, b);
}

// The position of the first record whose name is not less than the name, the
// lengths of the records before it added to offset.
template <class Records, class Name, class Length>
std::size_t findSorted(Records& records, std::u16string_view name, bool caseSensitive, Name nameOf,
                       Length lengthOf, PVInt32& offset) {
  // The scan is linear because the lengths passed on the way have to be summed. With records a, c
  // and e of lengths 10, 20 and 30, a search for d stops at index 2 with 30 added to offset, and
  // index 2 is also where d would be inserted.
  std::size_t i = 0;
  for (; i < records.size() && compareNames(nameOf(records[i]), name, caseSensitive) < 0; ++i)
    offset += lengthOf(records[i]);
  return i;
}

// Only adds, so it must run once per procedure, after UpdateLengths has set the three lengths.
void addLengths(SLOBJECTCODEINFO& object, const SLEVENTCODEINFO& procedure) {
  object.bodyLength += procedure.bodyLength;
  object.frameLength += procedure.declarationLength + procedure.endLineLength;
}

}  // namespace

// notAnEvent is left out of the list and so starts as false. A field added to the struct needs a
// line here too, or copies will lose its value.
SLEVENTCODEINFO::SLEVENTCODEINFO(const SLEVENTCODEINFO& other)
    : eventName(other.eventName),
      declaration(other.declaration),
      body(other.body),
      endLine(other.endLine),
      declarationLength(other.declarationLength),
      bodyLength(other.bodyLength),
      endLineLength(other.endLineLength),
      isProtected(other.isProtected),
      modified(other.modified),
      shown(other.shown),
      lineFlags(other.lineFlags) {}

SLEVENTCODEINFO& SLEVENTCODEINFO::operator=(const SLEVENTCODEINFO& other) {
  if (this == &other) return *this;
  // The temporary below is an rvalue, so that assignment picks the move operator instead of
  // calling this one again. The move brings in the temporary's false mark, which is why the
  // target's own mark is saved first and put back.
  const bool mark = notAnEvent;
  *this = SLEVENTCODEINFO(other);
  notAnEvent = mark;
  return *this;
}

std::u16string slNormalizeLineBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVWChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    out += u"\r\n";
    // Steps over the LF of a CR LF pair so that the pair counts as one break. The text a, CR, CR,
    // LF, b becomes a, two CR LF pairs, b.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return out;
}

// The loaded text is itself a key in objects_, as is the one below. A stored general section is
// found again only while its name matches this text, apart from case.
std::u16string CSLScriptText::GeneralObjectName() { return pvLoadMessage(kGeneralObjectMessage); }
std::u16string CSLScriptText::DeclarationsName() { return pvLoadMessage(kDeclarationsMessage); }

// The outputs are filled as far as the search gets: with create off and only the object present,
// object and the offsets are set, procedure stays null and the result is false. A creating call
// may move records inside the vectors, so pointers from earlier calls must not be used after it.
bool CSLScriptText::Find(bool create, bool caseSensitive, std::u16string_view objectName,
                         std::u16string_view eventName, SLOBJECTCODEINFO** object, SLEVENTCODEINFO** procedure,
                         PVInt32* objectOffset, PVInt32* procedureOffset) {
  PVInt32 objectAt = 0, procedureAt = 0;
  if (object) *object = nullptr;
  if (procedure) *procedure = nullptr;
  const std::size_t o = findSorted(
      objects_, objectName, caseSensitive, [](const SLOBJECTCODEINFO& r) -> std::u16string_view { return r.objectName; },
      [](const SLOBJECTCODEINFO& r) { return r.TextLength(); }, objectAt);
  if (objectOffset) *objectOffset = objectAt;
  if (procedureOffset) *procedureOffset = 0;
  if (o == objects_.size() || compareNames(objects_[o].objectName, objectName, caseSensitive) != 0) {
    if (!create) return false;
    SLOBJECTCODEINFO added;
    added.objectName = objectName;
    objects_.insert(objects_.begin() + std::ptrdiff_t(o), std::move(added));
  }
  // Bound only after the possible insertion, which can reallocate objects_.
  SLOBJECTCODEINFO& found = objects_[o];
  if (object) *object = &found;
  std::vector<SLEVENTCODEINFO>& procedures = found.procedures;
  const std::size_t p = findSorted(
      procedures, eventName, caseSensitive, [](const SLEVENTCODEINFO& r) -> std::u16string_view { return r.eventName; },
      [](const SLEVENTCODEINFO& r) { return r.TextLength(); }, procedureAt);
  if (procedureOffset) *procedureOffset = procedureAt;
  if (p < procedures.size() && compareNames(procedures[p].eventName, eventName, caseSensitive) == 0) {
    if (procedure) *procedure = &procedures[p];
    return true;
  }
  if (!create) return false;
  SLEVENTCODEINFO added;
  added.eventName = eventName;
  UpdateLengths(added);
  const auto inserted = procedures.insert(procedures.begin() + std::ptrdiff_t(p), std::move(added));
  if (procedure) *procedure = &*inserted;
  return false;
}

bool CSLScriptText::SetEventText(std::u16string_view objectName, std::u16string_view eventName,
                                 std::u16string_view declaration, std::u16string_view body,
                                 std::u16string_view endLine) {
  SLOBJECTCODEINFO* object = nullptr;
  SLEVENTCODEINFO* procedure = nullptr;
  if (Find(true, false, objectName, eventName, &object, &procedure)) {
    // Dropping the second procedure would lose the author's code at the next save.
    std::u16string kept(declaration);
    kept += body;
    kept += endLine;
    // This may insert the general object or its declarations and so invalidate object and
    // procedure, which are not used again on this path.
    AppendToDeclarations(kept);
    std::u16string message;
    pvFormatMessageString(message, kDuplicateProcedureMessage, std::u16string(eventName),
                          std::u16string(objectName), GeneralObjectName(), DeclarationsName());
    pvInfoBox(message.c_str());
    return false;
  }
  procedure->declaration = declaration;
  procedure->body = body;
  procedure->endLine = endLine;
  // A line from the VBScript parser already ends in CR LF, so this leaves an empty line between
  // procedures: "End Sub" with its break grows from 9 to 11 characters. That parser skips empty
  // lines after an end line, so repeated splitting does not pile them up.
  if (!endLine.empty()) procedure->endLine += u"\r\n";
  UpdateLengths(*procedure);
  // The record was just created with zero lengths, so nothing has to be subtracted from the
  // object's sums first.
  addLengths(*object, *procedure);
  return true;
}

void CSLScriptText::AppendToDeclarations(std::u16string_view text) {
  SLOBJECTCODEINFO* object = nullptr;
  SLEVENTCODEINFO* procedure = nullptr;
  Find(true, false, GeneralObjectName(), DeclarationsName(), &object, &procedure);
  procedure->body += text;
  // Only the growth goes into the object's sum: a body that grows from 10 to 25 characters adds
  // 15.
  const PVInt32 before = procedure->bodyLength;
  UpdateLengths(*procedure);
  object->bodyLength += procedure->bodyLength - before;
}

// The existing content is not cleared, so a procedure that is already present counts as a
// duplicate.
void CSLScriptText::SetText(std::u16string_view text, const CSLTextParser& parser) {
  const std::u16string normalized = slNormalizeLineBreaks(text);
  std::u16string general;
  std::vector<SLProcedurePiece> procedures;
  SLProcedurePiece piece;
  for (std::optional<std::size_t> position = 0; position;) {
    position = parser.NextProcedure(normalized, *position, piece);
    if (piece.objectName.empty() && piece.eventName.empty()) {
      general += piece.body;
      continue;
    }
    // A procedure without an object, such as Sub Foo(), is filed under the general object with Foo
    // as its event name.
    if (piece.objectName.empty()) piece.objectName = GeneralObjectName();
    procedures.push_back(std::move(piece));
  }
  // The general text comes first in the declarations; what duplicates add follows it.
  if (!general.empty()) AppendToDeclarations(general);
  for (const SLProcedurePiece& p : procedures)
    SetEventText(p.objectName, p.eventName, p.declaration, p.body, p.endLine);
}

std::u16string CSLScriptText::GetObjectText(const SLOBJECTCODEINFO& object) {
  std::u16string text;
  for (const SLEVENTCODEINFO& procedure : object.procedures) text += GetEventText(procedure);
  return text;
}

std::u16string CSLScriptText::GetEventText(const SLEVENTCODEINFO& procedure) {
  return procedure.declaration + procedure.body + procedure.endLine;
}

std::u16string CSLScriptText::GetText() const {
  std::u16string text;
  for (const SLOBJECTCODEINFO& object : objects_) text += GetObjectText(object);
  return text;
}

// Call this after any change to the three texts. It leaves the sums in the owning object alone.
void CSLScriptText::UpdateLengths(SLEVENTCODEINFO& procedure) {
  procedure.declarationLength = PVInt32(procedure.declaration.size());
  procedure.bodyLength = PVInt32(procedure.body.size());
  procedure.endLineLength = PVInt32(procedure.endLine.size());
}

void CSLScriptText::GetBreakpointOffsets(std::vector<PVInt32>& offsets) const {
  offsets.clear();
  // Start of the current procedure in the full text. If the first procedure is 40 characters long,
  // a breakpoint at offset 12 of the second is reported as 52.
  PVInt32 running = 0;
  for (const SLOBJECTCODEINFO& object : objects_) {
    for (const SLEVENTCODEINFO& procedure : object.procedures) {
      for (const SLLINEFLAGS& flags : procedure.lineFlags)
        if (flags.flags & kSLBreakpointFlag) offsets.push_back(running + flags.offset);
      running += procedure.TextLength();
    }
  }
}

// The loading overload reads the same fields in the same order, so the two must change together.
// Line flags and the other marks are not written.
void CSLScriptText::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt32(PVUInt32(objects_.size()));
  for (const SLOBJECTCODEINFO& object : objects_) {
    archive.WriteString(object.objectName);
    archive.WriteUInt32(PVUInt32(object.procedures.size()));
    for (const SLEVENTCODEINFO& procedure : object.procedures) {
      archive.WriteString(procedure.eventName);
      archive.WriteString(procedure.declaration);
      archive.WriteString(procedure.body);
      archive.WriteString(procedure.endLine);
    }
  }
}

void CSLScriptText::Serialize(CSLArchiveReader& archive) {
  // Everything is read into a local list, so a failure raised midway leaves objects_ as it was.
  std::vector<SLOBJECTCODEINFO> loaded;
  const PVUInt32 objectCount = archive.ReadCount(kMinStoredObject);
  loaded.reserve(objectCount);
  for (PVUInt32 o = 0; o < objectCount; ++o) {
    SLOBJECTCODEINFO object;
    object.objectName = archive.ReadString();
    const PVUInt32 procedureCount = archive.ReadCount(kMinStoredProcedure);
    object.procedures.reserve(procedureCount);
    for (PVUInt32 p = 0; p < procedureCount; ++p) {
      SLEVENTCODEINFO procedure;
      procedure.eventName = archive.ReadString();
      procedure.declaration = archive.ReadString();
      procedure.body = archive.ReadString();
      procedure.endLine = archive.ReadString();
      UpdateLengths(procedure);
      addLengths(object, procedure);
      object.procedures.push_back(std::move(procedure));
    }
    loaded.push_back(std::move(object));
  }
  objects_ = std::move(loaded);
}
