brevanton_test(shared_windows2_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MessageWindowsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FolderMonthDialogsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MessageWindowSaveTest.cpp
  LIBS brevanton_app)
