# Unity builds compile the sources of a target about eight at a time (CMakeLists.txt sets it once). A
# source that cannot share a compilation with its neighbours is compiled alone: every window's layout
# file (*_layout.cpp) keeps its control table under the names all layout files use (kPlaces, kLayout,
# Places()), and the sources listed in KALORIN_UNITY_ALONE still hold a file-local helper or constant
# under a name another source of their target uses: a copy that clashes, or an overload that a call
# in the other source could take instead of its own (a test's Type("Okno", 0) would call the other
# file's Type(const char*, int) rather than its own Type(const char*, float)).
#
# kalorin_unity_exclusions() runs once, after every folder has joined the build, over all targets.

set(KALORIN_UNITY_ALONE
  calc/energy/cooling_delivered_test.cpp
  calc/energy/heating_delivered.cpp
  calc/energy/own_electricity_test.cpp
  calc/energy/own_electricity_use_cover.cpp
  calc/envelope/ground_suspended_floor.cpp
  calc/envelope/ground_unheated_basement.cpp
  calc/envelope/zone_heat_transfer_step_test.cpp
  calc/model/input_value_gate.cpp
  calc/protocol/construction_lists_test.cpp
  calc/xml/results_assessment_test.cpp
  calc/xml/results_energy_use_test.cpp
  calc/xml/results_heat_transfer_test.cpp
  calc/xml/results_heating_test.cpp
  calc/xml/results_hot_water.cpp
  calc/xml/results_hot_water_test.cpp
  calc/xml/results_lighting_test.cpp
  calc/xml/results_modified_elements_test.cpp
  calc/xml/results_needs.cpp
  calc/xml/results_reference_building.cpp
  calc/xml/results_reference_constructions_test.cpp
  calc/xml/results_root_test.cpp
  calc/xml/results_systems_test.cpp
  calc/xml/results_ventilation_test.cpp
  calc/zones/element_opaque_test.cpp
  calc/zones/element_windows.cpp
  calc/zones/source_loading_test.cpp
  calc/zones/unheated_space_elements_test.cpp
  calc/zones/zone_loading_test.cpp
  calc/zones/zone_record_reading_test.cpp
  common/solar/solar_plane.cpp
  evaluation/evaluation_window_test.cpp
  evaluation/report_output.cpp
  evaluation/requirements_window.cpp
  evaluation/wizard_pages.cpp
  examples/example_run_support.cpp
  graphics/charts/drawn_charts.cpp
  graphics/charts/legend_panels.cpp
  graphics/courses/annual_courses.cpp
  graphics/courses/courses_picker.cpp
  graphics/window/start_up.cpp
  main/calculators/frm_csn_te.cpp
  main/calculators/reductionfactor/frm_calc_b_test.cpp
  main/catalogues/boundary/frm_kat_podm_trees.cpp
  main/catalogues/bridges/detail_model.cpp
  main/catalogues/materials/frm_katalog_handover.cpp
  main/catalogues/profiles/frm_kat_hod_prof_display.cpp
  main/catalogues/profiles/own_profile_table.cpp
  main/catalogues/profiles/profile_file_loader.cpp
  main/catalogues/shading/frm_win_mov_shad.cpp
  main/catalogues/shading/movable_shading_catalogue.cpp
  main/certificate/certificate_results.cpp
  main/certificate/envelope_label_run_test.cpp
  main/certificate/measures_page.cpp
  main/certificate/options_dialog.cpp
  main/certificate/section_c.cpp
  main/certificate/section_c_test.cpp
  main/certificate/section_d.cpp
  main/certificate/section_d_test.cpp
  main/certificate/section_e.cpp
  main/certificate/section_g_heating_cooling.cpp
  main/certificate/section_g_ventilation_hot_water.cpp
  main/certificate/section_g_ventilation_hot_water_test.cpp
  main/desktop_check/desktop_check_air_scenario.cpp
  main/dialogs/field_help_test.cpp
  main/dialogs/frm_add_fix_shad.cpp
  main/dialogs/frm_add_fix_shad_test.cpp
  main/dialogs/frm_delete.cpp
  main/dialogs/frm_dir_dat.cpp
  main/dialogs/frm_help.cpp
  main/dialogs/frm_import_kalorin.cpp
  main/dialogs/frm_import_kalorin_test.cpp
  main/dialogs/frm_import_zorodor.cpp
  main/dialogs/frm_jmeno_ulohy.cpp
  main/dialogs/frm_jmeno_ulohy_test.cpp
  main/dialogs/frm_novy_adresar.cpp
  main/dialogs/hand_over_chooser.cpp
  main/dialogs/help_value_list.cpp
  main/dialogs/insertion_dialogs_test.cpp
  main/dialogs/new_task_target.cpp
  main/dialogs/zorodor_dialogs_test.cpp
  main/import/zone_import.cpp
  main/pages/constructiontypes/construction_type_page_test.cpp
  main/pages/curtainwalls/curtain_wall_page_record.cpp
  main/pages/curtainwalls/curtain_wall_types.cpp
  main/pages/equipmenttypes/equipment_form_rows.cpp
  main/pages/equipmenttypes/equipment_import.cpp
  main/pages/equipmenttypes/equipment_propagation.cpp
  main/pages/equipmenttypes/equipment_references.cpp
  main/pages/equipmenttypes/equipment_type_closing.cpp
  main/pages/equipmenttypes/equipment_type_handlers.cpp
  main/pages/ground/ground_overview.cpp
  main/pages/opaque/opaque_openings.cpp
  main/pages/opaque/opaque_page_record.cpp
  main/pages/openings/opening_selection_test.cpp
  main/pages/profiles/usage_profile_page_test.cpp
  main/pages/profiles/usage_profile_setpoints.cpp
  main/pages/servicedialogs/frm_baterie_fv.cpp
  main/pages/servicedialogs/frm_hodin_data.cpp
  main/pages/servicedialogs/frm_mes_prikon.cpp
  main/pages/servicedialogs/frm_sol_kol.cpp
  main/pages/servicedialogs/schema_pictures.cpp
  main/pages/subzones/zone_from_subzones_test.cpp
  main/pages/task/task_page_lifecycle.cpp
  main/pages/unheated/unheated_space_page_handlers.cpp
  main/pages/unheated/unheated_space_page_record.cpp
  main/pages/unheated/unheated_space_page_rules.cpp
  main/pages/windows/opening_tabs.cpp
  main/pages/windows/opening_tabs_tools.cpp
  main/pages/windows/windows_page_tools.cpp
  main/pages/windowtypes/window_type_propagation.cpp
  main/pages/windowtypes/window_type_propagation_test.cpp
  main/pages/windowtypes/window_u_test.cpp
  main/pages/zone/zone_list_frames_test.cpp
  main/pages/zone/zone_page_envelope_test.cpp
  main/pages/zone/zone_page_renewables.cpp
  main/pages/zone/zone_page_renewables_test.cpp
  main/pages/zone/zone_page_test.cpp
  main/pages/zone/zone_sub_zones.cpp
  main/pages/zone/zone_systems_config_test.cpp
  main/pages/zonedialogs/frm_vymenik.cpp
  main/pages/zonedialogs/source_dialog_form.cpp
  main/pages/zoneinterfaces/interface_types.cpp
  main/protocols/charts/energy_charts.cpp
  main/protocols/charts/solar_charts.cpp
  main/protocols/charts/zone_charts.cpp
  main/protocols/input/equipment_protocol_test.cpp
  main/protocols/input/protocol_frame_test.cpp
  main/protocols/input/usage_profiles_protocol.cpp
  main/protocols/input/usage_profiles_protocol_test.cpp
  main/protocols/input/window_and_curtain_wall_test.cpp
  main/protocols/input/window_types_protocol.cpp
  main/protocols/solar/pv_hourly_production.cpp
  main/protocols/solar/pv_protocol_test.cpp
  main/protocols/solar/pv_system_lines.cpp
  main/protocols/solar/pv_use_section.cpp
  main/registration/curtain_wall_type_registration.cpp
  main/shell/outside_programs_test.cpp
  main/shell/start_dialog_open.cpp
  main/taskstore/task_open_test.cpp
  main/taskstore/task_zip_test.cpp
  main/taskstore/working_copy_test.cpp
  main/taskwindow/hourly_regeneration_test.cpp
  main/taskwindow/picture_files.cpp
  main/taskwindow/reference_protocol.cpp
  main/taskwindow/task_tree_results_test.cpp
  main/taskwindow/task_window_captions.cpp
  main/taskwindow/task_window_lifecycle.cpp
  main/taskwindow/task_window_picture.cpp
  main/ui/data_page.cpp
  main/ui/frm_block.cpp
  main/ui/frm_go_to.cpp
  main/ui/frm_move_to.cpp
  main/ui/frm_vloz_blok.cpp
  platform/forms/chart_events_test.cpp
  platform/qt/bindings_bars.cpp
  platform/qt/geometry.cpp
  platform/qt/qt_dialogs.cpp
  tools/make_toolbar_images_tree.cpp
  viewer/protocol_save.cpp
  viewer/viewer_load.cpp
)

function(kalorin_unity_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kalorin_unity_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kalorin_unity_exclusions)
  set(alone)
  foreach(source IN LISTS KALORIN_UNITY_ALONE)
    list(APPEND alone ${PROJECT_SOURCE_DIR}/${source})
  endforeach()
  kalorin_unity_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
      if(path MATCHES "_layout\\.cpp$" OR path IN_LIST alone)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
