# A benchmark of the whole window: `name`.cpp built against the display's libraries, and a
# target run_`name` that runs it offscreen on the built data tree with the serial lines
# pointing at devices that do not exist.
function(ddu_window_bench name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ddu_ui benchmark::benchmark)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    target_compile_options(${name} PRIVATE -Wno-trigraphs)
    add_custom_target(run_${name}
        COMMAND ${CMAKE_COMMAND} -E env ${DDU_OFFSCREEN_ENV} $<TARGET_FILE:${name}>
        DEPENDS ${name} ddu_data
        USES_TERMINAL)
endfunction()
