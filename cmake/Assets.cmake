# Gathers what the game reads in <build>/assets, and installs it to share/kelvantor.

include(cmake/Audio.cmake)

# A link, so that an edited picture needs no rebuild.
set(assets "${CMAKE_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${assets}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/art" "${assets}/art" SYMBOLIC)

# The game checks this list when it starts.
file(GLOB_RECURSE contents CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
  "${PROJECT_SOURCE_DIR}/assets/art/*.svg")
foreach(clip IN LISTS kelvantor_audio_files)
  cmake_path(RELATIVE_PATH clip BASE_DIRECTORY "${assets}")
  list(APPEND contents "${clip}")
endforeach()
list(JOIN contents "\n" contents)
file(GENERATE OUTPUT "${assets}/contents.txt" CONTENT "${contents}\n")

install(DIRECTORY assets/art "${assets}/music" "${assets}/sounds" DESTINATION share/kelvantor)
install(FILES "${assets}/contents.txt" DESTINATION share/kelvantor)
