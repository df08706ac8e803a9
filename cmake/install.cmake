# Installing on Linux (cmake --install) and the .deb packages (scripts/package-linux.sh).
#
# Each program gets a folder of its own, <prefix>/lib/orbek-<ed>/, holding the program and links
# to the system's yt-dlp, ffmpeg and ffprobe under the names the program looks for beside itself.
# <prefix>/bin/orbek-<ed> starts it by that full path: started by a bare name, the program would
# look for its tools in the current folder. A folder per program (rather than one shared
# lib/orbek/) means no file belongs to both packages, so either installs and removes on its own.
# Install one program with `cmake --install <build> --component nx` (or ks).
if(WIN32 OR APPLE OR NOT ORBEK_BUILD_UI)
  return()
endif()

include(GNUInstallDirs)

set(ORBEK_HOMEPAGE "https://github.com/orbek/orbek" CACHE STRING
    "The project's public page, named in the AppStream data and the packages")
set(ORBEK_SCREENSHOTS_URL "https://raw.githubusercontent.com/orbek/orbek/main/docs" CACHE STRING
    "Where the README's screenshots (docs/*.png) are published, for the AppStream data")
# Desktop entries, icons and AppStream data are named by the application id.
set(ORBEK_APP_ID_PREFIX "io.github.orbek" CACHE STRING "Reverse-DNS prefix of the application ids")
set(ORBEK_PACKAGE_MAINTAINER "ORBEK maintainers <maintainers@users.noreply.c-seed-4f50c67d.example>"
    CACHE STRING "Maintainer named in the .deb packages")
set(ORBEK_INSTALL_PROGRAMS_DIR "lib" CACHE STRING
    "Folder under the prefix that holds each program's own folder (lib/orbek-nx, lib/orbek-ks)")
set(ORBEK_SYSTEM_YT_DLP /usr/bin/yt-dlp CACHE FILEPATH "yt-dlp the installed programs use")
set(ORBEK_SYSTEM_FFMPEG /usr/bin/ffmpeg CACHE FILEPATH "ffmpeg the installed programs use")
set(ORBEK_SYSTEM_FFPROBE /usr/bin/ffprobe CACHE FILEPATH "ffprobe the installed programs use")

set(ORBEK_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ORBEK_ICON_SIZES 16 22 24 32 48 64 128 256)

