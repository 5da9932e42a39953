find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig x11)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/reader.h REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8cpp/utf8.h REQUIRED)
include_directories(SYSTEM ${RAPIDJSON_INCLUDE_DIR} ${UTFCPP_INCLUDE_DIR})

# Only the tests and the benchmarks need these; the game builds without them.
find_package(GTest QUIET)
find_package(benchmark QUIET)
