# Copies the scene files (plans, roles, themes) into the data folder, where the game reads
# them as they are: a scene needs no baking.
file(GLOB_RECURSE HOLDOUT_SCENE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.toml)
set(HOLDOUT_SCENE_STAMP ${HOLDOUT_BAKED_DIR}/scenes/.copied)
add_custom_command(
  OUTPUT ${HOLDOUT_SCENE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${HOLDOUT_BAKED_DIR}/scenes
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/scenes ${HOLDOUT_BAKED_DIR}/scenes
  COMMAND ${CMAKE_COMMAND} -E touch ${HOLDOUT_SCENE_STAMP}
  DEPENDS ${HOLDOUT_SCENE_SOURCES}
  COMMENT "Copying scenes"
  VERBATIM)
add_custom_target(holdout_scenes DEPENDS ${HOLDOUT_SCENE_STAMP})
add_dependencies(holdout_assets holdout_scenes)
