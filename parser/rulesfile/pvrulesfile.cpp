// The compiled rules file: signature, header, Rules Identifier, SGML
// declaration text, RuleFileList and trailer; the whole-file writer and
// reader, and the DTD compile entry.
#include "parser/rulesfile/pvrulesfile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <span>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/core/pvfailure.h"
#include "base/urls/pvpath.h"
#include "base/streams/pvtextfile.h"
#include "model/rules/pvrulesheader.h"
#include "parser/dtd/pvdtdfile.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/instance/pvshortrefs.h"
#include "parser/rulesfile/pvshortrefsection.h"
#include "parser/rulesfile/pvrulesbytes.h"
#include "parser/rulesfile/pvrulesections.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstringspace.h"
#include "platform/text/pvutf.h"

namespace {

// Nine bytes here, thirteen in kVersionLine and a closing 0 byte make up the 23 bytes that stand
// before the header.
constexpr std::string_view kSignature = "<!PV DTD>";
constexpr std::string_view kMachine = "80386";
// The format and machine in this text must agree with kRulesFormat and kMachine, or
// requireVersionLine refuses the files that writeRulesFile makes.
constexpr std::string_view kVersionLine = "3.0//4//80386";
// Longest version line accepted, not counting its 0 byte; versionLineOf and checkRulesSignature
// both apply it.
constexpr std::size_t kLineLimit = 128;
constexpr std::size_t kVersionNoteLimit = 19;
// readRulesFileInfo accepts formats from this one up to kRulesFormat, while readRulesFile takes
// kRulesFormat alone.
constexpr PVInt32 kOldestInfoFormat = 3;

// ---- Signature -----------------------------------------------------------------------------------

// "%[^/]//%hd//%s" of the version line.
struct VersionLine {
  std::string version, machine;
  PVInt32 format = 0;
};

// Cuts the line at its two "//" marks: "3.0//4//80386" gives version "3.0", format 4 and machine
// "80386". An empty version, a format without digits or an empty machine gives false, and out may
// then be partly filled.
bool splitVersionLine(std::string_view line, VersionLine* out) {
  const std::size_t slash = line.find('/');
  if (slash == 0 || slash == std::string_view::npos || line.substr(slash, 2) != "//") return false;
  out->version = std::string(line.substr(0, slash));
  std::size_t p = slash + 2;
  const bool negative = p < line.size() && line[p] == '-';
  if (negative || (p < line.size() && line[p] == '+')) ++p;
  const std::size_t digits = p;
  PVInt32 value = 0;
  // The mask keeps the value within 16 bits at each digit, so a long run of digits cannot
  // overflow. The cast below makes it signed: 65535 becomes -1.
  for (; p < line.size() && line[p] >= '0' && line[p] <= '9'; ++p) value = (value * 10 + (line[p] - '0')) & 0xFFFF;
  if (p == digits || line.substr(p, 2) != "//") return false;
  out->format = static_cast<PVInt16>(negative ? -value : value);
  const std::string_view rest = line.substr(p + 2);
  // The machine name ends at the first white space; if there is none, the rest of the line is the
  // name.
  out->machine = std::string(rest.substr(0, rest.find_first_of(" \t\r\n\f\v")));
  return !out->machine.empty();
}

std::u16string widen(std::string_view text) { return pvFromUtf8(text); }

// The check of the strict reader, over the version line found after the
// signature bytes.
void requireVersionLine(std::string_view line, const PVWChar* path) {
  const PVWChar* kind = u"Rules file";
  const PVWChar* where = path ? path : u"";
  VersionLine found;
  // The shape is tested first because the next two checks need the split parts. The version text
  // itself ("3.0") is not compared.
  if (!splitVersionLine(line, &found)) sgmlFatalError(194, sgmlFormatAux(152, kind, where, widen(line).c_str()).c_str());
  if (found.format != kRulesFormat)
    sgmlFatalError(195, sgmlFormatAux(150, kind, where, pvFromUtf8(std::to_string(found.format)).c_str()).c_str());
  if (found.machine != kMachine) sgmlFatalError(196, sgmlFormatAux(151, kind, where, widen(found.machine).c_str()).c_str());
}

// The version line of a file in memory and the offset after its 0 byte;
// false when the signature or the line is not there.
bool versionLineOf(std::span<const PVUInt8> bytes, std::string_view* line, std::size_t* end) {
  if (bytes.size() < kSignature.size() || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0)
    return false;
  const std::size_t start = kSignature.size();
  // The 0 byte may stand at most kLineLimit bytes after the signature. The view handed back points
  // into bytes, so it is valid just as long as that buffer is.
  for (std::size_t i = start; i < bytes.size() && i - start <= kLineLimit; ++i) {
    if (bytes[i] != 0) continue;
    *line = std::string_view(reinterpret_cast<const char*>(bytes.data()) + start, i - start);
    *end = i + 1;
    return true;
  }
  return false;
}

// ---- Presets, version notes, the compile in progress -----------------------------------------

struct CompileState {
  std::u16string docTypeName, publicId, systemId;
  bool docTypeNameGiven = false, publicIdGiven = false, systemIdGiven = false;
  std::u16string dtdPath;  // the DTD being compiled
  std::vector<std::u16string> versionNotes;
};

// One state for the whole process: setRulesIdPresets fills it before a compile, collectVersionNote
// adds to it during the parse, and the writers read it at the end.
CompileState& compileState() {
  static CompileState state;
  return state;
}

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && ruleFoldedCompare(a, b) == 0;
}

