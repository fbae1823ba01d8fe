// The check that ends reading a compiled record: every reference it stores
// must name a component of the right list, every automaton transition a
// state of its model. A record that was cut or altered is refused here
// rather than crashing the document type that would answer from it.

#include "base/streams/pvstream.h"
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemalisttype.h"
#include "schema/pvschemauniontype.h"

#include <vector>

namespace {

// Walks a loaded table from its grammars through declarations and types to content models, testing
// the stored links; the first one that fails leaves through the stream's ThrowDamaged. It owns
// nothing, so table and stream must outlive it.
class RecordChecker {
public:
  RecordChecker(const PVSchemaDeclTable& table, PVStream& stream) : table_(table), stream_(stream) {}

  void Check() {
    // The none value 0xFFFF passes for these three indices, whereas CheckDecl grants a
    // declaration's grammarIndex no such exception and demands a grammar.
    for (const PVUInt16 index : {table_.GetSchemaNamespaceIndex(), table_.GetXmlNamespaceIndex(),
                                 table_.GetMainGrammarIndex()})
      Require(index == kPVSchemaNoGrammar || table_.GetGrammar(index));
    for (std::size_t k = 0; k < table_.GetGrammarCount(); ++k) CheckGrammar(*table_.GetGrammar(PVUInt16(k)));
  }

private:
  void Require(bool holds) {
    if (!holds) stream_.ThrowDamaged();
  }
  // None passes here, in Attribute and in Type, because these links are optional. The caller picks
  // the list: the same number can be a good element reference and a bad type reference.
  void Element(PVSchemaRef ref) { Require(ref.IsNone() || table_.GetElementDecl(ref)); }
  void Attribute(PVSchemaRef ref) { Require(ref.IsNone() || table_.GetAttributeDecl(ref)); }
  void Type(PVSchemaRef ref) { Require(ref.IsNone() || table_.GetTypeDef(ref)); }
  void Elements(const PVSchemaRefArray& refs) {
    for (const PVSchemaRef ref : refs) Element(ref);
  }

  void CheckDecl(const PVSchemaDecl& decl) {
    Require(table_.GetGrammar(decl.grammarIndex) != nullptr);
    Type(decl.scope);
    Type(decl.type);
  }

  void CheckGrammar(const PVSchemaGrammar& grammar) {
    for (std::size_t n = 0; n < grammar.GetElementCount(); ++n) {
      const PVSchemaElementDecl& decl = *grammar.GetElementDecl(PVUInt16(n));
      CheckDecl(decl);
      Elements(decl.substitutionMembers);
    }
    for (std::size_t n = 0; n < grammar.GetAttributeCount(); ++n) {
      const PVSchemaAttributeDecl& decl = *grammar.GetAttributeDecl(PVUInt16(n));
      CheckDecl(decl);
      Attribute(decl.ref);
    }
    for (std::size_t n = 0; n < grammar.GetTypeCount(); ++n) CheckType(*grammar.GetTypeDef(PVUInt16(n)));
  }

  void CheckType(const PVSchemaTypeDef& type) {
    // A simple type names its own links through GetDependencies, so atomic, list and union types
    // need no separate cases here.
    if (const PVSchemaSimpleType* simple = type.AsSimpleType()) {
      for (const PVSchemaRef ref : simple->GetDependencies()) Type(ref);
      return;
    }
    const PVSchemaComplexType* complex = type.AsComplexType();
    // What is neither simple nor complex is the any type, whose record holds just a name and so no
    // reference.
    if (!complex) return;
    Type(complex->baseType);
    Type(complex->simpleContentType);
    Elements(complex->localElements);
    for (const PVSchemaRef use : complex->attributeUses) Attribute(use);
    CheckModel(complex->contentModel);
  }

  void CheckModel(const PVSchemaContentModel& model) {
    const std::size_t states = model.GetStateCount();
    for (std::size_t s = 0; s < states; ++s) {
      const PVSchemaDfaState& state = model.GetState(s);
      Element(state.requiredNext);
      for (const PVSchemaDfaState::Transition& transition : state.GetTransitions()) {
        Element(transition.label);
        // Targets are signed positions in this model's own states: with three states, 0 to 2 pass,
        // while 3 and -1 are refused.
        Require(transition.target >= 0 && std::size_t(transition.target) < states);
      }
    }
    if (const PVSchemaGroupParticle* root = model.GetRoot()) CheckParticles(*root);
  }

  void CheckParticles(const PVSchemaGroupParticle& root) {
    // An explicit stack stands in for recursion, so deeply nested groups cannot exhaust the call
    // stack. Pending groups are taken last first, which does not matter because each test stands
    // alone.
    std::vector<const PVSchemaGroupParticle*> pending{&root};
    while (!pending.empty()) {
      const PVSchemaGroupParticle* group = pending.back();
      pending.pop_back();
      for (const auto& child : group->GetChildren()) {
        if (child->IsGroup()) pending.push_back(static_cast<const PVSchemaGroupParticle*>(child.get()));
        else Element(static_cast<const PVSchemaElementParticle&>(*child).element);
      }
    }
  }

  const PVSchemaDeclTable& table_;
  PVStream& stream_;
};

}  // namespace

void PVSchemaDeclTable::CheckReferences(PVStream& stream) const { RecordChecker(*this, stream).Check(); }
