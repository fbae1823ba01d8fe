#include "forms/framework/variables/larkvariables.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvaluetext.h"
#include "script/slarchive.h"

#include <cstring>

const LarkFormClass CVarGet::kClass = {"CVarGet", 0, &CLarkVBPSOb::kClass, &CVarGet::CreateObject};
const LarkFormClass CVarSet::kClass = {"CVarSet", 0, &CVarGet::kClass, &CVarSet::CreateObject};
const LarkFormClass CGetBool::kClass = {"CGetBool", 0, &CVarGet::kClass, &CGetBool::CreateObject};
const LarkFormClass CGetDword::kClass = {"CGetDword", 0, &CVarGet::kClass, &CGetDword::CreateObject};
const LarkFormClass CGetLong::kClass = {"CGetLong", 0, &CVarGet::kClass, &CGetLong::CreateObject};
const LarkFormClass CGetDouble::kClass = {"CGetDouble", 0, &CVarGet::kClass, &CGetDouble::CreateObject};
const LarkFormClass CGetString::kClass = {"CGetString", 0, &CVarGet::kClass, &CGetString::CreateObject};
const LarkFormClass CVarBool::kClass = {"CVarBool", 0, &CVarSet::kClass, &CVarBool::CreateObject};
const LarkFormClass CVarDword::kClass = {"CVarDword", 0, &CVarSet::kClass, &CVarDword::CreateObject};
const LarkFormClass CVarLong::kClass = {"CVarLong", 0, &CVarSet::kClass, &CVarLong::CreateObject};
const LarkFormClass CVarDouble::kClass = {"CVarDouble", 0, &CVarSet::kClass, &CVarDouble::CreateObject};
const LarkFormClass CVarDoubleArray::kClass = {"CVarDoubleArray", 0, &CVarDouble::kClass, &CVarDoubleArray::CreateObject};
const LarkFormClass CVarString::kClass = {"CVarString", 0, &CVarSet::kClass, &CVarString::CreateObject};
const LarkFormClass CVarBinary::kClass = {"CVarBinary", 0, &CVarSet::kClass, &CVarBinary::CreateObject};

void LarkRegisterVariableClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const LarkFormClass* formClass :
       {&CVarGet::kClass, &CVarSet::kClass, &CGetBool::kClass, &CGetDword::kClass, &CGetLong::kClass,
        &CGetDouble::kClass, &CGetString::kClass, &CVarBool::kClass, &CVarDword::kClass, &CVarLong::kClass,
        &CVarDouble::kClass, &CVarDoubleArray::kClass, &CVarString::kClass, &CVarBinary::kClass})
    LarkRegisterFormClass(*formClass);
}


