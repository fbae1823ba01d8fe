#pragma once

#include "parser/input/pvparsertypes.h"

// ParserCallbacks: the one table of function pointers through which the
// parser talks to the rest of the program. Four consecutive parts; set-up
// fills every entry that has a default, and the document builder and the
// validation run overwrite entries afterwards. Entries documented as "may be
// null" are tested before they are called. The slot order is fixed.

// Events for the application; all default to doing nothing.
struct ApplicationFunctions {
  void (*appStartElement)(ElementId element, AttrSpecList* attributes, bool startTagImplied);  // 0
  void (*appEndElement)(ElementId element, bool endTagOmitted);                                // 1
  void (*appCharacters)(const PVWChar* text, PVInt32 count);                                  // 2
  void (*appSpecialCharacter)(PVUInt32 codePoint);                                            // 3
  void (*appProcessingInstruction)(const PVWChar* text);                                      // 4
  void (*appDataEntity)(PVEntityDef* entity);                                                  // 5
};

// Services and hooks.
struct ImportFunctions {
  // The SGML declaration that goes with a DTD (a ".dec" file beside it),
  // asked before an SGML document's DTD is read: the value (the DOCTYPE's
  // public identifier, else its name) and the DTD's file (may be null).
  void (*reservedImport0)(const PVWChar* value, const PVWChar* fileName);           // 0
  void (*readCompiledRules)(PVEntityDef* doctype);                                    // 1
  bool (*isCompiledRules)(PVEntityDef* doctype);                                      // 2
  bool (*hasDocumentType)();                                                          // 3
  void (*doctypeSeen)(bool seen);                                                     // 4
  void (*schemaLocationSeen)(bool seen);                                              // 5
  void (*getDefaultDocumentType)(PVWChar* buffer, PVInt32 size);                      // 6
  bool (*getDocumentTypeOverride)(PVWChar* buffer, PVInt32 size, bool* isSchema,
                                  bool* isFileName);                                  // 7
  void (*prepareDtdEntity)(PVEntityDef* doctype);                                     // 8
  void (*beginExternalDtd)();                                                         // 9
  void (*dtdComplete)(PVEntityDef* doctype);                                          // 10
  void (*needMoreInput)();                                                            // 11
  PVInt32 (*parseDeclarationSubset)(PVInt32 terminator);                              // 12
  void (*initElementState)();                                                         // 13
  void (*freeElementState)();                                                         // 14
  void (*growElementState)();                                                         // 15
  void (*freeRuleTables)();                                                           // 16
  void (*startElement)(ElementId element, AttrSpecList* attributes, bool emptyTag,
                       bool startTagImplied);                                         // 17
  void (*endElement)(ElementId element, bool endTagImplied);                          // 18
  ElementId (*currentElement)();                                                      // 19 (-1 = 0xFFFF none)
  bool (*elementStackEmpty)();                                                        // 20
  ElementId (*topElement)();                                                          // 21
  PVInt32 (*findOpenElement)(ElementId element);                                      // 22
  PVInt32 (*elementDepth)();                                                          // 23
  const PVWChar* (*lookupNamespace)(const PVWChar* qualifiedName);                    // 24
  bool (*closeAndMemberIfDone)();                                                     // 25
  bool (*closeAndGroupIfDone)();                                                      // 26
  ElementId (*innermostNetEnabled)();                                                 // 27
  bool (*textAllowedHere)();                                                          // 28
  bool (*doTextTrans)();                                                              // 29
  void (*characterData)(PVInt32 c);                                                   // 30
  bool (*isElementAllowed)(ElementId element);                                        // 31
  ElementId (*impliedStartFor)(ElementId symbol);                                     // 32
  bool (*endImpliableFor)(ElementId symbol);                                          // 33
  ElementId (*impliedStartFromTransitions)(ElementId symbol);                         // 34
  bool (*rejectElement)(ElementId element, AttrSpecList* attributes, ElementId other);  // 35
  bool (*handleEndTag)(ElementId element);                                            // 36
  void (*undeclaredAttributes)(ElementId element, AttrSpecList* attributes);          // 37
  bool (*reportContentError)(PVInt32 code, ElementId element);                        // 38
  void (*characterReference)(PVInt32 value, bool isName, const PVWChar* text,
                             bool endedByRefc);                                       // 39
  void (*commentStart)();                                                             // 40
  void (*commentEnd)();                                                               // 41
  void (*commentText)(const PVWChar* text);                                           // 42
  void (*markedSectionStart)(const MarkedSectionStatus* status);                      // 43
  void (*markedSectionEnd)();                                                         // 44
  void (*reservedImport45)();                                                         // 45
  void (*separatorWhitespace)(const PVWChar* text, PVInt32 count);                    // 46
  void (*encodingDetected)(bool byteOrderMark, PVInt32 encoding);                     // 47 may be null
  // false ends the parse.
  bool (*reportMessage)(PVInt32 code, PVInt32 severity, PVInt32 position, PVInt32 reserved,
                        const PVWChar* message, const PVWChar* extra,
                        const PVWChar* openEntities);                                 // 48
  // A new pvMalloc block with the file name, or null.
  PVWChar* (*mapExternalId)(PVInt32 kind, const PVWChar* name, const PVWChar* identifier);  // 49
  // Reads the file into a new pvMalloc block (*buffer); its length in bytes, -1 when unreadable.
  PVInt32 (*readExternalFile)(PVInt32 kind, PVUInt8** buffer, const PVWChar* identifier,
                              bool flag);                                             // 50
  PVEntityDef* (*mapEntity)(PVEntityDef* entity, PVInt32 refc);                       // 51
  void (*entityEnd)();                                                                // 52
  PVInt32 (*pollInput)();                                                             // 53 may be null
  void (*documentEnd)();                                                              // 54
  bool (*wantsDocumentTypeOverride)();                                                // 55
  void (*doctypeDeclaration)(const PVWChar* name, const PVWChar* publicId,
                             const PVWChar* systemId);                                // 56
  // Ownership of the text (a pvMalloc block) passes to the callee.
  void (*internalSubset)(PVWChar* text, PVInt32 elementCount, PVInt32 notationCount);  // 57
  bool (*sgmlDeclaration)();                                                          // 58
  bool (*loadSchema)(PVEntityDef* schema);                                            // 59 may be null
};

