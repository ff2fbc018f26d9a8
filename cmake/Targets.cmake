# One function for each kind of target. A target is made of all the sources of its folder.

# Adds the named folders of `parent`, or all of them, that hold a CMakeLists.txt.
function(korvex_add_folders parent)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders *)
    endif()
    foreach(folder ${folders})
        file(GLOB lists CONFIGURE_DEPENDS ${parent}/${folder}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH found)
            add_subdirectory(${found})
        endforeach()
    endforeach()
endfunction()

# korvex_library(NAME [PUBLIC libs...] [PRIVATE libs...]): a shared library or a plug-in.
# Its users see include/, or the folder itself where it has none.
function(korvex_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} SHARED ${sources})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
        target_include_directories(${name} PUBLIC include)
    else()
        target_include_directories(${name} PUBLIC .)
    endif()
    if(ARGN)
        target_link_libraries(${name} ${ARGN})
    endif()
    add_dependencies(studio ${name})
endfunction()

# korvex_test(NAME libs...): the program test-NAME from the folder's *.cpp.
# Suites whose name ends in "Window" need an X server and carry the label `window`.
function(korvex_test name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test-${name} ${sources})
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(test-${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest GTest::gtest_main)
    add_dependencies(test-${name} studio)
    set(common DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_PREFIX ${name}.)
    gtest_discover_tests(test-${name} ${common} TEST_FILTER "-*Window.*" PROPERTIES TIMEOUT 600)
    gtest_discover_tests(test-${name} ${common} TEST_FILTER "*Window.*" PROPERTIES TIMEOUT 900 LABELS window)
endfunction()

# korvex_benchmark(NAME libs...): the program bench-NAME from the folder's *.cpp.
function(korvex_benchmark name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(bench-${name} ${sources})
    set_target_properties(bench-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench-bin)
    target_link_libraries(bench-${name} PRIVATE ${ARGN} benchSupport)
    add_dependencies(bench-${name} studio)
endfunction()
