# Cross build for 64-bit Windows with MinGW-w64 (posix threads), tests run under Wine.
# The engine and its tests alone:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DORBEK_BUILD_UI=OFF
# The whole program, with Qt and zimg built for MinGW-w64 (scripts/build-qt-mingw.sh prints the
# folders):
#   cmake ... -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         "-DORBEK_MINGW_PREFIXES=<qt folder>;<zimg folder>;<libarchive folder>"
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORBEK_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${ORBEK_MINGW_PREFIX}-gcc-posix ${ORBEK_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${ORBEK_MINGW_PREFIX}-g++-posix ${ORBEK_MINGW_PREFIX}-g++
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ORBEK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORBEK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Folders of libraries built for MinGW-w64 (Qt, zimg, libarchive), each with bin/, lib/,
# lib/pkgconfig/.
set(ORBEK_MINGW_PREFIXES "" CACHE STRING "Folders of MinGW-w64 libraries (Qt, zimg, libarchive)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORBEK_MINGW_PREFIXES)
# The folders where Windows finds the DLLs of the libraries and of the MinGW runtime when a test
# runs (Wine's program search path).
set(ORBEK_MINGW_DLL_DIRS "")

if(ORBEK_MINGW_PREFIXES)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ORBEK_MINGW_PREFIXES})
  list(APPEND CMAKE_PREFIX_PATH ${ORBEK_MINGW_PREFIXES})
  # Qt's host tools (moc, rcc, uic) are those of the installed Linux Qt of the same version.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
  set(pkg_dirs "")
  foreach(prefix ${ORBEK_MINGW_PREFIXES})
    list(APPEND pkg_dirs ${prefix}/lib/pkgconfig)
    list(APPEND ORBEK_MINGW_DLL_DIRS ${prefix}/bin)
  endforeach()
  string(REPLACE ";" ":" pkg_dirs "${pkg_dirs}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pkg_dirs}")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
  # Qt's DLLs link the C++ runtime as DLLs (libstdc++-6, libgcc_s_seh-1, libwinpthread-1), and the
  # programs share it with them.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                  OUTPUT_VARIABLE pthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(dll ${stdcxx_dll} ${pthread_dll})
    get_filename_component(dir ${dll} DIRECTORY)
    get_filename_component(dir ${dir} REALPATH)
    list(APPEND ORBEK_MINGW_DLL_DIRS ${dir})
  endforeach()
else()
  # The C and C++ runtimes and winpthread linked in: the programs need no DLL beside them.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# ctest (and test discovery) run the programs through Wine, in a prefix of the build folder's
# own, without a display and without Wine's debug chatter, the DLL folders above on the path.
find_program(ORBEK_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ORBEK_WINE)
  if(NOT ORBEK_WINEPREFIX)
    set(ORBEK_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  endif()
  string(REPLACE ";" ":" dll_dirs "${ORBEK_MINGW_DLL_DIRS}")
  # An empty element would drop out of the command, and the program would take its place.
  if(NOT dll_dirs)
    set(dll_dirs ":")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${ORBEK_WINE}
      ${ORBEK_WINEPREFIX} "${dll_dirs}")
endif()