// Questions about definitions.
struct ElementManagerFunctions {
  ElementId (*findElement)(const PVWChar* namespaceName, const PVWChar* name, ElementId context,
                           bool create);                                              // 0
  const PVWChar* (*elementName)(ElementId element);                                   // 1
  PVInt32 (*contentType)(ElementId element);                                          // 2
  void (*setContentEmpty)(ElementId element);                                         // 3
  PVInt32 (*elementCount)();                                                          // 4
  bool (*isRefusedElement)(ElementId element);                                        // 5
  AttrIndex (*firstAttribute)(ElementId element);                                     // 6
  AttrIndex (*attributeForToken)(const PVWChar* token, ElementId element);            // 7
  AttrIndex (*findAttribute)(const PVWChar* namespaceName, const PVWChar* name, ElementId element,
                             AttrSpecList* attributes);                               // 8
  bool (*hasAttributeList)(ElementId element);                                        // 9
  bool (*hasRequiredAttribute)(ElementId element);                                    // 10
  PVInt32 (*attributeCount)(ElementId element);                                       // 11
  const PVWChar* (*attributeName)(AttrIndex attribute);                               // 12
  PVInt32 (*attributeDefaultKind)(AttrIndex attribute);                               // 13
  PVInt32 (*attributeType)(AttrIndex attribute);                                      // 14
  const PVWChar* (*attributeDefault)(AttrIndex attribute);                            // 15
  bool (*tokenInGroup)(const PVWChar* token, AttrIndex attribute);                    // 16
  AttrIndex (*findUndeclaredAttribute)(const PVWChar* name, ElementId element);       // 17 may be null
  bool (*wantsElementText)(ElementId element);                                        // 18
  PVInt32 (*validateAttributeValue)(const PVWChar* namespaceName, AttrIndex attribute,
                                    const PVWChar* name, const PVWChar* value, PVWChar* message,
                                    PVInt32 size);                                    // 19
  PVInt32 (*validateElementText)(ElementId element, const PVWChar* name, const PVWChar* text,
                                 PVWChar* message, PVInt32 size);                     // 20
  const PVWChar* (*mapAttributeName)(ElementId element, const PVWChar* name);         // 21 may be null
  const PVWChar* (*mapAttributeValue)(AttrIndex attribute, const PVWChar* value);     // 22 may be null
  PVInt32 (*declareNotation)(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId,
                             bool internal);                                          // 23
  bool (*isNotationDeclared)(const PVWChar* name);                                    // 24
  PVInt32 (*notationCount)();                                                         // 25
};

// Entity declarations and look-up; defaults in pventities.h.
struct EntityManagerFunctions {
  void (*declareTextEntity)(const PVWChar* name, bool parameter, const PVWChar* text,
                            const PVWChar* comment);                                  // 0
  void (*declareInternalEntity)(const PVWChar* name, bool parameter, const PVWChar* text,
                                PVInt32 kind, const PVWChar* comment);                // 1
  void (*declareExternalEntity)(const PVWChar* name, const PVWChar* publicId,
                                const PVWChar* systemId, const PVWChar* comment,
                                const PVWChar* notation, PVInt32 kind, bool parameter);  // 2
  // The resolved file name (a pvMalloc block the caller frees) or null.
  PVWChar* (*resolveExternalEntity)(PVEntityDef* entity, bool* foundByMapOrPath);     // 3
  void (*locateExternalEntity)(PVEntityDef* entity, bool mustExist);                  // 4
  PVEntityDef* (*lookupEntity)(const PVWChar* name, bool parameter);                  // 5
};

struct ParserCallbacks {
  ApplicationFunctions app;
  ImportFunctions import;
  ElementManagerFunctions element;
  EntityManagerFunctions entity;
  // Asked before a notice or warning is formatted; false when the receiver
  // of reportMessage would drop it, so that the text is not built for
  // nothing. Null (the default): every message is formatted and reported.
  bool (*keepsMessage)(PVInt32 severity) = nullptr;
};

// The process-wide table.
extern ParserCallbacks gParserCallbacks;

// Fill a part with the parser's defaults. A null table allocates one (labels
// "application functions", "import functions", "element manager functions",
// "entity manager functions"); the table is returned.
ApplicationFunctions* initApplicationFunctions(ApplicationFunctions* table);
ImportFunctions* initImportFunctions(ImportFunctions* table);
ElementManagerFunctions* initElementManagerFunctions(ElementManagerFunctions* table);
EntityManagerFunctions* initEntityManagerFunctions(EntityManagerFunctions* table);
// All four parts of gParserCallbacks, in that order.
void initParserCallbacks();
