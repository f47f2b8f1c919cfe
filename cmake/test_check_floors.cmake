# SPDX-License-Identifier: GPL-3.0-or-later
# The floors check on a small tree of its own: a tree whose includes all point down (in every
# spelling the check must let through) passes, and each fault added to it alone fails the check,
# which names the file, the line and the include. Run with -DWORK_DIR=<folder for the tree>.
cmake_minimum_required(VERSION 3.25)

set(check ${CMAKE_CURRENT_LIST_DIR}/check_floors.cmake)
if(NOT WORK_DIR)
    set(WORK_DIR "$ENV{TMPDIR}")
    if(NOT WORK_DIR)
        set(WORK_DIR /tmp)
    endif()
endif()
string(RANDOM LENGTH 8 tag)
set(tree "${WORK_DIR}/floors-tree-${tag}")
file(REMOVE_RECURSE "${tree}")

function(put path)
    string(JOIN "\n" text ${ARGN})
    file(WRITE "${tree}/${path}" "${text}\n")
endfunction()

# Every include here is allowed: bare names, relative paths that stay in the folder or go down,
# subfolders of the own floor (one named like a floor, which the compiler finds beside the file
# first), <floor/x.h>, outside libraries, a commented-out include, an include through a macro;
# and folders the check leaves alone: tests and fuzz over the floors, build trees (by name or by
# their CMakeCache.txt), hidden folders, folders without sources.
put(engine/four_cc.h "#pragma once" "#include <cstdint>")
put(engine/sub/detail.h "#include \"../four_cc.h\"" "#include \"engine/four_cc.h\"")
put(engine/file_io.cpp "#include \"sub/detail.h\"" "#include \"file_io.h\"" "#include \"ui/glyphs.h\"")
put(engine/ui/glyphs.h "#pragma once")
put(share/share.cpp "#include \"engine/four_cc.h\"" "#include \"../engine/four_cc.h\""
    "#include <curl/curl.h>")
put(printer/printer.cpp "#include <engine/four_cc.h>")
put(cli/main.cpp "#include \"cli/options.h\"" "#include \"share/share.h\""
    "#include \"printer/printer.h\"" "#include \"engine/four_cc.h\"")
put(platform/paths.cpp "#include \"printer/printer.h\"" "#include <QtCore/QString>")
put(web/web.cpp "#include \"platform/paths.h\"")
put(playback/queue.cpp "#include \"access/access.h\"" "#include \"web/web.h\"" "#include \"help/help.h\"")
put(model/model.cpp "#include \"playback/queue.h\"" "#include \"engine/four_cc.h\""
    "// #include \"app/main_window.h\"" "#include QT_STRINGIFY(model_header)")
put(ui/view.cpp "#include \"model/model.h\"" "#  include <QtWidgets/QWidget>")
put(app/main.cpp "#include \"ui/view.h\"" "#include \"platform/paths.h\"")
put(tests/model_test.cpp "#include \"app/main.h\"" "#include \"cli/options.h\"")
put(fuzz/fuzz_model.cpp "#include \"model/model.h\"")
put(build-debug/moc_model.cpp "#include \"app/main.h\"")
put(out/CMakeCache.txt "")
put(out/moc_view.cpp "#include \"app/main.h\"")
put(.cache/index.h "#include \"app/main.h\"")
put(doc/README.md "# include \"app/main.h\"")

set(failures "")

function(run_check out_result out_output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} "${result}" PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

run_check(result output)
if(NOT result EQUAL 0)
    string(APPEND failures "\n  The clean tree failed the check:\n${output}")
endif()

# expect_fault(<path> <expected report> <lines>...): <path> written with <lines> fails the check,
# whose report holds <expected report>; the file is removed again before the next case.
function(expect_fault path expected)
    put(${path} ${ARGN})
    run_check(result output)
    file(REMOVE "${tree}/${path}")
    string(FIND "${output}" "${expected}" at)
    if(result EQUAL 0)
        string(APPEND failures "\n  ${path}: the check passed, expected it to report ${expected}")
    elseif(at EQUAL -1)
        string(APPEND failures "\n  ${path}: the check failed without reporting ${expected}:\n${output}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(fine "#include \"engine/four_cc.h\"")
expect_fault(model/spaced.cpp "model/spaced.cpp:3: #  include \"app/main.h\"  (app stands above model)"
    ${fine} "//" "#  include \"app/main.h\"")
expect_fault(ui/tabbed.h "ui/tabbed.h:2: #\tinclude\t\"app/main.h\""
    ${fine} "\t#\tinclude\t\"app/main.h\"")
expect_fault(model/angled.hpp "model/angled.hpp:3: #include <ui/view.h>  (ui stands above model)"
    ${fine} "//" "#include <ui/view.h>")
expect_fault(model/climbing.cpp "model/climbing.cpp:3: #include \"../ui/view.h\"  (ui stands above model)"
    ${fine} "//" "#include \"../ui/view.h\"")
expect_fault(engine/sub/deep.cpp "engine/sub/deep.cpp:3: #include \"model/model.h\""
    ${fine} "//" "#include \"model/model.h\"")
expect_fault(engine/sub/deeper.cc "engine/sub/deeper.cc:3: #include \"../../model/model.h\""
    ${fine} "//" "#include \"../../model/model.h\"")
expect_fault(model/detour.cpp "model/detour.cpp:3: #include \"engine/../app/main.h\"  (app stands above model)"
    ${fine} "//" "#include \"engine/../app/main.h\"")
expect_fault(model/tools.cpp "model/tools.cpp:3: #include \"cli/options.h\"  (cli is not below model)"
    ${fine} "//" "#include \"cli/options.h\"")
expect_fault(printer/sideways.cpp "printer/sideways.cpp:3: #include \"share/share.h\"  (share is not below printer)"
    ${fine} "//" "#include \"share/share.h\"")
expect_fault(cli/desktop.cc "cli/desktop.cc:3: #include \"model/model.h\"  (model is not below cli)"
    ${fine} "//" "#include \"model/model.h\"")
expect_fault(ui/fixture.cpp "ui/fixture.cpp:3: #include \"tests/model_test.h\"  (tests is on no floor)"
    ${fine} "//" "#include \"tests/model_test.h\"")
expect_fault(foo/deep/stray.cpp "foo/deep/stray.cpp: foo/ holds sources but is on no floor"
    "int stray;")
file(REMOVE_RECURSE "${tree}/foo")

# Every fault in a file is reported, not only the first.
expect_fault(model/twice.cpp "model/twice.cpp:2: #include \"ui/view.h\"  (ui stands above model)\n    model/twice.cpp:3: #include \"app/main.h\""
    ${fine} "#include \"ui/view.h\"" "#include \"app/main.h\"")

run_check(result output)
if(NOT result EQUAL 0)
    string(APPEND failures "\n  The clean tree failed the check after the faults were removed:\n${output}")
endif()

file(REMOVE_RECURSE "${tree}")
if(failures)
    message(FATAL_ERROR "The floors check missed:${failures}")
endif()
