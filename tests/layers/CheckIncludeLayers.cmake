# The folders of src/ are layers: a file includes only its own folder and the folders before it.
# cli and plot never include each other, and nothing includes ui or cli. Inside ui, a window's
# folder (src/ui/<window>/) includes its own files and the shared folders named in
# UI_SHARED_FOLDERS, never another window's folder nor the top of ui, which puts the windows together.
#
#   cmake -DSOURCE_DIR=<src> [-DUI_SHARED_FOLDERS=a;b] [-DEXPECTED=<file>] -P CheckIncludeLayers.cmake
#
# Fails with the list of includes that break the order, and on a folder of src/ that has no place
# in the order (its includes could not be checked). With EXPECTED (a file of lines
# "<file> -> <included>" and "<folder>/ is not in the order"), succeeds exactly when the breaches
# found are those lines.

cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(layers calc files cores analysis advise pfc plot cli ui)
# Pairs that the order alone would allow.
set(forbidden "cli>plot" "ui>cli")

# A path under src/ in its parts: the folder, the subfolder (empty for a file of the folder itself),
# and the folder's place among the layers (-1: none of them).
function(path_parts path prefix)
  string(REPLACE "/" ";" parts "${path}")
  list(LENGTH parts depth)
  set(folder "")
  set(subfolder "")
  if(depth GREATER 1)
    list(GET parts 0 folder)
  endif()
  if(depth GREATER 2)
    list(GET parts 1 subfolder)
  endif()
  list(FIND layers "${folder}" index)
  set(${prefix}_folder "${folder}" PARENT_SCOPE)
  set(${prefix}_subfolder "${subfolder}" PARENT_SCOPE)
  set(${prefix}_layer ${index} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(breaches "")

# Every folder of the tree must have its place, or a new one would be skipped without a word.
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(SORT entries)
set(unknown "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry IN_LIST layers)
    list(APPEND unknown "${entry}")
    list(APPEND breaches "${entry}/ is not in the order")
  endif()
endforeach()
foreach(source IN LISTS sources)
  path_parts("${source}" own)
  if(own_layer EQUAL -1)
    continue()
  endif()
  set(window "")
  if(own_folder STREQUAL "ui")
    set(window "${own_subfolder}")
  endif()

  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    path_parts("${included}" target)
    if(target_layer EQUAL -1)
      continue()
    endif()
    set(breach FALSE)
    if(target_layer GREATER own_layer OR "${own_folder}>${target_folder}" IN_LIST forbidden)
      set(breach TRUE)
    elseif(NOT window STREQUAL "" AND target_folder STREQUAL "ui")
      # A window's folder: its own files and the shared folders only.
      if(NOT target_subfolder STREQUAL window AND NOT target_subfolder IN_LIST UI_SHARED_FOLDERS)
        set(breach TRUE)
      endif()
    endif()
    if(breach)
      list(APPEND breaches "${source} -> ${included}")
    endif()
  endforeach()
endforeach()

if(DEFINED EXPECTED)
  file(STRINGS ${EXPECTED} expected)
  list(SORT expected)
  list(SORT breaches)
  if(NOT expected STREQUAL breaches)
    string(REPLACE ";" "\n  " found "${breaches}")
    string(REPLACE ";" "\n  " wanted "${expected}")
    message(FATAL_ERROR "The check found:\n  ${found}\nwhere these were planted:\n  ${wanted}")
  endif()
  list(LENGTH breaches count)
  message(STATUS "The check finds the ${count} planted breaches and nothing else.")
  return()
endif()

if(NOT unknown STREQUAL "")
  string(REPLACE ";" ", " named "${unknown}")
  string(REPLACE ";" ", " order "${layers}")
  message(FATAL_ERROR "src/ holds folders that are not in the order of the layers: ${named}. Add each "
                      "to `set(layers ...)` in ${CMAKE_CURRENT_LIST_FILE} at its place among "
                      "${order} (after every folder it includes, before every folder that includes it), "
                      "and to the order written in README.md.")
endif()
if(NOT breaches STREQUAL "")
  string(REPLACE ";" "\n  " found "${breaches}")
  message(FATAL_ERROR "These includes break the order of the folders (${layers}; cli and plot never "
                      "include each other; a ui window's folder includes only itself and ${UI_SHARED_FOLDERS}):\n  ${found}")
endif()
list(LENGTH sources count)
message(STATUS "The ${count} files of src/ keep the order of the folders.")
