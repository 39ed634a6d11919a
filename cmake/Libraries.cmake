find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(date REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 egl glesv2 bullet openal freetype2 harfbuzz libunibreak fontconfig sqlite3 libcurl stb)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET zlib libcrypto)
pkg_check_modules(Notify REQUIRED IMPORTED_TARGET libnotify)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::EngineLibraries PkgConfig::Codecs Recast Detour DetourCrowd spdlog::spdlog date::date-tz Threads::Threads)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::Codecs PkgConfig::Notify ${CMAKE_DL_LIBS})

add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE PkgConfig::Codecs)
