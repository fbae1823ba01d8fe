# qn_library(<name> [SOURCE_DIRS <sub-folders>...] [DEPS <targets>...])
#   A static library of every .cpp in the calling folder and in the named
#   sub-folders (its concerns; other sub-folders are libraries of their own).
#   Its headers are included as "folder/header.h" or "folder/concern/header.h"
#   from the source root.
function(qn_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCE_DIRS" ${ARGN})
  set(patterns "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    list(APPEND patterns "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    # A folder of headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  qn_compile_fast(${name})
endfunction()

# qn_runtime_library(<name> [DEPS <targets>...])
#   A part of quenta4-runtime: every .cpp of the calling folder is compiled
#   into it, and <name> is the name other targets link it by. Dependencies on
#   other parts are the runtime itself; other dependencies are the runtime's.
function(qn_runtime_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  target_sources(quenta4_runtime PRIVATE ${sources})
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT dep IN_LIST QN_RUNTIME_PARTS)
      target_link_libraries(quenta4_runtime PUBLIC ${dep})
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE quenta4_runtime)
endfunction()

# qn_build_paths(<target> <NAME> <value> [<NAME> <value>...])
#   Folders and files of this build that <target>'s sources read as
#   QN_<NAME> (platform/buildpaths/pvbuildpaths.h), defined in one generated
#   source: no other compile command then names a folder of this build, and a
#   compiler cache serves a build of the same sources in another folder.
function(qn_build_paths target)
  set(content "#include \"platform/buildpaths/pvbuildpaths.h\"\n\nnamespace qnbuild {\n")
  set(values ${ARGN})
  while(values)
    list(POP_FRONT values name value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(APPEND content "extern const char ${name}[] = \"${value}\";\n")
  endwhile()
  string(APPEND content "}  // namespace qnbuild\n")
  get_property(count TARGET ${target} PROPERTY QN_BUILD_PATH_SOURCES)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(TARGET ${target} PROPERTY QN_BUILD_PATH_SOURCES ${count})
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_buildpaths_${count}.cpp")
  file(GENERATE OUTPUT "${source}" CONTENT "${content}")
  target_sources(${target} PRIVATE "${source}")
  set_source_files_properties("${source}" PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE pv_buildpaths)
endfunction()

# qn_tests(<name> [DEPS <targets>...])
#   One GoogleTest program of every .cpp in the calling folder's tests/ subfolder.
#   Tests run with the source tree's testdata/ folder as QN_TESTDATA, each in
#   folders of its own (scripts/test-sandbox.sh).
function(qn_tests name)
  if(NOT QN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  qn_build_paths(${name} TESTDATA "${CMAKE_SOURCE_DIR}/testdata")
  qn_compile_fast(${name})
  qn_run_in_sandbox(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QN_TESTDATA=${CMAKE_SOURCE_DIR}/testdata")
endfunction()

# qn_discovered_tests_properties(<program> MATCHING <regex> PROPERTIES <name> <value>...)
#   Test properties for those tests of a test program (made by qn_tests or
#   qn_gui_tests in the same folder, earlier) whose names match <regex>
#   whole. The tests are only known once the program is built and lists
#   them, so the properties are set when CTest reads the tests.
function(qn_discovered_tests_properties program)
  cmake_parse_arguments(ARG "" "MATCHING" "PROPERTIES" ${ARGN})
  get_property(count DIRECTORY PROPERTY QN_DISCOVERED_PROPERTY_FILES)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(DIRECTORY PROPERTY QN_DISCOVERED_PROPERTY_FILES ${count})
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${program}_properties_${count}.cmake")
  set(properties "")
  foreach(item IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [=[${item}]=]")
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT [==[
foreach(test IN LISTS @program@_TESTS)
  if(test MATCHES [=[^(@ARG_MATCHING@)$]=])
    set_tests_properties("${test}" PROPERTIES@properties@)
  endif()
endforeach()
]==] @ONLY)
  # Read after the file of the discovered tests, which names them.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# Every test process (each test of a program, and the listing of its tests)
# runs with a home, settings, cache, state and runtime folder of its own,
# so that tests never read or write the user's own, nor each other's when
# they run in parallel. A test program gets the sandbox as the launcher that
# CTest puts before its command; a test that add_test runs otherwise starts
# its command with ${QN_TEST_SANDBOX}.
set(QN_TEST_SANDBOX "${CMAKE_SOURCE_DIR}/scripts/test-sandbox.sh")
function(qn_run_in_sandbox target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR "${QN_TEST_SANDBOX}")
endfunction()

# How the targets compile quickly. Most of a file's compile time goes on the
# headers it includes (the standard library, GoogleTest, the toolkit), and
# under the sanitizers on the inline code they bring: a library's sources
# are compiled a batch at a time, each batch reading its headers once, and
# the most common headers are read from a precompiled copy. Both can be
# turned off to check that every file includes what it uses.
option(QN_UNITY_BUILD "Compile each library's and test program's sources in batches" ON)
# Precompiled headers are only read under the very options they were made
# with, which clang checks strictly (and the fuzz targets change).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  option(QN_PRECOMPILED_HEADERS "Read the most common headers precompiled" ON)
else()
  option(QN_PRECOMPILED_HEADERS "Read the most common headers precompiled" OFF)
endif()
set(QN_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one batch")

# The compiler cache leaves the option that maps __FILE__ to the checkout's
# root out of the hash: it names this checkout, and what it changes shows in
# the preprocessed text the cache hashes anyway. It can only reuse what was
# compiled with precompiled headers if it takes the precompiled copy for the
# headers' text and may trust a copy made moments before.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QN_ENV env REQUIRED)
  set(qn_ccache_settings "CCACHE_IGNOREOPTIONS=-fmacro-prefix-map=*")
  if(QN_PRECOMPILED_HEADERS)
    list(APPEND qn_ccache_settings
         CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QN_ENV} ${qn_ccache_settings} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Test programs carry the sanitizers and the toolkit: a linker that works on
# all cores links them in a fraction of the time. (Release builds, optimised
# across files at link time, keep the compiler's own linker.)
find_program(QN_MOLD mold)
if(QN_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options($<$<NOT:$<CONFIG:Release>>:-fuse-ld=mold>)
endif()

# qn_compile_fast(<target>)
#   Batches and precompiled headers for a target made without qn_library or
#   qn_tests. A source that cannot share a batch (its file-local names clash
#   with another's) is marked with the source property
#   SKIP_UNITY_BUILD_INCLUSION in its folder's CMakeLists.txt.
function(qn_compile_fast target)
  if(QN_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QN_UNITY_BATCH_SIZE})
    # A batch includes its sources as g++ includes headers, and so warns of
    # every test class that derives from a fixture of the file's own.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(QN_PRECOMPILED_HEADERS)
    # Which precompiled headers fit is known once every library it links is.
    # (A deferred call reads its arguments when it runs: the name is written in.)
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL qn_use_precompiled_headers [[${target}]])")
  endif()
endfunction()

function(qn_use_precompiled_headers target)
  qn_precompiled_headers_for(${target} host)
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# The precompiled headers are made once for each kind of target (a header is
# only read precompiled under the same macros and options it was made with):
# code free of the toolkit, toolkit code, tests, and tests that open windows.
# (Not <filesystem>: it brings std::quoted, which argument-dependent lookup
# then prefers to a source's own quoted() of a string.)
set(QN_PCH_STANDARD <algorithm> <array> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <functional> <map> <memory> <optional> <string> <string_view> <utility> <vector>)
set(QN_PCH_TESTS <fstream> <sstream> <gtest/gtest.h>)
set(QN_PCH_TOOLKIT <wx/wx.h>)

function(qn_precompiled_headers_for target result)
  get_target_property(type ${target} TYPE)
  set(test NO)
  if(type STREQUAL "EXECUTABLE" AND TARGET GTest::gtest)
    get_target_property(links ${target} LINK_LIBRARIES)
    if("GTest::gtest" IN_LIST links)
      set(test YES)
    endif()
  endif()
  set(toolkit NO)
  if(TARGET wx_all)
    qn_uses_target(${target} wx_all toolkit)
  endif()
  set(kind library)
  if(test)
    set(kind tests)
  endif()
  if(toolkit)
    set(kind ${kind}_wx)
  endif()
  # Code for a shared library reads headers precompiled for such code.
  get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
  if(pic)
    set(kind ${kind}_pic)
  endif()
  set(host qn_pch_${kind})
  if(NOT TARGET ${host})
    add_library(${host} OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch_host.cpp")
    if(pic)
      set_target_properties(${host} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    set(headers ${QN_PCH_STANDARD})
    if(test)
      list(APPEND headers ${QN_PCH_TESTS})
      target_link_libraries(${host} PRIVATE GTest::gtest)
    endif()
    if(toolkit)
      list(APPEND headers ${QN_PCH_TOOLKIT})
      target_link_libraries(${host} PRIVATE wx_all)
    endif()
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  set(${result} ${host} PARENT_SCOPE)
endfunction()

# qn_linked_targets(<target> <result>): <target> and every target it links,
# directly or through the libraries it links, each once.
function(qn_linked_targets target result)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      if(link AND NOT link MATCHES "NOTFOUND$")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} ${seen} PARENT_SCOPE)
endfunction()

# qn_uses_target(<target> <wanted> <result>): whether <target> links
# <wanted>, directly or through the libraries it links.
function(qn_uses_target target wanted result)
  qn_linked_targets(${target} linked)
  if(wanted IN_LIST linked)
    set(${result} YES PARENT_SCOPE)
  else()
    set(${result} NO PARENT_SCOPE)
  endif()
endfunction()

# The one runtime of every process: the layers that hold process state (the
# class registry, running object table and error info, the settings
# registry, the user-interface service, the message catalog, text and
# system helpers) are one shared library that the program, its tools, the
# test programs and every component server link, so that no module carries
# a static copy of them.
add_library(quenta4_runtime SHARED)
target_include_directories(quenta4_runtime PUBLIC "${CMAKE_SOURCE_DIR}")
set_target_properties(quenta4_runtime PROPERTIES OUTPUT_NAME "quenta4-runtime" POSITION_INDEPENDENT_CODE ON
  LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
target_link_options(quenta4_runtime PRIVATE -Wl,--no-undefined)
install(TARGETS quenta4_runtime LIBRARY DESTINATION lib/quenta)
# Installed programs and modules find it beside the modules.
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/quenta;$ORIGIN")
set(QN_RUNTIME_PARTS pv_os pv_text pv_ui pv_registry pv_com pv_resources)
qn_compile_fast(quenta4_runtime)
# Its parts come from several folders, whose file-local names may clash in a batch.
set_target_properties(quenta4_runtime PROPERTIES UNITY_BUILD OFF)

# qn_component_server(<name> [TEST] SOURCES <files>... [DEPS <targets>...])
#   An in-process server: a module of the runtime's object model that exports
#   its four entry points alone (DllGetClassObject, DllCanUnloadNow,
#   DllRegisterServer, DllUnregisterServer, marked PV_SERVER_ENTRY) and links
#   the one runtime of the process that loads it. Static libraries it links
#   stay inside it, and must be built as position-independent code.
#   `cmake --install` registers it with qntool; the target
#   qn_component_servers builds every server, and component-servers.txt in
#   the build folder lists their files (./build.sh run registers them). A TEST server is loaded by
#   tests alone: it is neither installed nor registered.
function(qn_component_server name)
  cmake_parse_arguments(ARG "TEST" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quenta4_runtime ${ARG_DEPS})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
  if(ARG_TEST)
    return()
  endif()
  if(NOT TARGET qn_component_servers)
    add_custom_target(qn_component_servers)
  endif()
  add_dependencies(qn_component_servers ${name})
  set_property(GLOBAL APPEND PROPERTY QN_COMPONENT_SERVERS "$<TARGET_FILE:${name}>")
  install(TARGETS ${name} LIBRARY DESTINATION lib/quenta)
  install(CODE "execute_process(COMMAND \"\${CMAKE_INSTALL_PREFIX}/bin/qntool\" register
                                  \"\${CMAKE_INSTALL_PREFIX}/lib/quenta/$<TARGET_FILE_NAME:${name}>\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
endfunction()
