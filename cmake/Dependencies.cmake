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