std::u16string lastComponent(std::u16string_view path) {
  // Slash, colon and backslash count as separators: "dtds/html.dtd" gives "html.dtd". A path
  // ending in a separator gives an empty name.
  const std::size_t cut = path.find_last_of(u"/:\\");
  return std::u16string(cut == std::u16string_view::npos ? path : path.substr(cut + 1));
}

void collectVersionNote(const PVWChar* text) {
  std::u16string_view note = text ? text : u"";
  std::vector<std::u16string>& notes = compileState().versionNotes;
  // Keeps notes that begin with VERSION in any letter case. Once kVersionNoteLimit notes are held,
  // later ones are dropped without a message.
  if (notes.size() >= kVersionNoteLimit || note.size() < 7 || !equalsNoCase(note.substr(0, 7), u"VERSION")) return;
  notes.push_back(std::u16string(note) + u"\n");
}

// The reader that was in the callback table before readAndRecord took its place; compileDtdFile
// must set it before the parse starts.
PVInt32 (*gReadExternalFile)(PVInt32, PVUInt8**, const PVWChar*, bool) = nullptr;

// Every external file the compile reads goes into RuleFileList.
PVInt32 readAndRecord(PVInt32 kind, PVUInt8** buffer, const PVWChar* identifier, bool flag) {
  const PVInt32 length = gReadExternalFile(kind, buffer, identifier, flag);
  // A negative length means the read failed, so the file is not listed; an empty file has length 0
  // and is.
  if (length >= 0) ruleFileListAdd(fileModificationTime(identifier), identifier);
  return length;
}

// ---- Writing ------------------------------------------------------------------------------------

void putString(PVRulesWriter& out, std::u16string_view text) {
  // The text ends at a 0 unit and has no count, which is how readIdString finds its end.
  out.PutBytes(text.data(), 2 * text.size());
  out.PutU16(0);
}

