# The product's facts: its name, version, release date, program file and Windows id stand here
# alone, and the program, the packages and the installer take them from here.
set(ZEMBRI_PRODUCT_NAME "Zembri计算")
set(ZEMBRI_VERSION 1.0)
set(ZEMBRI_RELEASE_DATE 2007-05-17)
# The program file's name (".exe" added on Windows), which also names the package, its icon, its
# manual page and the release files.
set(ZEMBRI_PROGRAM zembri-calc)
# Windows' name of the program without spaces: the uninstall entry's key and the manifest's
# assembly.
set(ZEMBRI_WINDOWS_ID ZembriCalc)

include(${CMAKE_CURRENT_LIST_DIR}/product_facts.cmake)
# Windows' version resources hold four numbers of 16 bits; Debian's version must start with one.
zembri_four_part_version("${ZEMBRI_VERSION}" ZEMBRI_VERSION_FOUR_PARTS)
# A notice announces a newer release when its number exceeds this one.
string(REGEX MATCH "^[0-9]+" ZEMBRI_VERSION_NUMBER "${ZEMBRI_VERSION}")
set(ZEMBRI_PRODUCT_TITLE "${ZEMBRI_PRODUCT_NAME} V${ZEMBRI_VERSION}")
zembri_split_date("${ZEMBRI_RELEASE_DATE}" ZEMBRI_RELEASE)

# A release build (scripts/package-windows --release, scripts/package-deb --release) carries the
# maker's own values only; a development build keeps the placeholders.
option(ZEMBRI_RELEASE "Refuse the placeholder values of a development build" OFF)

# Product values that differ per maker; the defaults are placeholders. The scripts take them from
# a settings file too (scripts/lib/configure).
set(ZEMBRI_NOTICE_HOST "notice.zembri.invalid" CACHE STRING "Host serving the version notices")
# Empty until given, so that a release is never http by default: a development build not told
# otherwise uses http, while its cache keeps that the scheme was not given.
set(ZEMBRI_NOTICE_SCHEME "" CACHE STRING
    "Scheme of the version notices and the product page: http or https; a release needs it given")
set_property(CACHE ZEMBRI_NOTICE_SCHEME PROPERTY STRINGS http https)
if(ZEMBRI_NOTICE_SCHEME STREQUAL "" AND NOT ZEMBRI_RELEASE)
    set(ZEMBRI_NOTICE_SCHEME http)
endif()
if(NOT ZEMBRI_NOTICE_SCHEME MATCHES "^(http|https|)$")
    message(FATAL_ERROR "ZEMBRI_NOTICE_SCHEME must be http or https, not '${ZEMBRI_NOTICE_SCHEME}'")
endif()
set(ZEMBRI_PROVIDER_HOST "www.provider.invalid" CACHE STRING "Web-space provider host (rejection marker)")
set(ZEMBRI_MAKER_NAME "Zembri工作室" CACHE STRING
    "Maker's name: the about box, the package's maintainer, the program's publisher")
# The name goes into C strings, XML, the package's control file and the Windows resources as it is.
if(ZEMBRI_MAKER_NAME STREQUAL "" OR ZEMBRI_MAKER_NAME MATCHES "[\"\\<>&]")
    message(FATAL_ERROR "ZEMBRI_MAKER_NAME must be a name without any of \" \\ < > &, "
                        "not '${ZEMBRI_MAKER_NAME}'")
endif()
set(ZEMBRI_MAKER_QQ "10000" CACHE STRING "Maker's QQ number shown in the about box")
set(ZEMBRI_MAKER_EMAIL "studio@zembri.invalid" CACHE STRING "Maker's e-mail shown in the about box")
set(ZEMBRI_APP_ID "invalid.zembri.calc" CACHE STRING
    "Application id: names the desktop entry and the AppStream metainfo")
set(ZEMBRI_SCREENSHOT_URL "https://www.zembri.invalid/screenshots" CACHE STRING
    "Web address where the pictures of docs/screenshots are published")
# Made here so that the program and the checks of every build show the same text.
zembri_about_text(ZEMBRI_ABOUT_TEXT "${ZEMBRI_MAKER_NAME}" "${ZEMBRI_MAKER_QQ}"
                  "${ZEMBRI_MAKER_EMAIL}" "${ZEMBRI_RELEASE_DATE}")
zembri_escape(ZEMBRI_ABOUT_TEXT_ESCAPED "${ZEMBRI_ABOUT_TEXT}")
# The product page the program visits (notice/update_check.h) is the packages' home page.
set(ZEMBRI_HOMEPAGE "${ZEMBRI_NOTICE_SCHEME}://${ZEMBRI_NOTICE_HOST}/wintrel/zmbr/")

if(ZEMBRI_RELEASE)
    zembri_placeholders(refused ZEMBRI_NOTICE_HOST ZEMBRI_PROVIDER_HOST ZEMBRI_MAKER_EMAIL
                        ZEMBRI_APP_ID ZEMBRI_SCREENSHOT_URL)
    if(ZEMBRI_NOTICE_SCHEME STREQUAL "")
        string(APPEND refused "\n  ZEMBRI_NOTICE_SCHEME is not given: http or https (https is "
                              "recommended, see README.md)")
    endif()
    if(refused)
        message(FATAL_ERROR "A release needs the maker's own values:${refused}\n"
                            "Give them with -DNAME=value or in the maker's settings file (docs/developing.md).")
    endif()
    if(ZEMBRI_NOTICE_SCHEME STREQUAL "http")
        message(WARNING "ZEMBRI_NOTICE_SCHEME is http: the version notices and the product page "
                        "travel unencrypted and unauthenticated, so anyone on the network path "
                        "between a user and ${ZEMBRI_NOTICE_HOST} (a Wi-Fi, a provider, a proxy) "
                        "can change the notice's text the program shows and the page it visits. "
                        "Use https unless the host cannot serve it.")
    endif()
endif()
