# Runs the round-trip benchmark on a page, saved once to a page and once to a style-sheet file, and
# compares what it wrote with what Save writes: the page with only its STYLE element's content
# changed, and the style sheet alone.
#
#   cmake -D PROGRAM=vellicor_round_trip -D FIXTURES=folder -D WORK=folder -P saves_a_page.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(saved IN ITEMS page.saved.html page.saved.css)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env VELLICOR_ROUND_TRIP_RUNS=1 "${PROGRAM}" "${FIXTURES}/page.html" "${WORK}/${saved}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE messages)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "saving to ${saved} failed (${status}): ${messages}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${FIXTURES}/${saved}" "${WORK}/${saved}"
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    file(READ "${WORK}/${saved}" written)
    message(FATAL_ERROR "${saved} is not as Save writes it:\n${written}")
  endif()
endforeach()
