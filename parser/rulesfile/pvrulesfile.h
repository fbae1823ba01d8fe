#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "model/rules/pvrulesheader.h"
#include "parser/input/pvparsertypes.h"

// The compiled rules file: a DTD compiled once into the parser's tables.
// Layout: the signature "<!PV DTD>", the version line "3.0//4//80386" and a
// 0 byte (23 bytes); a header of sixteen 32-bit section offsets; then the
// sections Rules Identifier, SGMLDec, Elements, Notations, GEntities,
// PEntities, the SGML declaration text, RuleFileList, ShortRefs (only for
// DTDs with short-reference maps), and a trailer of version notes. All
// integers are little-endian, all texts UTF-16LE.

inline constexpr PVInt32 kRulesFormat = 4;
inline constexpr std::size_t kRulesSignatureSize = 23;
inline constexpr std::size_t kRulesHeaderSlots = 16;
inline constexpr std::size_t kRulesHeaderSize = 4 * kRulesHeaderSlots;

enum RulesHeaderSlot : int {
  kRulesSlotId = 0,
  kRulesSlotSgmlDec = 1,
  kRulesSlotElements = 2,
  kRulesSlotNotations = 3,
  kRulesSlotGEntities = 4,
  kRulesSlotPEntities = 5,
  kRulesSlotDeclarationText = 6,
  kRulesSlotFileList = 7,
  kRulesSlotShortRefs = 8,  // 0 in files of DTDs without maps and in older files
};

// Slots 0-8 below 0x10000000 and slots 9-15 zero.
bool isValidRulesHeader(const PVUInt8* header);

// Reads the signature and the version line from the stream's position.
// Strict: any mismatch is the parser's fatal error (193-196); not strict:
// only the nine signature bytes decide.
bool checkRulesSignature(std::FILE* stream, const PVWChar* path, bool strict);

// DocTypeName, PublicID and SystemID for the Rules Identifier of the next
// compile (null: taken from the DTD). PublicID and SystemID are cleared once
// they have been written.
void setRulesIdPresets(const PVWChar* docTypeName, const PVWChar* publicId, const PVWChar* systemId);

// Writes the tables the parser has just read from a DTD. The file is
// written under a private temporary name and renamed into place, so a
// failed write leaves any earlier file as it was.
void writeRulesFile(const PVWChar* rulesPath, const PVWChar* helpPath);
// Loads a rules file into the parser's tables. The whole file is checked
// first: a damaged file is fatal message 11 naming the file and the damaged
// section, and nothing of it is put in force.
void readRulesFile(const PVWChar* rulesPath);
// Parses the DTD file (relative identifiers anchored at parseDocPath, or at
// the DTD itself when that is null), after the SGML declaration file when one
// is given, and writes its rules file. Failures are thrown as
// SGMLParserError; true otherwise.
bool compileDtdFile(const PVWChar* dtdPath, const PVWChar* parseDocPath, const PVWChar* rulesPath,
                    const PVWChar* helpPath, const PVWChar* declarationPath = nullptr);

// ---- The files a compile read (RuleFileList) -------------------------------------------
struct PVRuleFile {
  PVFileStamp stamp;  // when compiled; seconds 0: unknown
  std::u16string path;
};

void ruleFileListClear();
PVInt32 ruleFileListAdd(const PVFileStamp& stamp, const PVWChar* path);
void ruleFileListSetTime(PVInt32 index, const PVFileStamp& stamp);
const std::vector<PVRuleFile>& ruleFileList();
// The file's modification time and size; zeros when it cannot be examined.
PVFileStamp fileModificationTime(const PVWChar* path);

// ---- What a rules file says about itself, read without touching the parser ---------
struct PVRulesFileInfo {
  PVInt32 format = 0;  // 3 or 4
  PVUInt32 timeStamp = 0;
  std::u16string docTypeName, publicId, systemId, rulesFileName;
  std::vector<PVRuleFile> sources;
  std::u16string declarationText;
};

// False when the file cannot be read, is no rules file of format 3 or 4, or
// is damaged anywhere in the parts read.
bool readRulesFileInfo(const std::u16string& path, PVRulesFileInfo* info);
