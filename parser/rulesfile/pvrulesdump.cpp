/*
 * Renders the rule tables in force as sorted text lines. The element, attribute, notation and
 * entity helpers append lines to vectors of strings; pvDumpRuleTables sorts the four groups
 * separately and joins them in that order. Ids and state numbers depend on the table layout, so
 * ids are turned into names and states are renumbered by the order in which they are reached. It
 * reads the global tables without changing them.
 */
#include "parser/rulesfile/pvrulesdump.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "parser/dtd/pventities.h"
#include "parser/dtd/pvruletables.h"
#include "platform/text/pvutf.h"

namespace {

constexpr const char* kContentKinds[] = {"mixed", "element", "CDATA", "RCDATA", "ANY", "EMPTY", "CONREF", "AND"};
constexpr const char* kDeclaredValues[] = {"CDATA",  "ENTITY",  "ENTITIES", "ID",      "IDREF",    "IDREFS",
                                           "NAME",   "NAMES",   "NMTOKEN",  "NMTOKENS", "NOTATION", "NUMBER",
                                           "NUMBERS", "NUTOKEN", "NUTOKENS", "group"};
constexpr const char* kDefaultKinds[] = {"#REQUIRED", "#CURRENT", "#CONREF", "#IMPLIED", "default", "#FIXED"};

template <std::size_t N>
std::string nameIn(const char* const (&names)[N], unsigned value) {
  // A value past the table still prints, as its number: content kind 9 gives "kind9" instead of
  // reading past the eight names.
  return value < N ? names[value] : "kind" + std::to_string(value);
}

// A text quoted, with the quote, the backslash and controls escaped.
std::string quoted(std::u16string_view text) {
  std::string out = "\"";
  for (char16_t c : text) {
    if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += pvToUtf8(std::u16string_view(&c, 1));
    }
  }
  return out + "\"";
}

std::string elementName(PVInt16 id) {
  if (id == kPcdataSymbol) return "#PCDATA";
  // An id outside cList prints as a number, so a damaged or special symbol shows up in the dump
  // rather than indexing out of range.
  if (id < 0 || static_cast<std::size_t>(id) >= gRuleTables.cList.size()) return "#" + std::to_string(id);
  return pvToUtf8(gRuleTables.elementNames.ViewAt(gRuleTables.cList[static_cast<std::size_t>(id)].nameOffset));
}

// The names of a list that ends with a negative value, sorted.
std::string nameList(const std::vector<PVInt16>& list, PVInt32 start) {
  std::vector<std::string> names;
  // The start must not be negative, which dumpElement tests first; the walk stops at the first
  // negative value or at the end of the array.
  for (std::size_t i = static_cast<std::size_t>(start); i < list.size() && list[i] >= 0; ++i)
    names.push_back(elementName(list[i]));
  // Writing a rules file renumbers elements, which can change the id order within a list; sorting
  // by name hides that.
  std::sort(names.begin(), names.end());
  std::string out = "(";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "|" : "") + names[i];
  return out + ")";
}

// The transitions of a state by symbol name (groups expanded), in name order.
std::vector<std::pair<std::string, PVUInt16>> transitionsOf(PVUInt16 state) {
  std::vector<std::pair<std::string, PVUInt16>> out;
  const auto& t = gRuleTables;
  // The state is used as an index unchecked, so callers must pass one inside dList; automaton
  // tests both its start and the targets it follows.
  for (std::size_t i = t.dList[state].firstTransition; i < t.dTran.size() && t.dTran[i].symbol != -1; ++i) {
    const DTranRecord& d = t.dTran[i];
    if (d.symbol >= -9) {
      out.emplace_back(elementName(d.symbol), d.target);
      continue;
    }
    // A symbol below -9 names a tag group by its offset in tagGroups: -10 is offset 0 and -12 is
    // offset 2. Each member gets its own entry with the same target.
    for (std::size_t g = static_cast<std::size_t>(-d.symbol - 10); g < t.tagGroups.size() && t.tagGroups[g] >= 0; ++g)
      out.emplace_back(elementName(t.tagGroups[g]), d.target);
  }
  std::stable_sort(out.begin(), out.end());
  return out;
}

// The automaton from a start state, states numbered in the order they are
// reached along name-ordered transitions: the same for any table layout.
std::string automaton(PVInt16 start) {
  // A start that is no state, such as a negative one, is printed as the plain number.
  if (start < 0 || static_cast<std::size_t>(start) >= gRuleTables.dList.size()) return std::to_string(start);
  // Breadth-first walk: number maps a table state to its printed number and order lists the states
  // still to print. From state 7 with A to 9 and B to 7, where 9 has no transitions, the result is
  // "s0: A>s1 B>s0; s1:;".
  std::map<PVUInt16, std::size_t> number{{static_cast<PVUInt16>(start), 0}};
  std::vector<PVUInt16> order{static_cast<PVUInt16>(start)};
  std::string out;
  // The vector grows inside the loop, so its size is read again on each pass, and the state is
  // copied because push_back may move the elements.
  for (std::size_t n = 0; n < order.size(); ++n) {
    const PVUInt16 state = order[n];
    out += (n ? " s" : "s") + std::to_string(n) + (gRuleTables.dList[state].accepting ? "*" : "") + ":";
    for (const auto& [symbol, target] : transitionsOf(state)) {
      if (target >= gRuleTables.dList.size()) continue;
      auto [it, added] = number.emplace(target, order.size());
      if (added) order.push_back(target);
      out += " " + symbol + ">s" + std::to_string(it->second);
    }
    out += ";";
  }
  return out;
}

