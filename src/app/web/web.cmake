# The browser build (emscripten): the libraries come from the prefix that tools/web/deps.sh
# builds from Debian's sources, named as the desktop build's packages name them, so that the
# library targets above link them unchanged.
set(web_deps "${DRESSUP_WEB_DEPS}")
if(NOT EXISTS "${web_deps}/versions.txt")
  message(FATAL_ERROR "DRESSUP_WEB_DEPS must name the libraries' prefix (tools/web.sh sets it)")
endif()
# The real SDL2 headers first: emscripten's sysroot has old ones under include/SDL.
set(web_include "${web_deps}/include" "${web_deps}/include/SDL2")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(glm::glm INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION "${web_deps}/lib/libcrypto.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
add_library(ZLIB::ZLIB STATIC IMPORTED)
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION "${web_deps}/lib/libz.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set(web_sdl_libs)
foreach(lib SDL2_mixer SDL2_ttf harfbuzz freetype SDL2_image SDL2)
  file(GLOB found "${web_deps}/lib/lib${lib}.a" "${web_deps}/lib/lib${lib}-static.a")
  if(NOT found)
    message(FATAL_ERROR "no lib${lib}.a in ${web_deps}/lib")
  endif()
  list(GET found 0 found)
  list(APPEND web_sdl_libs "${found}")
endforeach()
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}"
                      INTERFACE_LINK_LIBRARIES "${web_sdl_libs}")

# The engine's routines are coroutines and its frame loop catches exceptions. This libc++ has
# coroutines only as <experimental/coroutine>, reads no floating-point numbers with
# from_chars and has no bit_cast (include/ fills these in); exceptions are off unless asked for; and a routine
# that hands over to another one does it as a tail call, which WebAssembly has as a feature
# of its own (in every current browser).
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")
# Exceptions are WebAssembly's own (every browser with tail calls has them): smaller than the
# JavaScript way, and no trip out of WebAssembly for each call that may throw. EM_ASM's page
# code names its arguments $0, $1, ...
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
# The program is compiled and linked for size: it is what the first visit waits for.
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_link_options(-fwasm-exceptions -mtail-call -Oz)
# Only the fill and copy are WebAssembly's bulk-memory instructions (bulk_memory.cpp).
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/bulk_memory.cpp" PROPERTIES COMPILE_OPTIONS "-mbulk-memory;-fno-builtin")
# The pictures' pixel scans run once for each picture drawn, the first screen's in the first
# frame, when a first visit runs the program's baseline code (no inlining of its own): built
# for speed, their small helpers are folded into the loops.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/app/sdl/sprite_cache.cpp" PROPERTIES COMPILE_OPTIONS "-O2")

# In the page the art sits at /assets and the typeface where Debian keeps it: the page brings
# them in groups (file_groups.json, packed by tools/web/assemble.py), the first screen's before
# the start and the rest in the background.
set(dressup_asset_dir /assets)

# The page makes the drawing context (page.js) and the program turns on none of its extensions;
# canvas_size.js sets the canvas's size only where it changes.
function(dressup_web_program target)
  set(web_dir "${CMAKE_CURRENT_SOURCE_DIR}/src/app/web")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sGL_PREINITIALIZED_CONTEXT=1 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\",\"UTF8ToString\",\"addRunDependency\",\"removeRunDependency\"]"
    "--pre-js=${web_dir}/pre.js" "--js-library=${web_dir}/canvas_size.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web_dir}/pre.js;${web_dir}/canvas_size.js")
endfunction()
