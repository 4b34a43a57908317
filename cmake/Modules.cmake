# Shared helpers: one static library per module folder, one test executable per module.

# -Wrestrict: GCC 12 reports false overlaps in std::string at -O3.
set(CRASHGAME_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Wno-restrict -Werror)
if(CRASHGAME_SANITIZE)
  set(CRASHGAME_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${CRASHGAME_SAN_FLAGS})
  add_link_options(${CRASHGAME_SAN_FLAGS})
endif()

# crash_module(NAME <target> DIR <dir> [DEPS ...] [SYSTEM_INCLUDES ...])
# Globs every .cpp under DIR into one static library.
function(crash_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;SYSTEM_INCLUDES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(srcs)
    add_library(${M_NAME} STATIC ${srcs})
    target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${M_NAME} PRIVATE ${CRASHGAME_WARNINGS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  if(M_DEPS)
    if(srcs)
      target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
    else()
      target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
    endif()
  endif()
  if(M_SYSTEM_INCLUDES)
    target_include_directories(${M_NAME} SYSTEM PUBLIC ${M_SYSTEM_INCLUDES})
  endif()
endfunction()

# crash_test(NAME <target> DIR <dir> DEPS ...)
# One GoogleTest executable per module; every case becomes its own CTest test.
function(crash_test)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${T_NAME} ${srcs})
  target_compile_options(${T_NAME} PRIVATE ${CRASHGAME_WARNINGS})
  # Tests find shipped files (play scripts) from the checkout, not from __FILE__, which a compiler cache may make relative.
  target_compile_definitions(${T_NAME} PRIVATE CRASHGAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} crash_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  # The leak checker scans no thread-local storage: with glibc 2.36 its guess at the bounds of a loaded library's
  # thread-local block (the GL driver's, in window tests) reads the allocator's header as an address now and
  # then, and it crashes at exit ("Tracer caught signal 11"). Without that root it can only report more, never
  # less; the dynamic linker's own blocks are suppressed.
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
    ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
