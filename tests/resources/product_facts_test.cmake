# cmake -P: the forms product_facts.cmake accepts and refuses, each case NAME=expected ("" for a
# refusal). Exits with an error naming the first case that comes out otherwise.
include(${CMAKE_CURRENT_LIST_DIR}/../../resources/product_facts.cmake)

# A refusal stops a script for good, so each case runs in a cmake of its own.
function(outcome function input out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DINPUT=${input} -P ${CMAKE_CURRENT_LIST_FILE}
        OUTPUT_VARIABLE printed ERROR_VARIABLE refusal RESULT_VARIABLE status)
    if(status EQUAL 0)
        string(STRIP "${printed}" printed)
        set(${out} "${printed}" PARENT_SCOPE)
    elseif(refusal MATCHES "'${input}'")
        set(${out} "" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "${function}(${input}) failed without naming it:\n${refusal}")
    endif()
endfunction()

if(DEFINED FUNCTION)
    if(FUNCTION STREQUAL "version")
        zembri_four_part_version("${INPUT}" result)
    else()
        zembri_split_date("${INPUT}" date)
        set(result "${date_YEAR}|${date_MONTH}|${date_DAY}|${date_RFC2822}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${result}")
    return()
endif()

set(versions
    1.0=1.0.0.0 1.2.3=1.2.3.0 7=7.0.0.0 1.2.3.4=1.2.3.4 02.10=2.10.0.0 1.65535=1.65535.0.0
    1.2.3.4.5= 1.x= 1..2= .1= 1.= 65536= 1.-2= 1.000070000= 1.0-beta=)
set(dates
    "2007-05-17=2007|05|17|Thu, 17 May 2007 12:00:00 +0800"
    "2000-02-29=2000|02|29|Tue, 29 Feb 2000 12:00:00 +0800"
    "2024-01-01=2024|01|01|Mon, 01 Jan 2024 12:00:00 +0800"
    "1999-12-31=1999|12|31|Fri, 31 Dec 1999 12:00:00 +0800"
    2007-5-17= 2007-13-01= 2007-00-10= 2007-05-32= 17.05.2007=)
foreach(kind version date)
    foreach(case IN LISTS ${kind}s)
        string(FIND "${case}" "=" at)
        string(SUBSTRING "${case}" 0 ${at} given)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${case}" ${at} -1 expected)
        outcome(${kind} "${given}" found)
        if(NOT found STREQUAL expected)
            message(FATAL_ERROR "${kind} '${given}' gave '${found}', not '${expected}'")
        endif()
    endforeach()
endforeach()
message("every version and date came out as expected")
