#pragma once

#include "forms/framework/larkvbpsob.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CLarkServer;
class CSLArchiveReader;
class CSLArchiveWriter;

// Whether the GUI may change a variable, whether an array records: asked
// through the server's CallLocked.
using LarkServerPredicate = std::function<int(CLarkServer&)>;

// Type codes of variables.
inline constexpr int kLarkVarUntyped = 0;
inline constexpr int kLarkVarBool = 1;
inline constexpr int kLarkVarDouble = 2;
inline constexpr int kLarkVarDword = 4;
inline constexpr int kLarkVarLong = 8;
inline constexpr int kLarkVarString = 16;
inline constexpr int kLarkVarBinary = 32;

// The dispatch interfaces of the variables and of the server.
inline constexpr IID IID_ILarkVariable = pvGuid("4C048380-9F15-11D0-8A5F-00608C61E0D7");

// A variable of the data server, read-only: it knows the server and the id
// it is registered under and converts its value for display, for the
// server's files and for scripts. The typed reads take a flag that no class
// looks at (scripts pass true). The server decides its life (Discard).
class CVarGet : public CLarkVBPSOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarGet; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  virtual CLarkServer* GetServer() const { return m_pServer; }
  virtual PVInt32 GetVarID() const { return m_nID; }
  virtual PVInt32 GetGroup() const { return 0; }
  virtual int GetType() const { return kLarkVarUntyped; }
  virtual bool IsSetWithin(bool /*check*/) const { return true; }
  virtual bool CanSet() const { return false; }
  virtual bool IsGUIBarred() const { return true; }
  virtual bool CanUseGUI() const { return false; }
  // The value as text in the format (see larkvaluetext.h); "N/A" while a
  // writable variable is not set within its age.
  std::string& GetValueText(std::string& out, std::string_view format) const;
  // The value as text whatever the set state; the base leaves the text as it is.
  virtual std::string& FormatValue(std::string& out, std::string_view /*format*/) const { return out; }
  virtual bool GetBool(bool /*flag*/) const { return false; }
  virtual PVUInt32 GetDword(bool /*flag*/) const { return 0; }
  virtual PVInt32 GetLong(bool /*flag*/) const { return 0; }
  virtual double GetDouble(bool /*flag*/) const { return 0.0; }
  virtual double GetDoubleByGUI(bool flag) const { return GetDouble(flag); }
  virtual std::string& GetString(std::string& out, bool /*flag*/) const { return out.clear(), out; }

  // The record after the class reference; the bases and the read-only classes have none.
  virtual void Serialize(CSLArchiveWriter& /*archive*/) const {}
  virtual void Serialize(CSLArchiveReader& /*archive*/) {}

  // Sets server and id, nothing else (the server's AttachVariable).
  void Attach(CLarkServer* server, PVInt32 id) {
    m_pServer = server;
    m_nID = id;
  }

protected:
  CVarGet();
  std::span<const SLDispatchMember> DispatchMap() const override;

  CLarkServer* m_pServer = nullptr;  // not owned
  PVInt32 m_nID = -1;
};

// A writable variable: its group, the age within which it counts as set,
// the GUI predicate and the server time of its last change.
class CVarSet : public CVarGet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarSet; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  PVInt32 GetGroup() const override { return m_nGroup; }
  bool IsSetWithin(bool check) const override;
  bool CanSet() const override { return true; }
  bool IsGUIBarred() const override { return !m_guiPredicate; }
  bool CanUseGUI() const override;

  virtual void CopyValueFrom(const CVarGet& /*other*/) {}
  virtual PVInt32 TimeSinceTouch() const;
  virtual bool SetFromText(std::string_view /*text*/) { return false; }
  virtual void* GetValueAddress() { return nullptr; }
  virtual void Touch();

  void Bind(CLarkServer* server, PVInt32 id, PVInt32 group, PVInt32 maximumAge, LarkServerPredicate guiPredicate);
  PVInt32 GetTouchTime() const { return m_nTouchTime; }

protected:
  CVarSet() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

  PVInt32 m_nGroup = -1;
  PVInt32 m_nMaximumAge = 0;  // -1: no limit
  LarkServerPredicate m_guiPredicate;
  PVInt32 m_nTouchTime = -1;  // -1: never changed
};

// The read-only typed classes: a type and no value.
class CGetBool : public CVarGet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CGetBool; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarBool; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  virtual bool GetValue(bool flag) const { return GetBool(flag); }

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
};

class CGetDword : public CVarGet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CGetDword; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarDword; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  virtual PVUInt32 GetValue(bool flag) const { return GetDword(flag); }

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
};

class CGetLong : public CVarGet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CGetLong; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarLong; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  virtual PVInt32 GetValue(bool flag) const { return GetLong(flag); }

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
};

class CGetDouble : public CVarGet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CGetDouble; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarDouble; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  double GetDoubleByGUI(bool flag) const override { return GetDouble(flag) * m_dScale; }
  virtual void SetScale(double scale) { m_dScale = scale; }
  virtual double GetValue(bool flag) const { return GetDouble(flag); }

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
  double m_dScale = 1.0;
};

class CGetString : public CVarGet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CGetString; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarString; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  virtual std::string& GetValue(std::string& out, bool flag) const { return GetString(out, flag); }

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The writable typed classes.
class CVarBool : public CVarSet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarBool; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarBool; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  bool GetBool(bool) const override { return m_nValue != 0; }
  void CopyValueFrom(const CVarGet& other) override { SetValue(other.GetBool(false)); }
  bool SetFromText(std::string_view text) override;
  void* GetValueAddress() override { return &m_nValue; }
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  virtual bool GetValue(bool flag) const { return GetBool(flag); }
  virtual void SetValue(PVInt32 value);
  virtual void SetValueByGUI(PVInt32 value) { SetValue(value); }

  CVarBool() = default;

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
  PVInt32 m_nValue = 0;
};

