# The program's version: the window title, the number a notice must exceed, the packages.
set(ZEMBRI_VERSION 1.0)
string(REGEX MATCH "^[0-9]+" ZEMBRI_VERSION_NUMBER "${ZEMBRI_VERSION}")
set(ZEMBRI_PRODUCT_TITLE "Zembri计算 V${ZEMBRI_VERSION}")

# Product values that differ per maker; the defaults are placeholders.
set(ZEMBRI_NOTICE_HOST "notice.zembri.invalid" CACHE STRING "Host serving the version notices")
set(ZEMBRI_NOTICE_SCHEME "http" CACHE STRING "Scheme of the version notices and the product page")
set_property(CACHE ZEMBRI_NOTICE_SCHEME PROPERTY STRINGS http https)
if(NOT ZEMBRI_NOTICE_SCHEME MATCHES "^(http|https)$")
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
