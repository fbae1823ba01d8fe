// The files of the data server's variable groups: binary records (the id,
// then the variable as an archive object) or text lines "id TAB value CR LF".
#include "base/core/pvfailure.h"
#include "base/streams/pvreplacingfile.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvaluetext.h"
#include "script/slarchive.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {

// The variable the archive holds next; null at its end or when the record
// cannot be read (the reading then stops). Only variables are taken.
CVarGet* readVariable(CSLArchiveReader& archive, PVUInt16& id) {
  try {
    id = archive.ReadUInt16();
    auto* variable = static_cast<CVarGet*>(LarkCreateFromArchive(archive, CVarGet::kClass));
    if (!variable) return nullptr;
    try {
      variable->Serialize(archive);
    } catch (...) {
      variable->Discard();
      throw;
    }
    return variable;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return nullptr;
  }
}

// A line "id TAB value": false when it does not start with a decimal id and a TAB.
bool scanLine(std::string_view line, PVInt32& id, std::string_view& value) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  const std::size_t signAt = at;
  if (at < line.size() && (line[at] == '-' || line[at] == '+')) ++at;
  const std::size_t digitsAt = at;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
  if (at == digitsAt || at >= line.size() || line[at] != '\t') return false;
  id = PVInt32(LarkLeadingInteger(line.substr(signAt, at - signAt)));
  value = line.substr(at + 1);
  value = value.substr(0, value.find_first_of("\r\n"));
  return true;
}

// A plain file name: no folder part, not "." or "..".
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

bool CLarkServer::SerializeVariables(CSLArchiveWriter& archive, PVInt32 group, bool binary) {
  for (const auto& [id, variable] : m_variables) {
    if (variable->GetGroup() != group) continue;
    if (binary) {
      archive.WriteUInt16(id);
      LarkWriteClassOf(archive, variable);
      variable->Serialize(archive);
      continue;
    }
    // The plain value, whatever the set state: a file keeps what the variable holds.
    std::string text;
    variable->FormatValue(text, {});
    if (variable->GetType() == kLarkVarString) text = LarkEscapeLineBreaks(text);
    const std::string line = std::to_string(id) + "\t" + text + "\r\n";
    archive.WriteBytes({reinterpret_cast<const PVUInt8*>(line.data()), line.size()});
  }
  return true;
}

bool CLarkServer::SerializeVariables(CSLArchiveReader& archive, PVInt32, bool binary) {
  if (binary) {
    while (!archive.AtEnd()) {
      PVUInt16 id = 0;
      CVarGet* loaded = readVariable(archive, id);
      if (!loaded) break;
      auto* target = dynamic_cast<CVarSet*>(FindVariable(id, 0));
      if (target && target->GetType() == loaded->GetType()) target->CopyValueFrom(*loaded);
      loaded->Discard();
    }
    return true;
  }
  const std::span<const PVUInt8> bytes = archive.ReadBytes(archive.Remaining());
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    PVInt32 id = 0;
    std::string_view value;
    if (!scanLine(line, id, value)) continue;
    auto* variable = dynamic_cast<CVarSet*>(FindVariable(id & 0xFFFF, 0));
    if (!variable) continue;
    if (variable->GetType() == kLarkVarString) variable->SetFromText(LarkUnescapeLineBreaks(value));
    else variable->SetFromText(value);
  }
  return true;
}

bool CLarkServer::SerializeFile(const std::string& path, PVInt32 group, bool load, bool binary) {
  Lock();
  try {
    bool result = false;
    if (load) {
      std::ifstream file(path, std::ios::binary);
      if (file) {
        const std::vector<PVUInt8> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        CSLArchiveReader archive(bytes);
        result = SerializeVariables(archive, group, binary);
      }
    } else {
      CSLArchiveWriter archive;
      SerializeVariables(archive, group, binary);
      PVReplacingFile file(path);
      result = file.IsOpen() && file.Write(archive.Bytes().data(), archive.Bytes().size()) && file.Commit();
    }
    Unlock();
    return result;
  } catch (...) {
    Unlock();
    throw;
  }
}

bool CLarkServer::SaveLoadFile(PVInt32 group, bool load) {
  std::string name = GetFileName(group);
  const bool binary = !name.empty() && name.front() == '&';
  if (binary) name.erase(0, 1);
  if (!isPlainFileName(name)) return false;
  return SerializeFile(LarkGetSettings()->m_strToolkitPath + "/" + name, group, load, binary);
}
