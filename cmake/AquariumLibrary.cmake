# aquarium_library(<folder> DEPS <targets...>)
# Builds src/<folder>/**.cpp into the static library aq_<folder>. Sources are globbed so that
# adding a file needs no CMake edit; a main.cpp is an executable's own and left out. A folder
# that has no sources yet makes no library; its dependencies pass through to whoever names it,
# so the layering can be written down once.
define_property(GLOBAL PROPERTY AQUARIUM_LIBRARIES BRIEF_DOCS "aq_ libraries" FULL_DOCS "aq_ libraries")
set_property(GLOBAL PROPERTY AQUARIUM_LIBRARIES "")

function(aquarium_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(resolved "")
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^aq_" AND NOT TARGET ${dep})
      get_property(passed GLOBAL PROPERTY AQUARIUM_PASS_${dep})
      list(APPEND resolved ${passed})
    else()
      list(APPEND resolved ${dep})
    endif()
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set_property(GLOBAL PROPERTY AQUARIUM_PASS_aq_${folder} "${resolved}")
    return()
  endif()

  add_library(aq_${folder} STATIC ${sources})
  target_include_directories(aq_${folder} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(aq_${folder} PUBLIC ${resolved})
  set_property(GLOBAL APPEND PROPERTY AQUARIUM_LIBRARIES aq_${folder})
endfunction()

# aquarium_test_folder(<folder>): tests/<folder>/*.cpp become the test program test_<folder>,
# linked with every game library; skipped while the folder is empty.
function(aquarium_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY AQUARIUM_LIBRARIES)
  add_executable(test_${folder} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/test_environment.cpp"
    "${CMAKE_SOURCE_DIR}/tests/support/screen_text_check.cpp" "${CMAKE_SOURCE_DIR}/tests/support/picture_fit_check.cpp"
    "${CMAKE_SOURCE_DIR}/tests/support/game_screen_host.cpp")
  target_include_directories(test_${folder} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(test_${folder} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${folder} PRIVATE AQUARIUM_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    AQUARIUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(test_${folder} DISCOVERY_TIMEOUT 60)
endfunction()
