# Each kind of input from outside has a feed, which hands one input to the code that reads it. fuzz_tests
# replays the seeds and every input that once failed; with DOSPELIN_FUZZ, each feed also becomes a libFuzzer
# program, build-fuzz/fuzz/NAME (see tools/fuzz).

# The console and the publisher's settings are read without Qt, so they are built here again rather than
# taking in the whole shell.
file(GLOB console_sources CONFIGURE_DEPENDS src/shell/console/*_commands.cpp src/shell/console/console_manager.cpp)
dospelin_sources(sources tests/fuzz/feeds)
add_library(fuzz_feeds STATIC ${sources} ${console_sources} src/shell/launcher/launcher_settings.cpp)
target_link_libraries(fuzz_feeds PUBLIC test_support mapservice PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(fuzz_feeds REUSE_FROM test_support)

add_executable(fuzz_tests tests/fuzz/replay_test.cpp)
set_target_properties(fuzz_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(fuzz_tests PRIVATE fuzz_feeds GTest::gmock_main)
gtest_discover_tests(fuzz_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

if(DOSPELIN_FUZZ)
    file(GLOB feeds RELATIVE ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus CONFIGURE_DEPENDS tests/fuzz/corpus/*)
    foreach(feed ${feeds})
        add_executable(fuzz_${feed} tests/fuzz/libfuzzer/fuzz_target.cpp)
        set_target_properties(fuzz_${feed} PROPERTIES OUTPUT_NAME ${feed}
                              RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
        target_compile_definitions(fuzz_${feed} PRIVATE DOSPELIN_FEED="${feed}")
        target_link_libraries(fuzz_${feed} PRIVATE fuzz_feeds)
        target_link_options(fuzz_${feed} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()
