brevanton_test(app_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MainWindowReportCatalogueTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WritersOnAFailingDiskTest.cpp
  LIBS brevanton_app platform_desktop)
brevanton_test(main_window_flow_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowFlowTest.cpp
  LIBS brevanton_app)
