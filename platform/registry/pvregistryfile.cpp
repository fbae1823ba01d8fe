// The registry's file: UTF-8 text, one key or value a line.
//   QuentaRegistry 1
//   K path/of/key
//   S name<TAB>text        N name<TAB>number
//   B name<TAB>hex digits  L name<TAB>count<TAB>item<TAB>item...
//   END
// Backslash, tab, line feed and carriage return inside names and texts are
// written \\, \t, \n and \r. A file without its END line is damaged.
#include "platform/registry/pvregistry.h"

#include "platform/os/pvsetaside.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compared as a whole line, so a file with any other number after the name is taken for damaged.
constexpr char kHeader[] = "QuentaRegistry 1";
constexpr char kEnd[] = "END";
constexpr std::uint16_t kMsgSetAside = 63061;

// Works on single UTF-8 bytes: the four characters it replaces are ASCII and cannot occur inside a
// longer sequence. What it returns holds no raw tab or line break, so the reader can cut lines and
// fields at those bytes before it undoes any escape.
std::string escape(std::u16string_view text) {
  std::string out;
  for (char c : pvToUtf8(text)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// The inverse of escape. A backslash at the very end, or one before any other letter (as in \q),
// gives none, which parse reports as damage rather than guessing.
std::optional<std::u16string> unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return pvFromUtf8(out);
}

// Gives at least one field, even for an empty line, so callers may read fields[0] unchecked. Empty
// fields are kept: a, tab, tab, b gives three. The views point into the caller's line and must not
// outlive it.
std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t at = line.find('\t'); at != std::string_view::npos; at = line.find('\t', start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::optional<std::int64_t> number(std::string_view text) {
  // Twenty characters are enough for the longest 64-bit value, -9223372036854775808.
  if (text.empty() || text.size() > 20) return std::nullopt;
  char* end = nullptr;
  const std::string digits(text);
  // strtoll sets errno for a number out of range but does not clear it on success, so an old error
  // would reject a good number.
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), &end, 10);
  // Trailing text fails too: 12z stops at the z, so *end is not the terminator.
  if (errno || *end) return std::nullopt;
  return value;
}