namespace {

constexpr PVUInt32 kStrNotAvailable = 26624;  // "N/A"
constexpr PVUInt32 kStrNo = 26626;            // "No"; 26627 "Yes"

// A format that does not parse gives the plain value, as the empty format does.
LarkValueFormat parsed(std::string_view format) {
  LarkValueFormat out;
  LarkValueFormat::Parse(format, out);
  return out;
}

std::string_view usable(std::string_view format) {
  LarkValueFormat ignored;
  return LarkValueFormat::Parse(format, ignored) ? format : std::string_view();
}

// "5$": the words No and Yes in a text field of the width before the "$".
bool formatWords(std::string& out, bool value, std::string_view format) {
  if (format.empty() || format.back() != '$') return false;
  out = LarkFormatText(LarkString(kStrNo + (value ? 1 : 0)), parsed(format.substr(0, format.size() - 1)));
  return true;
}

std::string& formatBool(std::string& out, bool value, std::string_view format) {
  if (!formatWords(out, value, format)) out = LarkFormatInteger(value ? 1 : 0, parsed(format));
  return out;
}

std::string& formatInteger(std::string& out, long long value, std::string_view format) {
  if (!formatWords(out, value != 0, format)) out = LarkFormatInteger(value, parsed(format));
  return out;
}

// Printed fixed; then trailing zeros after the point go (blanked under a
// format, cut without one) unless the format asks for a fine fraction.
std::string& formatDouble(std::string& out, double value, std::string_view format) {
  format = usable(format);
  out = LarkFormatFixed(value, parsed(format));
  if (!LarkIsFractionFormat(format)) LarkTrimDecimalZeros(out, format.empty() ? '\0' : ' ', false);
  return out;
}

std::string& formatString(std::string& out, std::string_view value, std::string_view format) {
  format = usable(format);
  out = format.empty() ? std::string(value) : LarkFormatText(value, parsed(format));
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- bases

CVarGet::CVarGet() { SetIIDs(&IID_ILarkVariable, nullptr); }

std::string& CVarGet::GetValueText(std::string& out, std::string_view format) const {
  const int type = GetType();
  const bool hasSetState = type == kLarkVarBool || type == kLarkVarDouble || type == kLarkVarDword ||
                           type == kLarkVarLong || type == kLarkVarString;
  if (hasSetState && !IsSetWithin(true)) out = LarkPadToFormatWidth(LarkString(kStrNotAvailable), format);
  else FormatValue(out, format);
  if (out.size() > kLarkValueTextRoom) out.resize(kLarkValueTextRoom);
  return out;
}

bool CVarSet::IsSetWithin(bool check) const {
  if (!check) return true;
  if (m_nTouchTime == -1) return false;
  if (m_nMaximumAge == -1) return true;
  return m_pServer && m_pServer->GetTime() - m_nTouchTime <= m_nMaximumAge;
}

bool CVarSet::CanUseGUI() const { return m_pServer && m_pServer->CallLocked(m_guiPredicate) != 0; }

PVInt32 CVarSet::TimeSinceTouch() const {
  if (m_nTouchTime == -1 || !m_pServer) return -1;
  return m_pServer->GetTime() - m_nTouchTime;
}

void CVarSet::Touch() {
  if (m_pServer) m_nTouchTime = m_pServer->StampChange();
}

void CVarSet::Bind(CLarkServer* server, PVInt32 id, PVInt32 group, PVInt32 maximumAge,
                   LarkServerPredicate guiPredicate) {
  m_pServer = server;
  m_nID = id;
  m_nGroup = group;
  m_nMaximumAge = maximumAge;
  m_guiPredicate = std::move(guiPredicate);
}

// ---------------------------------------------------------------- read-only classes

std::string& CGetBool::FormatValue(std::string& out, std::string_view format) const {
  return formatBool(out, GetBool(false), format);
}
std::string& CGetDword::FormatValue(std::string& out, std::string_view format) const {
  return formatInteger(out, GetDword(false), format);
}
std::string& CGetLong::FormatValue(std::string& out, std::string_view format) const {
  return formatInteger(out, GetLong(false), format);
}
std::string& CGetDouble::FormatValue(std::string& out, std::string_view format) const {
  return formatDouble(out, GetDoubleByGUI(false), format);
}
std::string& CGetString::FormatValue(std::string& out, std::string_view format) const {
  std::string value;
  return formatString(out, GetString(value, false), format);
}

// ---------------------------------------------------------------- Boolean, Dword, Long

std::string& CVarBool::FormatValue(std::string& out, std::string_view format) const {
  return formatBool(out, GetBool(false), format);
}

bool CVarBool::SetFromText(std::string_view text) {
  const long long value = LarkLeadingInteger(text);
  if (value != 0 && value != 1) return false;
  SetValueByGUI(PVInt32(value));
  return true;
}

void CVarBool::SetValue(PVInt32 value) {
  m_nValue = value;
  Touch();
}

void CVarBool::Serialize(CSLArchiveWriter& archive) const { archive.WriteUInt8(GetBool(false) ? 1 : 0); }
void CVarBool::Serialize(CSLArchiveReader& archive) { SetValue(archive.ReadUInt8()); }

std::string& CVarDword::FormatValue(std::string& out, std::string_view format) const {
  return formatInteger(out, GetDword(false), format);
}

bool CVarDword::SetFromText(std::string_view text) {
  SetValueByGUI(PVUInt32(LarkLeadingInteger(text)));
  return true;
}

void CVarDword::SetValue(PVUInt32 value) {
  m_nValue = value;
  Touch();
}

void CVarDword::Serialize(CSLArchiveWriter& archive) const { archive.WriteUInt32(m_nValue); }
void CVarDword::Serialize(CSLArchiveReader& archive) { SetValue(archive.ReadUInt32()); }

std::string& CVarLong::FormatValue(std::string& out, std::string_view format) const {
  return formatInteger(out, GetLong(false), format);
}

bool CVarLong::SetFromText(std::string_view text) {
  SetValueByGUI(PVInt32(LarkLeadingInteger(text)));
  return true;
}

void CVarLong::SetValue(PVInt32 value) {
  m_nValue = value;
  Touch();
}

void CVarLong::Serialize(CSLArchiveWriter& archive) const { archive.WriteUInt32(PVUInt32(m_nValue)); }
void CVarLong::Serialize(CSLArchiveReader& archive) { SetValue(PVInt32(archive.ReadUInt32())); }

// ---------------------------------------------------------------- doubles

std::string& CVarDouble::FormatValue(std::string& out, std::string_view format) const {
  return formatDouble(out, GetDoubleByGUI(false), format);
}

bool CVarDouble::SetFromText(std::string_view text) {
  SetValueByGUI(LarkLeadingDouble(text));
  return true;
}

void CVarDouble::SetValue(double value) {
  m_dValue = value;
  Touch();
}

void CVarDouble::Serialize(CSLArchiveWriter& archive) const { archive.WriteDouble(m_dValue); }
void CVarDouble::Serialize(CSLArchiveReader& archive) { SetValue(archive.ReadDouble()); }

void CVarDoubleArray::SetValue(double value) {
  m_dValue = value;
  Touch();
  if (IsResetRequested()) ClearHistory();
  if (!m_pServer || !m_recordingCondition || !m_pServer->CallLocked(m_recordingCondition)) return;
  m_history.push_back({m_pServer->GetTime(), value});
  while (m_history.size() > std::size_t(m_nMaximumLength > 0 ? m_nMaximumLength : 0)) m_history.pop_front();
}

void CVarDoubleArray::SetRecording(PVInt32 maximumLength, PVInt32 resetId, LarkServerPredicate condition) {
  m_nMaximumLength = maximumLength;
  m_nResetId = resetId;
  m_recordingCondition = std::move(condition);
}

bool CVarDoubleArray::IsResetRequested() const {
  if (!m_pServer) return false;
  const CVarGet* reset = m_pServer->FindVariable(m_nResetId, 0);
  return reset && reset->GetType() == kLarkVarBool && reset->GetBool(false);
}

CVarDoubleArray::Position CVarDoubleArray::BeginReplay() {
  m_dSavedValue = m_dValue;
  return 0;
}

CVarDoubleArray::Sample CVarDoubleArray::ReplayNext(Position& position, bool take) {
  if (position >= m_history.size()) return {-1, m_dValue};
  const Sample sample = m_history[position++];
  if (take) m_dValue = sample.value;
  return sample;
}

// ---------------------------------------------------------------- strings and bytes

std::string& CVarString::FormatValue(std::string& out, std::string_view format) const {
  return formatString(out, m_strValue, format);
}

void CVarString::CopyValueFrom(const CVarGet& other) {
  std::string value;
  SetValue(other.GetString(value, false));
}

void CVarString::SetValue(std::string_view value) {
  m_strValue = value;
  Touch();
}

void CVarString::Serialize(CSLArchiveWriter& archive) const { archive.WriteString8(m_strValue); }
void CVarString::Serialize(CSLArchiveReader& archive) { SetValue(archive.ReadString8()); }

std::string& CVarBinary::FormatValue(std::string& out, std::string_view) const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.clear();
  for (PVUInt8 byte : m_data) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

void CVarBinary::CopyValueFrom(const CVarGet& other) {
  const auto* binary = dynamic_cast<const CVarBinary*>(&other);
  if (binary && binary->GetSize() == GetSize()) SetData(binary->GetData(false));
}

bool CVarBinary::SetFromText(std::string_view text) {
  if (m_data.empty() || text.size() != 2 * m_data.size()) return false;
  for (std::size_t i = 0; i < m_data.size(); ++i)
    m_data[i] = PVUInt8(hexValue(text[2 * i]) << 4 | hexValue(text[2 * i + 1]));
  return true;
}

void CVarBinary::SetData(const PVUInt8* source) {
  if (source && !m_data.empty()) std::memmove(m_data.data(), source, m_data.size());
  Touch();
}

void CVarBinary::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt32(GetSize());
  archive.WriteBytes(m_data);
}

// The stored size is checked against the bytes left before anything is
// taken. A variable of that size takes the bytes; one without a buffer (as
// the archive's object reader makes it) takes them as its buffer, so that a
// loaded group can hand them on; any other skips them.
void CVarBinary::Serialize(CSLArchiveReader& archive) {
  const PVUInt32 size = archive.ReadUInt32();
  const std::span<const PVUInt8> bytes = archive.ReadBytes(size);
  if (m_data.empty()) m_data.assign(bytes.begin(), bytes.end());
  else if (size == GetSize()) SetData(bytes.data());
}
