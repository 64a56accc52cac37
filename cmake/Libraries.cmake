# Everything comes from the system's packages; packages.txt names them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name luajit re2 libcurl libzip libzstd libxxhash sdl2 egl glesv2 libpng libturbojpeg freetype2 bullet openal
             sndfile theoradec theoraenc vorbis vorbisenc ogg imgui stb cpp-httplib x11)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