// Takes lower case digits only, as writeKey writes them; an empty text is a valid value of no
// bytes. For fe the byte is 15 * 16 + 14 = 254.
std::optional<PVRegistry::Binary> hexBytes(std::string_view text) {
  if (text.size() % 2) return std::nullopt;
  PVRegistry::Binary bytes;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = nibble(text[i]), low = nibble(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

// One value line into the key; false when it is malformed.
bool readValue(char kind, std::string_view rest, PVRegistry::Key& key) {
  const std::vector<std::string_view> fields = splitTabs(rest);
  const std::optional<std::u16string> name = unescape(fields[0]);
  // An empty name is valid and is stored like any other; a line without a tab after the name is
  // not.
  if (!name || fields.size() < 2) return false;
  PVRegistry::Value value;
  if (kind == 'S' && fields.size() == 2) {
    std::optional<std::u16string> text = unescape(fields[1]);
    if (!text) return false;
    value = std::move(*text);
  } else if (kind == 'N' && fields.size() == 2) {
    const std::optional<std::int64_t> n = number(fields[1]);
    if (!n) return false;
    value = *n;
  } else if (kind == 'B' && fields.size() == 2) {
    std::optional<PVRegistry::Binary> bytes = hexBytes(fields[1]);
    if (!bytes) return false;
    value = std::move(*bytes);
  } else if (kind == 'L') {
    const std::optional<std::int64_t> count = number(fields[1]);
    // The name and the count take two fields, so a count of 3 followed by two items (four fields)
    // is malformed. The count also tells an empty list, 0, from a list of one empty text, 1 and a
    // tab.
    if (!count || *count != static_cast<std::int64_t>(fields.size()) - 2) return false;
    PVRegistry::List items;
    for (std::size_t i = 2; i < fields.size(); ++i) {
      std::optional<std::u16string> item = unescape(fields[i]);
      if (!item) return false;
      items.push_back(std::move(*item));
    }
    value = std::move(items);
  } else {
    return false;
  }
  // Reached once the whole line has been understood, so a malformed line changes nothing in the
  // key. A name that comes twice keeps its later value.
  key.values[*name] = std::move(value);
  return true;
}

// Writes a key's own values straight after its K line and its sub-keys after those, since a value
// line belongs to the last K line before it. Each K line carries the full path, and a key without
// values still gets one, so empty keys survive.
void writeKey(std::ostream& out, const std::u16string& path, const PVRegistry::Key& key) {
  out << "K " << escape(path) << '\n';
  static const char hex[] = "0123456789abcdef";
  for (const auto& [name, value] : key.values) {
    if (const auto* text = std::get_if<std::u16string>(&value)) {
      out << "S " << escape(name) << '\t' << escape(*text) << '\n';
    } else if (const auto* n = std::get_if<std::int64_t>(&value)) {
      out << "N " << escape(name) << '\t' << *n << '\n';
    } else if (const auto* bytes = std::get_if<PVRegistry::Binary>(&value)) {
      out << "B " << escape(name) << '\t';
      for (std::uint8_t b : *bytes) out << hex[b >> 4] << hex[b & 15];
      out << '\n';
    } else if (const auto* items = std::get_if<PVRegistry::List>(&value)) {
      out << "L " << escape(name) << '\t' << items->size();
      for (const std::u16string& item : *items) out << '\t' << escape(item);
      out << '\n';
    }
  }
  // The root's path is empty; without the test its sub-keys would be written with a leading slash.
  for (const auto& [name, sub] : key.subKeys) writeKey(out, path.empty() ? name : path + u"/" + name, *sub);
}

// The whole text, or none when a line is malformed or the end line missing.
std::optional<PVRegistry::Key> parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return std::nullopt;
  PVRegistry::Key root;
  // Value lines go to this key, which is the root until the first K line.
  PVRegistry::Key* key = &root;
  bool ended = false;
  while (std::getline(in, line)) {
    if (ended) return std::nullopt;  // nothing may follow the end line
    if (line == kEnd) {
      ended = true;
      continue;
    }
    // The root's own line is K and a space, exactly two characters, and passes with an empty path.
    if (line.size() < 2 || line[1] != ' ') return std::nullopt;
    const std::string_view rest = std::string_view(line).substr(2);
    if (line[0] == 'K') {
      const std::optional<std::u16string> path = unescape(rest);
      if (!path) return std::nullopt;
      // Paths are written in full, so each K line starts again at the root and not at the key
      // before it.
      key = &root;
      std::size_t start = 0;
      // Runs one step past the last character so that the end closes the final name like a slash.
      // Empty names are skipped: A//B/ leads to A and then B.
      for (std::size_t at = 0; at <= path->size(); ++at) {
        if (at < path->size() && (*path)[at] != u'/') continue;
        if (at > start) {
          std::unique_ptr<PVRegistry::Key>& next = key->subKeys[path->substr(start, at - start)];
          // Keys are made on the way down when absent and reused when present, so a path may come
          // before its parent's line or come twice.
          if (!next) next = std::make_unique<PVRegistry::Key>();
          key = next.get();
        }
        start = at + 1;
      }
    } else if (!readValue(line[0], rest, *key)) {
      return std::nullopt;
    }
  }
  if (!ended) return std::nullopt;
  return root;
}

// write may take fewer bytes than offered, so the loop goes on from where it stopped. A signal
// before the first byte is no failure; an answer of 0 is, or the loop might not end.
bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the folder and the folders above it, private to the user.
bool makeFolders(const std::string& folder) {
  if (folder.empty()) return true;
  struct stat st;
  // A folder that exists keeps its permissions; something else of that name makes the call fail.
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
  // Another process may have made the folder since the stat above, so EEXIST counts as success.
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Whether the file holds exactly these bytes already.
bool fileHolds(const std::string& path, const std::string& text) {
  struct stat st;
  // The size comes first because it settles most differences without reading the file.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != text.size())
    return false;
  std::ifstream in(path, std::ios::binary);
  std::string held(text.size(), '\0');
  // The peek catches a file that has grown since its size was taken.
  return in.read(held.data(), static_cast<std::streamsize>(held.size())) && in.peek() == EOF && held == text;
}

}  // namespace

// Only a damaged file is moved away; a missing or unreadable one is left as it is. The path is
// cleared first, so GetSetAsidePath speaks of this load and not an earlier one.
PVRegistry::LoadResult PVRegistry::Load() {
  setAsidePath_.clear();
  const LoadResult result = Read();
  if (result == LoadResult::kDamaged) SetAside();
  return result;
}

PVRegistry::LoadResult PVRegistry::Read() {
  // Emptied before anything can fail: every result except kLoaded leaves an empty registry, not
  // the former contents.
  root_ = Key();
  std::ifstream in(path_, std::ios::binary);
  if (!in) return errno == ENOENT ? LoadResult::kMissing : LoadResult::kUnreadable;
  std::ostringstream text;
  // An empty file yields an empty text, in which parse finds no header, so it counts as damaged
  // and not as missing.
  text << in.rdbuf();
  if (in.bad()) return LoadResult::kUnreadable;
  std::optional<Key> root = parse(text.str());
  if (!root) return LoadResult::kDamaged;
  root_ = std::move(*root);
  return LoadResult::kLoaded;
}

void PVRegistry::SetAside() {
  const std::string aside = pvSetFileAside(path_);
  setAsidePath_ = aside;
  std::u16string notice;
  const std::u16string_view format = pvMessageText(kMsgSetAside).value_or(u"%1: %2");
  // With no path for the moved file, the notice names the registry's own path in both places.
  const PVFormatArg args[] = {PVFormatArg(path_), PVFormatArg(aside.empty() ? path_ : aside)};
  if (!pvFormatInserts(notice, format, args)) notice = pvFromUtf8(path_);
  pvInfoBox(notice.c_str());
}

bool PVRegistry::Save() const {
  if (path_.empty() || !makeFolders(folderOf(path_))) return false;
  std::ostringstream text;
  text << kHeader << '\n';
  writeKey(text, u"", root_);
  text << kEnd << '\n';
  // A file that holds this already is left as it is: most saves (the
  // registration at every start among them) change nothing, and each write
  // waits for the disk twice.
  const std::string contents = text.str();
  if (fileHolds(path_, contents)) return true;
  // A unique temporary file beside the registry, renamed over it only once
  // it is complete on disk.
  std::string temporary = path_ + ".XXXXXX";
  // mkstemp writes the chosen name over the X's, so temporary names the real file from here on. It
  // lies in the registry's own folder because rename cannot cross file systems.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  // The bytes must be on disk before the rename; otherwise a power failure could leave the
  // registry's name on an incomplete file.
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path_.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself last. Its failure is not reported, as the new file
  // is already in place.
  const int folder = ::open(folderOf(path_).empty() ? "." : folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}
