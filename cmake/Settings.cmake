# Compiler and output settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
# Line tables are enough for a backtrace and cost little to build.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -fno-semantic-interposition -fno-math-errno)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

set(KORVEX_SANITIZERS "" CACHE STRING "The value of -fsanitize, if any")
if(KORVEX_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    # The sanitizers' instrumentation makes GCC's flow analysis see faults in the standard library.
    add_compile_options(-fsanitize=${KORVEX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${KORVEX_SANITIZERS})
endif()
add_link_options(LINKER:--no-undefined)

# Everything that a scene needs at run time: programs, plug-ins and generated data.
add_custom_target(studio ALL)
