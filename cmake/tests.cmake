enable_testing()

casebook_library(casebook_test_support FOLDERS tests/support)
target_link_libraries(casebook_test_support PUBLIC casebook_driver PkgConfig::testing)

casebook_program(casebook-bench tests/bench/*.cpp casebook_test_support PkgConfig::benchmark)

# Each folder of tests is compiled once and linked twice: into casebook-tests, and on request into a program of its own
# (tests-core, tests-ui, ...), which is quicker to build while working on one subsystem.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*_test.cpp)
list(TRANSFORM test_sources REPLACE "^tests/([^/]+)/.*" "\\1" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)

add_library(casebook_test_main OBJECT tests/support/main.cpp)
target_link_libraries(casebook_test_main PUBLIC casebook_platform PkgConfig::testing)
add_executable(casebook-tests)
target_link_libraries(casebook-tests PRIVATE casebook_test_main)

foreach(folder IN LISTS test_folders)
  set(sources ${test_sources})
  list(FILTER sources INCLUDE REGEX "^tests/${folder}/")
  add_library(${folder}_tests OBJECT ${sources})
  target_include_directories(${folder}_tests PRIVATE tests)
  if(folder STREQUAL "platform")
    set(tested casebook_platform)
  elseif(folder STREQUAL "engine")
    set(tested casebook_engine)
  elseif(folder MATCHES "^(pack|tools|content)$")
    set(tested casebook_test_support casebook_packlib)
  else()
    set(tested casebook_test_support)
  endif()
  target_link_libraries(${folder}_tests PUBLIC ${tested} PkgConfig::testing)
  add_executable(tests-${folder} EXCLUDE_FROM_ALL)
  target_link_libraries(tests-${folder} PRIVATE ${folder}_tests casebook_test_main)
  target_link_libraries(casebook-tests PRIVATE ${folder}_tests)
endforeach()

include(GoogleTest)
gtest_discover_tests(casebook-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME Window.OpensDrawsAndQuits COMMAND ${PROJECT_SOURCE_DIR}/tests/app/window_test.sh $<TARGET_FILE:casebook>)
add_test(NAME Install.StartsFromAnyFolderApartFromTheSaves COMMAND ${PROJECT_SOURCE_DIR}/tests/app/install_test.sh
         ${PROJECT_BINARY_DIR})
