# Run by CTest as it starts: registers one test per GoogleTest suite of EXECUTABLE, run as
# "EXECUTABLE --gtest_filter=Suite.*". A process per suite rather than per test: starting a
# sanitized executable, and a QApplication in it, costs more than most tests.
# Set before including: EXECUTABLE, WORKING_DIRECTORY, ENVIRONMENT.
if(NOT EXISTS "${EXECUTABLE}")
  get_filename_component(missing "${EXECUTABLE}" NAME)
  add_test("${missing}_NOT_BUILT" "${missing}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()
# Parameters printed after a test may hold list separators; only the suites' lines matter.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # "Suite." or "Prefix/Suite.  # TypeParam = ...", the suite's tests indented below it.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "(^|/)DISABLED_")
      continue()
    endif()
    add_test("${suite}" "${EXECUTABLE}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                                               ENVIRONMENT "${ENVIRONMENT}")
  endif()
endforeach()
