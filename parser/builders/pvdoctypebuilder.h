#pragma once

#include "parser/builders/pvdocbuilder.h"

// The builder of documents opened by path: the document type named by the
// DOCTYPE is taken from the rules registry. The DTD's compiled rules are
// used when they are current; otherwise the parser reads the DTD, its rules
// file is written (where pvCompiledRulesName puts it) and registered, so
// that later documents of the same type share one rules object.
class PVDocTypeBuilder : public PVDocBuilder {
public:
  // validating: the parser checks the document against its DTD.
  explicit PVDocTypeBuilder(bool validating) : validating_(validating) {}

  bool IsCompiledRules(PVEntityDef* record) override;
  void ReadCompiledRules(PVEntityDef* record) override;
  void DtdComplete(PVEntityDef* record) override;
  // The XML Schema named by the document element: its compiled rules from
  // the registry. False when the schema cannot be loaded; a schema file that
  // cannot be found is the parser's fatal error 202.
  bool LoadSchema(PVEntityDef* record);
  // A document given its schema beforehand (a new document from a schema)
  // names it when the parser asks for a document type.
  void GetDefaultDocumentType(PVWChar* buffer, PVInt32 size) override;
  // Every message is kept by the document (up to its limit); the parse goes on.
  bool ReportMessage(PVInt32 code, PVInt32 severity, PVInt32 position, PVInt32 reserved,
                     const PVWChar* message, const PVWChar* extra, const PVWChar* detail) override;
  // An element type that the DTD does not declare is taken into the
  // document type as undeclared, so that the element and its attributes
  // stay in the tree and are written back; the parser reports it. Later
  // documents of the type see the name as undeclared too.
  ElementId UnknownElement(const PVWChar* name) override;
  AttrIndex FindUndeclaredAttribute(const PVWChar* name, ElementId element) override;
  // The document's rules were read or made during this parse (the first
  // document of its type in this process, or a DTD of its own), not shared
  // with a document opened before: the DTD has been opened.
  bool RulesReadNow() const { return rulesReadNow_; }
  // The document named an XML Schema during this parse, usable or not.
  bool NamedSchema() const { return namedSchema_; }

protected:
  void InitParser() override;

private:
  // Loads and attaches the registered rules of the DTD file; false when
  // there are none.
  bool AttachRegistered(const PVWChar* dtdPath, PVEntityDef* record);
  bool RegisterParsedDtd(const PVWChar* rulesPath, PVEntityDef* record);
  // The document's rules take the customization of their DTD, or of the
  // DTD it is a layer over.
  void NameCustomization(const PVWChar* dtdPath);
  // Once a parse, before the rules registry is asked: the type's
  // customization (by its key, else the package beside its local file)
  // goes to the document, and the file it names for the type replaces the
  // one the resolver found.
  void FindTypeCustomization(PVEntityDef& record);

  bool validating_;
  // Whether the compiled rules found for the DTD are XML rules. Before its
  // DTD is read an SGML document still looks like XML; rules compiled from
  // the DTD as SGML (it has omitted-tag flags) serve it all the same.
  bool rulesXml_ = true;
  bool rulesReadNow_ = false;
  bool namedSchema_ = false;
  bool customizationAsked_ = false;
};
