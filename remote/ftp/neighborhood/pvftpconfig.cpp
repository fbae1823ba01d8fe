/*
 * Keeps a tree of FTP folders and servers as an XML document, with one map from folder paths and
 * one from server names to the document's elements. Loading parses the file and walks it to fill
 * the maps. An edit looks its element up, changes document and maps together, then writes the
 * whole file again. The maps hold plain pointers, so entries must go before their elements are
 * destroyed.
 */
#include "remote/ftp/neighborhood/pvftpconfig.h"

#include "base/memory/pvwidebuffer.h"
#include "base/streams/pvtextfile.h"
#include "base/xml/pvxmlchars.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlhandler.h"
#include "base/xml/pvxmltext.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <unordered_set>

namespace {

// The root element has no Name, which is where FolderPathOf stops climbing. This text is written
// as single bytes, while Save writes UTF-16.
constexpr char kNewFileText[] =
    "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n\r\n"
    "<FtpNeighborhood>\r\n"
    "</FtpNeighborhood>\r\n";
constexpr std::size_t kWriteBufferCapacity = 2048;

bool isNamed(const PVXmlElement& element, std::u16string_view name) {
  return pvXmlEqualNoCase(element.GetName(), name);
}

std::u16string nameOf(const PVXmlElement& element) {
  const PVWChar* name = element.GetAttribute(u"Name");
  return name ? std::u16string(name) : std::u16string();
}

std::u16string lastBackslashPart(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'\\');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

bool isRegularFile(const std::u16string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::u8path(pvToUtf8(path)), error);
}

bool createNewFile(const std::u16string& path) {
  std::FILE* file = std::fopen(pvToUtf8(path).c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(kNewFileText, 1, sizeof kNewFileText - 1, file) == sizeof kNewFileText - 1;
  // fclose comes first so that the file is closed even after a short write; its result counts
  // because buffered bytes may fail only then.
  return std::fclose(file) == 0 && written;
}

bool isBlankText(const PVXmlNode* node) {
  if (!node || !node->IsText()) return false;
  for (char16_t c : static_cast<const PVXmlText*>(node)->GetText())
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
  return true;
}

void collectSubtree(PVXmlElement& element, std::unordered_set<const PVXmlElement*>& elements) {
  elements.insert(&element);
  for (PVXmlNode* node = element.FirstChild(); node; node = node->GetNext())
    if (node->IsElement()) collectSubtree(static_cast<PVXmlElement&>(*node), elements);
}

void eraseInto(std::unordered_map<std::u16string, PVXmlElement*>& index,
               const std::unordered_set<const PVXmlElement*>& elements) {
  // Matching by element rather than by key also finds the entries of folders and servers deep
  // inside a subtree.
  std::erase_if(index, [&](const auto& entry) { return elements.contains(entry.second); });
}

class Indexer : public PVXmlHandler {
public:
  explicit Indexer(std::function<void(PVXmlElement&)> index) : index_(std::move(index)) {}
  int EnterElement(PVXmlElement* element) override {
    index_(*element);
    return kVisit;
  }

private:
  std::function<void(PVXmlElement&)> index_;
};

}  // namespace

std::unique_ptr<PVFtpConfig> PVFtpConfig::instance_;

PVFtpConfig* PVFtpConfig::Instance() {
  if (!instance_) {
    instance_.reset(new PVFtpConfig());
    instance_->Load();
  }
  return instance_.get();
}

void PVFtpConfig::DeleteInstance() { instance_.reset(); }

PVFtpConfig::PVFtpConfig() : filePath_(pvFtpConfigDir() + std::u16string(kFileName)) {}

PVFtpConfig::~PVFtpConfig() = default;

void PVFtpConfig::Load() {
  if (!isRegularFile(filePath_)) createNewFile(filePath_);
  // If the file could not be made, both maps stay empty and, with no root folder to find,
  // additions return false.
  if (!isRegularFile(filePath_)) return;
  document_.ParseFile(filePath_.c_str());
  Indexer indexer([this](PVXmlElement& element) { IndexElement(element); });
  document_.Walk(indexer, nullptr, 0);
}

