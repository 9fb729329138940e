# Compiles and links with the flags Debian builds its own packages with, as dpkg-buildflags gives
# them: fortified functions, the strong stack protector, read-only relocations bound at start
# (hardening=+all adds the immediate binding, which Debian's default leaves out), and source paths
# mapped to the project's folder, so that the binaries do not depend on where they were built.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(kalvex_debian_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

kalvex_debian_flags(CPPFLAGS preprocessor_flags)
kalvex_debian_flags(CXXFLAGS compiler_flags)
kalvex_debian_flags(LDFLAGS linker_flags)
list(JOIN preprocessor_flags " " shown_preprocessor_flags)
list(JOIN compiler_flags " " shown_compiler_flags)
list(JOIN linker_flags " " shown_linker_flags)
message(STATUS "Debian build flags: ${shown_preprocessor_flags} ${shown_compiler_flags}; linking: ${shown_linker_flags}")
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})
