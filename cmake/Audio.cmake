# Defines the target kelvantor_audio, which renders the scores and recipes in assets/ to
# <build>/assets/music/<name>.ogg and <build>/assets/sounds/<name>.wav.

find_program(KELVANTOR_ABC2MIDI abc2midi REQUIRED)
find_program(KELVANTOR_MIDI2ABC midi2abc REQUIRED)
find_program(KELVANTOR_FLUIDSYNTH fluidsynth REQUIRED)
find_program(KELVANTOR_SOX sox REQUIRED)
find_file(KELVANTOR_SOUNDFONT TimGM6mb.sf2
  PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

# Adds a rule that runs `script` for each source in assets/<folder>, and appends what the rules
# make to the list named by `outputs`.
function(kelvantor_render_audio outputs folder extension script)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
  set(tools "${root}/tools/audio")
  file(GLOB sources CONFIGURE_DEPENDS
    "${root}/assets/${folder}/*.abc" "${root}/assets/${folder}/*.sfx")
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(output "${CMAKE_BINARY_DIR}/assets/${folder}/${name}.${extension}")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" -E env "SOUNDFONT=${KELVANTOR_SOUNDFONT}"
              "${tools}/${script}" "${source}" "${output}"
      DEPENDS "${source}" "${tools}/${script}" "${tools}/common.sh"
      COMMENT "Rendering ${folder}/${name}.${extension}"
      VERBATIM)
    list(APPEND ${outputs} "${output}")
  endforeach()
  set(${outputs} "${${outputs}}" PARENT_SCOPE)
endfunction()

set(kelvantor_audio_files "")
kelvantor_render_audio(kelvantor_audio_files music ogg render-music)
kelvantor_render_audio(kelvantor_audio_files sounds wav render-sound)
add_custom_target(kelvantor_audio DEPENDS ${kelvantor_audio_files})