// Writes the block that readIdentity decodes: time, four reserved words, four strings, two spare
// words. It also uses up the PublicID and SystemID presets, so a second write without new presets
// falls back to the defaults.
std::size_t writeRulesIdSection(PVRulesWriter& out, const PVWChar* rulesPath) {
  CompileState& c = compileState();
  std::u16string docType;
  // A preset name of "xxxx" counts as no preset, so the name from the parsed DOCTYPE is used, or
  // an empty one if none was seen.
  if (c.docTypeNameGiven && !equalsNoCase(c.docTypeName, u"xxxx"))
    docType = c.docTypeName;
  else if (gDoctypeSeen && gDoctypeName)
    docType = gDoctypeName;
  const std::u16string publicId = c.publicIdGiven ? c.publicId : u"";
  const std::u16string dtd = !c.dtdPath.empty() ? c.dtdPath : std::u16string(lastDtdFileName() ? lastDtdFileName() : u"");
  // A preset that is given but empty stays empty; the DTD's file name stands in just when no
  // preset was given.
  const std::u16string systemId = c.systemIdGiven ? c.systemId : lastComponent(dtd);
  const std::u16string rulesName = lastComponent(rulesPath ? rulesPath : u"");
  const std::size_t chars = docType.size() + publicId.size() + systemId.size() + rulesName.size();
  const std::size_t at = out.PutBlock(nullptr, 0);
  // The fixed 36 bytes are 4 for the time, 16 for the reserved words, 8 for the four string
  // terminators and 8 for the spare words. With texts of 4, 0, 8 and 8 characters the length is 36
  // + 2 * 20 = 76. A field added below must be added here too.
  out.PatchU32(at, static_cast<PVUInt32>(36 + 2 * chars));
  // The compile time to the nanosecond (the nanoseconds in the first spare
  // word): rules compiled again within a second are other rules.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  out.PutU32(static_cast<PVUInt32>(now.tv_sec));
  for (int i = 0; i < 4; ++i) out.PutU32(0);  // check sums: reserved
  for (const std::u16string* s : std::initializer_list<const std::u16string*>{&docType, &publicId, &systemId, &rulesName}) putString(out, *s);
  out.PutU32(static_cast<PVUInt32>(now.tv_nsec));
  out.PutU32(0);
  c.publicIdGiven = c.systemIdGiven = false;
  c.publicId.clear();
  c.systemId.clear();
  return at;
}

std::size_t writeDeclarationText(PVRulesWriter& out) {
  const std::u16string& text = sgmlDeclarationText();
  // 0 can stand for "no section" because the signature occupies offset 0; readRulesFileInfo skips
  // a slot that holds it.
  if (text.empty()) return 0;
  const std::size_t at = out.Position();
  // The count is in 16-bit units, not bytes: ten units are stored as 10 followed by 20 bytes.
  out.PutU32(static_cast<PVUInt32>(text.size()));
  out.PutBytes(text.data(), 2 * text.size());
  return at;
}

std::size_t writeRuleFileList(PVRulesWriter& out) {
  const std::vector<PVRuleFile>& files = ruleFileList();
  if (files.empty()) return 0;
  PVStringSpace paths;
  std::vector<PVUInt32> offsets;
  // The paths go into a string space written ahead of the entries, and each entry refers to its
  // path by the offset Add returned.
  for (const PVRuleFile& f : files) offsets.push_back(paths.Add(f.path));
  const std::size_t at = out.PutStringSpace(paths);
  // A negative count marks entries that carry a full stamp: three files are stored as -3.
  // readSources takes a positive count to mean the shorter entries of seconds and path.
  out.PutU32(static_cast<PVUInt32>(-static_cast<PVInt32>(files.size())));
  for (std::size_t i = 0; i < files.size(); ++i) {
    const PVFileStamp& stamp = files[i].stamp;
    out.PutU32(stamp.seconds);
    out.PutU32(stamp.nanoseconds);
    // The 64-bit size goes out as two words, low word first, and readSources joins them in the
    // same order.
    out.PutU32(static_cast<PVUInt32>(stamp.size));
    out.PutU32(static_cast<PVUInt32>(stamp.size >> 32));
    out.PutU32(offsets[i]);
  }
  return at;
}

// The five entities an XML document knows without declaring them, kept in
// the rules as replacement texts ("<" and "&" as character references, so
// that they stay data). A DTD's own declaration of one of them stands; SGML
// documents have none.
void declarePredefinedEntities() {
  auto declare = gParserCallbacks.entity.declareTextEntity;
  // OMITTAG in force is what marks the document type as SGML here.
  if (!declare || gOmitTag) return;
  static constexpr const PVWChar* kPredefined[][2] = {
      {u"gt", u"&#62;"}, {u"lt", u"&#60;"}, {u"amp", u"&#38;"}, {u"apos", u"&#39;"}, {u"quot", u"&#34;"}};
  for (const auto& entity : kPredefined) {
    EntityDefinitions* owner = nullptr;
    if (!findDefinition(entity[0], &owner)) declare(entity[0], false, entity[1], nullptr);
  }
}

std::u16string helpPathFor(const PVWChar* rulesPath, const PVWChar* helpPath) {
  // An explicit path wins; otherwise the extension is replaced, so "html.rul" gives "html.att".
  if (helpPath) return helpPath;
  std::u16string path(rulesPath);
  const std::size_t dot = path.find_last_of(u'.');
  if (dot != std::u16string::npos) path.erase(dot);
  return path + u".att";
}

