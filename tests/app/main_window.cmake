brevanton_test(app_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
  LIBS brevanton_core)
