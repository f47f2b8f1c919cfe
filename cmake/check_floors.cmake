# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes a header of a floor above its own or beside it, or when a folder
# holds sources but is on no floor; the floors are those of floors.cmake. Every source below a
# floor's folder is read, its subfolders too, and every spelling of an include counts: spaces
# around the #, <floor/x.h> as well as "floor/x.h", and relative paths ("../ui/x.h"), which are
# resolved against the including file's folder to the floor they land in.
# Run with -DSOURCE_DIR=<project root> [-DSTAMP=<file>].
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "Give the project root as -DSOURCE_DIR=<folder>")
endif()
get_filename_component(root "${SOURCE_DIR}" ABSOLUTE)
file(GLOB tree_folders LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")

set(include_regex "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")

# Sets <out> to why <line>, an include in the sources of <folder> at <dir>, may not be there, or
# to nothing when it may.
function(judge_include out folder dir line)
    set(${out} "" PARENT_SCOPE)
    # An include spelt through a macro cannot be judged.
    if(NOT line MATCHES "${include_regex}")
        return()
    endif()
    set(delimiter "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    # A bare name is beside the including file or on the include path, never in another floor.
    if(NOT path MATCHES "/")
        return()
    endif()
    # A quoted include is looked up beside the including file first, then from the root, as the
    # compiler does; one that starts with ./ or ../ is meant relatively whether or not its target
    # exists yet.
    if(delimiter STREQUAL "\"" AND (path MATCHES "^\\.\\.?/" OR EXISTS "${dir}/${path}"))
        set(base "${dir}")
    else()
        set(base "${root}")
    endif()
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE target)
    cmake_path(IS_PREFIX root "${target}" NORMALIZE inside)
    if(NOT inside)
        return()
    endif()
    file(RELATIVE_PATH relative "${root}" "${target}")
    if(NOT relative MATCHES "^([^/]+)/")
        return()
    endif()
    set(landed "${CMAKE_MATCH_1}")
    if(landed STREQUAL folder)
        return()
    elseif(landed IN_LIST REELMEND_FLOORS)
        if(landed IN_LIST REELMEND_FLOOR_${folder}_BELOW)
            return()
        elseif(folder IN_LIST REELMEND_FLOOR_${landed}_BELOW)
            set(${out} "${landed} stands above ${folder}" PARENT_SCOPE)
        else()
            set(${out} "${landed} is not below ${folder}" PARENT_SCOPE)
        endif()
    elseif(landed IN_LIST tree_folders)
        set(${out} "${landed} is on no floor" PARENT_SCOPE)
    endif()
    # Anything else is an outside library (<QtCore/QString>, <curl/curl.h>).
endfunction()

# Appends to <out> every include of <source> that may not be there, as file:line: include (why).
# Line by line, for the files where the quick reading found a fault: a semicolon, bracket or
# backslash would join lines in a CMake list, so they are blunted before the split.
function(report_source out folder source)
    get_filename_component(dir "${source}" DIRECTORY)
    file(RELATIVE_PATH name "${root}" "${source}")
    file(READ "${source}" content)
    string(REPLACE "\r" "" content "${content}")
    foreach(character IN ITEMS "\\" "[" "]")
        string(REPLACE "${character}" "_" content "${content}")
    endforeach()
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    set(found "${${out}}")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^[ \t]*#[ \t]*include")
            judge_include(why "${folder}" "${dir}" "${line}")
            if(why)
                string(STRIP "${line}" line)
                string(APPEND found "\n  ${name}:${number}: ${line}  (${why})")
            endif()
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(violations "")
reelmend_checked_folders(folders "${root}")
foreach(folder IN LISTS folders)
    reelmend_folder_sources(sources "${root}/${folder}")
    if(NOT sources)
        continue()
    endif()
    if(NOT folder IN_LIST REELMEND_FLOORS)
        list(GET sources 0 first)
        file(RELATIVE_PATH first "${root}" "${first}")
        string(APPEND violations "\n  ${first}: ${folder}/ holds sources but is on no floor"
               " (declare it in cmake/floors.cmake)")
        continue()
    endif()
    foreach(source IN LISTS sources)
        get_filename_component(dir "${source}" DIRECTORY)
        file(STRINGS "${source}" includes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            judge_include(why "${folder}" "${dir}" "${line}")
            if(why)
                report_source(violations "${folder}" "${source}")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that point up a floor or across one, or sources on no floor:"
            "${violations}")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
