# Run by `cmake --install` of the Windows build: completes the portable folder the program was
# installed into with the plugins Qt loads by name, every DLL the program and those plugins
# import that is not part of Windows, the licence texts of those DLLs and a notice that names
# each of them, the third-party code compiled into it and where its source is.
# Set by packaging/windows/CMakeLists.txt: BUNDLE_PROGRAM, BUNDLE_PLUGINS (a list of
# "folder|file"), BUNDLE_SEARCH (folders the DLLs are found in), BUNDLE_QT_PREFIX,
# BUNDLE_QT_VERSION, BUNDLE_OBJDUMP, BUNDLE_STRIP, BUNDLE_NOTICE_TEMPLATE, BUNDLE_RELEASE_INFO,
# BUNDLE_REPOSITORY, BUNDLE_PRODUCT_NAME, BUNDLE_PROGRAM_VERSION, BUNDLE_MAKER, BUNDLE_SCHEME,
# BUNDLE_HOST, BUNDLE_STATIC_RUNTIME (a list of "part|archive": the run-time linked into every PE
# file), BUNDLE_INSTALLER_TOOL (makensis, whose stub the installer and uninstaller are),
# BUNDLE_RELEASE (a release build: a part whose source the archive lacks stops it), BUNDLE_WORK
# (a folder of the build for its own use, which keeps the manifest).
cmake_minimum_required(VERSION 3.24)
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${BUNDLE_OBJDUMP}")

# The manifest's entries, "name in the folder": "file it was copied from", by where they come
# from: the Qt built here, or the host's MinGW-w64 packages.
set(qt_files "")
set(other_files "")
set(plugins "")
foreach(entry IN LISTS BUNDLE_PLUGINS)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 folder)
    list(GET fields 1 plugin)
    file(INSTALL "${plugin}" DESTINATION "${root}/${folder}")
    list(APPEND plugins "${plugin}")
    get_filename_component(name "${plugin}" NAME)
    string(APPEND qt_files "\"${folder}/${name}\": \"${plugin}\", ")
endforeach()

# Windows' file names are case-blind and Linux's are not: some versions of CMake look for the
# imported DLLs by their lower-case names, others by the names as imported, and Qt's are not
# lower-case. Search a folder of links under both names.
set(lower_case "${BUNDLE_WORK}/dll-names")
file(REMOVE_RECURSE "${lower_case}")
file(MAKE_DIRECTORY "${lower_case}")
foreach(folder IN LISTS BUNDLE_SEARCH)
    file(GLOB found "${folder}/*.dll")
    foreach(dll IN LISTS found)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" lower)
        foreach(link IN ITEMS "${name}" "${lower}")
            if(NOT EXISTS "${lower_case}/${link}")
                file(CREATE_LINK "${dll}" "${lower_case}/${link}" SYMBOLIC)
            endif()
        endforeach()
    endforeach()
endforeach()

# A DLL found in none of the search folders is Windows' own.
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${BUNDLE_PROGRAM}"
    LIBRARIES ${plugins}
    DIRECTORIES "${lower_case}"
    RESOLVED_DEPENDENCIES_VAR links
    UNRESOLVED_DEPENDENCIES_VAR windows_dlls)
set(dlls "")
foreach(link IN LISTS links)
    file(REAL_PATH "${link}" dll)
    list(APPEND dlls "${dll}")
endforeach()
list(REMOVE_DUPLICATES dlls)
list(SORT dlls)

foreach(dll IN LISTS dlls)
    file(INSTALL "${dll}" DESTINATION "${root}")
    get_filename_component(name "${dll}" NAME)
    cmake_path(IS_PREFIX BUNDLE_QT_PREFIX "${dll}" NORMALIZE from_qt)
    if(from_qt)
        string(APPEND qt_files "\"${name}\": \"${dll}\", ")
    else()
        string(APPEND other_files "\"${name}\": \"${dll}\", ")
    endif()
endforeach()
set(static_runtime "")
foreach(entry IN LISTS BUNDLE_STATIC_RUNTIME)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 part)
    list(GET fields 1 archive)
    string(APPEND static_runtime "[\"${part}\", \"${archive}\"], ")
endforeach()
string(REGEX REPLACE ", $" "" static_runtime "${static_runtime}")
string(REGEX REPLACE ", $" "" qt_files "${qt_files}")
string(REGEX REPLACE ", $" "" other_files "${other_files}")

execute_process(COMMAND "${BUNDLE_STRIP}" --strip-all "${BUNDLE_PROGRAM}" COMMAND_ERROR_IS_FATAL ANY)
# The manifest keeps the command, which the notice and REBUILD.txt state.
set(strip_dll "${BUNDLE_STRIP}" --strip-unneeded)
file(GLOB_RECURSE shipped "${root}/*.dll")
foreach(dll IN LISTS shipped)
    execute_process(COMMAND ${strip_dll} "${dll}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The notice, the licence texts, the bill of materials and the source archive are all made from
# this manifest (packaging/windows/release-info).
set(manifest "${BUNDLE_WORK}/bundle.json")
get_filename_component(program_file "${BUNDLE_PROGRAM}" NAME)
list(JOIN strip_dll "\", \"" strip_dll)
if(BUNDLE_RELEASE)
    set(release true)
else()
    set(release false)
endif()
file(WRITE "${manifest}" "{
  \"product_name\": \"${BUNDLE_PRODUCT_NAME}\",
  \"version\": \"${BUNDLE_PROGRAM_VERSION}\",
  \"program_file\": \"${program_file}\",
  \"maker\": \"${BUNDLE_MAKER}\",
  \"copyright\": \"${BUNDLE_COPYRIGHT}\",
  \"release\": ${release},
  \"strip_dll\": [\"${strip_dll}\"],
  \"scheme\": \"${BUNDLE_SCHEME}\",
  \"host\": \"${BUNDLE_HOST}\",
  \"repository\": \"${BUNDLE_REPOSITORY}\",
  \"notice_template\": \"${BUNDLE_NOTICE_TEMPLATE}\",
  \"qt_prefix\": \"${BUNDLE_QT_PREFIX}\",
  \"qt_version\": \"${BUNDLE_QT_VERSION}\",
  \"qt_files\": {${qt_files}},
  \"other_files\": {${other_files}},
  \"static_runtime\": [${static_runtime}],
  \"installer_tool\": \"${BUNDLE_INSTALLER_TOOL}\"
}
")
execute_process(COMMAND "${BUNDLE_RELEASE_INFO}" bundle "${manifest}" "${root}"
                COMMAND_ERROR_IS_FATAL ANY)
