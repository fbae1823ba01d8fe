#pragma once

#include "base/xml/pvxmlnamechars.h"
#include "parser/input/pvparsertypes.h"

#include <array>
#include <string>

class PVStringSpace;

// The SGML declaration in force (gSGMLDec), its defaults, the quantities and
// delimiters it gives the parser, and the character classes built from it.

// The 292-byte record, stored in the rules file byte for byte.
#pragma pack(push, 1)
struct SGMLDec {
  PVUInt32 reserved0;
  PVUInt32 capacity[17];  // TOTALCAP ... LKNMCAP
  PVUInt16 scope;         // 0 DOCUMENT, 1 INSTANCE
  PVUInt16 pad74;
  PVUInt32 reserved76[3];
  PVUInt16 shunchar;      // 0 numbers only, 1 NONE, 2 CONTROLS
  PVUInt16 pad90;
  PVUInt32 reserved92[14];
  PVUInt32 lcnmstrt;      // string-space offsets of the naming rules
  PVUInt32 ucnmstrt;
  PVUInt32 lcnmchar;
  PVUInt32 ucnmchar;
  PVUInt8 namecaseGeneral;
  PVUInt8 namecaseEntity;
  PVUInt16 pad166;
  PVUInt32 delimGeneral;       // offset of the first DELIM GENERAL entry
  PVUInt32 delimGeneralCount;  // each entry: a role letter, then the delimiter text
  PVUInt16 shortref;           // 0 SGMLREF, 1 NONE
  PVUInt16 pad178;
  PVUInt32 reserved180[4];
  PVUInt32 quantity[15];       // ATTCNT ... TAGLVL, in SgmlQuantity order
  PVUInt8 datatag, omittag, rank, shorttag;
  PVUInt8 linkSimple, linkImplicit, linkExplicit;
  PVUInt8 pad263;
  PVUInt32 explicitNumber;
  PVUInt8 concur;
  PVUInt8 pad269[3];
  PVUInt32 concurNumber;
  PVUInt8 subdoc;
  PVUInt8 pad277[3];
  PVUInt32 subdocNumber;
  PVUInt8 formal;
  PVUInt8 pad285[3];
  PVUInt32 reserved288;
};
#pragma pack(pop)
static_assert(sizeof(SGMLDec) == 292);

enum SgmlQuantity {
  kAttcnt, kAttsplen, kBseqlen, kDtaglen, kDtemplen, kEntlvl, kGrpcnt, kGrpgtcnt,
  kGrplvl, kLitlen, kNamelen, kNormsep, kPilen, kTaglen, kTaglvl, kQuantityCount
};

extern SGMLDec* gSGMLDec;
extern PVStringSpace* gSGMLDecStrings;

// Working quantities applied from the record in force.
struct AppliedQuantities {
  PVInt32 attcnt, attsplen, bseqlen, dtaglen, dtemplen, entlvl, grpcnt, grpgtcnt, grplvl,
      litlen, namelen, normsep, pilen, taglen, taglvl;
};
extern AppliedQuantities gQuantity;
extern bool gOmitTag;
extern bool gShortTag;
extern bool gFormal;

// The general delimiters of the concrete syntax in force.
struct DelimiterSet {
  std::u16string stago = u"<", etago = u"</", mdo = u"<!", mdc = u">", pio = u"<?", pic = u">",
                 msc = u"]]", tagc = u">", net = u"/", ero = u"&", cro = u"&#", refc = u";",
                 lit = u"\"", lita = u"'", pero = u"%", vi = u"=", com = u"--", dso = u"[",
                 dsc = u"]";
};
// Set only where sgmlNoteDelimitersChanged is called after it.
extern DelimiterSet gDelims;
// A number that changes whenever gDelims is set (never 0), so that what is
// made of the delimiters is made again.
PVUInt32 sgmlDelimitersVersion();
void sgmlNoteDelimitersChanged();

