# cmake -P: the forms product_facts.cmake accepts and refuses and what it makes of them, each case
# GIVEN=expected ("" for a refusal). Exits with an error naming the first case that comes out
# otherwise.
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
    elseif(FUNCTION STREQUAL "about")
        # NAME|QQ|E-MAIL|DATE, and the text as product-facts holds it.
        string(REPLACE "|" ";" values "${INPUT}")
        zembri_about_text(text ${values})
        zembri_escape(result "${text}")
    else()
        zembri_split_date("${INPUT}" date)
        set(result "${date_YEAR}|${date_MONTH}|${date_DAY}|${date_RFC2822}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${result}")
    return()
endif()

set(versions
    1.0=1.0.0.0 1.0.3=1.0.3.0 1.2.3=1.2.3.0 7=7.0.0.0 1.2.3.4=1.2.3.4 02.10=2.10.0.0
    1.65535=1.65535.0.0 1.2.3.4.5= 1.x= 1..2= .1= 1.= 65536= 1.-2= 1.000070000= 1.0-beta=)
set(dates
    "2007-05-17=2007|05|17|Thu, 17 May 2007 12:00:00 +0800"
    "2000-02-29=2000|02|29|Tue, 29 Feb 2000 12:00:00 +0800"
    "2024-01-01=2024|01|01|Mon, 01 Jan 2024 12:00:00 +0800"
    "1999-12-31=1999|12|31|Fri, 31 Dec 1999 12:00:00 +0800"
    2007-5-17= 2007-13-01= 2007-00-10= 2007-05-32= 17.05.2007=)
set(ending "\\r\\n\\r\\n如您有任何意见或建议，请联系我们。")
set(abouts
    "Zembri工作室|10000|studio@zembri.invalid|2007-05-17=开　发：Zembri工作室\\r\\nQQ　号：10000\\r\\n邮　箱：studio@zembri.invalid\\r\\n本版本于2007年05月17日发布${ending}"
    "示例软件工作室|12345678|a@b.example|2024-01-09=开　发：示例软件工作室\\r\\nQQ　号：12345678\\r\\n邮　箱：a@b.example\\r\\n本版本于2024年01月09日发布${ending}"
    # Quotes and backslashes are escaped, so the line stays one C string.
    "A|1|\"x\\y\"@c.example|2000-02-29=开　发：A\\r\\nQQ　号：1\\r\\n邮　箱：\\\"x\\\\y\\\"@c.example\\r\\n本版本于2000年02月29日发布${ending}")
foreach(kind version date about)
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
message("every version, date and about text came out as expected")
