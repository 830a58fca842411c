# The main window's longest freeze at a million transactions, path by path,
# through the real widgets.
add_executable(bench_window_stalls ${CMAKE_CURRENT_LIST_DIR}/benchwindowstalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/benchbooks.h ${CMAKE_CURRENT_LIST_DIR}/benchutil.h ${CMAKE_CURRENT_LIST_DIR}/benchwindow.h
  ${CMAKE_CURRENT_LIST_DIR}/benchrestore.h ${CMAKE_CURRENT_LIST_DIR}/stallmeter.h)
target_link_libraries(bench_window_stalls PRIVATE tallyra_widgets tallyra_testsupport SQLite::SQLite3)
