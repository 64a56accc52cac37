# Everything comes from the system's packages; packages.txt names them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name luajit re2 libcurl libzip libzstd libxxhash sdl2 egl glesv2 libpng libturbojpeg freetype2 bullet openal
             sndfile theoradec theoraenc vorbis vorbisenc ogg imgui stb)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

# Only the tests need these. Without them the program alone is built, as ./run does.
find_package(GTest)
find_package(OpenSSL)
pkg_check_modules(cpp-httplib QUIET IMPORTED_TARGET cpp-httplib)
pkg_check_modules(x11 QUIET IMPORTED_TARGET x11)
if(GTest_FOUND AND OpenSSL_FOUND AND cpp-httplib_FOUND AND x11_FOUND)
    set(ORVIK_TESTS ON)
endif()

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