// Writes the bytes under a unique name in a private (0700) folder beside the
// target and renames them into place; false when any step fails.
bool writeReplacing(const std::string& target, const std::vector<PVUInt8>& bytes) {
  namespace fs = std::filesystem;
  // Passing an error code keeps the folder calls from throwing. If the folder could not be made,
  // mkdtemp below fails and reports it. Working beside the target also keeps the final rename
  // within one file system.
  std::error_code error;
  fs::path folder = fs::path(target).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::exists(folder, error)) fs::create_directories(folder, error);
  std::string privateFolder = (folder / ".quenta-rules-XXXXXX").string();
  if (!::mkdtemp(privateFolder.data())) return false;
  std::string temp = privateFolder + "/rules-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  bool written = fd >= 0;
  // write may take fewer bytes than asked, so the loop goes on from done. An interrupted call is
  // repeated; any other result that is not positive ends the loop as a failure.
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  // Closing can report a write error that was delayed until then, so its result counts before the
  // file is put in place.
  if (fd >= 0 && ::close(fd) != 0) written = false;
  // The file keeps the permissions a file made by the user would get.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // mkstemp makes the file readable by its owner alone. With a umask of 022 the mode becomes 0644,
  // and it is set before the rename so that the target does not appear with the narrower one.
  if (written) written = ::chmod(temp.c_str(), 0666 & ~mask) == 0 && ::rename(temp.c_str(), target.c_str()) == 0;
  // After a successful rename the temporary name is gone; after a failure it must be removed here,
  // since rmdir works on an empty folder only.
  if (!written && fd >= 0) ::unlink(temp.c_str());
  ::rmdir(privateFolder.c_str());
  return written;
}

// ---- Reading ------------------------------------------------------------------------------------

[[noreturn]] void refuseDamaged(const PVWChar* path, const char* section) {
  sgmlFatalError(11, sgmlFormatAux(270, path, widen(section).c_str()).c_str());
}

// Returns the sixteen section offsets found at the given position, which is the byte after the
// version line's 0. They are copied out because that position, 23 in a file written here, is not
// aligned for 32-bit access.
std::vector<PVUInt32> readHeader(PVRulesReader& in, std::size_t at) {
  in.SetSection("header");
  in.Seek(at);
  std::span<const PVUInt8> bytes = in.Take(kRulesHeaderSize);
  in.Require(isValidRulesHeader(bytes.data()));
  std::vector<PVUInt32> slots(kRulesHeaderSlots);
  std::memcpy(slots.data(), bytes.data(), kRulesHeaderSize);
  return slots;
}

std::u16string readIdString(PVRulesReader& in, bool narrow) {
  std::u16string text;
  for (;;) {
    // Older files hold one byte for each character, which is widened here to a 16-bit unit.
    const PVWChar c = narrow ? in.Take(1)[0] : in.U16();
    if (c == 0) return text;
    text.push_back(c);
  }
}

void readIdentity(PVRulesReader& in, PVUInt32 offset, bool narrow, PVRulesFileInfo* info) {
  in.SetSection("Rules Identifier");
  in.Seek(offset);
  std::span<const PVUInt8> block = in.Block();
  // A reader of its own over the block keeps a string without a terminator from running on into
  // the next section.
  PVRulesReader id(block, "Rules Identifier");
  info->timeStamp = id.U32();
  // Steps over the four reserved words; the strings after them must be read in the order
  // writeRulesIdSection puts them.
  for (int i = 0; i < 4; ++i) id.U32();
  for (std::u16string* s : {&info->docTypeName, &info->publicId, &info->systemId, &info->rulesFileName})
    *s = readIdString(id, narrow);
}

