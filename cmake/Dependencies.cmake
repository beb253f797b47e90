# Every dependency comes from Debian's packages (scripts/setup installs them).
find_package(Bullet REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

add_library(mr_bullet INTERFACE)
target_include_directories(mr_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(mr_bullet INTERFACE ${BULLET_LIBRARIES})

# cpp-httplib ships a compiled library whose header must see the same feature switches (TLS,
# compression) it was built with; its pkg-config file carries them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The windowed front end. SDL is only initialised when a window is asked for, so headless
# runs and the tests work without a display.
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Dear ImGui draws the testers' debug panel in the window, with its SDL and OpenGL 3 backends
# (both in Debian's static library).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# stb_truetype and stb_image_write are single headers with their code behind a macro.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
add_library(mr_stb INTERFACE)
target_include_directories(mr_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
