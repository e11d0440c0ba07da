# The installed libraries, grouped by who may use them. packages.txt names their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Format REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image epoxy freetype2 fontconfig raqm openal sndfile libavformat libavcodec libavutil libswscale
    libswresample webkit2gtk-4.1)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET zlib libzip pugixml libcrypto)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1-c++)
pkg_check_modules(Testing REQUIRED IMPORTED_TARGET gmock gtest)
pkg_check_modules(Measuring REQUIRED IMPORTED_TARGET benchmark)

# A definition that only some targets have would keep them from sharing a precompiled header.
foreach(group IN ITEMS Format Platform Data Lua Testing Measuring)
    set_property(TARGET PkgConfig::${group} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
