# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the desktop floors of floors.cmake, bottom to top, one line each, for the scripts that
# read them without a build: cmake -P cmake/print_desktop_floors.cmake. With -DLIST=NAME it
# prints another list of that file instead (REELMEND_MESSAGE_TABLES).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)
if(NOT LIST)
    set(LIST REELMEND_DESKTOP_FLOORS)
endif()
string(JOIN "\n" lines ${${LIST}})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}" COMMAND_ERROR_IS_FATAL ANY)