void readSources(PVRulesReader& in, PVUInt32 offset, PVRulesFileInfo* info) {
  in.SetSection("RuleFileList");
  in.Seek(offset);
  PVStringSpace paths;
  in.StringSpace(&paths);
  const PVInt32 stored = static_cast<PVInt32>(in.U32());
  const bool stamped = stored < 0;
  // Widened before the sign is changed, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  const PVInt64 count = stamped ? -PVInt64(stored) : PVInt64(stored);
  // The count is held against the bytes left before any entry is read. An entry without a full
  // stamp takes 8 bytes, so 100 bytes left allow at most 12 of them.
  in.Require(count <= PVInt64((in.Size() - in.Tell()) / (stamped ? kPVStampedSourceEntryBytes : 8)));
  for (PVInt64 i = 0; i < count; ++i) {
    PVFileStamp stamp;
    stamp.seconds = in.U32();
    if (stamped) {
      stamp.nanoseconds = in.U32();
      stamp.size = in.U32();
      stamp.size |= PVUInt64(in.U32()) << 32;
    }
    const PVUInt32 path = in.U32();
    // The offset comes from the file, so it is checked before At uses it.
    in.Require(path < paths.Size());
    info->sources.push_back({stamp, paths.At(path)});
  }
}

void readDeclarationText(PVRulesReader& in, PVUInt32 offset, bool narrow, PVRulesFileInfo* info) {
  in.SetSection("SGML declaration text");
  in.Seek(offset);
  const PVUInt32 count = in.U32();
  // The bytes are taken before the text is resized, so a false count is met before memory is set
  // aside for it. The count is widened before doubling, so the product is not cut to 32 bits.
  std::span<const PVUInt8> units = in.Take(static_cast<std::size_t>(count) * (narrow ? 1 : 2));
  info->declarationText.resize(count);
  for (PVUInt32 i = 0; i < count; ++i)
    info->declarationText[i] = narrow ? units[i] : static_cast<PVWChar>(units[2 * i] | (units[2 * i + 1] << 8));
}

}  // namespace

// The caller must provide kRulesHeaderSize bytes; nothing here checks the length.
bool isValidRulesHeader(const PVUInt8* header) {
  PVRulesHeader slots;
  std::memcpy(slots.data(), header, kRulesHeaderSize);
  return pvIsValidRulesHeader(slots);
}

