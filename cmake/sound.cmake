# The sound bake: recipes, scores and lines in assets/sound become Ogg clips in data/sound,
# one rule per clip, with the clip table data/clips.toml and the identifiers
# generated/assets/clip_ids.h (numbered by sorted name, rewritten only when the set changes).
#
#   assets/sound/effects/**/*.toml  effect recipes; `clips = [...]` names a family's variants
#   assets/sound/music/*.abc        scores; the file's name is the clip's
#   assets/sound/voices/*.toml      a speaker and their lines; each `sn_... = "text"` is a clip

# The tool itself is built from tools/bake/sound.
if(NOT TARGET holdout_sound_bake)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/bake/sound ${CMAKE_BINARY_DIR}/tools/bake/sound)
endif()

foreach(program sox abc2midi fluidsynth espeak-ng flite)
  find_program(HOLDOUT_HAVE_${program} ${program})
  if(NOT HOLDOUT_HAVE_${program})
    message(FATAL_ERROR "The sound bake needs ${program} (Debian: sox libsox-fmt-base abcmidi fluidsynth "
                        "espeak-ng flite).")
  endif()
endforeach()
find_file(HOLDOUT_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 /usr/local/share/sounds/sf3
          NO_DEFAULT_PATH)
if(NOT HOLDOUT_SOUNDFONT)
  message(FATAL_ERROR "The music bake needs the MuseScore General soundfont (Debian: musescore-general-soundfont-small).")
endif()

set(HOLDOUT_SOUND_SOURCES ${CMAKE_SOURCE_DIR}/assets/sound)
set(HOLDOUT_SOUND_WORK ${CMAKE_BINARY_DIR}/sound-work)
set(HOLDOUT_SOUND_NAMES "")
set(HOLDOUT_SOUND_OGGS "")

