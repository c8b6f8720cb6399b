# cmake -P -DWORK=folder: writes the Windows files of the product (cmake/windows_files.cmake) for
# a table of versions, each case VERSION=four parts, and checks that the program's resources,
# its manifest and the installer take the version and the names from the product's facts.
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../../resources/product_config.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/windows_files.cmake)

# Stops unless FILE holds every one of the lines in ARGN, whitespace at either end aside.
function(expect_lines file)
    file(STRINGS ${file} lines ENCODING UTF-8)
    list(TRANSFORM lines STRIP)
    foreach(line IN LISTS ARGN)
        if(NOT line IN_LIST lines)
            file(READ ${file} text)
            message(FATAL_ERROR "${file} lacks the line\n  ${line}\nIt holds:\n${text}")
        endif()
    endforeach()
endfunction()

foreach(case 1.0=1.0.0.0 1.0.3=1.0.3.0 2.14.1.7=2.14.1.7)
    string(REPLACE "=" ";" case "${case}")
    list(GET case 0 ZEMBRI_VERSION)
    list(GET case 1 four)
    zembri_four_part_version("${ZEMBRI_VERSION}" ZEMBRI_VERSION_FOUR_PARTS)
    set(folder ${WORK}/${ZEMBRI_VERSION})
    file(REMOVE_RECURSE ${folder})
    zembri_windows_files(${folder})

    set(manifest ${folder}/${ZEMBRI_PROGRAM}.manifest)
    expect_lines(${manifest}
        "<assemblyIdentity type=\"win32\" name=\"${ZEMBRI_WINDOWS_ID}\" version=\"${four}\"")
    string(REPLACE "." "," commas "${four}")
    expect_lines(${folder}/zembri.rc
        "1 24 \"${manifest}\""
        "FILEVERSION ${commas}"
        "PRODUCTVERSION ${commas}"
        "VALUE \"FileVersion\", \"${ZEMBRI_VERSION}\""
        "VALUE \"ProductVersion\", \"${ZEMBRI_VERSION}\""
        "VALUE \"InternalName\", \"${ZEMBRI_PROGRAM}\""
        "VALUE \"OriginalFilename\", \"${ZEMBRI_PROGRAM}.exe\""
        "VALUE \"CompanyName\", \"${ZEMBRI_MAKER_NAME}\""
        "VALUE \"ProductName\", \"${ZEMBRI_PRODUCT_NAME}\"")
    set(uninstall "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
    expect_lines(${folder}/installer-facts.nsh
        "!define EXE \"${ZEMBRI_PROGRAM}.exe\""
        "!define UNINSTALL_KEY \"${uninstall}\\${ZEMBRI_WINDOWS_ID}\"")

    # A value the build does not know comes out empty; every file the .rc names exists.
    foreach(file ${manifest} ${folder}/zembri.rc ${folder}/installer-facts.nsh)
        file(READ ${file} text)
        if(text MATCHES "\"\"|@[A-Z_]+@")
            message(FATAL_ERROR "${file} has an empty or unreplaced value:\n${text}")
        endif()
    endforeach()
    file(STRINGS ${folder}/zembri.rc named REGEX "^(IDI_ICON1 ICON|1 24) ")
    foreach(line IN LISTS named)
        string(REGEX REPLACE "^.* \"(.*)\"$" "\\1" path "${line}")
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "zembri.rc names ${path}, which is missing")
        endif()
    endforeach()
endforeach()
message("the Windows files of every version came out as expected")
