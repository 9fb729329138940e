# Runs lupdate over the sources into a copy of the translation and fails on any text left without
# its English (unfinished) or kept for a text the sources no longer hold (obsolete, vanished).
file(COPY_FILE ${TS_FILE} ${WORK_FILE})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCE_DIR} -ts ${WORK_FILE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ ${WORK_FILE} text)
set(faults "")
foreach(kind unfinished obsolete vanished)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"${kind}\"" found "${text}")
  foreach(entry IN LISTS found)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND faults "${kind}: ${source}\n")
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "The English translation i18n/kalvex_en.ts is not up to date with the sources "
                      "(cmake --build --preset default --target update_translations, then translate):\n${faults}")
endif()
message(STATUS "Every text has its English translation.")
