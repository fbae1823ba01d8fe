#pragma once

#include <string>
#include <string_view>

class PVRegistry;

// Whether the outside programs a macro may run are installed.

// The key under which the registry keeps the machine's settings.
inline constexpr char16_t kMachineRootKey[] = u"Machine";

// A product registered under keyPath of the machine root: true when one of
// its subkeys whose name is not less than minimumVersion (character codes
// compared, so "10.0" is less than "4.0") names, in its value valueName
// (the default value when empty) of the subkey or of subPath below it, a
// file or folder that exists. Paths of more than 255 characters are passed over.
bool probeRegisteredInstallation(const PVRegistry& registry, std::u16string_view keyPath, std::u16string_view subPath,
                                 std::u16string_view valueName, std::u16string_view minimumVersion);

// What the Java runtime is looked for along.
struct JavaLookup {
  std::string javaHome;                                   // $JAVA_HOME; empty when unset
  std::string path;                                       // $PATH
  std::string defaultJava = "/usr/lib/jvm/default-java";  // the distribution's default runtime
  const PVRegistry* registry = nullptr;                   // the class registry in force, if any
};
// The process's environment and class registry.
JavaLookup processJavaLookup();
// True when $JAVA_HOME/bin/java, a java along the path, bin/java of the
// default runtime's folder, or a runtime of 1.3 or later registered as the
// runtimes of the macros' first platform were, is there.
bool javaRuntimeInstalled(const JavaLookup& lookup);

// What a PDF viewer is looked for along.
struct PdfViewerLookup {
  std::string defaultApplication;  // the desktop file the desktop opens PDF files with; empty for none
  std::string dataHome;            // $XDG_DATA_HOME, or ~/.local/share
  std::string dataDirs;            // $XDG_DATA_DIRS, or /usr/local/share:/usr/share
  std::string path;                // $PATH
  const PVRegistry* registry = nullptr;
};
// The process's environment, the desktop's answer and the class registry.
PdfViewerLookup processPdfViewerLookup();
// True when the desktop's default application for PDF files has its desktop
// file in a data folder, when a known viewer is along the path, or when a
// reader of version 4.0 or later is registered.
bool pdfViewerInstalled(const PdfViewerLookup& lookup);
