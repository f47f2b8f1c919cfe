# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the source tree, each folder with the floors it stands on. A floor's sources may
# include their own folder and every floor below it; never a floor above, nor one beside it on
# the same storey. The floors check (check_floors.cmake), the build's list of sources to check,
# the translations' sources, the test folders and scripts/check-translations all read this file,
# so a floor is added or moved here and nowhere else.
#
#   app > ui > model > playback > access, web, help > platform > printer, share > engine
#   cli > printer, share > engine
#
# Included more than once (by the root and by the folders that need the list), so every include
# starts the list afresh rather than guarding against a second reading.

set(REELMEND_FLOORS)

# reelmend_floor(<folder> [ON <floor>...]): <folder> stands directly on the floors named, and
# through them on everything they stand on. A floor is declared after the floors below it, so
# the order of REELMEND_FLOORS runs bottom to top and a misspelt floor fails here.
function(reelmend_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON")
    if(folder IN_LIST REELMEND_FLOORS)
        message(FATAL_ERROR "Floor ${folder} is declared twice")
    endif()
    set(below)
    foreach(floor IN LISTS arg_ON)
        if(NOT floor IN_LIST REELMEND_FLOORS)
            message(FATAL_ERROR "Floor ${folder} stands on ${floor}, which is not declared below it")
        endif()
        list(APPEND below ${floor} ${REELMEND_FLOOR_${floor}_BELOW})
    endforeach()
    list(REMOVE_DUPLICATES below)
    set(REELMEND_FLOOR_${folder}_BELOW ${below} PARENT_SCOPE)
    list(APPEND REELMEND_FLOORS ${folder})
    set(REELMEND_FLOORS ${REELMEND_FLOORS} PARENT_SCOPE)
endfunction()

reelmend_floor(engine)
reelmend_floor(share    ON engine)
reelmend_floor(printer  ON engine)
# The command-line tools: no Qt, so nothing of the desktop floors.
reelmend_floor(cli      ON share printer)
reelmend_floor(platform ON share printer)
reelmend_floor(access   ON platform)
reelmend_floor(web      ON platform)
reelmend_floor(help     ON platform)
reelmend_floor(playback ON access web help)
reelmend_floor(model    ON playback)
reelmend_floor(ui       ON model)
reelmend_floor(app      ON ui)

# The desktop floors, bottom to top: platform and every floor standing on it. They are built
# with Qt only when the desktop is, have test folders of the same names, and their texts are
# the application's translations.
set(REELMEND_DESKTOP_FLOORS platform)
foreach(floor IN LISTS REELMEND_FLOORS)
    if(platform IN_LIST REELMEND_FLOOR_${floor}_BELOW)
        list(APPEND REELMEND_DESKTOP_FLOORS ${floor})
    endif()
endforeach()

# The failures' message tables below the desktop floors: their English is marked with
# REELMEND_TRANSLATABLE once, and both the application's translations (lupdate) and the
# command-line tools' catalogs (xgettext, po/catalogs.sh) collect it from here.
set(REELMEND_MESSAGE_TABLES engine/video_repair_error.h engine/video_repair_error.cpp
    share/share_error.h share/share_error.cpp)

# Folders whose code stands over the whole product (tests, fuzz targets, benchmarks): they may
# include any floor, and the check leaves their sources alone. Any other folder with sources in
# it must be a floor.
set(REELMEND_OVER_FLOORS tests fuzz bench)

set(REELMEND_SOURCE_PATTERNS *.cpp *.cc *.h *.hpp)

# reelmend_checked_folders(<out> <root> [CONFIGURE_DEPENDS]): the top folders of <root> whose
# sources the floors check reads: every folder but the hidden ones, build trees (a build* name
# or a CMakeCache.txt inside, wherever one was configured) and REELMEND_OVER_FLOORS. Folders that
# hold no sources (doc, po, resources...) cost the check nothing and fail it once they do.
function(reelmend_checked_folders out root)
    cmake_parse_arguments(PARSE_ARGV 2 arg "CONFIGURE_DEPENDS" "" "")
    set(depends)
    if(arg_CONFIGURE_DEPENDS)
        set(depends CONFIGURE_DEPENDS)
    endif()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE "${root}" ${depends} "${root}/[!.]*")
    set(folders)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${root}/${entry}" AND NOT entry MATCHES "^build"
           AND NOT EXISTS "${root}/${entry}/CMakeCache.txt" AND NOT entry IN_LIST REELMEND_OVER_FLOORS)
            list(APPEND folders ${entry})
        endif()
    endforeach()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

# reelmend_folder_sources(<out> <folder> [CONFIGURE_DEPENDS]): every source below <folder>,
# its subfolders too.
function(reelmend_folder_sources out folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "CONFIGURE_DEPENDS" "" "")
    set(depends)
    if(arg_CONFIGURE_DEPENDS)
        set(depends CONFIGURE_DEPENDS)
    endif()
    list(TRANSFORM REELMEND_SOURCE_PATTERNS PREPEND "${folder}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources ${depends} ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
