# Installs the manual pages, run by `cmake --install` and by CPack. It runs at install time because
# only then is the prefix known for certain (`cmake --install --prefix` overrides the configured
# one), and the pages name the folder of the shipped files under it.
cmake_path(ABSOLUTE_PATH KALVEX_SHIPPED_INSTALL_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  OUTPUT_VARIABLE KALVEX_SHIPPED_DIR)
cmake_path(ABSOLUTE_PATH KALVEX_MAN_INSTALL_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  OUTPUT_VARIABLE man_dir)

file(MAKE_DIRECTORY "${KALVEX_MAN_WORK_DIR}")
set(compressed_pages)
foreach(page IN LISTS KALVEX_MAN_PAGES)
  configure_file("${KALVEX_MAN_SOURCE_DIR}/${page}.in" "${KALVEX_MAN_WORK_DIR}/${page}" @ONLY)
  # Without a name or a date in the header (-n), the same page compresses to the same bytes.
  execute_process(COMMAND gzip -9 -n -c "${KALVEX_MAN_WORK_DIR}/${page}"
    OUTPUT_FILE "${KALVEX_MAN_WORK_DIR}/${page}.gz"
    COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND compressed_pages "${KALVEX_MAN_WORK_DIR}/${page}.gz")
endforeach()
file(INSTALL DESTINATION "${man_dir}" TYPE FILE FILES ${compressed_pages})
