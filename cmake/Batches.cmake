# Most of a build's time goes into reading the same headers. The sanitizer builds, which are made whole and seldom,
# read them far less often: the program's sources are compiled in batches, and the tests share a precompiled header.
# So the names that are private to a file must differ within a floor.
option(ORVIK_BATCHES "Build quickly from nothing, at the cost of rebuilding more after a change" OFF)

if(ORVIK_BATCHES AND ORVIK_TESTS)
    # Some libraries define this, and a precompiled header only fits where it is the same.
    add_compile_definitions(_REENTRANT)
    file(CONFIGURE OUTPUT test_headers.cpp CONTENT "")
    add_library(test_headers OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/test_headers.cpp)
    target_link_libraries(test_headers PRIVATE ground GTest::gmock)
    target_precompile_headers(test_headers PRIVATE <chrono> <deque> <filesystem> <mutex> <thread> <fmt/format.h>
                              <gmock/gmock.h> <platform/engine/scene/Behaviour.h> <platform/engine/scene/Fields.h>)
endif()

function(speed_up target)
    if(NOT ORVIK_BATCHES)
        return()
    elseif(target MATCHES "_(tests|support)$")
        target_precompile_headers(${target} REUSE_FROM test_headers)
    else()
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()
