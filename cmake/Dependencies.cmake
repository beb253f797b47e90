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