// An AND group's container: the automata of its members.
std::string andGroup(PVInt16 start) {
  std::string out = "&{";
  const auto& dList = gRuleTables.dList;
  // In a container state firstTransition holds the start state of a member's automaton, not an
  // index into dTran; 0xFFFF ends the container.
  for (std::size_t s = static_cast<std::size_t>(start); s < dList.size() && dList[s].firstTransition != 0xFFFF; ++s)
    out += (s == static_cast<std::size_t>(start) ? "" : " ") + automaton(static_cast<PVInt16>(dList[s].firstTransition)) + ",";
  return out + "}";
}

void dumpElement(std::size_t id, std::vector<std::string>& lines) {
  const CListRecord& r = gRuleTables.cList[id];
  std::string line = "element " + elementName(static_cast<PVInt16>(id));
  // Handled before startState is used as a state, since this value is only a marker.
  if (r.startState == kUndeclaredState) {
    lines.push_back(line + " undeclared");
    return;
  }
  // Bit 0 prints first and bit 1 second, so omission 1 gives "O-" and 2 gives "-O".
  line += " " + nameIn(kContentKinds, r.contentKind) + " omit=" + ((r.omission & 1) ? "O" : "-") +
          ((r.omission & 2) ? "O" : "-");
  if (r.inclusions >= 0) line += " +" + nameList(gRuleTables.inclusions, r.inclusions);
  if (r.exclusions >= 0) line += " -" + nameList(gRuleTables.exclusions, r.exclusions);
  // A negative startState is no container, so it goes to automaton, which prints the number.
  const bool group = r.contentKind == kContentAndGroup && r.startState >= 0;
  lines.push_back(line + " model=" + (group ? andGroup(r.startState) : automaton(r.startState)));
}

void dumpAttributes(std::size_t id, std::vector<std::string>& lines) {
  const CListRecord& r = gRuleTables.cList[id];
  if (r.firstAttribute < 0) return;
  for (PVInt16 i = 0; i < r.attributeCount; ++i) {
    const auto index = static_cast<PVInt16>(r.firstAttribute + i);
    const ADListRecord& a = gRuleTables.adList[static_cast<std::size_t>(index)];
    std::string line = "attribute " + elementName(static_cast<PVInt16>(id)) + " " +
                       pvToUtf8(ruleAttributeName(index)) + " " + nameIn(kDeclaredValues, a.declaredValue);
    if (a.declaredValue == kValueNotation || a.declaredValue == kValueNameGroup) {
      PVUInt32 offset = a.groupOffset;
      line += " (";
      for (int v = 0; v < a.groupCount; ++v) {
        const std::u16string_view value = gRuleTables.groupValues.ViewAt(offset);
        line += (v ? "|" : "") + pvToUtf8(value);
        // The values lie one after another with a terminator between them: if "yes" is at offset
        // 10, the next value is at 14.
        offset += static_cast<PVUInt32>(value.size()) + 1;
      }
      line += ")";
    }
    line += " " + nameIn(kDefaultKinds, a.defaultKind);
    if (a.defaultKind == kDefaultValue || a.defaultKind == kDefaultFixed) line += " " + quoted(ruleAttributeDefault(index));
    lines.push_back(line);
  }
}

void dumpEntitySet(const EntityDefinitions& set, const std::string& prefix, std::vector<std::string>& lines) {
  for (const EntityDefinitionData& d : set.definitions) {
    std::string line = prefix + pvToUtf8(set.names.ViewAt(d.name)) + " kind=" + std::to_string(d.kind) + " " +
                       quoted(set.texts.ViewAt(d.text));
    // Offset 0 is the leading terminator of the string space and stands for an identifier that was
    // not given.
    if (d.publicId) line += " public=" + quoted(set.texts.ViewAt(d.publicId));
    if (d.notation) line += " notation=" + pvToUtf8(set.texts.ViewAt(d.notation));
    lines.push_back(line);
  }
}

}  // namespace

std::vector<std::string> pvDumpRuleTables() {
  std::vector<std::string> elements, attributes, notations, entities;
  for (std::size_t id = 0; id < gRuleTables.cList.size(); ++id) {
    dumpElement(id, elements);
    std::vector<std::string> own;
    dumpAttributes(id, own);
    // An element's attributes are joined into one block so that sorting moves them together and
    // keeps their declaration order. An element without attributes leaves an empty block, which
    // yields no line below.
    attributes.push_back({});
    for (std::string& line : own) attributes.back() += line + "\n";
  }
  for (const NotationRecord& n : gRuleTables.notations)
    notations.push_back("notation " + pvToUtf8(gRuleTables.notationNames.ViewAt(n.name)) +
                        " public=" + quoted(gRuleTables.notationIds.ViewAt(n.publicId)) +
                        " system=" + quoted(gRuleTables.notationIds.ViewAt(n.systemId)));
  for (std::size_t i = 0; i < generalEntitySetCount(); ++i) dumpEntitySet(*generalEntitySet(i), "entity ", entities);
  if (const EntityDefinitions* p = parameterEntitySet()) dumpEntitySet(*p, "entity %", entities);

  std::sort(elements.begin(), elements.end());
  // Attributes by element, each element's in declaration order.
  std::sort(attributes.begin(), attributes.end());
  std::sort(notations.begin(), notations.end());
  std::sort(entities.begin(), entities.end());
  std::vector<std::string> out = std::move(elements);
  // Splits the blocks back into lines. A line feed inside a default value cannot cause a false
  // split, because quoted has written it as \x0A.
  for (const std::string& block : attributes)
    for (std::size_t at = 0, end; (end = block.find('\n', at)) != std::string::npos; at = end + 1)
      out.push_back(block.substr(at, end - at));
  for (std::vector<std::string>* rest : {&notations, &entities})
    for (std::string& line : *rest) out.push_back(std::move(line));
  return out;
}
