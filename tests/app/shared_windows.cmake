brevanton_test(shared_windows_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WaitWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WaitWindowPaintTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConfirmDialogsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LocateColumnTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MessageBoxScreenTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MessageWindowBoundsTest.cpp
  LIBS brevanton_common)