class CVarDword : public CVarSet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarDword; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarDword; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  PVUInt32 GetDword(bool) const override { return m_nValue; }
  void CopyValueFrom(const CVarGet& other) override { SetValue(other.GetDword(false)); }
  bool SetFromText(std::string_view text) override;
  void* GetValueAddress() override { return &m_nValue; }
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  virtual PVUInt32 GetValue(bool flag) const { return GetDword(flag); }
  virtual void SetValue(PVUInt32 value);
  virtual void SetValueByGUI(PVUInt32 value) { SetValue(value); }

  CVarDword() = default;

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
  PVUInt32 m_nValue = 0;
};

class CVarLong : public CVarSet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarLong; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarLong; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  PVInt32 GetLong(bool) const override { return m_nValue; }
  void CopyValueFrom(const CVarGet& other) override { SetValue(other.GetLong(false)); }
  bool SetFromText(std::string_view text) override;
  void* GetValueAddress() override { return &m_nValue; }
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  virtual PVInt32 GetValue(bool flag) const { return GetLong(flag); }
  virtual void SetValue(PVInt32 value);
  virtual void SetValueByGUI(PVInt32 value) { SetValue(value); }

  CVarLong() = default;

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
  PVInt32 m_nValue = 0;
};

class CVarDouble : public CVarSet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarDouble; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarDouble; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  double GetDouble(bool) const override { return m_dValue; }
  double GetDoubleByGUI(bool flag) const override { return GetDouble(flag) * m_dScale; }
  void CopyValueFrom(const CVarGet& other) override { SetValue(other.GetDouble(false)); }
  bool SetFromText(std::string_view text) override;
  void* GetValueAddress() override { return &m_dValue; }
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  virtual void SetScale(double scale) { m_dScale = scale; }
  virtual double GetValue(bool flag) const { return GetDouble(flag); }
  virtual void SetValue(double value);
  virtual void SetValueByGUI(double value) { SetValue(value / m_dScale); }
  virtual double* GetScaleAddress() { return &m_dScale; }

  CVarDouble() = default;

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
  double m_dValue = 0.0;
  double m_dScale = 1.0;
};

// A double that records its values: each change while the recording
// condition holds appends a sample; the history keeps the newest
// maximum-length samples. A Boolean reset variable that is true empties it.
class CVarDoubleArray : public CVarDouble {
public:
  struct Sample {
    PVInt32 time;
    double value;
  };
  using Position = std::size_t;

  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarDoubleArray; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  void SetValue(double value) override;
  virtual void SetRecording(PVInt32 maximumLength, PVInt32 resetId, LarkServerPredicate condition);
  virtual bool IsResetRequested() const;

  // A replay: the current value is saved, then each sample from the oldest
  // on is answered (and, when taken, becomes the current value without a
  // touch or a record); EndReplay puts the saved value back.
  Position BeginReplay();
  Sample ReplayNext(Position& position, bool take);
  void EndReplay() { m_dValue = m_dSavedValue; }
  void ClearHistory() { m_history.clear(); }
  const std::deque<Sample>& GetHistory() const { return m_history; }

  CVarDoubleArray() = default;

private:
  PVInt32 m_nMaximumLength = 100;
  std::deque<Sample> m_history;  // oldest first
  PVInt32 m_nResetId = 0;
  LarkServerPredicate m_recordingCondition;
  double m_dSavedValue = 0.0;
};

class CVarString : public CVarSet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarString; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarString; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  std::string& GetString(std::string& out, bool) const override { return out = m_strValue; }
  void CopyValueFrom(const CVarGet& other) override;
  bool SetFromText(std::string_view text) override { return SetValueByGUI(text), true; }
  void* GetValueAddress() override { return &m_strValue; }
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  // A slot of the interface that keeps nothing; true.
  virtual bool Reserve(PVInt32 /*a*/, PVInt32 /*b*/) { return true; }
  virtual std::string& GetValue(std::string& out, bool flag) const { return GetString(out, flag); }
  virtual void SetValue(std::string_view value);
  virtual void SetValueByGUI(std::string_view value) { SetValue(value); }

  CVarString() = default;

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;
  std::string m_strValue;
};

// A buffer of bytes; shown as two hexadecimal digits a byte.
class CVarBinary : public CVarSet {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CVarBinary; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  int GetType() const override { return kLarkVarBinary; }
  std::string& FormatValue(std::string& out, std::string_view format) const override;
  void CopyValueFrom(const CVarGet& other) override;
  bool SetFromText(std::string_view text) override;
  void* GetValueAddress() override { return m_data.empty() ? nullptr : m_data.data(); }
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  virtual const PVUInt8* GetData(bool /*flag*/) const { return m_data.empty() ? nullptr : m_data.data(); }
  virtual const PVUInt8* GetValue(bool flag) const { return GetData(flag); }
  // A buffer of the size; its contents are zero.
  virtual void Allocate(PVUInt32 size) { m_data.assign(size, 0); }
  virtual void AttachData(std::vector<PVUInt8> data) { m_data = std::move(data); }
  // Copies GetSize() bytes from the source, then touches the variable.
  virtual void SetData(const PVUInt8* source);
  virtual void SetValueByGUI(const PVUInt8* source) { SetData(source); }
  PVUInt32 GetSize() const { return PVUInt32(m_data.size()); }

  CVarBinary() = default;

private:
  std::vector<PVUInt8> m_data;
};

// Registers the variables' classes with the form archives.
void LarkRegisterVariableClasses();