// Servers are keyed by name alone, across all folders, and folders by full path; for equal keys
// the element walked last wins.
void PVFtpConfig::IndexElement(PVXmlElement& element) {
  if (isNamed(element, u"FtpNeighborhood")) {
    folders_[std::u16string(kRootPath)] = &element;
    return;
  }
  const bool server = isNamed(element, u"FtpServer");
  if (!server && !isNamed(element, u"FtpFolder")) return;
  // Without a name an element cannot be told from its parent or found: it is passed over.
  const std::u16string name = nameOf(element);
  if (name.empty()) return;
  if (server)
    servers_[name] = &element;
  else
    folders_[FolderPathOf(element)] = &element;
}

// Gathers names upwards until an element without one: folder B inside A gives the root path, then
// \A\B. A nameless element in between cuts off the names above it.
std::u16string PVFtpConfig::FolderPathOf(const PVXmlElement& element) {
  std::deque<std::u16string> names;
  for (const PVXmlElement* e = &element; e; e = e->GetParent()) {
    std::u16string name = nameOf(*e);
    if (name.empty()) break;
    names.push_front(std::move(name));
  }
  std::u16string path(kRootPath);
  for (const auto& name : names) path += u"\\" + name;
  return path;
}

PVXmlElement* PVFtpConfig::FindFolder(std::u16string_view folderPath) const {
  const auto found = folders_.find(std::u16string(folderPath));
  return found == folders_.end() ? nullptr : found->second;
}

PVXmlElement* PVFtpConfig::FindServer(std::u16string_view serverName) const {
  const auto found = servers_.find(std::u16string(serverName));
  return found == servers_.end() ? nullptr : found->second;
}

// Folders are given by full path and servers by bare name, in document order, after what children
// already holds. An unknown folder leaves children as it was.
bool PVFtpConfig::ListFolder(std::u16string_view folderPath, std::vector<std::u16string>& children) const {
  const PVXmlElement* folder = FindFolder(folderPath);
  if (!folder) return false;
  for (PVXmlNode* node = folder->FirstChild(); node; node = node->GetNext()) {
    if (!node->IsElement()) continue;
    const auto& child = static_cast<const PVXmlElement&>(*node);
    if (nameOf(child).empty()) continue;
    if (isNamed(child, u"FtpFolder"))
      children.push_back(FolderPathOf(child));
    else if (isNamed(child, u"FtpServer"))
      children.push_back(nameOf(child));
  }
  return true;
}

// newPath must be parentPath, a backslash and the new name: the full path becomes the map key, but
// just the last part is stored, and a reload rebuilds the key from the stored names.
bool PVFtpConfig::AddFolder(std::u16string_view parentPath, std::u16string_view newPath) {
  PVXmlElement* parent = FindFolder(parentPath);
  if (!parent) return false;
  auto* folder = new PVXmlElement(u"FtpFolder");
  folder->SetAttribute(u"Name", lastBackslashPart(newPath).c_str());
  folder->SetFlag(false);
  InsertChild(*parent, folder);
  folders_[std::u16string(newPath)] = folder;
  return Saved();
}

bool PVFtpConfig::AddServer(std::u16string_view folderPath, const PVFtpServerInfo& info) {
  PVXmlElement* parent = FindFolder(folderPath);
  // One map covers the servers of all folders, so a name taken anywhere is refused.
  if (!parent || info.name.empty() || servers_.contains(info.name)) return false;
  auto* server = new PVXmlElement(u"FtpServer");
  server->SetAttribute(u"Name", info.name.c_str());
  server->SetFlag(false);
  InsertChild(*parent, server);
  servers_[info.name] = server;
  return Saved();
}

// Renaming A to B also turns the inner path A\C into B\C, so the old keys of the whole subtree are
// dropped first. The new Name must be set before IndexFolders, which computes paths from it.
// Servers keep their keys, and just the last part of newPath is used, so a folder is not moved.
bool PVFtpConfig::RenameFolder(std::u16string_view oldPath, std::u16string_view newPath) {
  PVXmlElement* folder = FindFolder(oldPath);
  if (!folder || folder == FindFolder(kRootPath)) return false;
  std::unordered_set<const PVXmlElement*> inside;
  collectSubtree(*folder, inside);
  eraseInto(folders_, inside);
  folder->SetAttribute(u"Name", lastBackslashPart(newPath).c_str());
  IndexFolders(*folder);
  return Saved();
}

