# The game's own code: stage play, front end and statistics client. An OBJECT
# library, so every object type's self-registration reaches the executable and tests.
file(GLOB_RECURSE FB_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/level/*.cpp
  ${CMAKE_SOURCE_DIR}/frontend/*.cpp
  ${CMAKE_SOURCE_DIR}/stats/*.cpp)
add_library(fb_game OBJECT ${FB_GAME_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(fb_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(fb_game PUBLIC fb_script fb_core)
fb_warnings(fb_game)
