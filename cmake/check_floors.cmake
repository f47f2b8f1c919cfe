# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a header of a floor above its own (or of another part of its
# own floor): every include points down. Run with -DSOURCE_DIR=<project root> [-DSTAMP=<file>].
#
#   app > ui > model > playback > access, web, help > platform > printer, share > engine
#   cli > printer, share > engine

set(floor_engine 0)
set(floor_share 1)
set(floor_printer 1)
set(floor_platform 2)
set(floor_cli 2)
set(floor_access 3)
set(floor_web 3)
set(floor_help 3)
set(floor_playback 4)
set(floor_model 5)
set(floor_ui 6)
set(floor_app 7)
set(folders engine share printer platform cli access web help playback model ui app)

set(violations "")
foreach(folder IN LISTS folders)
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
            if(included STREQUAL folder OR NOT DEFINED floor_${included})
                continue()
            endif()
            set(allowed FALSE)
            if(floor_${included} LESS floor_${folder})
                set(allowed TRUE)
            endif()
            # The command-line tools stand on the engine, the share pipeline and the printers only.
            if(folder STREQUAL "cli" AND NOT included MATCHES "^(engine|share|printer)$")
                set(allowed FALSE)
            endif()
            if(NOT allowed)
                file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
                string(APPEND violations "\n  ${relative}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that point up a floor, or across one:${violations}")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
