# tools/packages.txt names the packages that provide these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(common REQUIRED IMPORTED_TARGET fmt nlohmann_json)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer libjpeg libpng pangocairo pangofc fontconfig imgui stb libcurl libcrypto sqlite3 libzip libnotify)
pkg_check_modules(game REQUIRED IMPORTED_TARGET pugixml cpp-httplib)
pkg_check_modules(pictures REQUIRED IMPORTED_TARGET pugixml librsvg-2.0 pangocairo libjpeg libpng yaml-cpp)
pkg_check_modules(packing REQUIRED IMPORTED_TARGET opencc)
pkg_check_modules(testing REQUIRED IMPORTED_TARGET gtest gmock)
pkg_check_modules(benchmark REQUIRED IMPORTED_TARGET benchmark)
