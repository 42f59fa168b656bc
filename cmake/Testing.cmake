find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

# Test code is compiled without optimisation: it builds three times faster, and the time goes into the game.
dospelin_sources(sources ${CMAKE_SOURCE_DIR}/tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC rules GTest::gmock)
target_compile_options(test_support PUBLIC -O0)
target_precompile_headers(test_support PRIVATE ${DOSPELIN_COMMON_HEADERS} <gmock/gmock.h>)
# The fuzzing build reads the main build's data instead of making its own.
if(NOT DOSPELIN_FUZZ)
    add_dependencies(test_support content)
endif()

# dospelin_tests(FOLDER [LIBRARY...]): tests/FOLDER becomes the program build/tests/FOLDER_tests.
function(dospelin_tests folder)
    dospelin_sources(sources ${CMAKE_SOURCE_DIR}/tests/${folder})
    if(NOT sources)
        return()
    endif()
    set(target ${folder}_tests)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE test_support ${ARGN} GTest::gmock_main)
    if(NOT ARGN)
        target_precompile_headers(${target} REUSE_FROM test_support)
    endif()
    # Qt and the software GL driver leak at exit, so leaks are looked for only where there is no window.
    if(DOSPELIN_SANITIZE AND ARGN MATCHES "screen_support|platform|Qt6")
        set(properties PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# The code asks only for texts, pictures and sounds that the build makes, and the credits name what it uses.
add_test(NAME Content.References COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check_content.py
         --source ${CMAKE_SOURCE_DIR} --data ${DOSPELIN_DATA})
add_test(NAME Content.Tools
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/content/content_tools_test.py)