function(orbek_install_edition ed)
  string(TOUPPER ${ed} ED)
  orbek_read_edition_info(${ed})
  set(ORBEK_EDITION ${ed})
  set(ORBEK_APP_NAME "${ORBEK_${ed}_APP_NAME}")
  set(ORBEK_VERSION "${ORBEK_${ed}_VERSION}")
  set(ORBEK_APP_ID "${ORBEK_APP_ID_PREFIX}.Orbek${ED}")
  set(ORBEK_LAUNCHER orbek-${ed})
  set(program_dir "${ORBEK_INSTALL_PROGRAMS_DIR}/orbek-${ed}")
  set(ORBEK_PROGRAM_PATH "${CMAKE_INSTALL_PREFIX}/${program_dir}/orbek_${ed}")
  # Qt names the window's X11 class after the application name.
  set(ORBEK_WM_CLASS "${ORBEK_APP_NAME}")
  set(ORBEK_MAN_NAME "orbek\\-${ed}")
  set(ORBEK_MAN_TITLE "ORBEK\\-${ED}")
  # The AppStream description's paragraph on the edition, in each language the data speaks.
  if(ed STREQUAL "nx")
    set(ORBEK_EDITION_TEXT "ORBEK NX takes cookies from the browser of your choice, and its
Show in Folder opens the file manager with the downloaded file selected.")
    set(ORBEK_EDITION_TEXT_DE "ORBEK NX übernimmt die Cookies aus dem Browser Ihrer Wahl, und
„Im Ordner zeigen“ öffnet den Dateimanager und markiert darin die heruntergeladene Datei.")
    set(ORBEK_EDITION_TEXT_ES "ORBEK NX toma las cookies del navegador que usted elija, y su
«Mostrar en la carpeta» abre el gestor de archivos con el archivo descargado seleccionado.")
    set(ORBEK_EDITION_TEXT_FR "ORBEK NX prend les cookies du navigateur de votre choix, et son
« Afficher dans le dossier » ouvre le gestionnaire de fichiers avec le fichier téléchargé
sélectionné.")
    set(ORBEK_EDITION_TEXT_PT_BR "O ORBEK NX usa os cookies do navegador que você escolher, e o
seu “Mostrar na pasta” abre o gerenciador de arquivos com o arquivo baixado selecionado.")
    set(ORBEK_EDITION_TEXT_RU "ORBEK NX берёт файлы cookie из браузера по вашему выбору, а его
«Показать в папке» открывает файловый менеджер с выделенным скачанным файлом.")
    set(ORBEK_EDITION_TEXT_ZH_CN "ORBEK NX 从你选择的浏览器读取
Cookie，它的“在文件夹中显示”会打开文件管理器并选中下载的文件。")
  else()
    set(ORBEK_EDITION_TEXT "ORBEK KS takes cookies from Firefox, and it tells in a box where
each finished download was saved.")
    set(ORBEK_EDITION_TEXT_DE "ORBEK KS übernimmt die Cookies aus Firefox und zeigt nach jedem
fertigen Download in einem Meldungsfenster, wo er gespeichert wurde.")
    set(ORBEK_EDITION_TEXT_ES "ORBEK KS toma las cookies de Firefox e indica en un cuadro de
diálogo dónde se guardó cada descarga terminada.")
    set(ORBEK_EDITION_TEXT_FR "ORBEK KS prend les cookies de Firefox et indique dans une boîte de
dialogue où chaque téléchargement terminé a été enregistré.")
    set(ORBEK_EDITION_TEXT_PT_BR "O ORBEK KS usa os cookies do Firefox e informa numa caixa de
diálogo onde cada download concluído foi salvo.")
    set(ORBEK_EDITION_TEXT_RU "ORBEK KS берёт файлы cookie из Firefox и в окне сообщения
показывает, куда сохранена каждая завершённая загрузка.")
    set(ORBEK_EDITION_TEXT_ZH_CN "ORBEK KS 从 Firefox 读取
Cookie，并在每次下载完成后用对话框告诉你文件保存在哪里。")
  endif()

  # The program names its desktop entry (for the taskbar's progress, the notices' icon and the
  # Wayland application id).
  target_compile_definitions(orbek_${ed} PRIVATE ORBEK_DESKTOP_FILE_NAME="${ORBEK_APP_ID}")
  install(TARGETS orbek_${ed} RUNTIME DESTINATION ${program_dir} COMPONENT ${ed})
  # The fetch module in the program's modules folder, where it looks for it
  # (ui/fetch/module_fetcher.h): a copy for each program, so that the packages share no file.
  # One folder down, since a shared object right in a folder under lib/ has the package run
  # ldconfig. Loaded, never run.
  install(TARGETS orbek_fetch_module LIBRARY DESTINATION ${program_dir}/modules COMPONENT ${ed}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # Made when installing, with the prefix given then (cmake --install --prefix).
  install(CODE "
    set(ORBEK_PROGRAM_DIR \"${program_dir}\")
    set(ORBEK_PROGRAM orbek_${ed})
    set(ORBEK_LAUNCHER \"${CMAKE_INSTALL_BINDIR}/${ORBEK_LAUNCHER}\")
    set(ORBEK_TOOL_LINKS \"yt-dlp.exe=${ORBEK_SYSTEM_YT_DLP}\" \"ffmpeg.exe=${ORBEK_SYSTEM_FFMPEG}\"
        \"ffmpeg=${ORBEK_SYSTEM_FFMPEG}\" \"ffprobe=${ORBEK_SYSTEM_FFPROBE}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/install_program_links.cmake\")"
    COMPONENT ${ed})

  set(out ${CMAKE_BINARY_DIR}/packaging/${ed})
  configure_file(${ORBEK_PACKAGING_DIR}/linux/orbek.desktop.in ${out}/${ORBEK_APP_ID}.desktop @ONLY)
  configure_file(${ORBEK_PACKAGING_DIR}/linux/orbek.metainfo.xml.in
                 ${out}/${ORBEK_APP_ID}.metainfo.xml @ONLY)
  configure_file(${ORBEK_PACKAGING_DIR}/linux/orbek.1.in ${out}/${ORBEK_LAUNCHER}.1 @ONLY)
  # A Debian changelog of one entry for this version; its date follows SOURCE_DATE_EPOCH.
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  file(WRITE ${out}/changelog
       "${ORBEK_LAUNCHER} (${ORBEK_VERSION}) unstable; urgency=medium\n\n"
       "  * ${ORBEK_APP_NAME} ${ORBEK_VERSION}.\n\n"
       " -- ${ORBEK_PACKAGE_MAINTAINER}  ${date}\n")
  # Man pages and changelogs are installed compressed, without a time stamp in the header.
  add_custom_command(
    OUTPUT ${out}/${ORBEK_LAUNCHER}.1.gz ${out}/changelog.gz
    COMMAND gzip -9nkf ${out}/${ORBEK_LAUNCHER}.1 ${out}/changelog
    DEPENDS ${out}/${ORBEK_LAUNCHER}.1 ${out}/changelog
    VERBATIM)
  add_custom_target(orbek_${ed}_packaging_files ALL
                    DEPENDS ${out}/${ORBEK_LAUNCHER}.1.gz ${out}/changelog.gz)

  install(FILES ${out}/${ORBEK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT ${ed})
  install(FILES ${out}/${ORBEK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT ${ed})
  install(FILES ${out}/${ORBEK_LAUNCHER}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT ${ed})
  install(FILES ${out}/changelog.gz ${ORBEK_PACKAGING_DIR}/linux/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ORBEK_LAUNCHER} COMPONENT ${ed})
  install(FILES ${ORBEK_PACKAGING_DIR}/icons/orbek.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ORBEK_APP_ID}.svg COMPONENT ${ed})
  foreach(size IN LISTS ORBEK_ICON_SIZES)
    install(FILES ${ORBEK_PACKAGING_DIR}/icons/orbek-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ORBEK_APP_ID}.png COMPONENT ${ed})
  endforeach()

  # The package of this program (cpack -D ORBEK_PACKAGE=<ed>, see cmake/cpack_edition.cmake).
  set(CPACK_DEBIAN_${ED}_PACKAGE_NAME ${ORBEK_LAUNCHER} PARENT_SCOPE)
  set(CPACK_DEBIAN_${ED}_FILE_NAME DEB-DEFAULT PARENT_SCOPE)
  set(CPACK_COMPONENT_${ED}_DISPLAY_NAME "${ORBEK_APP_NAME}" PARENT_SCOPE)
  # The first line is the synopsis; CPack indents the rest and marks the empty line.
  set(CPACK_DEBIAN_${ED}_DESCRIPTION
      "YouTube video and audio downloader driving yt-dlp (edition ${ED})
${ORBEK_APP_NAME} downloads a YouTube video, or only its audio, by running
yt-dlp, which uses ffmpeg. Paste a link, choose video or audio and a maximum
quality, and press Download; finished files gather in a gallery of recent
downloads with their thumbnails.

${ORBEK_EDITION_TEXT}" PARENT_SCOPE)
  set(ORBEK_${ed}_VERSION "${ORBEK_VERSION}" PARENT_SCOPE)
endfunction()

orbek_install_edition(nx)
orbek_install_edition(ks)

# ---- .deb packages --------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbek)
set(CPACK_PACKAGE_VENDOR "The ORBEK developers")
set(CPACK_PACKAGE_CONTACT "${ORBEK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ORBEK_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install step sees the real prefix (/usr) and the staging root as DESTDIR, as dpkg will
# place the files: the launcher and the tool links are written with that prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; what is only started or loaded at run time is added: the
# tools, and Qt's platform plugins, without which no window opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "yt-dlp, ffmpeg, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
configure_file(${CMAKE_SOURCE_DIR}/cmake/cpack_edition.cmake.in
               ${CMAKE_BINARY_DIR}/cpack_edition.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_edition.cmake)
include(CPack)
cpack_add_component(nx)
cpack_add_component(ks)
