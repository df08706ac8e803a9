# Runs at install time (install(CODE) of cmake/install.cmake) with CMAKE_INSTALL_PREFIX and DESTDIR
# as given then. Places the tool links beside the program and writes its launcher.
#   ORBEK_PROGRAM_DIR  the program's folder under the prefix     ORBEK_PROGRAM  its file name
#   ORBEK_LAUNCHER     the launcher under the prefix             ORBEK_TOOL_LINKS  name=target ...
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(root "$ENV{DESTDIR}")
set(dir "${prefix}/${ORBEK_PROGRAM_DIR}")
file(MAKE_DIRECTORY "${root}${dir}")

foreach(entry IN LISTS ORBEK_TOOL_LINKS)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} name)
  math(EXPR eq "${eq} + 1")
  string(SUBSTRING "${entry}" ${eq} -1 target)
  # Inside /usr the links are relative, as Debian's policy asks for links within one top-level
  # folder; under any other prefix they name the tool by its absolute path.
  set(value "${target}")
  if(prefix STREQUAL "/usr" AND target MATCHES "^/usr/")
    file(RELATIVE_PATH value "${dir}" "${target}")
  endif()
  set(link "${root}${dir}/${name}")
  message(STATUS "Installing: ${link} -> ${value}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${value}" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${dir}/${name}")  # as CMake records: no DESTDIR
endforeach()

# The launcher starts the program by its full path, which is where the program looks for the tools.
set(launcher "${root}${prefix}/${ORBEK_LAUNCHER}")
string(REPLACE "'" "'\\''" quoted "${dir}/${ORBEK_PROGRAM}")
message(STATUS "Installing: ${launcher}")
get_filename_component(launcher_dir "${launcher}" DIRECTORY)
file(MAKE_DIRECTORY "${launcher_dir}")
file(WRITE "${launcher}" "#!/bin/sh\nexec '${quoted}' \"$@\"\n")
file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/${ORBEK_LAUNCHER}")
