# Run by `cmake --install` of the Windows build: completes the portable folder the program was
# installed into with the plugins Qt loads by name, every DLL the program and those plugins
# import that is not part of Windows, the licence texts of those DLLs and a notice that names
# each of them, its version and where its source comes from.
# Set by packaging/windows/CMakeLists.txt: BUNDLE_PROGRAM, BUNDLE_PLUGINS (a list of
# "folder|file"), BUNDLE_SEARCH (folders the DLLs are found in), BUNDLE_QT_PREFIX,
# BUNDLE_QT_SOURCE, BUNDLE_QT_VERSION, BUNDLE_OBJDUMP, BUNDLE_STRIP, BUNDLE_NOTICE_TEMPLATE,
# BUNDLE_QT_BUILD_SCRIPT, BUNDLE_PROGRAM_VERSION, BUNDLE_MAKER, BUNDLE_WORK (a folder of the build
# for its own use).
cmake_minimum_required(VERSION 3.24)
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${BUNDLE_OBJDUMP}")

set(plugins "")
set(plugin_files "") # as the folder names them
foreach(entry IN LISTS BUNDLE_PLUGINS)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 folder)
    list(GET fields 1 plugin)
    file(INSTALL "${plugin}" DESTINATION "${root}/${folder}")
    list(APPEND plugins "${plugin}")
    get_filename_component(name "${plugin}" NAME)
    list(APPEND plugin_files "${folder}/${name}")
endforeach()

# CMake looks for the imported DLLs by their lower-case names, as Windows' file names are
# case-blind; here they are not, and Qt's are not lower-case: search a folder of lower-case links.
set(lower_case "${BUNDLE_WORK}/dll-names")
file(REMOVE_RECURSE "${lower_case}")
file(MAKE_DIRECTORY "${lower_case}")
foreach(folder IN LISTS BUNDLE_SEARCH)
    file(GLOB found "${folder}/*.dll")
    foreach(dll IN LISTS found)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT EXISTS "${lower_case}/${name}")
            file(CREATE_LINK "${dll}" "${lower_case}/${name}" SYMBOLIC)
        endif()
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
list(SORT dlls)

# Group the DLLs by where they come from: the Qt built here, or the Debian package that owns them.
set(qt_files "")
set(packages "")
foreach(dll IN LISTS dlls)
    file(INSTALL "${dll}" DESTINATION "${root}")
    get_filename_component(name "${dll}" NAME)
    cmake_path(IS_PREFIX BUNDLE_QT_PREFIX "${dll}" NORMALIZE from_qt)
    if(from_qt)
        list(APPEND qt_files "${name}")
        continue()
    endif()
    execute_process(COMMAND dpkg-query -S "${dll}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "${dll}: neither from the Qt build nor from a Debian package, so its "
                            "licence is unknown")
    endif()
    string(REGEX REPLACE ":.*" "" package "${owner}")
    list(APPEND packages "${package}")
    list(APPEND "files_${package}" "${name}")
endforeach()
list(REMOVE_DUPLICATES packages)
list(APPEND qt_files ${plugin_files})

execute_process(COMMAND "${BUNDLE_STRIP}" --strip-all "${BUNDLE_PROGRAM}" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE shipped "${root}/*.dll")
foreach(dll IN LISTS shipped)
    execute_process(COMMAND "${BUNDLE_STRIP}" --strip-unneeded "${dll}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The licences: Qt's copyright file from the host's package of the same source, the texts the
# LGPL and GPL refer to, and each other package's copyright file.
set(licenses "${root}/licenses")
file(MAKE_DIRECTORY "${licenses}")
foreach(text LGPL-3 GPL-3 GPL-2)
    file(COPY_FILE "/usr/share/common-licenses/${text}" "${licenses}/${text}.0.txt")
endforeach()
file(MAKE_DIRECTORY "${licenses}/qt6-base")
file(COPY_FILE "/usr/share/doc/qt6-base-dev/copyright" "${licenses}/qt6-base/copyright.txt")

string(JOIN ", " BUNDLE_QT_FILES ${qt_files})
set(libraries "")
foreach(package IN LISTS packages)
    execute_process(COMMAND dpkg-query -W "-f=\${Version}|\${source:Package}|\${source:Version}"
                            "${package}"
                    OUTPUT_VARIABLE info COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" info "${info}")
    list(GET info 0 version)
    list(GET info 1 source)
    list(GET info 2 source_version)
    file(REAL_PATH "/usr/share/doc/${package}/copyright" copyright)
    file(MAKE_DIRECTORY "${licenses}/${source}")
    file(COPY_FILE "${copyright}" "${licenses}/${source}/copyright.txt")
    if(source MATCHES "^gcc")
        set(terms "GNU GPL 3 with the GCC Runtime Library Exception 3.1 (licenses/GPL-3.0.txt; the exception in licenses/${source}/copyright.txt)")
    else()
        set(terms "as stated in licenses/${source}/copyright.txt")
    endif()
    string(JOIN ", " files ${files_${package}})
    string(APPEND libraries
        "* ${files}\n"
        "  Debian package ${package} ${version}\n"
        "  Licence: ${terms}\n"
        "  Source: Debian source package ${source} ${source_version}\n"
        "  (apt-get source ${source}=${source_version}).\n\n")
endforeach()

configure_file("${BUNDLE_NOTICE_TEMPLATE}" "${root}/THIRD-PARTY-NOTICES.txt" @ONLY)
