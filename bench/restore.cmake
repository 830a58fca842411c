# How long a backup restore of 100k transactions, started from the
# preferences, holds the window.
add_executable(bench_restore ${CMAKE_CURRENT_LIST_DIR}/benchrestore.cpp ${CMAKE_CURRENT_LIST_DIR}/benchrestore.h
  ${CMAKE_CURRENT_LIST_DIR}/benchbooks.h ${CMAKE_CURRENT_LIST_DIR}/benchutil.h ${CMAKE_CURRENT_LIST_DIR}/benchwindow.h
  ${CMAKE_CURRENT_LIST_DIR}/stallmeter.h)
target_link_libraries(bench_restore PRIVATE tallyra_widgets tallyra_testsupport SQLite::SQLite3)
