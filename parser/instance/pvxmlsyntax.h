#pragma once

#include "parser/input/pvparsertypes.h"

#include <string_view>

// Well-formedness rules of XML that the SGML-derived readers do not enforce
// by themselves. They apply, validating or not, under a concrete syntax
// without OMITTAG (XML) while the well-formedness option is on; only the
// parse of a pasted fragment stays lenient. Every violation is
// fatal (message 202 with an auxiliary text) so that no document the XML
// recommendation refuses is taken as well-formed.

// Auxiliary texts (resource 8100 + n) of the XML well-formedness errors.
enum XmlSyntaxText : PVInt32 {
  kTextBadDeclaration = 202,
  kTextBadCharacter = 203,
  kTextBadPiTarget = 204,
  kTextReservedPiTarget = 205,
  kTextBadPublicId = 206,
  kTextMissingRefc = 214,
  kTextNotXml = 231,
  kTextSgmlDeclarations = 232,
  kTextExternalInDefault = 215,
  kTextUnparsedInDefault = 216,
  kTextUndeclaredInDefault = 217,
  kTextLtInDefault = 218,
  kTextLtInValue = 219,
  kTextSelfReference = 398,
};

bool xmlSyntaxChecks();
// Fatal message 202 with auxiliary text n, filled with the insert when given.
[[noreturn]] void xmlSyntaxError(PVInt32 aux, const PVWChar* insert = nullptr);
// A conflict that XML counts as a validity error (a second declaration of an
// element, two ID attributes, content in an element declared EMPTY ...):
// under XML syntax it is reported with severity 2 and the parse goes on;
// elsewhere it is fatal.
void reportValidityConflict(PVInt32 code, const PVWChar* text = nullptr);
// A character of the document that is not an XML Char is fatal.
void checkXmlChar(PVInt32 c);
bool isXmlChar(PVInt32 c);
bool isXmlWhite(PVInt32 c);
// The text of an XML declaration (textDeclaration off) or of the text
// declaration of an external parsed entity (on), from "xml" on.
void checkXmlDeclaration(std::u16string_view text, bool textDeclaration);
// The text of a processing instruction: a target name, not "xml" in any case,
// then white space before any data.
void checkPiTarget(std::u16string_view text);
// A public identifier holds only PubidChar characters.
void checkPublicIdChars(std::u16string_view text);

// ---- Entity Declared: an undeclared entity is a well-formedness error in a
// document without external markup declarations (no external subset, no
// parameter-entity reference) or one declared standalone.
void noteExternalMarkup();
void noteStandalone(bool standalone);
bool undeclaredEntityIsFatal();
// An external parameter entity that was not read may have declared the
// parameter entities referenced after it: under XML syntax an undeclared one
// is then no well-formedness error.
void noteUnreadParameterEntity();
bool undeclaredParameterEntityIsFatal();
// Inside the internal subset, outside every external entity: parameter-entity
// references may not occur within markup declarations there.
bool inInternalSubset();
void resetXmlSyntaxState();

// Constructs of the internal subset that XML refuses but SGML allows. Whether
// the document is XML is known only once its declarations have been read (an
// element declaration with omitted-tag flags makes it SGML), so the first one
// is remembered and raised when the instance starts under XML syntax.
void noteXmlSubsetViolation(PVInt32 aux);
// An SGML form of a declaration (lower-case keyword, SDATA entity, name
// group, NUMBER value, unquoted default ...). A document that declared itself
// XML is refused at once; otherwise the form is noted as above.
void noteSgmlForm(std::u16string_view what);
void raiseXmlSubsetViolation();