# One rule for one clip. KIND is effect, music or speech.
function(holdout_sound_clip kind source name)
  if(NOT name MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "${source}: ${name} is no clip name (letters, digits and _ only)")
  endif()
  if(name IN_LIST HOLDOUT_SOUND_NAMES)
    message(FATAL_ERROR "${source}: clip ${name} is made twice")
  endif()
  set(ogg ${HOLDOUT_BAKED_DIR}/sound/${name}.ogg)
  set(work ${HOLDOUT_SOUND_WORK}/${name})
  set(extra "")
  set(depends holdout_sound_bake ${source})
  if(kind STREQUAL "music")
    set(extra ${HOLDOUT_SOUNDFONT})
    list(APPEND depends ${HOLDOUT_SOUNDFONT})
  endif()
  add_custom_command(
    OUTPUT ${ogg} ${work}/entry.toml
    COMMAND holdout_sound_bake ${kind} ${source} ${name} ${ogg} ${work}/entry.toml ${work} ${extra}
    DEPENDS ${depends}
    COMMENT "Baking sound ${name}"
    VERBATIM)
  set(HOLDOUT_SOUND_NAMES ${HOLDOUT_SOUND_NAMES} ${name} PARENT_SCOPE)
  set(HOLDOUT_SOUND_OGGS ${HOLDOUT_SOUND_OGGS} ${ogg} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE effect_recipes CONFIGURE_DEPENDS ${HOLDOUT_SOUND_SOURCES}/effects/*.toml)
foreach(recipe IN LISTS effect_recipes)
  # Rerun when a recipe changes, so a new variant gets its rule.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  file(READ ${recipe} text)
  string(REGEX MATCH "(^|\n)clips[ \t]*=[ \t]*\\[[^]]*\\]" clips_line "${text}")
  string(REGEX MATCHALL "\"[^\"]*\"" names "${clips_line}")
  string(REPLACE "\"" "" names "${names}")
  if(NOT names)
    message(FATAL_ERROR "${recipe}: a recipe names its clips: clips = [\"...\"]")
  endif()
  foreach(name IN LISTS names)
    holdout_sound_clip(effect ${recipe} ${name})
  endforeach()
endforeach()

file(GLOB music_scores CONFIGURE_DEPENDS ${HOLDOUT_SOUND_SOURCES}/music/*.abc)
foreach(score IN LISTS music_scores)
  get_filename_component(name ${score} NAME_WE)
  holdout_sound_clip(music ${score} ${name})
endforeach()

file(GLOB voice_lines CONFIGURE_DEPENDS ${HOLDOUT_SOUND_SOURCES}/voices/*.toml)
foreach(lines IN LISTS voice_lines)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lines})
  file(STRINGS ${lines} entries REGEX "^sn_[A-Za-z0-9_]+[ \t]*=")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^sn_[A-Za-z0-9_]+" name "${entry}")
    holdout_sound_clip(speech ${lines} ${name})
  endforeach()
endforeach()

list(SORT HOLDOUT_SOUND_NAMES)
list(LENGTH HOLDOUT_SOUND_NAMES clip_count)

# The identifiers, and the families of numbered variants (sn201_pest_A1 .. A5 make sn201_pest_A).
set(ids "")
set(names_text "")
set(families "")
set(index 0)
foreach(name IN LISTS HOLDOUT_SOUND_NAMES)
  string(APPEND ids "inline constexpr engine::ClipId ${name}{${index}};\n")
  string(APPEND names_text "    \"${name}\",\n")
  if(name MATCHES "^(.*_[A-Z])([0-9]+)$")
    set(family ${CMAKE_MATCH_1})
    set(number ${CMAKE_MATCH_2})
    if(NOT family IN_LIST families)
      list(APPEND families ${family})
    endif()
    list(APPEND family_${family} "${number}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
set(family_text "")
foreach(family IN LISTS families)
  list(SORT family_${family} COMPARE NATURAL)
  list(LENGTH family_${family} size)
  set(members "")
  foreach(number IN LISTS family_${family})
    list(APPEND members "${family}${number}")
  endforeach()
  list(JOIN members ", " members)
  if(NOT family IN_LIST HOLDOUT_SOUND_NAMES)
    string(APPEND family_text "inline constexpr std::array<engine::ClipId, ${size}> ${family}{${members}};\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${HOLDOUT_GENERATED_DIR}/assets/clip_ids.h CONTENT "#pragma once
// Made by the build from assets/sound: one identifier per clip, numbered by sorted name as
// the clip table is, and the numbered variants of a clip as one array.

#include <array>
#include <cstddef>
#include <string_view>

#include \"engine/sound.h\"

namespace holdout::clips {

${ids}
${family_text}
inline constexpr std::size_t count = ${clip_count};

inline constexpr std::array<std::string_view, count> names{
${names_text}};

}  // namespace holdout::clips
" @ONLY)

# The table's entries, in the same order.
set(entry_list "")
foreach(name IN LISTS HOLDOUT_SOUND_NAMES)
  string(APPEND entry_list "${HOLDOUT_SOUND_WORK}/${name}/entry.toml\n")
  list(APPEND HOLDOUT_SOUND_ENTRIES ${HOLDOUT_SOUND_WORK}/${name}/entry.toml)
endforeach()
file(CONFIGURE OUTPUT ${HOLDOUT_SOUND_WORK}/entries.txt CONTENT "${entry_list}" @ONLY)

add_custom_command(
  OUTPUT ${HOLDOUT_BAKED_DIR}/clips.toml
  COMMAND holdout_sound_bake index ${HOLDOUT_SOUND_WORK}/entries.txt ${HOLDOUT_BAKED_DIR}/clips.toml
  DEPENDS holdout_sound_bake ${HOLDOUT_SOUND_ENTRIES} ${HOLDOUT_SOUND_WORK}/entries.txt
  COMMENT "Writing the clip table"
  VERBATIM)
add_custom_target(holdout_sound DEPENDS ${HOLDOUT_BAKED_DIR}/clips.toml ${HOLDOUT_SOUND_OGGS})
add_dependencies(holdout_assets holdout_sound)

# Measures every clip: levels, peaks, silence, copies, lengths, and levels within each family.
enable_testing()
add_test(NAME sound_clips COMMAND holdout_sound_check ${HOLDOUT_BAKED_DIR}/clips.toml ${HOLDOUT_BAKED_DIR}/sound
                                  ${HOLDOUT_SOUND_WORK}/check)