bool checkRulesSignature(std::FILE* stream, const PVWChar* path, bool strict) {
  char signature[kSignature.size()];
  if (std::fread(signature, 1, sizeof signature, stream) != sizeof signature ||
      std::memcmp(signature, kSignature.data(), sizeof signature) != 0) {
    if (strict) sgmlFatalError(193, nullptr);
    return false;
  }
  std::string line;
  // The end of the stream closes the line just as a 0 byte does, and strict mode then judges what
  // was read. When not strict, an overlong line still gives true, with the stream left in the
  // middle of it.
  for (int c = std::fgetc(stream); c != EOF && c != 0; c = std::fgetc(stream)) {
    if (line.size() == kLineLimit) {
      if (strict) sgmlFatalError(194, sgmlAuxText(149));
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  if (strict) requireVersionLine(line, path);
  return true;
}

// Null and empty differ: null leaves the value to be taken from the DTD, while an empty text is a
// given value. Calling this with three nulls clears the presets.
void setRulesIdPresets(const PVWChar* docTypeName, const PVWChar* publicId, const PVWChar* systemId) {
  CompileState& c = compileState();
  c.docTypeNameGiven = docTypeName != nullptr;
  c.publicIdGiven = publicId != nullptr;
  c.systemIdGiven = systemId != nullptr;
  c.docTypeName = docTypeName ? docTypeName : u"";
  c.publicId = publicId ? publicId : u"";
  c.systemId = systemId ? systemId : u"";
}

void writeRulesFile(const PVWChar* rulesPath, const PVWChar* helpPath) {
  // The tables to write live only while the parser is set up.
  if (!gParserActive || !gSGMLDec) sgmlFatalError(200, sgmlFormatAux(185, rulesPath ? rulesPath : u"").c_str());
  // Has to come before the entity sections are written, or the predefined entities would be
  // missing from the file.
  declarePredefinedEntities();
  const std::u16string help = helpPathFor(rulesPath, helpPath);
  std::error_code error;
  if (std::filesystem::is_regular_file(pvNativePath(help), error)) loadAttributeHelp(help.c_str());

  PVRulesWriter out;
  out.PutBytes(kSignature.data(), kSignature.size());
  out.PutBytes(kVersionLine.data(), kVersionLine.size());
  out.PutBytes("", 1);
  const std::size_t header = out.Position();
  // The header is written as zeros to hold its place, since the offsets are known only after the
  // sections are out. Slots without a section keep their 0, as isValidRulesHeader requires of
  // slots 9 to 15.
  for (std::size_t i = 0; i < kRulesHeaderSlots; ++i) out.PutU32(0);
  // The elements of a braced list are evaluated from left to right, so this order is both the
  // order of the sections in the file and their slot numbers in RulesHeaderSlot. Moving an entry
  // here without changing the enum would make readers open the wrong section.
  const std::size_t slots[] = {
      writeRulesIdSection(out, rulesPath),      writeSgmlDecSection(out),
      writeElementsSection(out),                writeNotationsSection(out),
      writeGeneralEntitiesSection(out),         writeParameterEntitiesSection(out),
      writeDeclarationText(out),                writeRuleFileList(out),
      writeShortRefSection(out),
  };
  // The notes follow the last section, and no header slot points at them.
  for (const std::u16string& note : compileState().versionNotes) out.PutBytes(note.data(), 2 * note.size());
  // Slot i lies 4 * i bytes into the header: with the header at 23, the file list's slot 7 is at
  // 51.
  for (std::size_t i = 0; i < std::size(slots); ++i) out.PatchU32(header + 4 * i, static_cast<PVUInt32>(slots[i]));
  if (!writeReplacing(pvNativePath(rulesPath), out.Bytes())) sgmlFatalError(200, sgmlFormatAux(185, rulesPath).c_str());
}

void readRulesFile(const PVWChar* rulesPath) {
  std::vector<PVUInt8> bytes;
  if (!rulesPath || !pvReadFileBytes(rulesPath, bytes)) sgmlFatalError(11, sgmlFormatAux(271, rulesPath ? rulesPath : u"").c_str());
  std::string_view line;
  std::size_t end = 0;
  // Tested apart from versionLineOf, which gives the same false for a wrong signature and for a
  // line without an end; the two have different error numbers.
  if (bytes.size() < kSignature.size() || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0)
    sgmlFatalError(193, nullptr);
  if (!versionLineOf(bytes, &line, &end)) sgmlFatalError(194, sgmlAuxText(149));
  requireVersionLine(line, rulesPath);

  // Everything is decoded into these locals, so a damaged file leaves the parser's tables
  // untouched.
  PVRulesSections sections;
  PVShortRefTables shortRefs;
  // Carries the section's name out of the handler, so that the fatal error is raised after the
  // exception has been dealt with.
  const char* damaged = nullptr;
  try {
    PVRulesReader in(bytes, "header");
    const std::vector<PVUInt32> slots = readHeader(in, end);
    readSgmlDecSection(in, slots[kRulesSlotSgmlDec], &sections);
    readElementsSection(in, slots[kRulesSlotElements], &sections);
    readNotationsSection(in, slots[kRulesSlotNotations], &sections);
    readGeneralEntitiesSection(in, slots[kRulesSlotGEntities], &sections);
    readParameterEntitiesSection(in, slots[kRulesSlotPEntities], &sections);
    if (slots[kRulesSlotShortRefs] != 0) readShortRefSection(in, slots[kRulesSlotShortRefs], &shortRefs);
  } catch (const PVRulesDamage& damage) {
    damaged = damage.section;
  }
  if (damaged) refuseDamaged(rulesPath, damaged);
  // Reached only when all sections have been decoded. Without a ShortRefs section, the call after
  // this one is given empty tables.
  installRulesSections(sections);
  installShortRefs(shortRefs);
}

bool readRulesFileInfo(const std::u16string& path, PVRulesFileInfo* info) {
  std::vector<PVUInt8> bytes;
  std::string_view line;
  std::size_t end = 0;
  VersionLine version;
  // The tests run from left to right, and each one needs what the one before it filled in.
  // Failures here give false and raise no parser error.
  if (!pvReadFileBytes(path.c_str(), bytes) || !versionLineOf(bytes, &line, &end) || !splitVersionLine(line, &version) ||
      version.format < kOldestInfoFormat || version.format > kRulesFormat || version.machine != kMachine)
    return false;
  *info = PVRulesFileInfo{};
  info->format = version.format;
  // Format 3 stores one byte for each character and format 4 two, so the text readers below must
  // be told which it is.
  const bool narrow = version.format < kRulesFormat;
  try {
    PVRulesReader in(bytes, "header");
    const std::vector<PVUInt32> slots = readHeader(in, end);
    // The identifier is read in every case, while the other two sections may be absent. Damage
    // found late leaves info partly filled, so it is of use only after true.
    readIdentity(in, slots[kRulesSlotId], narrow, info);
    if (slots[kRulesSlotFileList] != 0) readSources(in, slots[kRulesSlotFileList], info);
    if (slots[kRulesSlotDeclarationText] != 0) readDeclarationText(in, slots[kRulesSlotDeclarationText], narrow, info);
  } catch (const PVRulesDamage&) {
    return false;
  }
  return true;
}

namespace {

// Runs on return and on a throw alike, so compileDtdFile leaves no active parser behind. The
// identifier presets are not cleared here.
struct CompileGuard {
  ~CompileGuard() {
    CompileState& c = compileState();
    c.versionNotes.clear();
    c.dtdPath.clear();
    if (gParserActive) sgmlCleanupParser();
    sgmlFreeAndClear(gParseDocPath);
  }
};

[[noreturn]] void refuseCompile(PVInt32 code, PVInt32 text, const PVWChar* path) {
  // Reports the error first and then throws it as a Failure pointer, the type that the caller's
  // handler catches.
  sgmlReport(code, sgmlFormatAux(text, path).c_str(), kError);
  Failure* failure = new SGMLParserError(code);
  pvSetFailure(failure);
  throw failure;
}

bool canOpen(const std::string& path, int mode) {
  // Opened without O_CREAT, so a missing file gives false and is not made.
  const int fd = ::open(path.c_str(), mode | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

bool compileDtdFile(const PVWChar* dtdPath, const PVWChar* parseDocPath, const PVWChar* rulesPath,
                    const PVWChar* helpPath, const PVWChar* declarationPath) {
  // Copied before the reset and put back after it, so the caller's presets hold whatever the reset
  // does to the state.
  const CompileState presets = compileState();
  sgmlResetParser();
  CompileState& c = compileState();
  c = presets;
  CompileGuard guard;
  c.dtdPath = dtdPath ? dtdPath : u"";
  c.versionNotes.clear();
  sgmlFreeAndClear(gParseDocPath);  // a parse before may have left its path
  gParseDocPath = sgmlStrDup(parseDocPath ? parseDocPath : dtdPath, "gParseDocPath");
  gParserCallbacks.app.appProcessingInstruction = collectVersionNote;

  const std::string rules = pvNativePath(rulesPath ? rulesPath : u"");
  // Renaming over a file needs write permission on the folder, not on the file, so a read-only
  // rules file would otherwise be replaced. Testing it here also refuses it before the time is
  // spent on a parse.
  if (std::filesystem::exists(rules) && !canOpen(rules, O_WRONLY)) refuseCompile(200, 185, rulesPath);
  std::vector<PVUInt8> dtd;
  if (!dtdPath || !pvReadFileBytes(dtdPath, dtd)) refuseCompile(195, 272, dtdPath ? dtdPath : u"");

  ruleFileListClear();
  // The old reader must be saved before it is replaced; in the other order readAndRecord would
  // call itself.
  gReadExternalFile = gParserCallbacks.import.readExternalFile;
  gParserCallbacks.import.readExternalFile = readAndRecord;
  if (declarationPath) {
    sgmlReadDeclarationFile(declarationPath);
    // The declaration's input is closed before the DTD is pushed, so that the DTD is parsed as
    // input of its own.
    closeAllInput();
    ruleFileListAdd(fileModificationTime(declarationPath), declarationPath);
  }
  // The DTD was read directly above and not through the callback, so it has to be listed by hand.
  ruleFileListAdd(fileModificationTime(dtdPath), dtdPath);
  pushExternalEntity(dtd.data(), dtd.size());
  parseDtdFile();
  closeAllInput();
  // Comes after the whole DTD has been parsed, because a map may be declared later than its first
  // use.
  reportUndeclaredShortRefMaps();
  // Whether general names ignore case is known only after the declaration has been read, so the
  // preset name is folded here, in time for the Rules Identifier.
  if (gSGMLDec && gSGMLDec->namecaseGeneral)
    for (PVWChar& ch : c.docTypeName) ch = static_cast<PVWChar>(foldNameChar(ch));
  // Must run before guard cleans up the parser, since the tables being written belong to it.
  writeRulesFile(rulesPath, helpPath);
  return true;
}
