# Lists the tests of a GoogleTest executable and writes one ctest entry per
# source file, running that file's tests in one process: the window tests then
# start an application once a file rather than once a test. Death tests still
# get a child process of their own from GoogleTest.
#
# cmake -D EXE=... -D PREFIX=... -D SOURCE_DIR=... -D WORKING_DIR=...
#       -D TIMEOUT=... -D OUTPUT=... -P group_tests.cmake

set(listing "${OUTPUT}.json")
file(REMOVE "${listing}")
execute_process(
  COMMAND "${EXE}" --gtest_list_tests "--gtest_output=json:${listing}"
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 60
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
  message(FATAL_ERROR "Listing the tests of ${EXE} failed (${result}):\n${output}")
endif()
file(READ "${listing}" json)

# file -> suites it holds; suite -> its files; suite and file -> its tests.
set(files "")
# (foreach RANGE counts down when its end is below its start: lists instead.)
function(indices count out)
  set(list "")
  set(k 0)
  while(k LESS count)
    list(APPEND list ${k})
    math(EXPR k "${k} + 1")
  endwhile()
  set(${out} "${list}" PARENT_SCOPE)
endfunction()

string(JSON suites LENGTH "${json}" testsuites)
indices(${suites} suite_indices)
foreach(i IN LISTS suite_indices)
  string(JSON suite GET "${json}" testsuites ${i} name)
  string(JSON tests LENGTH "${json}" testsuites ${i} testsuite)
  indices(${tests} test_indices)
  foreach(j IN LISTS test_indices)
    string(JSON name GET "${json}" testsuites ${i} testsuite ${j} name)
    string(JSON source GET "${json}" testsuites ${i} testsuite ${j} file)
    string(MD5 key "${source}")
    if(NOT DEFINED file_${key})
      set(file_${key} "${source}")
      list(APPEND files ${key})
    endif()
    if(NOT DEFINED tests_${key}_${i})
      list(APPEND suites_${key} ${i})
      list(APPEND files_of_suite_${i} ${key})
    endif()
    list(APPEND tests_${key}_${i} "${suite}.${name}")
  endforeach()
  set(suite_name_${i} "${suite}")
endforeach()

set(script "")
foreach(key IN LISTS files)
  # Whole suites where the file holds all of the suite, single tests otherwise.
  set(filter "")
  foreach(i IN LISTS suites_${key})
    list(LENGTH files_of_suite_${i} shared)
    if(shared EQUAL 1)
      list(APPEND filter "${suite_name_${i}}.*")
    else()
      list(APPEND filter ${tests_${key}_${i}})
    endif()
  endforeach()
  list(JOIN filter ":" filter)

  # Named after the file: gui.table/sound/music_gui_test for
  # tests/table/sound/music_gui_test.cpp.
  file(RELATIVE_PATH name "${SOURCE_DIR}/tests" "${file_${key}}")
  if(name MATCHES "^\\.\\./")
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file_${key}}")
  endif()
  string(REGEX REPLACE "\\.[^./]*$" "" name "${name}")
  set(name "${PREFIX}${name}")

  string(APPEND script
    "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES"
    " WORKING_DIRECTORY [==[${WORKING_DIR}]==] TIMEOUT ${TIMEOUT})\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
