# Product values that differ per maker; the defaults are placeholders.
set(ZEMBRI_NOTICE_HOST "notice.zembri.invalid" CACHE STRING "Host serving the version notices")
set(ZEMBRI_NOTICE_SCHEME "http" CACHE STRING "Scheme of the version notices and the product page")
set_property(CACHE ZEMBRI_NOTICE_SCHEME PROPERTY STRINGS http https)
if(NOT ZEMBRI_NOTICE_SCHEME MATCHES "^(http|https)$")
    message(FATAL_ERROR "ZEMBRI_NOTICE_SCHEME must be http or https, not '${ZEMBRI_NOTICE_SCHEME}'")
endif()
set(ZEMBRI_PROVIDER_HOST "www.provider.invalid" CACHE STRING "Web-space provider host (rejection marker)")
set(ZEMBRI_MAKER_NAME "Zembri工作室" CACHE STRING "Maker's name: package maintainer and publisher")
set(ZEMBRI_MAKER_QQ "10000" CACHE STRING "Maker's QQ number shown in the about box")
set(ZEMBRI_MAKER_EMAIL "studio@zembri.invalid" CACHE STRING "Maker's e-mail shown in the about box")
set(ZEMBRI_APP_ID "invalid.zembri.calc" CACHE STRING
    "Application id: names the desktop entry and the AppStream metainfo")
set(ZEMBRI_SCREENSHOT_URL "https://www.zembri.invalid/screenshots" CACHE STRING
    "Web address where the pictures of docs/screenshots are published")
