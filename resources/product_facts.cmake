# The forms the product's facts must have, and what is made of them.

# Sets OUT to VERSION in four parts ("1.0" is "1.0.0.0"); stops at a version that is not 1 to 4
# numbers of 16 bits separated by dots.
function(zembri_four_part_version version out)
    if(NOT version MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
        message(FATAL_ERROR "The version '${version}' is not 1 to 4 numbers separated by dots")
    endif()
    string(REPLACE "." ";" parts "${version}")
    set(four "")
    foreach(part IN LISTS parts)
        string(LENGTH "${part}" digits)
        if(digits GREATER 5 OR part GREATER 65535)
            message(FATAL_ERROR "The version '${version}' has a number above 65535")
        endif()
        math(EXPR part "${part}")
        list(APPEND four ${part})
    endforeach()
    list(LENGTH four count)
    while(count LESS 4)
        list(APPEND four 0)
        math(EXPR count "${count} + 1")
    endwhile()
    list(JOIN four "." four)
    set(${out} "${four}" PARENT_SCOPE)
endfunction()

# Splits DATE (YYYY-MM-DD) into PREFIX_YEAR, _MONTH, _DAY (two digits each but the year) and
# PREFIX_RFC2822, the form of Debian's changelog (noon, China Standard Time).
function(zembri_split_date date prefix)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$")
        message(FATAL_ERROR "The release date '${date}' is not of the form YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Sakamoto's day of the week: 0 is Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${year} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${prefix}_YEAR ${year} PARENT_SCOPE)
    set(${prefix}_MONTH ${month} PARENT_SCOPE)
    set(${prefix}_DAY ${day} PARENT_SCOPE)
    set(${prefix}_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0800" PARENT_SCOPE)
endfunction()

# Sets OUT to a line for each variable that still holds a placeholder (a host, address or id
# under .invalid), naming it and its value; to "" when none does.
function(zembri_placeholders out)
    set(found "")
    foreach(variable IN LISTS ARGN)
        string(TOLOWER "${${variable}}" value)
        if(value MATCHES "(^|[.@/])invalid($|[.:/])")
            string(APPEND found "\n  ${variable} is the placeholder '${${variable}}'")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets OUT to the about box's text for the maker's NAME, QQ number and E-MAIL and the release
# DATE (YYYY-MM-DD); its lines end in CR LF, as a Windows message box shows them.
function(zembri_about_text out name qq email date)
    zembri_split_date("${date}" release)
    string(CONCAT text "开　发：${name}\r\nQQ　号：${qq}\r\n邮　箱：${email}\r\n"
                       "本版本于${release_YEAR}年${release_MONTH}月${release_DAY}日发布\r\n\r\n"
                       "如您有任何意见或建议，请联系我们。")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets OUT to TEXT on one line, with the escapes of a C string: \\, \", \r and \n. A C literal,
# a scenario's quoted word and a line of product-facts take it as it is.
function(zembri_escape out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