SGMLDec* sgmlNewDeclaration(PVStringSpace** strings);
void sgmlDefaultDeclaration(SGMLDec* record, PVStringSpace* strings);
void sgmlCopyDeclaration(const SGMLDec* record, const PVStringSpace* strings);
void sgmlApplyDeclaration();
void sgmlFreeDeclaration();
// The text of a declaration loaded from a file, empty when none is kept.
const std::u16string& sgmlDeclarationText();
bool parseSgmlDeclaration();
// The declaration a document begins with, read by `parse` (the import entry):
// its text as written, from "<!SGML" to its ">", is kept for the document
// (sgmlOwnDeclarationText). True when there was one.
bool parseOwnSgmlDeclaration(bool (*parse)());
// The text of the document's own declaration, empty when it has none (reset
// with the defaults).
const std::u16string& sgmlOwnDeclarationText();
// True once an <!SGML declaration was read for this parse (reset with the defaults).
bool sgmlDeclarationRead();
// Counts the declaration in force as an SGML one that replaced the defaults:
// a text read under rules compiled as SGML is SGML, also when the
// declaration they came with allows no tag omission.
void sgmlTakeDeclarationAsRead();
// The document is read as SGML: omitted-tag minimisation is on, or an SGML
// declaration replaced the defaults.
inline bool sgmlDocument() { return gOmitTag || sgmlDeclarationRead(); }
// Loads a declaration file (".dec"): its text becomes the declaration in
// force and is kept for the rules file. Fatal 202 when the file cannot be
// read, 83 when it holds no <!SGML declaration.
void sgmlReadDeclarationFile(const PVWChar* path);
// Loads a declaration file as sgmlReadDeclarationFile does, but one that
// cannot be read or parsed, or that describes XML, leaves the declaration in
// force as it was: 0 when it was loaded, kDeclarationDescribesXml, else the
// code of the failure (202 unreadable, else the fatal message its parse
// ended with).
inline constexpr PVInt32 kDeclarationDescribesXml = -1;
PVInt32 sgmlTryDeclarationFile(const PVWChar* path);
// The file of the kept declaration text, empty when none (the rules file
// lists it among its sources).
const std::u16string& sgmlDeclarationFilePath();

// ---- Character classes ---------------------------------------------------------
enum SgmlClassBit : PVUInt16 {
  kClassDigit = 0x0001,
  kClassLower = 0x0002,
  kClassSpecial = 0x0004,
  kClassUpper = 0x0008,
  kClassLcNameChar = 0x0020,
  kClassLcNameStart = 0x0040,
  kClassTab = 0x0400,
  kClassUcNameChar = 0x0800,
  kClassUcNameStart = 0x1000,
  kClassMarkupStart = 0x2000,
};

void buildCharClasses(const SGMLDec* record, const PVStringSpace* strings);
// Class words of the reader values -10 ... 255 (looked up per character).
extern std::array<PVUInt16, 266> gSgmlCharClasses;
// A number that changes whenever the class words are made again (never 0).
PVUInt32 sgmlCharClassesVersion();
// Class word of a reader value -10 ... 255; 0 for anything else.
inline PVUInt16 sgmlCharClass(PVInt32 c) {
  return c >= -10 && c <= 255 ? gSgmlCharClasses[static_cast<std::size_t>(c + 10)] : 0;
}
inline bool isSgmlDigit(PVInt32 c) { return (sgmlCharClass(c) & kClassDigit) != 0; }
inline bool mayBeginMarkup(PVInt32 c) { return (sgmlCharClass(c) & kClassMarkupStart) != 0; }

// A name character folded to upper case: ASCII letters at once, others as
// the declaration's naming rules pair them.
PVInt32 foldNameCharByDeclaration(PVInt32 c);
inline PVInt32 foldNameChar(PVInt32 c) {
  return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : foldNameCharByDeclaration(c);
}
// 1 for "YES", 0 for "NO"; anything else is fatal with the code.
int readYesNo(PVInt32 errorCode);
