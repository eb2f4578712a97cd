# ddu_add_test(<name> SOURCES <files...> LIBS <targets...> [SANITIZE] [THREADS] [SOAK]
#              [TIMEOUT <s>])
# Adds a QtTest program run by CTest. SANITIZE labels the test "san" (run in the
# AddressSanitizer build), THREADS labels it "threads" (run in the ThreadSanitizer build).
# SOAK marks a test that runs for DDU_SOAK_SECONDS: CTest starts it before the others, so
# that a stage does not end with it running alone.
# The sanitizer builds compile only what they run: the target `tests_san` builds the tests
# labelled san, `tests_threads` those labelled threads, `san_tests` both.
# What every test and window benchmark runs with: the offscreen display on the built data
# tree, and serial lines that point at devices that do not exist.
set(DDU_OFFSCREEN_ENV
    QT_QPA_PLATFORM=offscreen QT_FONT_DPI=72
    DDU_HOME=${DDU_DATA_DIR} DDU_BIN_DIR=${CMAKE_BINARY_DIR}/fakebin
    DDU_SIU_DEVICE=${CMAKE_BINARY_DIR}/no-device/siu
    DDU_KEYPAD_DEVICE=${CMAKE_BINARY_DIR}/no-device/keypad
    DDU_TOUCH_DEVICE=${CMAKE_BINARY_DIR}/no-device/touch)
foreach(target san_tests tests_san tests_threads)
    add_custom_target(${target})
endforeach()
add_dependencies(san_tests ddu_data)

# A test's own code is not what it measures: unoptimised, it compiles in half the time.
# Most of the rest is parsing Qt's test and widget headers, so the tests on the screen
# library reuse one precompiled header of them, and the tests of the bus and its
# controller another, of Qt's test headers and the bus's declarations of its thousands
# of signals. The bus tests include <QTest>, not the module header <QtTest>: its inline
# code of all of Qt Core adds a second and a half to every file, precompiled or not.
# One header serves every test folder because the folder-dependent definitions for
# QFINDTESTDATA, which no test uses, are dropped. A test loads a header only when it is
# compiled with the same definitions, so every bus test links the same libraries.
set(DDU_TEST_FLAGS -O0 -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
# ddu_test_pch(<target> LIBS <libraries...> HEADERS <headers...>): a precompiled header of
# the headers, compiled with the libraries' flags, for tests to reuse.
function(ddu_test_pch target)
    cmake_parse_arguments(P "" "" "LIBS;HEADERS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/${target}.cpp)
    file(WRITE ${source} "// Compiles a precompiled header that tests reuse.\n")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(${target} PRIVATE ${P_LIBS})
    target_compile_options(${target} PRIVATE ${DDU_TEST_FLAGS})
    target_precompile_headers(${target} PRIVATE ${P_HEADERS})
endfunction()

ddu_test_pch(ddu_ui_test_pch LIBS Qt6::Test ddu_ui HEADERS
    <QTest> <QSignalSpy> <QApplication> <QMainWindow> <QLabel> <QTableWidget> <QHeaderView>
    <QAbstractButton> <QPushButton> <QGroupBox> <QScrollBar> <QLCDNumber> <QStyleFactory>
    <QDir> <QFile> <QFileInfo> <QTemporaryDir> <QTimer> <QRegularExpression>
    <algorithm> <functional> <memory> <vector>)
set(DDU_BUS_TEST_LIBS Qt6::Test ddu_bus mvbc_emulator ddu_test_harness)
ddu_test_pch(ddu_bus_test_pch LIBS ${DDU_BUS_TEST_LIBS} HEADERS
    <QTest> <QCoreApplication> <QHash> <QVector> <QElapsedTimer> <QTemporaryDir> <QFile>
    <bus_shared.h> <lmvf.h> <lmvf_ext.h> <mvbvar_ext.h> <mvb_thread.h> <mvb_startup.h>
    <mvbc.h> <mvbc_emulator.h> <mvb_monitor.h> <store_lock.h>
    <atomic> <functional> <memory>)

# ddu_use_bus_test_pch(<target>): gives a bus test's code, program or library, the
# libraries and flags of the bus tests' precompiled header, and the header.
function(ddu_use_bus_test_pch target)
    target_link_libraries(${target} PRIVATE ${DDU_BUS_TEST_LIBS})
    target_compile_options(${target} PRIVATE ${DDU_TEST_FLAGS})
    ddu_reuse_test_pch(${target} ddu_bus_test_pch)
endfunction()

# ddu_reuse_test_pch(<target> <header target>): the target's own files load the header.
# Its file of meta-object code does not: with every test's meta-object code included by
# the test's own file it is empty, and the inline code of the header would cost it
# seconds.
function(ddu_reuse_test_pch target pch)
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(ddu_add_test name)
    cmake_parse_arguments(T "SANITIZE;THREADS;SOAK" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_compile_options(${name} PRIVATE ${DDU_TEST_FLAGS})
    if(ddu_ui IN_LIST T_LIBS)
        ddu_reuse_test_pch(${name} ddu_ui_test_pch)
    elseif(ddu_bus IN_LIST T_LIBS OR mvbc_emulator IN_LIST T_LIBS)
        ddu_use_bus_test_pch(${name})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(labels "")
    if(T_SANITIZE)
        list(APPEND labels san)
        add_dependencies(tests_san ${name})
    endif()
    if(T_THREADS)
        list(APPEND labels threads)
        add_dependencies(tests_threads ${name})
    endif()
    if(T_SANITIZE OR T_THREADS)
        add_dependencies(san_tests ${name})
        set_property(GLOBAL APPEND PROPERTY DDU_SANITIZER_TESTS ${name})
    endif()
    if(T_SOAK)
        set_tests_properties(${name} PROPERTIES COST 1000)
    endif()
    # The limit for a program that hangs, never for a slow one: under the sanitizers on
    # two busy cores a test program runs up to ten times as long as alone.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 900)
    endif()
    # die_after_fork=0: Qt starts a command with a vfork-style clone that shares the
    # caller's memory, so ThreadSanitizer's after-fork state of the child lands in the
    # caller, and without it the program stops at its next thread start. The child only
    # execs. The price: the thread that started a command goes unchecked for the rest of
    # the run, so a thread test must not run commands before its threads meet.
    set_tests_properties(${name} PROPERTIES
        LABELS "${labels}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${DDU_OFFSCREEN_ENV};TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1 die_after_fork=0;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1 halt_on_error=1")
endfunction()

# What the tests read besides their programs (data tree, pictures, catalogues, fakes) is
# added to `san_tests`; the targets of each sanitizer build get it too. Called once, after
# every folder has been added.
function(ddu_share_test_inputs)
    get_property(tests GLOBAL PROPERTY DDU_SANITIZER_TESTS)
    get_property(inputs TARGET san_tests PROPERTY MANUALLY_ADDED_DEPENDENCIES)
    list(REMOVE_ITEM inputs ${tests})
    if(inputs)
        add_dependencies(tests_san ${inputs})
        add_dependencies(tests_threads ${inputs})
    endif()
endfunction()
