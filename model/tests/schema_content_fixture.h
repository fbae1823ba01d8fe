/*
 * Fills a caller's declaration table with the schema that content model tests match against.
 * Element and type declarations go in first and come back as references; the particles of the two
 * content models are then built from those references, and the types are derived at the end. The
 * table owns what is added, so callers need to keep only the table.
 */
#pragma once

// A small schema of "urn:m" built in a declaration table:
//   doc   (title, block*, ##other?, end)   block: abstract head of para, list
//   title, para, list, a, b: string;  end: empty
//   box   all(a, b?)
//   urn:other: x (string), matched by the wildcard

#include "model/doctype/pvschemadoctype.h"
#include "schema/pvschemacomplextype.h"

#include <memory>

inline void BuildContentSchema(PVSchemaDeclTable& table) {
  table.AddSchemaNamespace(u"http://www.w3.org/2001/XMLSchema");
  const PVUInt16 m = table.GetOrAddGrammar(u"urn:m");
  const PVUInt16 other = table.GetOrAddGrammar(u"urn:other");
  table.SetMainGrammarIndex(m);
  const PVSchemaRef string = table.FindTypeRef(u"string", 0);
  auto complex = [&](std::u16string_view name) {
    return table.AddTypeDef(std::make_unique<PVSchemaComplexType>(name), m);
  };
  const PVSchemaRef docType = complex(u"docType");
  const PVSchemaRef endType = complex(u"endType");
  const PVSchemaRef boxType = complex(u"boxType");
  // A default argument cannot name the local m, so 0xFFFF stands for "no grammar given" and is
  // replaced by m.
  auto element = [&](std::u16string_view name, PVSchemaRef type, PVUInt16 grammar = 0xFFFF,
                     PVSchemaRef scope = PVSchemaRef::None()) {
    if (grammar == 0xFFFF) grammar = m;
    auto decl = std::make_unique<PVSchemaElementDecl>(name, scope, grammar);
    decl->type = type;
    return table.AddElementDecl(std::move(decl), grammar);
  };
  const PVSchemaRef doc = element(u"doc", docType);
  const PVSchemaRef title = element(u"title", string);
  const PVSchemaRef block = element(u"block", string);
  const PVSchemaRef para = element(u"para", string);
  const PVSchemaRef list = element(u"list", string);
  const PVSchemaRef end = element(u"end", endType);
  element(u"box", boxType);
  const PVSchemaRef a = element(u"a", string);
  const PVSchemaRef b = element(u"b", string);
  // The wildcard travels on a nameless, typeless element declaration scoped to docType, so the
  // sequence below can list it like an element.
  const PVSchemaRef any = element(u"", PVSchemaRef::None(), m, docType);
  element(u"x", string, other);
  (void)doc;
  table.GetElementDecl(block)->abstract = true;
  table.GetElementDecl(block)->substitutionMembers.Add(para);
  table.GetElementDecl(block)->substitutionMembers.Add(list);
  // Not any namespace, but the negation of the listed one: x of urn:other fits, an element of
  // urn:m does not.
  auto wildcard = std::make_unique<PVSchemaWildcard>();
  wildcard->SetAny(false);
  wildcard->SetNegated(true);
  wildcard->AddNamespace(u"urn:m");
  table.GetElementDecl(any)->SetWildcard(std::move(wildcard));

  PVSchemaContentModel& docModel = table.GetTypeDef(docType)->AsComplexType()->contentModel;
  docModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  docModel.AddElement(title, 1, 1);
  docModel.AddElement(block, 0, PVSchemaParticle::kUnbounded);
  docModel.AddElement(any, 0, 1);
  docModel.AddElement(end, 1, 1);
  docModel.EndGroup();
  PVSchemaContentModel& boxModel = table.GetTypeDef(boxType)->AsComplexType()->contentModel;
  boxModel.BeginGroup(PVSchemaGroupParticle::kAll, 1, 1);
  boxModel.AddElement(a, 1, 1);
  boxModel.AddElement(b, 0, 1);
  boxModel.EndGroup();
  // Derive comes last, once the particles are in place; endType has been given none, which makes
  // it the empty type.
  for (const PVSchemaRef type : {docType, endType, boxType}) table.GetTypeDef(type)->AsComplexType()->Derive(table);
}
