#pragma once

// A WebDAV server for the tests: lighttpd with mod_webdav on 127.0.0.1 at a
// free port, serving a private folder; everything below /private/ asks for
// the user "tester" with the password "secret"; every request is logged
// (AccessLog). Started by the constructor, stopped by its pid in the destructor.

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

class LighttpdServer {
public:
  LighttpdServer() {
    char pattern[] = "/tmp/qn-webdav-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "root" / "private");
    std::filesystem::create_directories(folder_ / "up");
    std::ofstream(folder_ / "users.plain") << "tester:secret\n";
    port_ = FreePort();
    const std::filesystem::path conf = folder_ / "lighttpd.conf";
    std::ofstream(conf) << "server.modules = ( \"mod_webdav\", \"mod_auth\", \"mod_authn_file\", \"mod_accesslog\" )\n"
                        << "server.document-root = \"" << (folder_ / "root").string() << "\"\n"
                        << "server.bind = \"127.0.0.1\"\n"
                        << "server.port = " << port_ << "\n"
                        << "server.errorlog = \"" << (folder_ / "error.log").string() << "\"\n"
                        << "accesslog.filename = \"" << (folder_ / "access.log").string() << "\"\n"
                        << "accesslog.format = \"%m %U %s\"\n"
                        << "server.upload-dirs = ( \"" << (folder_ / "up").string() << "\" )\n"
                        << "webdav.activate = \"enable\"\n"
                        << "webdav.is-readonly = \"disable\"\n"
                        << "webdav.sqlite-db-name = \"" << (folder_ / "webdav.db").string() << "\"\n"
                        << "auth.backend = \"plain\"\n"
                        << "auth.backend.plain.userfile = \"" << (folder_ / "users.plain").string() << "\"\n"
                        << "auth.require = ( \"/private/\" => ( \"method\" => \"basic\", \"realm\" => \"dav\", "
                           "\"require\" => \"valid-user\" ) )\n";
    pid_ = fork();
    if (pid_ == 0) {
      execl("/usr/sbin/lighttpd", "lighttpd", "-D", "-f", conf.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Ready once it accepts connections; only a server that never starts reaches the limit.
    for (int attempt = 0; attempt < 3000 && !Accepts(); ++attempt) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      usleep(10000);
    }
  }
  ~LighttpdServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  bool Running() const { return pid_ > 0 && Accepts(); }
  int Port() const { return port_; }
  // The requests served so far, one a line: "METHOD /path STATUS". The
  // server may write them a little late: wait for a request that must be there.
  std::string AccessLog() const {
    std::ifstream log(folder_ / "access.log");
    return {std::istreambuf_iterator<char>(log), {}};
  }
  // The served file of a path below the document root.
  std::filesystem::path File(const std::string& path) const { return folder_ / "root" / path; }

  // A port no one listens on now.
  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port = ntohs(address.sin_port);
    close(probe);
    return port;
  }

private:
  bool Accepts() const {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(client);
    return connected;
  }

  std::filesystem::path folder_;
  int port_ = 0;
  pid_t pid_ = -1;
};
