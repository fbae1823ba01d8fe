#pragma once

#include "base/xml/pvxmldocument.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PVXmlElement;
struct PVFtpServerInfo;

// The ZAR Uzevuvidevoz: the user's FTP servers arranged in named folders,
// kept in FtpConfig.xml in the folder pvFtpConfigDir names. One instance for
// the process, loaded at its first use and indexed by folder path
// ("\FtpNeighborhood\B\A") and by server name (unique in the whole file).
// Every change writes the whole file back. Runs on the user-interface thread.
class PVFtpConfig {
public:
  static constexpr std::u16string_view kRootPath = u"\\FtpNeighborhood";
  static constexpr std::u16string_view kFileName = u"FtpConfig.xml";

  // The shared instance, created and loaded on first use.
  static PVFtpConfig* Instance();
  // Deletes the shared instance (its owner's end); the next Instance loads afresh.
  static void DeleteInstance();

  PVFtpConfig(const PVFtpConfig&) = delete;
  PVFtpConfig& operator=(const PVFtpConfig&) = delete;
  ~PVFtpConfig();

  PVXmlElement* FindFolder(std::u16string_view folderPath) const;
  PVXmlElement* FindServer(std::u16string_view serverName) const;
  // Appends the folder path of each folder and the name of each server in
  // the folder, in document order; false when the folder is unknown.
  bool ListFolder(std::u16string_view folderPath, std::vector<std::u16string>& children) const;

  bool AddFolder(std::u16string_view parentPath, std::u16string_view newPath);
  // Stores the record's name alone; false when the name is in use anywhere.
  bool AddServer(std::u16string_view folderPath, const PVFtpServerInfo& info);
  // The folders inside the renamed one are registered under their new paths too.
  bool RenameFolder(std::u16string_view oldPath, std::u16string_view newPath);
  bool RenameServer(std::u16string_view oldName, std::u16string_view newName);
  bool DeleteFolder(std::u16string_view folderPath);
  bool DeleteServer(std::u16string_view serverName);

  // Writes the document: Latin-1 without a mark, or UTF-16 LE with its mark
  // when a character is above U+00FF. False when the file was not written.
  bool Save();
  // True once after a save that failed since the last call: the caller
  // reports it (kSaveFailedMessage with the file's path), so that memory and
  // file differing is never silent.
  bool TakeSaveFailure();
  static constexpr int kSaveFailedMessage = 63694;

  // "\FtpNeighborhood" followed by "\Name" of each enclosing folder from the
  // outermost in, the element's own last; the walk out stops at the first
  // element without a Name.
  static std::u16string FolderPathOf(const PVXmlElement& element);

  const std::u16string& FilePath() const { return filePath_; }

private:
  PVFtpConfig();
  void Load();
  void IndexElement(PVXmlElement& element);
  // Registers the folder and every folder inside it under its path as it stands.
  void IndexFolders(PVXmlElement& element);
  void Unindex(PVXmlElement& element);
  void InsertChild(PVXmlElement& parent, PVXmlElement* child);
  static void RemoveElement(PVXmlElement* element);
  bool Saved();

  std::u16string filePath_;
  PVXmlDocument document_;
  std::unordered_map<std::u16string, PVXmlElement*> servers_;
  std::unordered_map<std::u16string, PVXmlElement*> folders_;
  bool saveFailed_ = false;

  static std::unique_ptr<PVFtpConfig> instance_;
};

// The folder FtpConfig.xml lives in, with a final "/": the asset folder
// (configuration variable assets_path, "${PVDIR}\Assets" when unset), or the
// per-user folder ($XDG_CONFIG_HOME/quenta) when the asset folder cannot be
// written.
std::u16string pvFtpConfigDir();
