# The web-page kiosk as a process under an X server of its own: idle CPU with a still page
# beside the same kiosk without one (see app_web_kiosk.cpp).
if(TARGET tav-webview)
  tav_benchmark(bench_app_web_kiosk SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_web_kiosk.cpp DEPS test_support)
  target_compile_definitions(bench_app_web_kiosk PRIVATE TAV_APP_EXE="$<TARGET_FILE:tav>")
  add_dependencies(bench_app_web_kiosk tav tav-webview)
endif()
