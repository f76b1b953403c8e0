# Picture sheets: one rule a sheet renders assets/art/**/<name>.toml (and whatever it
# draws from, through its depfile) into build/bake/cells/<name>.png + .meta; one rule packs
# them all into build/data/atlas/page<N>.png and build/data/sheets.toml. The ids header is
# rewritten only when the set of sheet names changes, so editing a drawing recompiles nothing.

function(holdout_add_art art_dir)
  set(cells_dir ${CMAKE_BINARY_DIR}/bake/cells)
  set(stage_dir ${CMAKE_BINARY_DIR}/bake/stage)
  set(list_file ${CMAKE_BINARY_DIR}/bake/sheets.list)
  set(ids_header ${HOLDOUT_GENERATED_DIR}/assets/sheet_ids.h)
  file(MAKE_DIRECTORY ${cells_dir} ${stage_dir})

  file(GLOB_RECURSE tomls CONFIGURE_DEPENDS ${art_dir}/*.toml)
  list(SORT tomls)
  set(names "")
  set(cell_outputs "")
  set(contact_outputs "")
  foreach(toml IN LISTS tomls)
    get_filename_component(name ${toml} NAME_WE)
    get_filename_component(folder ${toml} DIRECTORY)
    if(DEFINED _holdout_sheet_${name})
      message(FATAL_ERROR "${toml}:1: the sheet name '${name}' is taken by ${_holdout_sheet_${name}}")
    endif()
    set(_holdout_sheet_${name} ${toml})
    list(APPEND names ${name})

    set(own_svg "")
    if(EXISTS ${folder}/${name}.svg)
      set(own_svg ${folder}/${name}.svg)
    endif()
    add_custom_command(
      OUTPUT ${cells_dir}/${name}.png ${cells_dir}/${name}.meta
      COMMAND holdout-bake sheet ${toml} --art ${art_dir} --cells ${cells_dir} --stage ${stage_dir}
              --depfile ${cells_dir}/${name}.d
      DEPENDS ${toml} ${own_svg} holdout-bake
      DEPFILE ${cells_dir}/${name}.d
      COMMENT "Drawing sheet ${name}"
      VERBATIM)
    list(APPEND cell_outputs ${cells_dir}/${name}.png ${cells_dir}/${name}.meta)

    # For artists: `cmake --build build --target holdout_contact_sheets` draws each sheet's
    # frames, numbered, into build/contact/<name>.png; redrawn when the sheet is.
    add_custom_command(
      OUTPUT ${CMAKE_BINARY_DIR}/contact/${name}.png
      COMMAND holdout-bake contact ${toml} ${CMAKE_BINARY_DIR}/contact/${name}.png --art ${art_dir}
      DEPENDS ${cells_dir}/${name}.png holdout-bake
      COMMENT "Contact sheet ${name}"
      VERBATIM)
    list(APPEND contact_outputs ${CMAKE_BINARY_DIR}/contact/${name}.png)
  endforeach()
  add_custom_target(holdout_contact_sheets DEPENDS ${contact_outputs})

  # Written at configure time, and only when the set of names changes.
  list(JOIN names "\n" names_text)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${names_text}\n" @ONLY)

  add_custom_command(
    OUTPUT ${HOLDOUT_BAKED_DIR}/sheets.toml
    COMMAND holdout-bake pack --list ${list_file} --cells ${cells_dir} --data ${HOLDOUT_BAKED_DIR}
    DEPENDS ${cell_outputs} ${list_file} holdout-bake
    COMMENT "Packing atlas pages"
    VERBATIM)
  add_custom_command(
    OUTPUT ${ids_header}
    COMMAND holdout-bake ids --list ${list_file} --out ${ids_header} --space sheets --type SheetId
            --comment "One constant a picture sheet, by sorted name."
    DEPENDS ${list_file} holdout-bake
    COMMENT "Checking sheet ids"
    VERBATIM)
  add_custom_target(holdout_art DEPENDS ${HOLDOUT_BAKED_DIR}/sheets.toml ${ids_header})
  add_dependencies(holdout_assets holdout_art)
endfunction()
