# The web builds, compiled with Emscripten: SDL2, SDL2_ttf and SDL2_image come from the prefix
# that scripts/setup-web.sh builds; data/ and assets/ are packed into the page's file system;
# the save folder lives in the browser's IndexedDB; sound is played by the hosting page.
# The game and its pages land in <build>/site, ready to be served as they are.

set(AQUARIUM_WEB_PAGE "site_web" CACHE STRING "Folder of web/ whose index.html hosts this build")
# The frame loop is handed to the browser, so nothing blocks; Asyncify is only for experiments.
option(AQUARIUM_WEB_ASYNCIFY "Let a blocking frame loop yield to the browser (SDL_Delay sleeps)" OFF)

find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
# SDL2_image decodes PNG and JPEG with its built-in stb code, yet its package file still asks
# for libpng and libjpeg; empty stand-ins answer that.
foreach(codec IN ITEMS JPEG PNG)
  if(NOT TARGET ${codec}::${codec})
    add_library(${codec}::${codec} INTERFACE IMPORTED)
  endif()
endforeach()
find_package(SDL2_image REQUIRED)
# The libraries are static only; give them the names the desktop build links with.
foreach(lib IN ITEMS SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
set(AQUARIUM_SOUND_LIBRARIES "")
# No SDL_mixer on the web; a stand-in header keeps the engine's mixer closed and silent.
include_directories(BEFORE "${CMAKE_SOURCE_DIR}/cmake/web-include")

if(NOT AQUARIUM_WEB)
  message(FATAL_ERROR "web: an Emscripten build is a web build; configure it with -DAQUARIUM_WEB=ON (the presets do)")
endif()
# Readers of bad data may catch parse errors; without this Emscripten aborts on any throw.
add_compile_options(-fexceptions)

set(aquarium_site_dir "${CMAKE_BINARY_DIR}/site")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${aquarium_site_dir}")

set(aquarium_web_link
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # The page reads the packed files (FS); callbacks the game installs on the page reach C++
  # through ccall and cwrap.
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,cwrap,UTF8ToString
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/common/storage-pre.js")
if(AQUARIUM_WEB_ASYNCIFY)
  list(APPEND aquarium_web_link -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536)
endif()

# Packs each existing folder; the game relinks when one of their files changes.
set(aquarium_packed_files "${CMAKE_SOURCE_DIR}/web/common/storage-pre.js")
foreach(folder IN ITEMS assets data)
  if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}")
    list(APPEND aquarium_web_link "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/${folder}@/${folder}")
    file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*")
    list(APPEND aquarium_packed_files ${folder_files})
  else()
    message(STATUS "web: no ${folder}/ to pack")
  endif()
endforeach()
add_link_options(${aquarium_web_link})

# The hosting page of this build and the scripts it names, copied next to the game.
set(aquarium_page "${CMAKE_SOURCE_DIR}/web/${AQUARIUM_WEB_PAGE}/index.html")
if(NOT EXISTS "${aquarium_page}")
  message(FATAL_ERROR "web: no hosting page ${aquarium_page}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${aquarium_page}")
file(READ "${aquarium_page}" aquarium_page_text)
string(REGEX MATCHALL "common/[A-Za-z0-9_.-]+\\.(js|css)" aquarium_page_files "${aquarium_page_text}")
list(REMOVE_DUPLICATES aquarium_page_files)
set(aquarium_page_scripts "")
foreach(file IN LISTS aquarium_page_files)
  list(APPEND aquarium_page_scripts "${CMAKE_SOURCE_DIR}/web/${file}")
endforeach()
add_custom_target(aquarium_site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory "${aquarium_site_dir}/common"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${aquarium_page_scripts} "${aquarium_site_dir}/common/"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${aquarium_page}" "${aquarium_site_dir}/index.html"
  DEPENDS ${aquarium_page_scripts} "${aquarium_page}"
  COMMENT "Copying the hosting page ${AQUARIUM_WEB_PAGE}")

# The page's own notices (shown before the game starts or beside it) take their texts from the
# game's translation tables, so that every language is kept in one place.
set(aquarium_page_text_keys page.already_open_elsewhere page.storage_unavailable page.storage_write_failed)
set(aquarium_page_texts "{}")
foreach(language IN ITEMS ru en es tr)
  set(table_path "${CMAKE_SOURCE_DIR}/data/localization/${language}.json")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table_path}")
  file(READ "${table_path}" table_text)
  string(JSON aquarium_page_texts SET "${aquarium_page_texts}" ${language} "{}")
  foreach(key IN LISTS aquarium_page_text_keys)
    string(JSON text GET "${table_text}" "${key}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(JSON aquarium_page_texts SET "${aquarium_page_texts}" ${language} "${key}" "\"${text}\"")
  endforeach()
endforeach()
file(WRITE "${aquarium_site_dir}/common/page-texts.json" "${aquarium_page_texts}\n")

# Runs once the top-level list has made the game's executable.
function(aquarium_web_executable target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${aquarium_packed_files})
  add_dependencies(aquarium_site ${target})
endfunction()
cmake_language(DEFER CALL aquarium_web_executable aquarium)