bool PVFtpConfig::RenameServer(std::u16string_view oldName, std::u16string_view newName) {
  const auto found = servers_.find(std::u16string(oldName));
  if (found == servers_.end()) return false;
  PVXmlElement* server = found->second;
  servers_.erase(found);
  server->SetAttribute(u"Name", std::u16string(newName).c_str());
  servers_[std::u16string(newName)] = server;
  return Saved();
}

bool PVFtpConfig::DeleteFolder(std::u16string_view folderPath) {
  PVXmlElement* folder = FindFolder(folderPath);
  if (!folder || folder == FindFolder(kRootPath)) return false;
  // Unindex walks the subtree, so it must run before RemoveElement destroys it.
  Unindex(*folder);
  RemoveElement(folder);
  return Saved();
}

bool PVFtpConfig::DeleteServer(std::u16string_view serverName) {
  PVXmlElement* server = FindServer(serverName);
  if (!server) return false;
  Unindex(*server);
  RemoveElement(server);
  return Saved();
}

void PVFtpConfig::IndexFolders(PVXmlElement& element) {
  if (isNamed(element, u"FtpFolder")) IndexElement(element);
  for (PVXmlNode* node = element.FirstChild(); node; node = node->GetNext())
    if (node->IsElement()) IndexFolders(static_cast<PVXmlElement&>(*node));
}

void PVFtpConfig::Unindex(PVXmlElement& element) {
  std::unordered_set<const PVXmlElement*> inside;
  collectSubtree(element, inside);
  eraseInto(folders_, inside);
  eraseInto(servers_, inside);
}

// Adds line breaks and two spaces per level around the child. With two ancestors above parent, the
// child goes in at four spaces and the text after it puts the closing tag at two.
void PVFtpConfig::InsertChild(PVXmlElement& parent, PVXmlElement* child) {
  int depth = 0;
  for (const PVXmlElement* e = parent.GetParent(); e; e = e->GetParent()) ++depth;
  const std::u16string indent = u"\r\n" + std::u16string(std::size_t(depth) * 2, u' ');
  const bool hadChildren = parent.FirstChild() != nullptr;
  if (!hadChildren) parent.AppendChild(new PVXmlText(indent));
  parent.AppendChild(child);
  parent.AppendChild(new PVXmlText(std::u16string_view(indent).substr(0, indent.size() - 2)));
  if (!hadChildren) return;
  // The text now before the child used to indent the parent's closing tag, one level less, so it
  // gets two more spaces to suit the child. If the last node was not text, nothing is added.
  PVXmlNode* closing = child->GetPrevious();
  if (closing && closing->IsText()) {
    auto* text = static_cast<PVXmlText*>(closing);
    text->SetText(text->GetText() + u"  ");
  }
}

// Takes the whitespace before the element along, leaving the text after it to indent what follows.
// The neighbour must be fetched before the element is destroyed.
void PVFtpConfig::RemoveElement(PVXmlElement* element) {
  PVXmlNode* before = element->GetPrevious();
  if (isBlankText(before)) before->Destroy();
  element->Destroy();
}

bool PVFtpConfig::Save() {
  PVWideBuffer buffer(kWriteBufferCapacity);
  document_.Write(buffer);
  return pvWriteTextFileChecked(filePath_.c_str(), PVFileEncoding::Utf16LE, buffer.GetData(), buffer.GetLength());
}

// A failed save does not undo the edit: document and maps keep it, the caller gets false, and the
// flag stays set until TakeSaveFailure reads and clears it.
bool PVFtpConfig::Saved() {
  const bool saved = Save();
  if (!saved) saveFailed_ = true;
  return saved;
}

bool PVFtpConfig::TakeSaveFailure() { return std::exchange(saveFailed_, false); }
