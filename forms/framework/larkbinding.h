#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkvariant.h"

#include <string>
#include <vector>

class CLarkBaseOb;
class CLarkOb;
class CSLArchiveReader;
class CSLArchiveWriter;

// Three values kept with a binding, stored and copied with it.
struct LarkBindingItem {
  PVInt32 a = 0;
  PVInt32 b = 0;
  PVInt32 c = 0;
  bool operator==(const LarkBindingItem&) const = default;
};

// One bindable value of a form object: an event handler in the form's
// script, a constant, a data-server variable or a data-server command.
class CLarkBinding {
public:
  static constexpr PVInt32 kConstant = 0;
  static constexpr PVInt32 kScript = -1;
  static constexpr PVInt32 kNone = -2;
  static constexpr PVUInt32 kCommandBase = 0xFFFE0000;  // + the command's number
  static constexpr PVUInt32 kEndMarker = 0xA5A5A5A5;
  static constexpr int kRecordVersion = 2;
  static constexpr std::size_t kItemBytes = 12;

  // A constant "0.0".
  CLarkBinding();
  CLarkBinding(const CLarkBinding& other) { *this = other; }
  // Copies what is stored: kind, texts and items; not the owner, handler or target.
  CLarkBinding& operator=(const CLarkBinding& other);
  virtual ~CLarkBinding() = default;

  // The binding record, version 2.
  virtual void Serialize(CSLArchiveWriter& archive) const;
  virtual void Serialize(CSLArchiveReader& archive);
  virtual PVInt32 GetLong(int arg);
  virtual double GetDouble(int arg);
  // format: a printf format for numbers (null for the plain form).
  virtual void GetText(std::string& out, const char* format, int arg);
  // False only when firing would do something: script code that is not
  // blank, or a data-server command of a number other than 0.
  virtual bool IsEmpty() const;
  // What the designer shows; "(None)" when nothing else applies.
  virtual void GetDisplayText(std::string& out, const CLarkBaseOb* owner) const;
  // Runs the handler (script code) or the command; true.
  virtual bool Fire(int arg);
  virtual bool IsEqual(const CLarkBinding& other) const;
  virtual bool IsNotEqual(const CLarkBinding& other) const { return !IsEqual(other); }

  // Kind and text (null: "0.0"); a constant's text is parsed.
  void SetConstant(PVInt32 kind, const char* text);
  // Script code (null: empty).
  void SetCode(const char* text);
  // Forgets the owner and target of the last Resolve.
  void Reset();

  std::string GetEventName(PVUInt32 id) const;
  // The handler's parameter names, types and "ByVal" left out.
  std::string GetParamList(PVUInt32 id) const;
  // Ties the binding to its owner: parses a constant, names the handler of
  // script code (owner name, the language's separator, the event name, and
  // "_" nSuffix when not 0, as a script identifier), finds a variable.
  void Resolve(CLarkBaseOb* owner, PVUInt32 id, int nSuffix);
  // The handler's result as a function; empty for anything but script code.
  LarkVariant Evaluate(int arg);

  bool IsScript() const { return m_nKind == kScript; }
  bool IsCommand() const { return (PVUInt32(m_nKind) & 0xFFFF0000) == kCommandBase; }
  PVUInt32 GetCommand() const { return PVUInt32(m_nKind) & 0xFFFF; }
  bool IsVariable() const { return m_nKind != kConstant && m_nKind != kScript && m_nKind != kNone && !IsCommand(); }
  bool IsNegated() const { return !m_strText.empty() && m_strText[0] == '-'; }

  CLarkBaseOb* m_pOwner = nullptr;  // not owned
  std::string m_strHandler;
  void* m_pTarget = nullptr;     // the data-server variable; not owned
  PVInt32 m_nKind = kConstant;
  std::string m_strText;
  bool m_bCustom = false;
  std::string m_strEventSuffix;
  std::string m_strParams;
  std::vector<LarkBindingItem> m_items;
  double m_dValue = 0.0;
  PVInt32 m_nValue = 0;

private:
  void ParseConstant();
};
